#pragma once
// Event channels: assets that code raises and listener components answer, so that a happening is
// announced without knowing who reacts.
//
// VoidEventChannelSO: a channel without argument. A loaded channel registers itself under its
// eventType unless one is registered already (the first loaded wins); TriggerEvent(type) raises
// the registered channel of that type, or does nothing. Channels with a bool, float or int argument
// follow the same design without the registry. Listeners subscribe while enabled and with a
// channel set; their responses (OnEventRaised) are wired by the scene.
// Asset files: {"eventType": 1} for a void channel; {} for the others.
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "framework/VoidEventType.h"

template <class... Args>
class EventChannelSO : public engine::ScriptableObject {
 public:
  engine::Event<Args...> onEventRaised;
  void RaiseEvent(Args... args) { onEventRaised.Invoke(args...); }
  bool FromJson(const nlohmann::json&) override { return true; }
};

class VoidEventChannelSO : public EventChannelSO<> {
 public:
  VoidEventType eventType = VoidEventType::None;

  static void TriggerEvent(VoidEventType type);
  void AddToDict();
  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { AddToDict(); }

  static std::map<VoidEventType, engine::Ref<VoidEventChannelSO>>& dictionary();
};

class BoolEventChannelSO : public EventChannelSO<bool> {};
class FloatEventChannelSO : public EventChannelSO<float> {};
class IntEventChannelSO : public EventChannelSO<int> {};

/// A component that answers a channel with its response list while it is enabled.
template <class Channel, class... Args>
class EventListener : public engine::MonoBehaviour {
 public:
  engine::Ref<Channel> channel;
  engine::Event<Args...> OnEventRaised;

  void Respond(Args... args) { OnEventRaised.Invoke(args...); }

  void OnEnable() override {
    if (!channel) return;
    subscribed_ = channel;
    id_ = channel->onEventRaised.Add(this, [this](Args... args) { Respond(args...); });
  }
  void OnDisable() override {
    if (Channel* c = subscribed_.get()) c->onEventRaised.Remove(id_);
    subscribed_.reset();
  }

 private:
  engine::Ref<Channel> subscribed_;
  uint64_t id_ = 0;
};

class VoidEventListener : public EventListener<VoidEventChannelSO> {};
class BoolEventListener : public EventListener<BoolEventChannelSO, bool> {};
class FloatEventListener : public EventListener<FloatEventChannelSO, float> {};
class IntEventListener : public EventListener<IntEventChannelSO, int> {};
