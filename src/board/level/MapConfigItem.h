#pragma once
// MapConfigItem: one remote map row: the asset index (levelIndex) it applies to and the map shape
// that replaces the level's own.
#include <cstdint>

#include "board/level/MapLoopType.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

struct MapConfigItem {
  int32_t levelIndex = 0;
  MapLoopType mapType = MapLoopType::None;
  VELORIM_FIELDS(MapConfigItem, levelIndex, mapType)
};

}  // namespace Game::Scripts::Bus
