/*
 * Holds a plain pointer to the current config without owning it, so the config must outlive its
 * use.
 */
#include "liveops/oceanodyssey/EventConfig.h"

namespace LiveOps::OceanOdyssey {

EventConfig& EventConfig::Current() {
  if (cur) return *cur;
  static EventConfig fallback;
  return fallback;
}

void EventConfig::SetCurrent(EventConfig* config) {
  if (config) cur = config;
}

}  // namespace LiveOps::OceanOdyssey
