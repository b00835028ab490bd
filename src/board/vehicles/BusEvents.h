#pragma once
// BusEventHook: a vehicle's answer to one scene-wide void event. While enabled it listens to the
// channel registered for its event type (VoidEventChannelSO's registry, looked up at enable time)
// and calls its response on the Bus of its own object. A vehicle kind adds its hooks in its
// creation hook (ListenTo), so every copy answers for itself; a pooled (inactive) vehicle does not
// listen. Listeners of a channel run in the order they subscribed: the order in which the loader
// activated the vehicles.
#include <functional>

#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"
#include "framework/EventChannels.h"

namespace Game::Scripts::Bus {

class BusEventHook : public engine::MonoBehaviour {
 public:
  VoidEventType eventType = VoidEventType::None;
  std::function<void(Bus&)> response;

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
    Bus* bus = gameObject()->GetComponent<Bus>();
    if (bus && response) response(*bus);
  }

 private:
  engine::Ref<VoidEventChannelSO> channel_;
  uint64_t id_ = 0;
};

/// Adds a hook for `type` to the vehicle's object that calls `handler` (a callable taking T&, holding
/// no pointer to a vehicle, so copies of the vehicle answer for themselves) on the vehicle.
template <class T, class F>
void ListenTo(T& bus, VoidEventType type, F handler) {
  auto* hook = bus.gameObject()->template AddComponent<BusEventHook>();
  hook->eventType = type;
  hook->response = [handler](Bus& b) {
    if (auto* t = dynamic_cast<T*>(&b)) handler(*t);
  };
  if (hook->isActiveAndEnabled()) {
    hook->OnDisable();
    hook->OnEnable();
  }
}

}  // namespace Game::Scripts::Bus
