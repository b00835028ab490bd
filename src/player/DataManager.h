#pragma once
// DataManager: the save manager (SingleTons<DataManager>::ins). Owns the main record `gameData`
// and the registry `dataFragmentList` of feature stores (its order is the load and save order).
//
// Start-up: the start routine waits one frame, makes `dataConvert`, runs LoadData() and raises
// IsDoneLoadData. LoadData(): main record from DataConvert (what the stores see while they
// load; constructor values when there is none); every registered store Load()s in order; a
// missing main record or one whose dataKey is not 10320232 becomes a new game (the stores keep
// what they loaded; the text of a record with another marker is kept under
// "NozxFelabzmxNakyjiy_corrupt", logged); the migration step runs when itemDictVer is not 26072024 (it is
// then set and every store's Update() runs in order). A record that does not parse never stops
// the load: it starts from its defaults, its text is kept aside (DataFragment) and the load goes
// on, so IsDoneLoadData is always raised.
//
// SaveData(isFragmentSave): nothing before the load has finished. Otherwise one save point (one
// store commit): the day-mark twin, the main record, then with true every registered store in
// order; afterwards the analytics facade's user-property check when that facade exists.
//
// Save triggers: pause or focus loss stamps the welcome-back store's last-seen time and lastActivityTime and saves once
// per pair (a pause and a focus loss in a row write once; a resume or focus gain arms the next write); quit always
// saves; the game manager saves on every move between places and after a purchase.
//
// Registry keys: a store whose key is empty, is the main record's key or is another registered
// store's key is refused by TryAddDataFragment and left out by LoadData (logged), so no store can
// write over another record.
//
// A saved game that the key-value store could not read (held by another program, or unreadable
// for another reason: PlayerPrefs::StoreState) is never replaced by a new game: LoadData loads
// nothing, changes nothing, logs why and returns false; the start routine then leaves
// IsDoneLoadData down, so the loading screen does not go on and SaveData writes nothing.
//
// LoadTime rebuilds baseOpenTime from its twin; a twin that is not a date keeps the date text
// (logged). Times come from the trusted clock (UnbiasedTime). Main thread only.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/text/TimeSpan.h"
#include "framework/SingleTons.h"
#include "player/DataConvert.h"
#include "player/DataFragment.h"
#include "player/GameData.h"

class DataManager : public SingleTons<DataManager> {
 public:
  static constexpr int32_t dataKey = 10320232;
  static constexpr int32_t itemDictVer = 26072024;

  std::string fileName = "GameData";
  DataConvert dataConvert;
  GameData gameData;
  /// The registry (designer value): load and save order.
  std::vector<engine::Ref<DataFragment>> dataFragmentList;
  /// Unscaled time when the current level started.
  float startPlayTimePoint = 0.0f;
  bool isNeedToSave = true;

  bool IsDoneLoadData() const { return isDoneLoadData_; }
  void IsDoneLoadData(bool value) { isDoneLoadData_ = value; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  /// The full load; false (nothing loaded or changed) when the saved game cannot be read.
  bool LoadData();
  void ForceLoad() { LoadData(); }
  void SaveData(bool isFragmentSave);
  void NewGame();
  void UpdateItemDict();
  void LoadTime();
  void SaveTime();
  GameData& GetGameData() { return gameData; }
  void MarkLastActivityTime();
  bool CheckNewDay(engine::TimeSpan& timeLeft);

  bool TryAddDataFragment(DataFragment* fragment);
  int DeduplicateDataFragments();

  /// Empty; kept for the designers' tools.
  void PostLoadingFragment() {}

  // ---- Level outcome bookkeeping (DataManager_LevelLog.cpp) ----
  // One call per level start, win or loss: first-try marks and report checkpoints in gameData,
  // the play records' attempt counter, and the attempt's analytics events. None of them saves;
  // the next full save writes the records. n below is the level number (saved level + 1).
  /// "checkpoint_level" once per level number (levelCheckpointStart), "g_game_start",
  /// "adaptive_start"; starts the play-time measure.
  void LogStart();
  /// The win: "check_point_end" once per level number (levelCheckPointEnd), "g_game_end" with
  /// lose_type "win r ko tinh", "adaptive_complete"; resets the attempt counter.
  void LogComplete();
  /// The loss (or "restart", "back to home"): "g_game_end" with the lose type and
  /// lose_final_heart "true" when no life and no unlimited-lives time is left; the welcome-back
  /// store's loss mark.
  void LogFail(const std::string& loseType);
  /// The current player level differs from firstTryLevelMark.
  bool IsFirstPlayOnStart() const;
  /// The same test; when true it marks the current player level.
  bool IsFirstPlayLevel();
  /// Whole seconds of unscaled time since the attempt started (truncated); logs "TIME <s>".
  int GetPlayTime() const;

 private:
  /// Why `fragment`'s key cannot be registered (empty when it can): empty, the main record's
  /// key, or the key of one of the first `before` stores of the registry.
  std::string BadStoreKey(const DataFragment& fragment, size_t before) const;
  /// Drops registry entries whose key BadStoreKey refuses (logged).
  void LeaveOutBadStores();
  void OnPauseOrFocusLoss();
  void AfterMainRecordSaved();
  static engine::Routine StartRoutine(engine::Ref<DataManager> self);

  bool isDoneLoadData_ = false;
};
