/*
 * Turns UTC milliseconds into day, week and month keys: DayKey applies the UTC+7 offset, and the
 * week and month are derived from its day number.
 */
#include "gameserver/ContestCalendar.h"

namespace velorim::gameserver {

namespace {

// Rounds down where `/` rounds toward zero: FloorDiv(-1, 7) is -1, not 0, which keeps days before
// 1970 in their own period.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int64_t ContestCalendar::DayKey(int64_t utcMs) { return FloorDiv(utcMs + kOffsetMs, 86400000LL); }

// 1970-01-01 was a Thursday: day 4 is the first Monday.
int64_t ContestCalendar::WeekKey(int64_t utcMs) { return FloorDiv(DayKey(utcMs) + 3, 7); }

int ContestCalendar::MonthKey(int64_t utcMs) {
  // Civil date from a day number (the days-from-civil algorithm run backwards).
  const int64_t z = DayKey(utcMs) + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  // Months count from March here, so the leap day ends the year; January and February (mp 10 and
  // 11) belong to the next civil year. Day 0 gives yoe 369, doy 306, mp 10, hence 197001.
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return static_cast<int>(year * 100 + month);
}

int ContestCalendar::PreviousMonth(int monthKey) {
  const int year = monthKey / 100, month = monthKey % 100;
  return month == 1 ? (year - 1) * 100 + 12 : year * 100 + month - 1;
}

int64_t ContestCalendar::DaysFromCivil(int year, int month, int day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace velorim::gameserver
