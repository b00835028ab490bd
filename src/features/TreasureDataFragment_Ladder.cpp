// TreasureDataFragment: the period clock, the ladder arithmetic and the claim flags.
#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "features/CanvasTreasureShow.h"
#include "features/TreasureDataFragment.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"

using engine::TimeSpan;

// Only fills the progress; climbing is left to IncreaseLevel. Progress 7 with 5 recorded becomes
// 12, the count becomes 0 and 5 is returned. The full count is returned even if the progress is
// capped at the int32 limit.
int TreasureDataFragment::ProcessRecord() {
  if (!IsTreasureAvailable() || IsOutLevel()) return 0;
  const int moved = gameData.recordedNum;
  const int64_t sum = static_cast<int64_t>(gameData.currentProgress) + moved;
  gameData.currentProgress = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  gameData.recordedNum = 0;
  return moved;
}

bool TreasureDataFragment::CheckNewEventTime(TimeSpan& timeLeft) {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // Refreshes the type first, because the rollover and timeLeft below both depend on the half that
  // is running now.
  CheckTreasureType();
  const engine::DateTime weekStart = ExtensionHelpers::GetLastBeginOfWeekDate();
  const engine::DateTime vehicleHalf = weekStart.AddDays(splitWeekOffset);
  // The length belongs to the period baseOpenTime started, hence the last type and not the current
  // one.
  const int lastLength = gameData.lastTreasureType == TreasureType::Bus ? postHalfWeek : splitWeekOffset;
  // A passenger period opened Monday 00:00 is over at Friday 00:00:01: 4 days and 1 second minus 4
  // days leaves 1 second.
  const bool isNew = ((now - gameData.baseOpenTime) - TimeSpan::FromDays(lastLength)).TotalSeconds() > 0;
  const bool isMinion = gameData.currentTreasureType == TreasureType::Minion;
  if (isNew) {
    gameData.lastTreasureType = gameData.currentTreasureType;
    // Uses the half's own start, not the current time. A player who first returns on Wednesday
    // still gets Monday as the base, so the next rollover stays on Friday.
    gameData.baseOpenTime = isMinion ? weekStart : vehicleHalf;
    ResetProgress();
    CanvasTreasureShow::CloseIfOpen();
  }
  timeLeft = isMinion ? TimeSpan::FromDays(splitWeekOffset) - (now - weekStart)
                      : TimeSpan::FromDays(postHalfWeek) - (now - vehicleHalf);
  return isNew;
}

// Clears the flags of both halves, so it does not matter which one is starting. The recorded count
// and the period fields are left alone.
void TreasureDataFragment::ResetProgress() {
  engine::Debug::Log("Reset event on new day");
  gameData.currentProgress = 0;
  gameData.currentLevel = 0;
  gameData.isVipActivated = false;
  // The premium pass holds one period, so its claims renew with the normal ones.
  gameData.minionClaimFlag.assign(MINION_PRIZE_NUM, false);
  gameData.minionVipClaimFlag.assign(MINION_PRIZE_NUM, false);
  gameData.busClaimFlag.assign(BUS_PRIZE_NUM, false);
  gameData.busVipClaimFlag.assign(BUS_PRIZE_NUM, false);
}

// The ladder methods choose their costs through this, so a change of type swaps the ladder under
// the same currentLevel; the rollover's reset brings the level back to 0.
const std::vector<int32_t>& TreasureDataFragment::Req() const {
  return IsRed() ? treasureSetting.minionReqPerLevel : treasureSetting.busReqPerLevel;
}

const TreasureDataFragment::RewardList& TreasureDataFragment::Prizes() const {
  return IsRed() ? treasureSetting.minionRewardBundles : treasureSetting.busRewardBundles;
}

std::string TreasureDataFragment::TypeName(TreasureType type) { return type == TreasureType::Bus ? "Bus" : "Minion"; }

// Also true for an empty ladder, where 0 >= 0.
bool TreasureDataFragment::IsOutLevel() const { return gameData.currentLevel >= GetTotalMilestone(); }

int TreasureDataFragment::GetTotalMilestone() const { return static_cast<int>(Req().size()); }

std::pair<int, int> TreasureDataFragment::GetCurrentAndRequireProgress() const {
  if (Req().empty()) return {0, 0};
  if (IsOutLevel()) return {OUT_LEVEL_PROGRESS, Req().back()};
  return {gameData.currentProgress, GetCurrentCost()};
}

std::pair<int, int> TreasureDataFragment::GetCurrentAndRequireTruncateProgress() const {
  const auto [progress, cost] = GetCurrentAndRequireProgress();
  // On a finished ladder this gives a full bar: with a last cost of 20, (9999999, 20) becomes (20,
  // 20).
  return {std::min(progress, cost), cost};
}

// Can be true on a finished ladder too, as GetCurrentCost then gives the last cost; IncreaseLevel
// therefore tests IsOutLevel first.
bool TreasureDataFragment::IsFullAtCurrentLevel() const {
  return !Req().empty() && gameData.currentProgress >= GetCurrentCost();
}

int TreasureDataFragment::GetCurrentCost() const {
  const auto& req = Req();
  if (req.empty()) return 0;
  return req[std::clamp<size_t>(static_cast<size_t>(std::max(gameData.currentLevel, 0)), 0, req.size() - 1)];
}

int TreasureDataFragment::GetNextCost() const {
  const auto& req = Req();
  // Widened so that adding 1 cannot overflow at the largest int32.
  const int64_t next = static_cast<int64_t>(gameData.currentLevel) + 1;
  return next >= 0 && next < static_cast<int64_t>(req.size()) ? req[static_cast<size_t>(next)] : -1;
}

bool TreasureDataFragment::IncreaseLevel() {
  if (IsOutLevel() || !IsFullAtCurrentLevel()) return false;
  // The cost must be paid before the level moves, or the next level's cost would be taken. With
  // costs 10 and 20 and progress 35, the first call leaves 25 at level 1 and the second 5 at level
  // 2.
  gameData.currentProgress -= GetCurrentCost();
  gameData.currentLevel += 1;
  return true;
}

bool TreasureDataFragment::IsProgressOverLoad() const {
  const int next = GetNextCost();
  return next >= 0 && static_cast<int64_t>(gameData.currentProgress) >= static_cast<int64_t>(GetCurrentCost()) + next;
}

TreasureDataFragment::RewardBundle TreasureDataFragment::GetCurrentGift() const {
  const auto& prizes = Prizes();
  if (prizes.empty()) return {};
  const size_t last = prizes.size() - 1;
  return IsOutLevel() ? prizes[last] : prizes[std::min<size_t>(static_cast<size_t>(gameData.currentLevel), last)];
}

TreasureDataFragment::RewardBundle TreasureDataFragment::GetGift(int index, bool isVip) const {
  const auto& prizes = Prizes();
  const auto& list =
      isVip ? (IsRed() ? treasureSetting.vipMinionRewardBundles : treasureSetting.vipBusRewardBundles) : prizes;
  if (prizes.empty() || list.empty()) return {};
  // Clamped to the normal list and then to the chosen one, because Check lets the two differ in
  // length.
  const size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(prizes.size()) - 1));
  return list[std::min(i, list.size() - 1)];
}

float TreasureDataFragment::GetCurrentEventProgress() const {
  const int length = GetTotalMilestone();
  // A one-level ladder would divide by zero below.
  if (length <= 1) return IsOutLevel() ? 1.0f : 0.0f;
  return static_cast<float>(gameData.currentLevel) / static_cast<float>(length - 1);
}

engine::ArrayField<bool>& TreasureDataFragment::ClaimFlags(bool isVip) {
  if (IsRed()) return isVip ? gameData.minionVipClaimFlag : gameData.minionClaimFlag;
  return isVip ? gameData.busVipClaimFlag : gameData.busClaimFlag;
}

const engine::ArrayField<bool>& TreasureDataFragment::ClaimFlags(bool isVip) const {
  // The cast keeps the choice of array in one place; the other overload only selects a reference
  // and writes nothing.
  return const_cast<TreasureDataFragment*>(this)->ClaimFlags(isVip);
}

void TreasureDataFragment::MarkPrizeClaimed(int index, bool isVip) {
  auto& flags = ClaimFlags(isVip);
  if (flags.empty()) return;
  // An index out of range lands on the nearest end: 20 in a 15-entry array marks entry 14.
  flags[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(flags.size()) - 1))] = true;
}

bool TreasureDataFragment::IsPrizeClaimed(int index, bool isVip) const {
  const auto& flags = ClaimFlags(isVip);
  if (flags.empty()) return false;
  return flags[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(flags.size()) - 1))];
}
