#pragma once
// ItemEventHook: a board item's answer to one scene-wide void event, wired on the item's template.
// While enabled it listens to the channel registered for its event type (VoidEventChannelSO's
// registry, looked up at enable time) and calls its response with its own object, so every copy
// of the template answers for itself and an inactive item does not answer. Listeners of a channel
// run in the order they subscribed: the order in which the items (and vehicles) were activated.
#include <functional>

#include "engine/core/Core.h"
#include "framework/EventChannels.h"

namespace Game::Scripts::Bus {

class ItemEventHook : public engine::MonoBehaviour {
 public:
  VoidEventType eventType = VoidEventType::None;
  /// Called with the hook's own object; holds no pointer to an object of the template.
  std::function<void(engine::GameObject&)> response;

  void OnEnable() override {
    auto& dict = VoidEventChannelSO::dictionary();
    auto it = dict.find(eventType);
    if (it == dict.end() || !it->second) return;
    channel_ = it->second;
    id_ = channel_->onEventRaised.Add(this, [this] { Respond(); });
  }
  void OnDisable() override {
    if (VoidEventChannelSO* c = channel_.get()) c->onEventRaised.Remove(id_);
    channel_.reset();
  }
  void Respond() {
    if (response) response(*gameObject());
  }

 private:
  engine::Ref<VoidEventChannelSO> channel_;
  uint64_t id_ = 0;
};

/// Adds to `g` a hook for `type` that calls `handler` on the component T of the hook's object. A
/// hook added to an active object starts listening at once.
template <class T, class F>
ItemEventHook* AddItemEventHook(engine::GameObject& g, VoidEventType type, F handler) {
  auto* hook = g.AddComponent<ItemEventHook>();
  hook->eventType = type;
  hook->response = [handler](engine::GameObject& owner) {
    if (T* item = owner.GetComponent<T>()) handler(*item);
  };
  if (hook->isActiveAndEnabled()) {  // enabled before its event type was set: subscribe again
    hook->OnDisable();
    hook->OnEnable();
  }
  return hook;
}

}  // namespace Game::Scripts::Bus
