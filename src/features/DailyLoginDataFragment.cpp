/*
 * Tracks the calendar step and its claimed flag against a day start that moves in whole days.
 * CheckNewDay is where the step advances, and it saves the result; OverrideDate changes memory
 * only.
 */
#include "features/DailyLoginDataFragment.h"

#include "framework/UnbiasedTime.h"

void DailyLoginDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyLogin", "baseOpenTime");
}

void DailyLoginDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void DailyLoginDataFragment::OverrideDate(int64_t timeLong, int32_t trackingDayIndex, bool isClaimedToDay) {
  gameData.baseOpenTimeLong = timeLong;
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyLogin", "baseOpenTime");
  gameData.trackingDayIndex = trackingDayIndex;
  gameData.isClaimedToday = isClaimedToDay;
}

bool DailyLoginDataFragment::CheckNewDay(engine::TimeSpan& timeLeft) {
  timeLeft = engine::TimeSpan();
  if (!UnbiasedTime::IsValidTime()) return false;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  const int64_t elapsed = (now - gameData.baseOpenTime).Ticks();
  const bool moved = elapsed >= engine::TimeSpan::TicksPerDay;
  // The integer division drops the part day: 2.25 days elapsed moves the start by 2 days, so
  // timeLeft below becomes 18 hours.
  if (moved)
    gameData.baseOpenTime =
        gameData.baseOpenTime.AddTicks(elapsed / engine::TimeSpan::TicksPerDay * engine::TimeSpan::TicksPerDay);
  timeLeft = engine::TimeSpan(engine::TimeSpan::TicksPerDay - (now - gameData.baseOpenTime).Ticks());
  if (!moved) return false;
  // The step gains at most one however many days passed, and must be advanced before the flag is
  // cleared.
  if (gameData.isClaimedToday) ++gameData.trackingDayIndex;
  gameData.isClaimedToday = false;
  gameData.isClaimMoreToday = true;
  // Step 6 claimed becomes 7 and wraps to 0; an out-of-range step from a loaded or cloud record
  // also returns to 0 here.
  if (gameData.trackingDayIndex >= 7 || gameData.trackingDayIndex < 0) gameData.trackingDayIndex = 0;
  Save();
  return true;
}
