#pragma once
// DragonQuestDataFragment: the dragon quest's store (static cur, set when its asset loads): one
// date, saved as JSON under the store's key as the serializer writes dates (no 64-bit twin). No
// scene registers it with the save system yet.
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

class DragonQuestDataFragment : public DataFragment {
 public:
  struct Data {
    engine::DateTime baseOpenTime{2022, 1, 1};
    VELORIM_FIELDS(Data, baseOpenTime)
  };

  static inline engine::Ref<DragonQuestDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override {
    if (!LoadData(gameData, key)) ResetData();
  }
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }
  /// timeLeft = 0; whether the trusted clock is valid.
  bool CheckNewDay(engine::TimeSpan& timeLeft);
};
