/*
 * Keeps a month's record of ticked challenge days and rolls it over as whole days pass on the
 * trusted clock. Save refreshes the 64-bit date from baseOpenTime, and Load rebuilds baseOpenTime
 * from it. CheckNewDay saves by itself when the day moves, while TickDay changes memory only, so a
 * tick lasts once Save runs.
 */
#include "features/ChallengeDataFragment.h"

#include <algorithm>
#include <cmath>

#include "features/CalendarCalculator.h"
#include "framework/UnbiasedTime.h"

namespace {
constexpr double kDaySeconds = 86400;
}  // namespace

void ChallengeDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Challenge", "baseOpenTime");
}

void ChallengeDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void ChallengeDataFragment::ResetData() {
  gameData = Data();
  gameData.currentMonth = CalendarCalculator::GetCurrentMonth(false);
  gameData.baseOpenTime = engine::DateTime(2022, 1, 1);
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  CheckNewDay();
  // Set after CheckNewDay, which turns the flag off when it rolls the day over.
  gameData.isChallengeTut = true;
}

bool ChallengeDataFragment::CheckNewDay() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  double elapsed = (now - gameData.baseOpenTime).TotalSeconds();
  bool moved = false;
  while (elapsed >= kDaySeconds) {
    // Moves by whole days, so the start keeps its time of day: 2.5 days elapsed adds 2 and leaves
    // 43200 seconds, which ends the loop.
    gameData.baseOpenTime = gameData.baseOpenTime.AddDays(std::floor(elapsed / kDaySeconds));
    elapsed = (now - gameData.baseOpenTime).TotalSeconds();
    moved = true;
  }
  if (!moved) return false;
  const int month = CalendarCalculator::GetCurrentMonth(true);
  if (month != gameData.currentMonth) {
    gameData.currentMonth = month;
    gameData.tickedDay = engine::ArrayField<bool>(DAY_COUNT, false);
    gameData.isUnlockAll = false;
  }
  gameData.isChallengeTut = false;
  Save();
  return true;
}

bool ChallengeDataFragment::IsDayTicked(int day) const {
  return day >= 0 && static_cast<size_t>(day) < gameData.tickedDay.size() &&
         gameData.tickedDay[static_cast<size_t>(day)];
}

void ChallengeDataFragment::TickDay(int day) {
  if (day >= 0 && static_cast<size_t>(day) < gameData.tickedDay.size())
    gameData.tickedDay[static_cast<size_t>(day)] = true;
}

int ChallengeDataFragment::GetTotalTickedDays() const {
  return static_cast<int>(std::count(gameData.tickedDay.begin(), gameData.tickedDay.end(), true));
}

bool ChallengeDataFragment::IsLoadTutChallenge(int day) {
  if (!gameData.isChallengeTut) return false;
  // -1 means no day is marked yet. Asking about 5 and then 6 marks 5 and answers true, then false.
  if (gameData.markTutDay == -1) gameData.markTutDay = day;
  return day == gameData.markTutDay;
}
