#pragma once
// TreasureDataFragment: the treasure hunt's store and rule book. Each week has two halves: Monday
// 00:00 to Friday 00:00 the player collects passengers (type Minion), Friday 00:00 to the next
// Monday vehicles (type Bus), on the trusted clock's local time. While a level is played, every
// full vehicle that leaves the city records objectives for that level when it matches the current
// half (RecordObject), multiplied by the loaded level's hardness (Easy 1, Hard 2, SuperHard 3).
// The count is zeroed when a level is entered, retried or abandoned (NukeRecord); the next home
// visit moves it into progress (ProcessRecord), and progress climbs the half's ladder: each level
// has a cost in objectives and a prize. Every half starts a new ladder from level 0.
//
// A feature store (static cur, set when its asset loads, which also zeroes the recorded count);
// its record is saved as JSON under the store's key, the period start beside its 64-bit form,
// which is what Load restores the date from. A record loaded while a level was being played
// (shouldClearTreasureOnKillApp: the application was killed during a level) loses its count.
//
// The ladders (costs, prizes, container contents) are the asset's `treasureSetting`. The asset
// is refused (Resources::Load gives nullptr, with an error naming the fault) when a half has no
// level, a cost is 0 or less, or a prize array is shorter than its costs.
//
// Saved ladder state from outside (a stored record or a cloud copy) is brought into range by
// ClampLadderState: `currentLevel` to 0 .. ladder length, `currentProgress` to 0 or more, the
// claim-flag arrays to their fixed lengths; each repair is logged.
//
// Rewards: RewardType is the vocabulary the wallet and the rewards of every event share; the
// player layer owns it (player/TreasureRewardType.h), so the wallet needs nothing of this store.
// HandleReward credits a bundle to the wallet's pending counts (never a balance); a container is
// expanded into its contents, in order, with the placement "". A container met again while it
// is being expanded (a cycle in the settings) is skipped with a logged error.
//
// Operations companions: TreasureDataFragment_Ladder.cpp (period, ladder arithmetic, claims),
// TreasureDataFragment_Rewards.cpp (bundles, containers, granting).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"
#include "player/TreasureRewardType.h"

class TreasureDataFragment : public DataFragment {
 public:
  using RewardType = TreasureRewardType;

  /// What the week half collects: passengers (Monday to Friday) or vehicles (the weekend).
  enum class TreasureType : int32_t { Minion = 0, Bus = 1 };

  static constexpr int MINION_PRIZE_NUM = 20;
  static constexpr int BUS_PRIZE_NUM = 15;
  /// Length of the passenger half, and offset of the vehicle half from the week start.
  static constexpr int splitWeekOffset = 4;  // days
  /// Length of the vehicle half.
  static constexpr int postHalfWeek = 3;  // days
  static constexpr int fullWeek = 7;      // days
  /// Progress shown while the ladder is finished (GetCurrentAndRequireProgress).
  static constexpr int32_t OUT_LEVEL_PROGRESS = 9999999;

  /// One prize: a kind and an amount (coins, boosters or minutes; a container ignores it).
  struct RewardBundle {
    RewardType rewardType = RewardType::Gold;
    int32_t num = 0;
    VELORIM_FIELDS(RewardBundle, rewardType, num)

    RewardType GetRewardType() const { return rewardType; }
    /// The kind as an index (the show sequences index their icons with it).
    int32_t rewardFlag() const { return static_cast<int32_t>(rewardType); }
    /// Gold to Live (0 to 4); a negative value is not a resource.
    bool IsResources() const { return static_cast<uint32_t>(rewardType) <= static_cast<uint32_t>(RewardType::Live); }
    bool IsLive() const { return rewardType == RewardType::Live; }
    bool IsChest() const { return rewardType >= RewardType::Chest_1 && rewardType <= RewardType::Chest_3; }
    bool IsGift() const { return rewardType >= RewardType::Gift_1 && rewardType <= RewardType::Gift_3; }
    bool operator==(const RewardBundle&) const = default;
  };
  using RewardList = std::vector<RewardBundle>;

  /// The ladders of both halves (one cost and one normal and VIP prize per level) and the twelve
  /// containers' contents.
  struct TreasureSetting {
    RewardList minionRewardBundles, vipMinionRewardBundles, busRewardBundles, vipBusRewardBundles;
    RewardList chest_1, chest_2, chest_3, gift_1, gift_2, gift_3;
    RewardList vip_chest_1, vip_chest_2, vip_chest_3, vip_gift_1, vip_gift_2, vip_gift_3;
    std::vector<int32_t> minionReqPerLevel, busReqPerLevel;
    VELORIM_FIELDS(TreasureSetting, minionRewardBundles, vipMinionRewardBundles, busRewardBundles, vipBusRewardBundles,
                   chest_1, chest_2, chest_3, gift_1, gift_2, gift_3, vip_chest_1, vip_chest_2, vip_chest_3, vip_gift_1,
                   vip_gift_2, vip_gift_3, minionReqPerLevel, busReqPerLevel)
    /// "" when both ladders are usable, else what is wrong (a half without levels, a cost of 0
    /// or less, a prize array shorter than its costs).
    std::string Check() const;
  };

  struct Data {
    engine::DateTime baseOpenTime{2020, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2020, 1, 1).ToBinary();
    /// Objectives recorded in the level being played, not yet processed.
    int32_t recordedNum = 0;
    TreasureType lastTreasureType = TreasureType::Minion;
    TreasureType currentTreasureType = TreasureType::Minion;
    int32_t currentProgress = 0;
    int32_t currentLevel = 0;
    bool shouldClearTreasureOnKillApp = false;
    /// The unlock gate was passed once (sticky).
    bool isTreasureOpened = false;
    bool isVipActivated = false;
    engine::ArrayField<bool> minionClaimFlag = engine::ArrayField<bool>(MINION_PRIZE_NUM, false);
    engine::ArrayField<bool> minionVipClaimFlag = engine::ArrayField<bool>(MINION_PRIZE_NUM, false);
    engine::ArrayField<bool> busClaimFlag = engine::ArrayField<bool>(BUS_PRIZE_NUM, false);
    engine::ArrayField<bool> busVipClaimFlag = engine::ArrayField<bool>(BUS_PRIZE_NUM, false);
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, recordedNum, lastTreasureType, currentTreasureType,
                   currentProgress, currentLevel, shouldClearTreasureOnKillApp, isTreasureOpened, isVipActivated,
                   minionClaimFlag, minionVipClaimFlag, busClaimFlag, busVipClaimFlag)
  };

  static inline engine::Ref<TreasureDataFragment> cur;
  Data gameData;
  TreasureSetting treasureSetting;
  VELORIM_FIELDS(TreasureDataFragment, treasureSetting)

  /// The key, then the settings; false (the asset is refused) when the settings fail Check.
  bool FromJson(const nlohmann::json& j) override;

  void OnLoaded() override {
    cur = this;
    gameData.recordedNum = 0;
  }
  /// The stored record (ResetData when none is stored or it does not read); the period start from
  /// its 64-bit form; a record left by a level that was killed loses its count (flag cleared).
  void Load() override;
  /// Brings saved ladder state into range (see the header); true when something was repaired.
  bool ClampLadderState();
  /// The 64-bit form from the period start, then the record.
  void Save() override;
  /// A new record of the current week half, period start 2020-01-01 00:00.
  void ResetData() override;
  /// The premium pass is active for this period (no caller: the purchase sets the flag itself).
  void ActivateVipPass() { gameData.isVipActivated = true; }

  TreasureType CurrentTreasureType() const { return gameData.currentTreasureType; }
  /// The passenger half (drawn red; the vehicle half is blue).
  bool IsRed() const { return gameData.currentTreasureType == TreasureType::Minion; }
  int32_t RecordedNum() const { return gameData.recordedNum; }
  void SetRecordedNum(int32_t value) { gameData.recordedNum = value; }

  /// Recomputes the week half from the trusted clock: Bus once the local time is past Friday
  /// 00:00 of the current week (Monday 00:00 start), else Minion.
  void CheckTreasureType();
  /// The player's level (LevelDataFragment) has reached the remote treasure unlock level (15 by
  /// default), which opens the event for good; or it was opened before.
  bool IsTreasureAvailable();
  /// Objectives of the level being played: while the event is available and `treasureType` is the
  /// current half's, amount x the loaded level's hardness factor is added to the recorded count
  /// (which stops at the largest int32).
  void RecordObject(int amount, TreasureType treasureType);
  /// The objectives counted during the current level go back to 0.
  void NukeRecord() { gameData.recordedNum = 0; }
  void Reset() { NukeRecord(); }

  // ---- Period and ladder (TreasureDataFragment_Ladder.cpp); the half's arrays are the
  // passenger ones in a Minion half, the vehicle ones in a Bus half ----
  /// Moves the recorded count into progress and returns it; 0 (count kept) while the event is
  /// unavailable or the ladder is finished.
  int ProcessRecord();
  /// Rollover, once a second from the home ticker: a new period begins when more than the last
  /// period's length (3 days after a vehicle half, else 4) has passed since `baseOpenTime`; the
  /// ladder then restarts and an open ladder board closes. `timeLeft` = what is left of the
  /// current half. True when a new period began.
  bool CheckNewEventTime(engine::TimeSpan& timeLeft);
  /// "Reset event on new day": progress and level 0, the premium pass ended, every claim flag
  /// (normal and VIP) cleared. Not saved here.
  void ResetProgress();
  /// (progress, cost of the current level); (OUT_LEVEL_PROGRESS, last cost) once finished.
  std::pair<int, int> GetCurrentAndRequireProgress() const;
  /// The same with the progress capped at the cost.
  std::pair<int, int> GetCurrentAndRequireTruncateProgress() const;
  bool IsOutLevel() const;
  int GetTotalMilestone() const;
  bool IsFullAtCurrentLevel() const;
  int GetCurrentCost() const;
  /// The next level's cost, -1 at the last level.
  int GetNextCost() const;
  /// Pays the current cost (the surplus carries over) and goes up one level; false when the
  /// level is not full or the ladder is finished.
  bool IncreaseLevel();
  /// Progress covers the current and the next cost (no caller).
  bool IsProgressOverLoad() const;
  /// The normal prize of the current level (the last one once finished).
  RewardBundle GetCurrentGift() const;
  /// Normal or VIP prize of a level, the index clamped to the normal list's range.
  RewardBundle GetGift(int index, bool isVip) const;
  /// currentLevel / (ladder length - 1); a one-level ladder gives 1 when finished, else 0.
  float GetCurrentEventProgress() const;
  void MarkPrizeClaimed(int index, bool isVip);
  bool IsPrizeClaimed(int index, bool isVip) const;
  /// Does nothing (no caller).
  void HoldUnclaimedGift() {}
  /// The half's costs and normal prizes.
  const std::vector<int32_t>& Req() const;
  const RewardList& Prizes() const;
  /// The type's name as logs and placements write it ("Minion", "Bus").
  static std::string TypeName(TreasureType type);

  // ---- Rewards (TreasureDataFragment_Rewards.cpp) ----
  /// The contents of a container kind; a shared empty list for any other value.
  const RewardList& GetChestGiftReward(RewardType rewardType) const;
  /// Grants one bundle as pending rewards (see the header).
  void HandleReward(RewardBundle rewardBundle, const std::string& placement);
  /// The amount label of a resource kind: "30m" for Live, "50" for Gold, "x2" for a booster; ""
  /// for a container.
  static std::string AmountLabel(const RewardBundle& bundle);

 private:
  void GrantReward(const RewardBundle& bundle, const std::string& placement, std::vector<RewardType>& opening);
  engine::ArrayField<bool>& ClaimFlags(bool isVip);
  const engine::ArrayField<bool>& ClaimFlags(bool isVip) const;
};
