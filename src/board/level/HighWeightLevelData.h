#pragma once
// HighWeightLevelData: one level's high-weight setting in the remote "HARDNESS_LEVEL_CONFIGS"
// table (`levelIndex` is the asset index).
#include <cstdint>

#include "board/level/HighWeightConfig.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HighWeightLevelData {
 public:
  int32_t levelIndex = 0;
  HighWeightConfig config;
  VELORIM_FIELDS(HighWeightLevelData, levelIndex, config)
};

}  // namespace Game::Scripts::Bus
