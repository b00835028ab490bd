#pragma once
// WelcomeBackDataFragment: the welcome-back offer's saved state (static cur, set when its asset
// loads; JSON under its key): when the player was last seen and the state of the returning
// player's pack. Times are the trusted local clock, read as it is when asked (the rule at load
// does not wait for the server correction).
//
// Contract:
// - Load: the stored record, or a reset one (a first install); then CheckIsGoodToWelcomeback. It
//   reads the current level, so the level store must load before this one.
// - CheckIsGoodToWelcomeback: a first install only stamps baseOpenTime. From level index 15, more
//   than seven days (strictly) since baseOpenTime grants a welcome back: the time stamps move to
//   now, the pack window is armed and the bought and lost marks clear. Below 15 nothing changes.
// - MarkOpenTime (pause and focus loss, before the save): baseOpenTime = now. MarkLose (every
//   lost level): the pack may open.
// - CheckShowingWelcomeBackPack: the first check after a loss that follows a grant opens the
//   pack's two-day window (once per grant); true while it runs and the pack is not bought, with
//   the time left (zero otherwise).
// - ProcessReward: 2 of each booster to the wallet at once ("Welcomeback").
#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

class WelcomeBackDataFragment : public DataFragment {
 public:
  static inline const engine::DateTime kResetDate{2022, 1, 1};
  static inline const engine::TimeSpan weekSpan = engine::TimeSpan::FromDays(7);
  static inline const engine::TimeSpan twoDaySpan = engine::TimeSpan::FromDays(2);
  /// Level index from which a returning player is welcomed back.
  static constexpr int MIN_LEVEL_INDEX = 15;

  struct Data {
    engine::DateTime baseOpenTime = kResetDate;
    engine::DateTime packDate = kResetDate;
    bool isWelcomeBackAvailable = false;
    bool isFirstInstall = true;
    bool canCheckPack = false;
    bool isPackAvailable = false;
    bool isPackBought = false;
    bool isEverLoseAfterUnlock = false;
    VELORIM_FIELDS(Data, baseOpenTime, packDate, isWelcomeBackAvailable, isFirstInstall, canCheckPack, isPackAvailable,
                   isPackBought, isEverLoseAfterUnlock)
  };

  static inline engine::Ref<WelcomeBackDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// The returning-player rule (at load).
  void CheckIsGoodToWelcomeback();
  /// baseOpenTime = the trusted local now.
  void MarkOpenTime();
  void MarkLose() { gameData.isEverLoseAfterUnlock = true; }
  void MarkBoughtPack() { gameData.isPackBought = true; }
  /// Opens the pack window when due; whether the pack is on offer now, with the time left.
  bool CheckShowingWelcomeBackPack(engine::TimeSpan& timeLeft);
  bool CheckShowingWelcomeBackPack() {
    engine::TimeSpan ignored;
    return CheckShowingWelcomeBackPack(ignored);
  }
  /// 2 refresh, 2 clear and 2 sort boosters at once.
  void ProcessReward();
  /// isWelcomeBackAvailable, which it clears, stamping baseOpenTime = now.
  bool TryConsumeAvailableFlag();
};
