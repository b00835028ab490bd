/*
 * Range-checks a stored number before it is cast to a reward kind.
 */
#include "player/TreasureRewardType.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

std::optional<TreasureRewardType> WalletRewardKind(int32_t value, int32_t kinds, std::string_view who) {
  // With kinds = 5, 4 gives Live and 5 is refused; kTreasureRewardKinds caps a larger kinds.
  if (value >= 0 && value < kinds && value < kTreasureRewardKinds) return static_cast<TreasureRewardType>(value);
  engine::Debug::LogWarning(fmt::format("{}: reward kind {} is not one it grants; nothing credited", who, value));
  return std::nullopt;
}
