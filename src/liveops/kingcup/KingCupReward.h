#pragma once
// King Cup's own reward vocabulary: the four things a rank bundle can hold, one bundle (a kind
// and an amount), and a list of bundles (the prize of one rank band: 1st, 2nd, 3rd, 4th to 10th).
// The lists are designer values of the victory page; the page credits them through the wallet
// with the placement "King_Cup".
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/Fields.h"
#include "player/TreasureRewardType.h"

namespace LiveOps::KingCup {

enum class RewardType : int32_t { Gold = 0, Refresh = 1, Vip = 2, Sort = 3 };

/// The wallet kind of a bundle's kind (Vip is the wallet's Clear booster); a number outside the
/// four is logged and credits nothing.
inline std::optional<TreasureRewardType> WalletKind(RewardType type) {
  static_assert(static_cast<int32_t>(RewardType::Refresh) == static_cast<int32_t>(TreasureRewardType::Refresh) &&
                static_cast<int32_t>(RewardType::Vip) == static_cast<int32_t>(TreasureRewardType::Clear) &&
                static_cast<int32_t>(RewardType::Sort) == static_cast<int32_t>(TreasureRewardType::Sort));
  return WalletRewardKind(static_cast<int32_t>(type), 4, "King Cup");
}

struct RewardBundle {
  RewardType rewardType = RewardType::Gold;
  int32_t num = 0;
  VELORIM_FIELDS(RewardBundle, rewardType, num)
};

struct RewardBundleList {
  std::vector<RewardBundle> list;
  VELORIM_FIELDS(RewardBundleList, list)
};

/// The list position of a rank's prize: 0, 1, 2 for ranks 1 to 3, 3 for ranks 4 to 10 and below
/// 1, -1 (no prize) above 10.
inline int RewardListIndex(int rank) {
  if (rank >= 1 && rank <= 3) return rank - 1;
  return rank > 10 ? -1 : 3;
}

}  // namespace LiveOps::KingCup
