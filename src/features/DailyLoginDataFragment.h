#pragma once
// DailyLoginDataFragment: the daily login calendar's store (a feature store; static cur, set when
// its asset loads). Its record is saved as JSON under the store's key, the calendar day's start
// beside its 64-bit form, which is what Load restores the date from.
//
// This unit holds the record, its load, save and reset, the day check and the cloud-copy restore
// (OverrideDate). The claim and the tiles belong to the calendar screen (CanvasDailyLogin).
//
// Day check: while the trusted clock is not valid, nothing. Otherwise the base moves forward by the
// whole days elapsed since it; when it moved, a new day: the step advances only when the last day
// was claimed (so missed days delay the calendar, never skip it) and wraps from 7 to 0, the day is
// unclaimed again, and the record is saved.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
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
    /// Set at every reset and new day; a claimed day shows as done only while it is set.
    bool isClaimMoreToday = true;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, trackingDayIndex, isClaimedToday, isClaimMoreToday)
  };

  static inline engine::Ref<DailyLoginDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override { gameData = Data(); }

  /// True on a new day (see above); timeLeft the rest of the current day (0 without a valid clock).
  bool CheckNewDay(engine::TimeSpan& timeLeft);
  int32_t GetCurrentDayIndex() const { return gameData.trackingDayIndex; }
  /// The cloud copy's calendar: base (64-bit date form), step and claimed flag. Does not save.
  void OverrideDate(int64_t timeLong, int32_t trackingDayIndex, bool isClaimedToDay);
};
