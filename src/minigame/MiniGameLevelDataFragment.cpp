#include "minigame/MiniGameLevelDataFragment.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "player/PlayerGameLinks.h"

void MiniGameLevelDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  Data& d = gameData;
  if (d.prizeClaimStates.size() != kPrizeCount) {
    engine::Debug::LogWarningFormat("MiniGameLevelDataFragment: {} gift flags stored, kept as {}",
                                    d.prizeClaimStates.size(), kPrizeCount);
    d.prizeClaimStates.resize(kPrizeCount, false);
  }
  if (d.freePlayLeft < 0 || d.freePlayLeft > kFreePlays) {
    engine::Debug::LogWarningFormat("MiniGameLevelDataFragment: {} free plays stored, clamped to 0..{}", d.freePlayLeft,
                                    kFreePlays);
    d.freePlayLeft = std::clamp(d.freePlayLeft, 0, kFreePlays);
  }
}

int32_t MiniGameLevelDataFragment::GetCurrentWeekIndex() const {
  const int64_t elapsed = (UnbiasedTime::TrueDateTime() - startDate).Ticks();
  const int64_t week = weekSpan.Ticks();
  // Only whole weeks strictly inside the elapsed time count: elapsed of exactly one week is week 0.
  if (elapsed <= week) return 0;
  return static_cast<int32_t>((elapsed - 1) / week);
}

namespace {
// The mini-game screen shows the wallet's gold (redrawn after the top bar).
[[maybe_unused]] const bool kPlayerLinks = [] {
  PlayerGameLinks::Get().refreshMinigameGold = [] { CanvasGameplayMinigame::UpdateGoldMinigameStatic(); };
  return true;
}();
}  // namespace
