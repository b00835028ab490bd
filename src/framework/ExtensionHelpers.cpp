/*
 * Splits capitalised names into words and answers calendar questions about the current moment,
 * which is read afresh from UnbiasedTime on each call. The two Friday functions share one
 * nth-weekday calculation.
 */
#include "framework/ExtensionHelpers.h"

#include "framework/UnbiasedTime.h"
#include "framework/Variables.h"

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {
// The game's root date (its root seconds count from here).
}  // namespace

std::string ExtensionHelpers::SpaceBeforeCapitals(std::string_view name) {
  std::string spaced;
  spaced.reserve(name.size() * 2);
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') spaced += ' ';
    spaced += c;
  }
  // A leading capital has just gained a leading space, so the ends are trimmed: "ABTest" becomes "
  // A B Test", then "A B Test".
  size_t first = spaced.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = spaced.find_last_not_of(' ');
  return spaced.substr(first, last - first + 1);
}

double ExtensionHelpers::GetCurrentTimeSpanToRootDate() {
  return (UnbiasedTime::TrueDateTime() - Variables::rootDate).TotalSeconds();
}

TimeSpan ExtensionHelpers::GetTimeLeftFromCurrentDate(double targetTime, double lastTime) {
  // With a wait of 100 begun at 1000, a clock at 1030 leaves 70 seconds and one at 1130 gives -30.
  return TimeSpan::FromSeconds(targetTime - (GetCurrentTimeSpanToRootDate() - lastTime));
}

DateTime ExtensionHelpers::GetLastBeginOfWeekDate() {
  DateTime today = UnbiasedTime::TrueDateTime().Date();
  // Adding 6 modulo 7 turns Sunday-first numbers into days since Monday: Monday 1 gives 0, Sunday
  // 0 gives 6.
  int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
  return today.AddDays(-sinceMonday);
}

TimeSpan ExtensionHelpers::GetAbsoluteTimeSpan(TimeSpan timeSpan) {
  return timeSpan.TotalMilliseconds() < 0 ? timeSpan.Negate() : timeSpan;
}

DayOfWeek ExtensionHelpers::GetCurrentDayOfWeek() { return UnbiasedTime::TrueDateTime().DayOfWeek(); }

DayOfWeek ExtensionHelpers::GetFirstDayOfWeekInMonth() {
  DateTime now = UnbiasedTime::TrueDateTime();
  return DateTime(now.Year(), now.Month(), 1).DayOfWeek();
}

int ExtensionHelpers::GetNumOfDaysInMonth() {
  DateTime now = UnbiasedTime::TrueDateTime();
  return DateTime::DaysInMonth(now.Year(), now.Month());
}

DateTime ExtensionHelpers::GetFirstFriday(int year, int month) {
  return GetNthWeekdayOfMonth(year, month, DayOfWeek::Friday, 1);
}

DateTime ExtensionHelpers::GetThirdFriday(int year, int month) {
  return GetNthWeekdayOfMonth(year, month, DayOfWeek::Friday, 3);
}

DateTime ExtensionHelpers::GetNthWeekdayOfMonth(int year, int month, DayOfWeek targetDay, int nth) {
  DateTime first(year, month, 1);
  // The added 7 keeps the remainder non-negative. If the 1st is a Saturday, Friday gives (5 - 6 +
  // 7) % 7 = 6, so the first Friday is the 7th and the third the 21st.
  int toTarget = (static_cast<int>(targetDay) - static_cast<int>(first.DayOfWeek()) + 7) % 7;
  return first.AddDays(toTarget + nth * 7 - 7);
}
