#pragma once
// The campaign-segmented tunnel sizes of the game manager, keyed by asset index: per level, the
// number of vehicles to keep in the tunnels at the listed positions of the level's tunnel list.
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

struct LevelIapTunnelData {
  int32_t levelIndex = 0;
  std::vector<int32_t> tunnelIndex;  // positions in the level's tunnel list
  std::vector<int32_t> tunnelNum;    // parallel: vehicles to keep in that tunnel
  /// The count at the place of the first tunnelIndex equal to `position`; `current` when the
  /// position is not listed or the count list is too short.
  int GetTunnelNum(int position, int current) const {
    for (size_t i = 0; i < tunnelIndex.size(); ++i)
      if (tunnelIndex[i] == position) return i < tunnelNum.size() ? tunnelNum[i] : current;
    return current;
  }
  VELORIM_FIELDS(LevelIapTunnelData, levelIndex, tunnelIndex, tunnelNum)
};

class IapTunnelConfig {
 public:
  std::vector<LevelIapTunnelData> levelIapTunnelDatas;
  /// The first row of the asset index, or a new empty row.
  LevelIapTunnelData GetTunnelData(int32_t levelIndex) const {
    for (const auto& row : levelIapTunnelDatas)
      if (row.levelIndex == levelIndex) return row;
    return LevelIapTunnelData{};
  }
  VELORIM_FIELDS(IapTunnelConfig, levelIapTunnelDatas)
};

}  // namespace Game::Scripts::Bus
