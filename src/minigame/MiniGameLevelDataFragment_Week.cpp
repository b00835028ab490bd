// MiniGameLevelDataFragment: the week's level, availability, free attempts, gifts, first tries and
// the attempt clock.
#include "board/LevelDataFragment.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "framework/UnbiasedTime.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/AdsManager.h"
#include "player/ResourcesDataFragment.h"

using RewardType = TreasureDataFragment::RewardType;

// The base class reads its part first. If it refuses the JSON, the level list and gift bundles are
// left unfilled and the load reports failure.
bool MiniGameLevelDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  return engine::FillAssetFields(j, *this);
}

int32_t MiniGameLevelDataFragment::GetLevelIndex() const {
  if (busLevelSoList.empty()) return 0;
  // GetCurrentWeekIndex is 0 before the start, so the remainder can't be negative. Weeks past the
  // end of the list wrap round: with 5 levels, week 7 plays level 2.
  return GetCurrentWeekIndex() % static_cast<int32_t>(busLevelSoList.size());
}

MiniBusLevelSo* MiniGameLevelDataFragment::GetWeekLevel() const {
  if (busLevelSoList.empty()) {
    engine::Debug::LogError("MiniGameLevelDataFragment: no weekly levels listed");
    return nullptr;
  }
  return busLevelSoList[static_cast<size_t>(GetLevelIndex())].get();
}

bool MiniGameLevelDataFragment::LoadLevel() const {
  MiniBusLevelSo* level = GetWeekLevel();
  return level && level->LoadLevel();
}

bool MiniGameLevelDataFragment::IsEventAvailable() const {
  // The bypass is tested first and needs no level store. Without the bypass, a missing store
  // counts as level not reached.
  const bool levelReached = gameData.isBypassLevelCondition ||
                            (LevelDataFragment::cur && LevelDataFragment::cur->gameData.level >= unlockLevelIndex);
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // Both ends are exclusive, so the exact instant of startDate or endDate is outside the season.
  const bool inSeason = startDate < now && now < endDate;
  const bool switchedOn = AdsManager::Ins && AdsManager::Ins->IsMinigame;
  return levelReached && inSeason && switchedOn;
}

engine::TimeSpan MiniGameLevelDataFragment::GetTimeLeft() const {
  if (!IsEventAvailable()) return engine::TimeSpan::FromTicks(0);
  const int64_t week = weekSpan.Ticks();
  // At 8 days elapsed, one whole week is taken off, which leaves 1 day elapsed and 6 days to go.
  // At exactly 14 days, the minus one tick also gives one whole week, so 7 days remain elapsed and
  // the result is zero. This matches GetCurrentWeekIndex, which still counts that instant in the
  // old week.
  int64_t elapsed = (UnbiasedTime::TrueDateTime() - startDate).Ticks();
  // What is left of the week after the whole weeks strictly inside the elapsed time.
  if (elapsed > week) elapsed -= ((elapsed - 1) / week) * week;
  return engine::TimeSpan::FromTicks(week - elapsed);
}

void MiniGameLevelDataFragment::OnDoneLevel() {
  // MarkPlayTime sets the attempt's week. The current week stands in only while none has been
  // marked (-1).
  gameData.lastWeekIndex = attemptWeekIndex_ >= 0 ? attemptWeekIndex_ : GetCurrentWeekIndex();
  gameData.levelCompleted += 1;
  Save();
}

void MiniGameLevelDataFragment::CheckFreeReset() {
  const int32_t week = GetCurrentWeekIndex();
  // The mark starts at -1, so week 0 also gets its refill. A week number lower than the mark, as
  // after a clock change, refills nothing.
  if (gameData.freeResetWeekMark >= week) return;
  gameData.freePlayLeft = kFreePlays;
  gameData.freeResetWeekMark = week;
}

bool MiniGameLevelDataFragment::IsThisPrizeEnough(int index) const {
  const int32_t need = index == 0 ? 1 : (index == 1 ? 3 : 5);
  return gameData.levelCompleted >= need;
}

namespace {
// The second modulo brings negative remainders into 0..2: -1 gives slot 2, and 4 gives slot 1. The
// flags can be indexed without a check because Load resizes them to three.
size_t GiftSlot(int index) { return static_cast<size_t>(((index % 3) + 3) % 3); }
}  // namespace

bool MiniGameLevelDataFragment::IsThisPrizeClaimed(int index) const {
  return gameData.prizeClaimStates[GiftSlot(index)];
}

void MiniGameLevelDataFragment::MarkClaimThisPrize(int index) { gameData.prizeClaimStates[GiftSlot(index)] = true; }

const std::vector<MiniGameLevelDataFragment::RewardBundle>& MiniGameLevelDataFragment::GetRewardBundles(
    int index) const {
  if (index == 0) return rewardBundles_1;
  if (index == 1) return rewardBundles_2;
  return rewardBundles_3;
}

void MiniGameLevelDataFragment::HandleRewards(const std::vector<RewardBundle>& list) const {
  auto* wallet = ResourcesDataFragment::cur.get();
  if (wallet == nullptr) {
    engine::Debug::LogError("MiniGameLevelDataFragment: no wallet to credit the gift");
    return;
  }
  static const std::string kPlacement = "MINIGAME_GIFT";
  for (const RewardBundle& b : list)
    if (const auto kind = GiftWalletKind(b.rewardType))
      wallet->CreditReward(*kind, b.num, kPlacement, ResourcesDataFragment::Credit::Now);
}

std::optional<TreasureRewardType> MiniGameLevelDataFragment::GiftWalletKind(TreasureRewardType type) {
  // An empty result skips the Sort test and is returned as it is, so HandleRewards credits nothing
  // for that bundle.
  const auto kind = WalletRewardKind(static_cast<int32_t>(type), kTreasureRewardKinds, "Mini-game gift");
  if (kind && *kind > TreasureRewardType::Sort) return std::nullopt;  // lives and containers are not gifts
  return kind;
}

bool MiniGameLevelDataFragment::CheckIsFirstTry() {
  const int32_t week = GetCurrentWeekIndex();
  // The default mark of -2710 is below week 0, so a fresh record gets true once. The call itself
  // uses up the answer: asking again in the same week gives false.
  const bool first = gameData.firstTryIndex < week;
  gameData.firstTryIndex = week;
  return first;
}

void MiniGameLevelDataFragment::MarkPlayTime() {
  startPlayTime = static_cast<float>(engine::Time::time);
  // Kept so that OnDoneLevel credits the week the attempt began in, even if the week changes
  // during play.
  attemptWeekIndex_ = GetCurrentWeekIndex();
}

float MiniGameLevelDataFragment::GetPlayTime() const { return static_cast<float>(engine::Time::time) - startPlayTime; }
