#pragma once
// PlayerRecordDataFragment: the player's play statistics (win streaks, first-try wins, losses by a
// full park, attempts at the current level, the first-open date). A feature store (static cur,
// set when its asset loads); its record is saved as JSON under the store's key, the first-open
// date beside its 64-bit form, which is what Load restores the date from.
//
// This unit holds the record, Load / Save / ResetData, the first-open check that Load runs, and
// the win-streak reads of the level-start event (GetFirstWinWinStreak, GetMixHardnessDueToWinStreak);
// the purchase-prediction user property reads loseDueToOutOfSlotNum. L below is the saved 0-based
// level of the level store (0 without it).
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class PlayerRecordDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t firstTryWin = 0;
    int32_t maxWinStreak = 0;
    int32_t currentWinStreak = 0;
    engine::DateTime firstOpenGameDate{2022, 1, 1};
    int64_t firstOpenGameDateLong = engine::DateTime(2022, 1, 1).ToBinary();
    bool isSaveFirstOpen = false;
    int32_t lastLoseLevelIndex = -1;
    int32_t lastUsedBoosterLevelIndexMark = -1;
    /// Levels lost by running out of park slots.
    int32_t loseDueToOutOfSlotNum = 0;
    int32_t playThisLevelTryNum = 0;
    VELORIM_FIELDS(Data, firstTryWin, maxWinStreak, currentWinStreak, firstOpenGameDate, firstOpenGameDateLong,
                   isSaveFirstOpen, lastLoseLevelIndex, lastUsedBoosterLevelIndexMark, loseDueToOutOfSlotNum,
                   playThisLevelTryNum)
  };

  static inline engine::Ref<PlayerRecordDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (ResetData when none is stored or it does not read); the first-open date
  /// from its 64-bit form; then CheckFirstOpenDate.
  void Load() override;
  /// The 64-bit form from the date, then the record.
  void Save() override;
  /// Defaults, first-open date 2022-01-01 00:00:00.
  void ResetData() override { gameData = Data(); }
  /// Once: takes the trusted clock's current date as the first-open date.
  void CheckFirstOpenDate();
  /// At a level's start: max(0, L - lastLoseLevelIndex - 1), the levels won in a row since the
  /// last lost one; at its end: L - lastLoseLevelIndex.
  int GetFirstWinWinStreak(bool atStart) const;
  /// The hardness boost: below AdsManager's IncreaseHardnessLevel (20 without the facade) it marks
  /// lastUsedBoosterLevelIndexMark = L and gives 0; otherwise 5 when the start streak is above 1 and
  /// the parking lot is single-line, else 0.
  int GetMixHardnessDueToWinStreak();
  /// Attempts at the current level: one more at every level start, back to 0 after its win.
  void AddPlayThisLevelTryNum() { ++gameData.playThisLevelTryNum; }
  int GetPlayThisLevelTryNum() const { return gameData.playThisLevelTryNum; }
  void ResetPlayThisLevelTryNum() { gameData.playThisLevelTryNum = 0; }
  /// When a booster was used in this level (LevelDataFragment::IsUsedAnyBooster), the current
  /// level becomes the last level with a booster use.
  void MarkLastUsedBoosterLevelIndex();
};
