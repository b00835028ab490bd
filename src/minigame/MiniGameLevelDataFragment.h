#pragma once
// MiniGameLevelDataFragment: the weekly mini-game's saved state (a season of weeks counted from a
// fixed Monday; one level a week). A feature store (static cur, set when its asset loads,
// assets/minigame/MiniGameLevelDataFragment.json: the key, the weekly levels and the three gifts);
// its record is saved as JSON under the store's key.
//
// A week runs from just after one Monday 00:00 to the next Monday 00:00 inclusive; the week
// number is 0 before the start and goes on past the season's end (the analytics events send it
// plus 1 as "week"). Each week has one level, busLevelSoList[week mod count], won once at most;
// three attempts a week are free. Won weeks count towards three gifts (1, 3 and 5 won), each opened
// once and credited straight to the wallet. An attempt belongs to the week it started in
// (MarkPlayTime): a win after Monday 00:00 completes that week, not the new one.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/TreasureDataFragment.h"
#include "minigame/MiniBusLevelSo.h"
#include "player/DataFragment.h"

class MiniGameLevelDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t lastWeekIndex = -1;
    int32_t levelCompleted = 0;
    engine::ArrayField<bool> prizeClaimStates = engine::ArrayField<bool>(3, false);
    int32_t freePlayLeft = 3;
    int32_t freeResetWeekMark = -1;
    int32_t firstTryIndex = -2710;
    bool isEverFirstPopUp = false;
    bool isBypassLevelCondition = false;
    VELORIM_FIELDS(Data, lastWeekIndex, levelCompleted, prizeClaimStates, freePlayLeft, freeResetWeekMark,
                   firstTryIndex, isEverFirstPopUp, isBypassLevelCondition)
  };

  /// Gifts of a season and free plays of a week.
  static constexpr size_t kPrizeCount = 3;
  static constexpr int32_t kFreePlays = 3;

  static inline engine::Ref<MiniGameLevelDataFragment> cur;
  using RewardBundle = TreasureDataFragment::RewardBundle;

  /// The weekly levels, week 0 first (designer value).
  engine::ArrayField<engine::AssetRef<MiniBusLevelSo>> busLevelSoList;
  /// The contents of gifts 0, 1 and 2 (designer values).
  std::vector<RewardBundle> rewardBundles_1, rewardBundles_2, rewardBundles_3;
  VELORIM_FIELDS(MiniGameLevelDataFragment, busLevelSoList, rewardBundles_1, rewardBundles_2, rewardBundles_3)

  Data gameData;
  /// The saved level index from which the mini-game is available.
  const int32_t unlockLevelIndex = 50;
  /// Weeks in the season.
  const int32_t maxWeek = 5;
  /// Game time at the start of the current attempt (not saved).
  float startPlayTime = 0;
  /// Start of week 0 (local time, a Monday) and the season's end.
  const engine::DateTime startDate{2025, 10, 13};
  const engine::DateTime endDate{2025, 11, 17};
  const engine::TimeSpan weekSpan = engine::TimeSpan::FromDays(7);

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  /// The stored record, or a fresh one when none is stored (or it does not read). A stored record
  /// with other than three gift flags keeps its first three (missing ones unclaimed), and its free
  /// plays are clamped to 0..3; each repair is logged.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// Whole weeks from startDate to the trusted local now: a week ends at Monday 00:00 inclusive,
  /// so that instant still belongs to the week before; 0 before the start; the count goes on past
  /// the season's end.
  int32_t GetCurrentWeekIndex() const;
  /// The week number modulo the number of levels (0 for an empty list).
  int32_t GetLevelIndex() const;
  /// The week's level asset, or nullptr when the list is empty or it does not load.
  MiniBusLevelSo* GetWeekLevel() const;
  /// Loads the week's level onto the board (MiniBusLevelSo::LoadLevel); false, with the board left
  /// empty, when there is none or it is refused.
  bool LoadLevel() const;
  /// Week number < number of levels.
  bool IsLevelIndexAvailable() const { return GetCurrentWeekIndex() < static_cast<int32_t>(busLevelSoList.size()); }
  bool IsCompleteThisWeek() const { return gameData.lastWeekIndex >= GetCurrentWeekIndex(); }
  /// Level reached (or the bypass), now strictly inside the season, and the advertising switch on.
  bool IsEventAvailable() const;
  /// Time to the end of the current week while the event is available, else zero.
  engine::TimeSpan GetTimeLeft() const;
  int32_t GetFireBaseLevel() const { return GetCurrentWeekIndex() + 1; }
  std::pair<int32_t, int32_t> GetLevelCompleteCurReq() const { return {gameData.levelCompleted, maxWeek}; }
  std::pair<int32_t, int32_t> GetCurrentWeekCurMax() const { return {GetCurrentWeekIndex() + 1, maxWeek}; }
  /// The attempt's week is done: lastWeekIndex = that week, one more level won, saved at once.
  void OnDoneLevel();
  /// A new week refills the free attempts (written with the next save).
  void CheckFreeReset();
  void MinusFreePlayNum() { gameData.freePlayLeft -= 1; }
  /// levelCompleted >= 1, 3, 5 for gift 0, 1, any other index.
  bool IsThisPrizeEnough(int index) const;
  bool IsThisPrizeClaimed(int index) const;
  void MarkClaimThisPrize(int index);
  const std::vector<RewardBundle>& GetRewardBundles(int index) const;
  /// Credits Gold, Refresh, Clear and Sort bundles to the wallet, in order, placement
  /// "MINIGAME_GIFT"; other kinds are ignored.
  void HandleRewards(const std::vector<RewardBundle>& list) const;
  /// The wallet kind a gift bundle credits: Gold to Sort; other kinds are not gifts (nothing), an
  /// unknown number is logged.
  static std::optional<TreasureRewardType> GiftWalletKind(TreasureRewardType type);
  /// True for the first ended attempt of a week; marks the week (written with the next save).
  bool CheckIsFirstTry();
  /// Start of an attempt: its clock and its week.
  void MarkPlayTime();
  /// Seconds of scaled game time since MarkPlayTime.
  float GetPlayTime() const;
  void BypassLevelCondition() { gameData.isBypassLevelCondition = true; }

 private:
  /// The week of the attempt in play (-1: none marked).
  int32_t attemptWeekIndex_ = -1;
};
