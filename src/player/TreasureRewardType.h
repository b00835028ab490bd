#pragma once
// The reward vocabulary the wallet and the rewards of every event share (stored as 32-bit
// integers). The wallet credits Gold to Live (0 to 4); values from 5 on are the chests and gifts
// (Chest_1 = 5 ... Vip_Gift_3 = 16). The treasure hunt's store names it
// TreasureDataFragment::RewardType.
#include <cstdint>

enum class TreasureRewardType : int32_t {
  Gold = 0,
  Refresh = 1,
  Clear = 2,
  Sort = 3,
  Live = 4,
  Chest_1 = 5,
  Vip_Gift_3 = 16
};
