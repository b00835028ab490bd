#pragma once
// TreasureDataFragment: the treasure hunt's store. Each week has two halves: Monday 00:00 to
// Friday 00:00 the player collects passengers (type Minion), Friday 00:00 to the next Monday
// vehicles (type Bus), on the trusted clock's local time. While a level is played, every full
// vehicle that leaves the city records objectives for that level when it matches the current
// half (RecordObject), multiplied by the loaded level's hardness (Easy 1, Hard 2, SuperHard 3).
// The count is zeroed when a level is entered (the game manager's NukeRecord).
//
// A feature store (static cur, set when its asset loads, which also zeroes the recorded count);
// its record is saved as JSON under the store's key, the period start beside its 64-bit form,
// which is what Load restores the date from. A record loaded while a level was being played
// (shouldClearTreasureOnKillApp: the application was killed during a level) loses its count.
//
// This unit holds the record, its load, save and reset, the week half, the unlock gate and the
// recording of a level's objectives. The ladder (progress, levels, prizes) and the period
// rollover belong to the event's home module.
//
// RewardType is the reward vocabulary the wallet and the rewards of every event share; the player
// layer owns it (player/TreasureRewardType.h), so the wallet needs nothing of this store.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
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

  void OnLoaded() override {
    cur = this;
    gameData.recordedNum = 0;
  }
  /// The stored record (ResetData when none is stored or it does not read); the period start from
  /// its 64-bit form; a record left by a level that was killed loses its count (flag cleared).
  void Load() override;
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
};
