#pragma once
// CalendarCalculator: calendar facts of the trusted local time (no state).
#include "engine/text/DateTime.h"

class CalendarCalculator {
 public:
  /// Sunday 0 .. Saturday 6.
  static engine::DayOfWeek GetCurrentDayOfWeek();
  /// The day of the week of the 1st of the current month.
  static engine::DayOfWeek GetFirstDayOfWeekInMonth();
  static int GetNumOfDaysInMonth();
  /// 1 .. 12, of now or (with the flag) of now + 60 s.
  static int GetCurrentMonth(bool isMoreMinuteToSafe);
  /// 1 .. 31.
  static int GetCurrentDayInMonth();
};
