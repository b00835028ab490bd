/*
 * Checks the ladder from the asset, loads and repairs the saved record, and answers questions
 * about season, streak and gifts from the two together. The asset must be accepted before Load
 * runs, because the repairs and the checkpoint lookups measure the record against checkPoints.
 * Season dates are worked out from the current week on each call; only the start of the record's
 * own season is stored. Changing the streak does not save it: InCreaseStreak and
 * BackToLastCheckPoint leave that to the caller, while starting a new season saves at once.
 */
#include "features/WinstreakDataFragment.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "features/CanvasWinstreak.h"
#include "framework/ExtensionHelpers.h"
#include "framework/SingleTons.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"

bool WinstreakDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  if (!engine::FillAssetFields(j, *this)) return false;
  if (std::string problem = CheckLadder(); !problem.empty()) {
    engine::Debug::LogErrorFormat("WinstreakDataFragment: ladder refused: {}", problem);
    return false;
  }
  return true;
}

void WinstreakDataFragment::OnLoaded() {
  cur = this;
  IsJustIncreaseStreak = false;
  IsJustLose = false;
  IsAvailable = false;
}

std::string WinstreakDataFragment::CheckLadder() const {
  if (checkPoints.empty()) return "the ladder has no checkpoint";
  // A first checkpoint of 0 guarantees that every streak from 0 up has a checkpoint at or below
  // it, which GetCurrentCheckPointIndex relies on.
  if (checkPoints.front() != 0) return "the first checkpoint is " + std::to_string(checkPoints.front()) + ", not 0";
  for (size_t i = 1; i < checkPoints.size(); ++i)
    if (checkPoints[i] <= checkPoints[i - 1])
      return "checkpoint " + std::to_string(i) + " (" + std::to_string(checkPoints[i]) + ") does not rise";
  if (rewardBundlesList.size() != checkPoints.size())
    return std::to_string(checkPoints.size()) + " checkpoints but " + std::to_string(rewardBundlesList.size()) +
           " gift lists";
  // Starts at 1 because entry 0 is never paid and may therefore be empty.
  for (size_t i = 1; i < rewardBundlesList.size(); ++i) {
    const size_t n = rewardBundlesList[i].list.size();
    if (n < 1 || n > static_cast<size_t>(MAX_BUNDLES_PER_CHECKPOINT))
      return "checkpoint " + std::to_string(i) + " has " + std::to_string(n) + " gift bundles (1 to 4)";
  }
  return {};
}

void WinstreakDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Winstreak", "baseOpenTime");
  // Must come before the drop below, so that the checkpoint is looked up from a streak already
  // inside the ladder.
  ClampSavedState();
  if (!gameData.isMeantToLoseStreak) return;
  // Cleared so that the same interrupted level is not punished again on a later load, once the
  // record has been saved.
  gameData.isMeantToLoseStreak = false;
  BackToLastCheckPoint();
  // The play records belong to another store that may not have loaded yet, so the loss is reported
  // only when the data manager says loading is done.
  Timer::ScheduleCondition(
      [] {
        DataManager* data = SingleTons<DataManager>::ins.get();
        return data && data->IsDoneLoadData();
      },
      Timer::Task(this, [] {
        if (PlayerRecordDataFragment::cur) PlayerRecordDataFragment::cur->CheckIsFirstWinOnGameEnd(false);
      }));
}

bool WinstreakDataFragment::ClampSavedState() {
  bool repaired = false;
  if (gameData.giftState.size() != checkPoints.size()) {
    engine::Debug::LogWarningFormat("[Winstreak] giftState holds {} entries; resized to the {} checkpoints",
                                    gameData.giftState.size(), checkPoints.size());
    gameData.giftState.resize(checkPoints.size(), false);
    repaired = true;
  }
  // With a top checkpoint of 20, a saved streak of 27 becomes 20 and one of -3 becomes 0.
  const int32_t streak = std::clamp(gameData.streak, 0, TopCheckPoint());
  if (streak != gameData.streak) {
    engine::Debug::LogWarningFormat("[Winstreak] streak {} is outside the ladder (0..{}); {} is kept", gameData.streak,
                                    TopCheckPoint(), streak);
    gameData.streak = streak;
    repaired = true;
  }
  return repaired;
}

void WinstreakDataFragment::Save() {
  // Load takes the date from the 64-bit form, so a stale value here would bring back an old season
  // start.
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

engine::ArrayField<bool> WinstreakDataFragment::FreshGiftState() const {
  return engine::ArrayField<bool>(checkPoints.size(), false);
}

void WinstreakDataFragment::ResetData() {
  gameData = Data();
  // A date this far back makes the next IsNewStreakSession call start a season. The gift flags are
  // then sized to the ladder, replacing the default size that Data gives them.
  gameData.baseOpenTime = engine::DateTime(2022, 1, 1);
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  gameData.giftState = FreshGiftState();
}

bool WinstreakDataFragment::IsStreakUnlock() {
  const int32_t threshold = AdsManager::Ins ? AdsManager::Ins->WinStreakLevel : DEFAULT_UNLOCK_LEVEL;
  const int32_t level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
  // Once true it stays true, even if the threshold is raised later.
  gameData.isStreakUnlock = gameData.isStreakUnlock || level >= threshold;
  return gameData.isStreakUnlock;
}

bool WinstreakDataFragment::IsTimeForStreak(engine::TimeSpan& timeLeft, bool isBypassUnlockCondition) {
  // IsStreakUnlock stands first so that its sticky flag is updated even when the bypass is set.
  if (IsStreakUnlock() || isBypassUnlockCondition) {
    const engine::DateTime now = UnbiasedTime::TrueDateTime();
    const engine::DateTime weekStart = ExtensionHelpers::GetLastBeginOfWeekDate();
    // Monday and Tuesday are the tail of the season opened last Saturday. On Tuesday at 23:00 the
    // closing time, Wednesday 00:00, is one hour away.
    if ((now - (weekStart + firstOffset)).TotalSeconds() < 0) {
      timeLeft = (weekStart + firstOffset) - now;
      IsAvailable = true;
      return true;
    }
    // From Saturday on, the time already spent is taken off the full length: Saturday 06:00 leaves
    // 4 days minus 6 hours, or 3 days 18 hours. Wednesday to Friday matches neither test and falls
    // through to closed.
    if ((now - (weekStart + secondOffset)).TotalSeconds() >= 0) {
      timeLeft = duration - (now - (weekStart + secondOffset));
      IsAvailable = true;
      return true;
    }
  }
  timeLeft = engine::TimeSpan();
  IsAvailable = false;
  return false;
}

engine::DateTime WinstreakDataFragment::CurrentSeasonStart() {
  const engine::DateTime weekStart = ExtensionHelpers::GetLastBeginOfWeekDate();
  const engine::DayOfWeek today = UnbiasedTime::TrueDateTime().DayOfWeek();
  // The season reaches over the week boundary: 4 - 2 = 2 days before Monday is the previous
  // Saturday. From Wednesday to Friday the result is the coming Saturday, before that season has
  // opened.
  if (today == engine::DayOfWeek::Monday || today == engine::DayOfWeek::Tuesday)
    return weekStart - (duration - firstOffset);
  return weekStart + secondOffset;
}

bool WinstreakDataFragment::IsNewStreakSession() {
  const engine::DateTime seasonStart = CurrentSeasonStart();
  // Season starts lie 7 days apart, so the following season exceeds the 4-day limit while the same
  // season gives 0. As the start moves ahead on Wednesday, the reset can already happen between
  // seasons. A stored start later than the current one gives a negative difference and resets
  // nothing.
  if ((seasonStart - gameData.baseOpenTime).TotalSeconds() <= duration.TotalSeconds()) return false;
  gameData.baseOpenTime = seasonStart;
  gameData.streak = 0;
  gameData.giftState = FreshGiftState();
  Save();
  return true;
}

void WinstreakDataFragment::InCreaseStreak() {
  engine::TimeSpan timeLeft;
  if (IsOutLevel() || !IsTimeForStreak(timeLeft, false)) return;
  ++gameData.streak;
  // The best streak is kept when a new season sets the streak back to 0.
  gameData.bestStreakEver = std::max(gameData.bestStreakEver, gameData.streak);
}

void WinstreakDataFragment::BackToLastCheckPoint() {
  // Must be taken before the streak drops, so that the canvas holds the value from before the
  // loss. A negative RecordedStreak is left as it is.
  if (CanvasWinstreak::RecordedStreak >= 0) CanvasWinstreak::RecordedStreak = gameData.streak;
  CanvasWinstreak::IsJustLoseStreak = true;
  const int32_t before = gameData.streak;
  gameData.streak = GetCurrentCheckPoint(gameData.streak);
  engine::Debug::LogFormat("[Winstreak] back to the last checkpoint: {} -> {}", before, gameData.streak);
}

// Searches from the top down, so the first match is the highest checkpoint reached: with
// checkpoints 0, 3, 7 a streak of 5 gives index 1.
int WinstreakDataFragment::GetCurrentCheckPointIndex(int s) const {
  if (checkPoints.empty()) return 0;
  if (s < 0) s = gameData.streak;
  for (int i = static_cast<int>(checkPoints.size()) - 1; i >= 0; --i)
    if (s >= checkPoints[static_cast<size_t>(i)]) return i;
  return static_cast<int>(checkPoints.size()) - 1;
}

int WinstreakDataFragment::GetCurrentCheckPoint(int s) const {
  if (checkPoints.empty()) return 0;
  return checkPoints[static_cast<size_t>(GetCurrentCheckPointIndex(s))];
}

bool WinstreakDataFragment::IsOutLevel() const { return gameData.streak >= TopCheckPoint(); }

int WinstreakDataFragment::GetClampStreak() const { return std::min(gameData.streak, TopCheckPoint()); }

// Take checkpoints 0, 3, 7 and a streak of 3. While the gifts of index 1 are not granted, the
// index steps back to 0 and the result is (3, 3), a full segment; once they are granted it is (0,
// 4). The top-of-ladder test looks at the saved streak, not at s.
std::pair<int, int> WinstreakDataFragment::GetSubProgressAndCost(int s) const {
  if (IsOutLevel() || checkPoints.size() < 2) return {1, 1};
  if (s < 0) s = gameData.streak;
  int i = GetCurrentCheckPointIndex(s);
  const bool granted = static_cast<size_t>(i) < gameData.giftState.size() && gameData.giftState[static_cast<size_t>(i)];
  if (i > 0 && !granted) --i;
  // The last index only follows an ungranted top checkpoint, which IsOutLevel has answered.
  i = std::min(i, static_cast<int>(checkPoints.size()) - 2);
  const int cost = checkPoints[static_cast<size_t>(i) + 1] - checkPoints[static_cast<size_t>(i)];
  return {std::min(s - checkPoints[static_cast<size_t>(i)], cost), cost};
}

bool WinstreakDataFragment::IsEnoughStreak() const {
  const auto [progress, cost] = GetSubProgressAndCost(-1);
  return progress >= cost;
}

bool WinstreakDataFragment::IsNeedToNoffLoseStreak() const {
  return IsAvailable && GetSubProgressAndCost(-1).first > 0 && !IsOutLevel();
}

std::optional<TreasureRewardType> WinstreakDataFragment::WalletKind(RewardType type) {
  // WalletKind passes the number on unchanged, so these kinds must have equal values in both
  // enumerations; reordering either one stops the build here.
  static_assert(static_cast<int32_t>(RewardType::Refresh) == static_cast<int32_t>(TreasureRewardType::Refresh) &&
                static_cast<int32_t>(RewardType::Vip) == static_cast<int32_t>(TreasureRewardType::Clear) &&
                static_cast<int32_t>(RewardType::Sort) == static_cast<int32_t>(TreasureRewardType::Sort));
  return WalletRewardKind(static_cast<int32_t>(type), 4, "Win streak");
}

void WinstreakDataFragment::PendingRewardBundle(const RewardBundle& bundle) {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  if (const auto kind = WalletKind(bundle.rewardType))
    wallet->CreditReward(*kind, bundle.num, PLACEMENT, ResourcesDataFragment::Credit::Pending);
}

void WinstreakDataFragment::HandleRewardBundle(const RewardBundle& bundle) {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  if (const auto kind = WalletKind(bundle.rewardType))
    wallet->CreditReward(*kind, bundle.num, PLACEMENT, ResourcesDataFragment::Credit::FromPending);
}
