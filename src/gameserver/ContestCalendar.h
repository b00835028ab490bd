#pragma once
// ContestCalendar: the server's contest periods, all counted on the wall clock at UTC+7. A King
// Cup day runs from 00:00 to 24:00 UTC+7; a weekly contest week from Monday 00:00 UTC+7; a
// top-month month is the calendar month at UTC+7. Keys are plain integers: the day number since
// 1970-01-01, the week number (the week holding 1970-01-05 is 1) and the month as yyyymm.
#include <cstdint>

namespace velorim::gameserver {

class ContestCalendar {
 public:
  static constexpr int64_t kOffsetMs = 7LL * 3600 * 1000;

  static int64_t DayKey(int64_t utcMs);
  static int64_t WeekKey(int64_t utcMs);
  static int MonthKey(int64_t utcMs);
  /// The month before `monthKey` (202601 -> 202512).
  static int PreviousMonth(int monthKey);

  /// Days from 1970-01-01 to the given proleptic Gregorian date.
  static int64_t DaysFromCivil(int year, int month, int day);
};

}  // namespace velorim::gameserver
