#pragma once
// The reward vocabulary the wallet and the rewards of every event share (stored as 32-bit
// integers). The wallet credits Gold to Live (0 to 4); values from 5 on are the chests and gifts
// (Chest_1 = 5 ... Vip_Gift_3 = 16). The treasure hunt's store names it
// TreasureDataFragment::RewardType.
//
// An event with a reward vocabulary of its own numbers its kinds as this one does, from Gold on;
// WalletRewardKind is the one checked way from such a stored number to a kind here.
#include <cstdint>
#include <optional>
#include <string_view>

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

/// The number of kinds above (Gold to Vip_Gift_3).
inline constexpr int32_t kTreasureRewardKinds = 17;

/// The wallet kind of an event's stored kind number when it is one of that event's first `kinds`
/// kinds (0 to kinds - 1); otherwise logs "<who>: reward kind <n> is not one it grants; nothing
/// credited" and returns nothing.
std::optional<TreasureRewardType> WalletRewardKind(int32_t value, int32_t kinds, std::string_view who);
