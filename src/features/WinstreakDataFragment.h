#pragma once
// WinstreakDataFragment: the weekly win streak's store and rule book (static cur, set when its
// asset loads; its record is saved as JSON under the store's key, the season start beside its
// 64-bit form, which is what Load restores the date from).
//
// - Season: Saturday 00:00 up to (not including) the next Wednesday 00:00, trusted local time,
//   once the event is unlocked (level index >= AdsManager::WinStreakLevel, 25 without the ads
//   facade; sticky). IsNewStreakSession starts a new season (streak 0, gifts cleared) once the
//   record's season start lies more than four days before the current season's.
// - Ladder: `checkPoints` (ascending from 0) with one gift list per checkpoint (one to four
//   bundles; entry 0 is never paid). The asset is refused, with an error naming the fault, when
//   the ladder does not have that shape.
// - A win in an open season raises the streak by one up to the top checkpoint; a loss (in or out
//   of a season) drops it to the highest checkpoint reached. A level still flagged as being
//   played at load (the application was killed during it) is dropped the same way and counted as
//   lost in the play records once every store has loaded.
// - Saved state from outside is brought into range at load (each repair logged): `giftState` is
//   sized to the ladder (padded with false), the streak clamped to 0 .. the top checkpoint.
// - Gifts: PendingRewardBundle records a bundle in the wallet's pending counts, HandleRewardBundle
//   credits at most what is pending (placement "WIN_STREAK"); a kind outside 0..3 does nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"
#include "player/TreasureRewardType.h"

class WinstreakDataFragment : public DataFragment {
 public:
  static constexpr const char* PLACEMENT = "WIN_STREAK";
  static constexpr int DEFAULT_GIFT_STATE_SIZE = 10;
  static constexpr int MAX_BUNDLES_PER_CHECKPOINT = 4;
  /// The unlock level index while no ads facade exists (its own start value).
  static constexpr int32_t DEFAULT_UNLOCK_LEVEL = 25;
  /// Offsets from Monday 00:00 of the current week: the season closes at the first, the next one
  /// opens at the second; a season lasts `duration`.
  static inline const engine::TimeSpan firstOffset = engine::TimeSpan::FromDays(2);
  static inline const engine::TimeSpan secondOffset = engine::TimeSpan::FromDays(5);
  static inline const engine::TimeSpan duration = engine::TimeSpan::FromDays(4);

  /// The streak's own gift vocabulary (wallet gold and the three boosters).
  enum class RewardType : int32_t { Gold = 0, Refresh = 1, Vip = 2, Sort = 3 };

  struct RewardBundle {
    RewardType rewardType = RewardType::Gold;
    int32_t num = 0;
    VELORIM_FIELDS(RewardBundle, rewardType, num)
    bool operator==(const RewardBundle&) const = default;
  };

  /// The gifts of one checkpoint.
  struct RewardBundleList {
    std::vector<RewardBundle> list;
    VELORIM_FIELDS(RewardBundleList, list)
  };

  struct Data {
    engine::DateTime baseOpenTime;
    int64_t baseOpenTimeLong = 0;
    bool isStreakUnlock = false;
    /// A level is being played; still set at the next start means it was killed.
    bool isMeantToLoseStreak = false;
    int32_t streak = 0;
    /// Entry i: checkpoint i's gifts were granted in this season.
    engine::ArrayField<bool> giftState = engine::ArrayField<bool>(DEFAULT_GIFT_STATE_SIZE, false);
    int32_t bestStreakEver = 0;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, isStreakUnlock, isMeantToLoseStreak, streak, giftState,
                   bestStreakEver)
  };

  static inline engine::Ref<WinstreakDataFragment> cur;
  Data gameData;
  std::vector<int32_t> checkPoints;
  std::vector<RewardBundleList> rewardBundlesList;
  VELORIM_FIELDS(WinstreakDataFragment, checkPoints, rewardBundlesList)

  /// Set by the victory screen after a win; read and cleared by the home module.
  bool IsJustIncreaseStreak = false;
  /// Set by every loss path before BackToLastCheckPoint; read and cleared by the home module.
  bool IsJustLose = false;
  /// The answer of the last IsTimeForStreak.
  bool IsAvailable = false;

  /// The key, then the ladder; false (the asset is refused) when CheckLadder finds a fault.
  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override;
  /// "" when `checkPoints` and `rewardBundlesList` form a usable ladder, else what is wrong.
  std::string CheckLadder() const;

  /// The stored record (ResetData when none or unreadable), the season start from its twin, the
  /// range repairs, then the killed-level rule.
  void Load() override;
  /// The 64-bit form from the season start, then the record.
  void Save() override;
  /// A fresh record: season start 2022-01-01 00:00, one gift flag per checkpoint.
  void ResetData() override;
  /// Brings saved state into range (see the header); true when something was repaired.
  bool ClampSavedState();

  /// Sticky unlock check against the current level index.
  bool IsStreakUnlock();
  /// True while a season is open (or, with the bypass, whatever the unlock); `timeLeft` = what is
  /// left of it, 0 when closed. Sets IsAvailable.
  bool IsTimeForStreak(engine::TimeSpan& timeLeft, bool isBypassUnlockCondition);
  /// Starts (and saves) a new season when the record's one is over; true when it did.
  bool IsNewStreakSession();
  /// A won level: +1 while a season is open and the top is not reached.
  void InCreaseStreak();
  /// A lost or abandoned level: back to the checkpoint reached (no season check).
  void BackToLastCheckPoint();
  void SetLoseStreakFlag(bool isGonnaLoseStreak) { gameData.isMeantToLoseStreak = isGonnaLoseStreak; }

  /// The checkpoint reached by streak s (s < 0: the saved streak); a value below the first
  /// checkpoint gives the last one.
  int GetCurrentCheckPoint(int s) const;
  int GetCurrentCheckPointIndex(int s) const;
  bool IsOutLevel() const;
  int GetClampStreak() const;
  /// (progress, cost) inside the segment shown for streak s; (1, 1) at the top of the ladder. A
  /// reached checkpoint whose gifts are not granted still shows its segment full.
  std::pair<int, int> GetSubProgressAndCost(int s) const;
  bool IsEnoughStreak() const;
  /// A loss now would cost streak: a season is open, the segment has progress, the top is not
  /// reached.
  bool IsNeedToNoffLoseStreak() const;

  void PendingRewardBundle(const RewardBundle& bundle);
  void HandleRewardBundle(const RewardBundle& bundle);
  /// The wallet kind of a gift's kind (Vip is the wallet's Clear booster); a number outside the
  /// four is logged and credits nothing.
  static std::optional<TreasureRewardType> WalletKind(RewardType type);
  void ResetFlag() {
    IsJustIncreaseStreak = false;
    IsJustLose = false;
  }

  /// The top checkpoint value (0 for an empty ladder).
  int TopCheckPoint() const { return checkPoints.empty() ? 0 : checkPoints.back(); }

 private:
  engine::ArrayField<bool> FreshGiftState() const;
  /// Previous Saturday 00:00 on Monday and Tuesday, else this week's Saturday 00:00.
  static engine::DateTime CurrentSeasonStart();
};
