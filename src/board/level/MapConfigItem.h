#pragma once
// MapConfigItem: the map shape a remote row gives one level (`levelIndex`, the asset index).
#include <cstdint>

#include "board/level/MapLoopType.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class MapConfigItem {
 public:
  int32_t levelIndex = 0;
  MapLoopType mapType = MapLoopType::None;
  VELORIM_FIELDS(MapConfigItem, levelIndex, mapType)
};

}  // namespace Game::Scripts::Bus
