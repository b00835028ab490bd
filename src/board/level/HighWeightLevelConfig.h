#pragma once
// HighWeightLevelConfig: the remote "HARDNESS_LEVEL_CONFIGS" table
// ({"highWeightLevelDatas": [{"levelIndex": 4, "config": {...}}]}). Parsed into the configuration
// holder; the game reads no copy of it.
#include <cstdint>
#include <vector>

#include "board/level/HighWeightLevelData.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HighWeightLevelConfig {
 public:
  std::vector<HighWeightLevelData> highWeightLevelDatas;

  /// The first row of the asset index, or a new empty row.
  HighWeightLevelData GetHighWeighConfigData(int32_t levelIndex) const {
    for (const auto& row : highWeightLevelDatas)
      if (row.levelIndex == levelIndex) return row;
    return HighWeightLevelData{};
  }

  VELORIM_FIELDS(HighWeightLevelConfig, highWeightLevelDatas)
};

}  // namespace Game::Scripts::Bus
