/*
 * Derives each calendar fact from a fresh reading of UnbiasedTime, so two calls made either side
 * of midnight can disagree.
 */
#include "features/CalendarCalculator.h"

#include "framework/UnbiasedTime.h"

engine::DayOfWeek CalendarCalculator::GetCurrentDayOfWeek() { return UnbiasedTime::TrueDateTime().DayOfWeek(); }

engine::DayOfWeek CalendarCalculator::GetFirstDayOfWeekInMonth() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  return engine::DateTime(now.Year(), now.Month(), 1).DayOfWeek();
}

int CalendarCalculator::GetNumOfDaysInMonth() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  return engine::DateTime::DaysInMonth(now.Year(), now.Month());
}

int CalendarCalculator::GetCurrentMonth(bool isMoreMinuteToSafe) {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // At 23:59:30 on 31 January the flag gives 2, since the added minute lands in February; without
  // it the result is 1.
  return (isMoreMinuteToSafe ? now.AddSeconds(60) : now).Month();
}

int CalendarCalculator::GetCurrentDayInMonth() { return UnbiasedTime::TrueDateTime().Day(); }
