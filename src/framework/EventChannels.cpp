/*
 * Keeps one shared channel per event type and raises it on request.
 */
#include "framework/EventChannels.h"

#include <nlohmann/json.hpp>

std::map<VoidEventType, engine::Ref<VoidEventChannelSO>>& VoidEventChannelSO::dictionary() {
  static std::map<VoidEventType, engine::Ref<VoidEventChannelSO>> map;
  return map;
}

void VoidEventChannelSO::TriggerEvent(VoidEventType type) {
  auto& map = dictionary();
  auto it = map.find(type);
  // Lookup uses find, not operator[], so triggering an unregistered type leaves no empty slot
  // behind; AddToDict does rely on that insertion.
  if (it == map.end() || !it->second) return;
  it->second->RaiseEvent();
}

void VoidEventChannelSO::AddToDict() {
  auto& slot = dictionary()[eventType];
  if (!slot) slot = this;  // the first loaded channel of a type wins
}

bool VoidEventChannelSO::FromJson(const nlohmann::json& j) {
  eventType = static_cast<VoidEventType>(j.value("eventType", 0));
  return true;
}
