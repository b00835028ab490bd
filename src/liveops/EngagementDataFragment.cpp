/*
 * Keeps the running average of levels won per day and maps it to an engagement level. Load reads
 * the record and then runs the day change, which folds the finished day's count into the average,
 * derives the level from it and restarts the count. The two other averaging methods write the
 * average but leave the level as it was.
 */
#include "liveops/EngagementDataFragment.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"

namespace {
constexpr const char* kInstallDateKey = "InstallDate";
constexpr const char* kInstallDateFormat = "yyyy-MM-ddTHH:mm:ss";
}  // namespace

int64_t EngagementDataFragment::Data::TodayByDeviceClock() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(engine::DateTime::Now(), Marrowick::TimeUnit::Days);
}

void EngagementDataFragment::Data::RecalculateEngagementLevel() {
  const float a = averageLevelsPerDay;
  // Bands are tested from low to high with inclusive upper bounds: exactly 5 is Casual, 5.1 is
  // Regular. A negative average or NaN fails every test and reaches the last branch.
  if (a == 0.0f)
    playerEngagementLevel = EngagementLevel::InActive;
  else if (a > 0.0f && a <= 5.0f)
    playerEngagementLevel = EngagementLevel::Casual;
  else if (a > 5.0f && a <= 15.0f)
    playerEngagementLevel = EngagementLevel::Regular;
  else if (a > 15.0f && a <= 30.0f)
    playerEngagementLevel = EngagementLevel::Active;
  else if (a > 30.0f && a <= 50.0f)
    playerEngagementLevel = EngagementLevel::Hardcore;
  else
    playerEngagementLevel = EngagementLevel::Extreme;
}

float EngagementDataFragment::Data::RecalculateAverageLevel(int daysNotPlayed) {
  // The total needs the old dayPlayed, the days the average covers so far, so it is taken before
  // the count grows.
  const float total = averageLevelsPerDay * static_cast<float>(dayPlayed) + static_cast<float>(todayLevelPlayed);
  dayPlayed += daysNotPlayed;
  averageLevelsPerDay = total / static_cast<float>(dayPlayed);
  return averageLevelsPerDay;
}

void EngagementDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  CheckPlayerEngagement();
}

void EngagementDataFragment::CheckPlayerEngagement() {
  try {
    Data& d = gameData;
    const int64_t today =
        Marrowick::Utilities::GetTimeSpawnFrom1970(UnbiasedTime::TrueDateTime(), Marrowick::TimeUnit::Days);
    if (today == d.lastDayPlayed) return;
    const int64_t gap = std::llabs(d.lastDayPlayed - today);
    const float days = static_cast<float>(d.dayPlayed) + static_cast<float>(gap);
    // An average of 4 over 2 days, 7 wins since and a gap of 1 give (4 x 2 + 7) / 3 = 5, still
    // Casual.
    d.averageLevelsPerDay =
        (d.averageLevelsPerDay * static_cast<float>(d.dayPlayed) + static_cast<float>(d.todayLevelPlayed)) / days;
    // The sum is 64-bit and is capped before the cast, so a huge gap cannot wrap the 32-bit count.
    d.dayPlayed = static_cast<int32_t>(std::min<int64_t>(d.dayPlayed + gap, INT32_MAX));
    d.RecalculateEngagementLevel();
    d.lastDayPlayed = today;
    d.todayLevelPlayed = 0;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Exception on cache user engagement :") + e.what());
  }
}

void EngagementDataFragment::CalculateAverageLevelsPerDay(int levelAdded) {
  const engine::DateTime now = engine::DateTime::Now();
  const std::string nowText = now.ToString(kInstallDateFormat);
  const std::string stored = engine::PlayerPrefs::GetString(kInstallDateKey, nowText);
  // A missing key reads back as nowText, so a first call lands here, stores the date and takes
  // levelAdded itself as the average.
  if (stored == nowText) {
    engine::PlayerPrefs::SetString(kInstallDateKey, nowText);
    gameData.averageLevelsPerDay = static_cast<float>(levelAdded);
    return;
  }
  const auto install = engine::DateTime::ParseExact(stored, kInstallDateFormat);
  if (!install) {
    engine::Debug::LogWarning("Engagement: \"InstallDate\" is not a date; the average is left as it is");
    return;
  }
  // Days are fractional: 10 levels in 2.5 days average 4.
  const double days = (now - *install).TotalDays();
  if (days <= 0) return;
  gameData.averageLevelsPerDay = static_cast<float>(levelAdded / days);
}
