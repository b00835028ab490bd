#pragma once
// HardnessRemoteConfig: the remote hardness rows ("HARDNESS_CONFIGS"). As a record its JSON form
// is {"hardnessDatas": [{"levelIndex": ..., "config": {...}}]}; the compact wire form of rows as
// arrays is read by the game manager's hardness parser through HardnessData::SetData.
#include <cstdint>
#include <vector>

#include "board/level/HardnessData.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HardnessRemoteConfig {
 public:
  std::vector<HardnessData> hardnessDatas;

  /// The first row of the asset index, or a new empty row.
  HardnessData GetHardnessConfigData(int32_t levelIndex) const {
    for (const auto& row : hardnessDatas)
      if (row.levelIndex == levelIndex) return row;
    return HardnessData{};
  }

  VELORIM_FIELDS(HardnessRemoteConfig, hardnessDatas)
};

}  // namespace Game::Scripts::Bus
