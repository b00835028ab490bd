#pragma once
// BoardItemHook: a board item's answer to one scene-wide void event, set on the item's template.
// While enabled it listens to the channel registered for its event type (looked up at enable time)
// and calls its response on the component T of its own object, so every copy of the template
// answers for itself and a pooled (inactive) item does not listen. Listeners of a channel run in
// the order they subscribed: the order in which the level loader activated the items.
#include <functional>

#include "engine/core/Core.h"
#include "framework/EventChannels.h"

namespace Game::Scripts::Bus {

class BoardItemHook : public engine::MonoBehaviour {
 public:
  VoidEventType eventType = VoidEventType::None;
  std::function<void(engine::GameObject&)> response;

  void OnEnable() override {
    auto& dict = VoidEventChannelSO::dictionary();
    auto it = dict.find(eventType);
    if (it == dict.end() || !it->second) return;
    channel_ = it->second;
    id_ = channel_->onEventRaised.Add(this, [this] {
      if (response) response(*gameObject());
    });
  }
  void OnDisable() override {
    if (VoidEventChannelSO* c = channel_.get()) c->onEventRaised.Remove(id_);
    channel_.reset();
  }

  /// Adds a hook for `type` to `go` that calls (component T of the hook's object).*handler().
  template <class T>
  static BoardItemHook* Add(engine::GameObject& go, VoidEventType type, void (T::*handler)()) {
    auto* hook = go.AddComponent<BoardItemHook>();
    hook->eventType = type;
    hook->response = [handler](engine::GameObject& g) {
      if (T* t = g.GetComponent<T>()) (t->*handler)();
    };
    if (hook->isActiveAndEnabled()) {
      hook->OnDisable();
      hook->OnEnable();
    }
    return hook;
  }

 private:
  engine::Ref<VoidEventChannelSO> channel_;
  uint64_t id_ = 0;
};

}  // namespace Game::Scripts::Bus
