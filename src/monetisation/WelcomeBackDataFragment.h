#pragma once
// WelcomeBackDataFragment: the welcome-back offer's saved state (static cur, set when its asset
// loads; JSON under its key): when the player was last seen and the state of the returning
// player's pack. This unit holds the record with Load / Save / ResetData and the members the
// save manager, the impression tracker and the pack grant call (MarkOpenTime, MarkLose,
// MarkBoughtPack). The returning-player rule and the pack window are not part of this unit.
#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class WelcomeBackDataFragment : public DataFragment {
 public:
  static inline const engine::DateTime kResetDate{2022, 1, 1};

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
  void Load() override {
    if (!LoadData(gameData, key)) ResetData();
  }
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// baseOpenTime = the trusted local now.
  void MarkOpenTime();
  void MarkLose() { gameData.isEverLoseAfterUnlock = true; }
  void MarkBoughtPack() { gameData.isPackBought = true; }
};
