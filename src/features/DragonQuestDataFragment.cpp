/*
 * Answers from the trusted clock's validity alone, without using the stored date.
 */
#include "features/DragonQuestDataFragment.h"

#include "framework/UnbiasedTime.h"

bool DragonQuestDataFragment::CheckNewDay(engine::TimeSpan& timeLeft) {
  timeLeft = engine::TimeSpan();
  return UnbiasedTime::IsValidTime();
}
