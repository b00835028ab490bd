#pragma once
// SpinDataFragment: the lucky spin's saved store. Passed levels fill a meter towards the next free
// spin; the ad spin comes back 12 hours after it was used. A feature store (static cur, set when
// its asset loads). This unit holds the saved record, its load, save and reset, and the passed-level
// counter the level progression steps at every level up; the wheel's rules live with the wheel.
//
// Saved record, in field order: the ad spin's last use with its 64-bit twin (the twin is set from
// the date before every save and is the copy trusted on load; a twin that is not a date keeps the
// date read from the text, logged), the levels passed since the last free spin, the free spins
// taken, and whether the ad spin is available.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class SpinDataFragment : public DataFragment {
 public:
  struct Data {
    engine::DateTime baseOpenTime{2022, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    int32_t levelPassedNum = 0;
    int32_t spinRank = 0;
    bool isAdsAble = true;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, levelPassedNum, spinRank, isAdsAble)
  };

  static inline engine::Ref<SpinDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (a fresh one when none), then the date rebuilt from its twin.
  void Load() override;
  /// The twin set from the date, then the record written under the key.
  void Save() override;
  void ResetData() override { gameData = Data(); }

  /// One more level passed towards the next free spin (the count stops at the largest int32, so a
  /// corrupt record never overflows it).
  void PassedLevel();
};
