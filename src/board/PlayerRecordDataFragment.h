#pragma once
// PlayerRecordDataFragment: the player's play statistics (win streaks, first-try wins, losses by a
// full park, attempts at the current level, the first-open date). A feature store (static cur,
// set when its asset loads); its record is saved as JSON under the store's key, the first-open
// date beside its 64-bit form, which is what Load restores the date from.
//
// The level bookkeeping (DataManager's LogStart / LogComplete / LogFail) feeds the statistics;
// level loading records the trigger counts of the loaded level and colour casting the two
// colour-removal flags, both read by the level's analytics events. Designer value of the asset:
// `itemUnlockLevelIndex` (ascending player levels at which board items unlock, profile screen).
// L below is the saved 0-based level of the level store (0 without it).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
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
  engine::ArrayField<int32_t> itemUnlockLevelIndex;
  /// Trigger count of the loaded level before and after the hardness penalty (not saved).
  int32_t preTriggerNum = 0;
  int32_t postTriggerNum = 0;
  /// The loaded level had one extra colour / a second extra colour removed (not saved).
  bool IsRemoveOneColor = false;
  bool IsRemoveAnotherColor = false;

  VELORIM_FIELDS(PlayerRecordDataFragment, itemUnlockLevelIndex)
  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  /// The stored record (ResetData when none is stored or it does not read); the first-open date
  /// from its 64-bit form; then CheckFirstOpenDate; then, once the save system reports every
  /// store loaded, a player past level 0 who never had a booster mark gets L as the mark.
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

  /// A win: one more in the current streak; the longest streak follows it.
  void OnPlayerWin();
  /// A loss: the streak ends; a loss of type exactly "OUT OF SLOT" is counted.
  void OnPlayerLose(const std::string& loseType);
  /// A loss stores L as the last lost level; a win on a level other than it is a first-try win.
  void CheckIsFirstWinOnGameEnd(bool isWin);
  void SetPreAndPostTriggerNum(int pre, int post) {
    preTriggerNum = pre;
    postTriggerNum = post;
  }
  std::pair<int, int> GetPreAndPostTriggerNum() const { return {preTriggerNum, postTriggerNum}; }
  /// "i/n": n unlock levels, i the position of the first one above L (n when none is).
  std::string GetExploredItemString() const;
  /// The first-open date as the current language's numeric year-and-month text.
  std::string GetDateString() const;
};
