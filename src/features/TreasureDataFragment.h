#pragma once
// TreasureDataFragment: the treasure hunt's store. This unit holds its reward vocabulary, which the
// wallet and the rewards of every event share (stored as 32-bit integers). Values from 5 on are
// the chests and gifts (Chest_1 = 5 ... Vip_Gift_3 = 16); the wallet credits 0 to 4.
#include <cstdint>

class TreasureDataFragment {
 public:
  enum class RewardType : int32_t {
    Gold = 0,
    Refresh = 1,
    Clear = 2,
    Sort = 3,
    Live = 4,
    Chest_1 = 5,
    Vip_Gift_3 = 16
  };
};
