#pragma once
// DailyLoginDataFragment: the daily login calendar's store (a feature store; static cur, set when
// its asset loads). Its record is saved as JSON under the store's key, the calendar day's start
// beside its 64-bit form, which is what Load restores the date from.
//
// This unit holds the record, its load, save and reset, and the cloud-copy restore (OverrideDate).
// The calendar's day check, claim and screen belong to the calendar screen.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class DailyLoginDataFragment : public DataFragment {
 public:
  struct Data {
    /// Start of the current calendar day, and its 64-bit form.
    engine::DateTime baseOpenTime{2022, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    /// Current calendar step, 0 to 6.
    int32_t trackingDayIndex = 0;
    bool isClaimedToday = false;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, trackingDayIndex, isClaimedToday)
  };

  static inline engine::Ref<DailyLoginDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override { gameData = Data(); }

  int32_t GetCurrentDayIndex() const { return gameData.trackingDayIndex; }
  /// The cloud copy's calendar: base (64-bit date form), step and claimed flag. Does not save.
  void OverrideDate(int64_t timeLong, int32_t trackingDayIndex, bool isClaimedToDay);
};
