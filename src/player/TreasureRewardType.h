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
  Chest_2 = 6,
  Chest_3 = 7,
  Gift_1 = 8,
  Gift_2 = 9,
  Gift_3 = 10,
  Vip_Chest_1 = 11,
  Vip_Chest_2 = 12,
  Vip_Chest_3 = 13,
  Vip_Gift_1 = 14,
  Vip_Gift_2 = 15,
  Vip_Gift_3 = 16
};
