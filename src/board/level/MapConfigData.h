#pragma once
// MapConfigData: per-level map shapes ({"mapConfigItems": [...]}), the record of the remote
// "MAP_CONFIG" holder. The game reads no copy of it.
#include <cstdint>
#include <vector>

#include "board/level/MapConfigItem.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class MapConfigData {
 public:
  std::vector<MapConfigItem> mapConfigItems;

  /// The first item of the asset index, or a new item {levelIndex, None}.
  MapConfigItem GetMapConfig(int32_t levelIndex) const {
    for (const auto& item : mapConfigItems)
      if (item.levelIndex == levelIndex) return item;
    return MapConfigItem{levelIndex, MapLoopType::None};
  }

  VELORIM_FIELDS(MapConfigData, mapConfigItems)
};

}  // namespace Game::Scripts::Bus
