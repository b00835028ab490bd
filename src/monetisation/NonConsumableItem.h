#pragma once
// NonConsumableItem: a catalogue record naming a non-consumable product; nothing uses it.
#include <string>

#include "engine/json/Fields.h"

struct NonConsumableItem {
  std::string id;
  VELORIM_FIELDS(NonConsumableItem, id)
};
