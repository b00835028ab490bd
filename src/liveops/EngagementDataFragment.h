#pragma once
// EngagementDataFragment: how much the player plays: levels won per day, their running average
// and the engagement level derived from it (InActive .. Extreme), which the competitive events'
// simulated opponents and the game server read. A feature store (static cur, set when its asset
// loads); its record is saved as JSON under the store's key with the keys PlayerEngagementLevel,
// AverageLevelsPerDay, DayPlayed, LastDayPlayed, TodayLevelPlayed.
//
// The victory screen adds each won level (AddPlayedLevel). The day change runs once per start of
// the application, from Load: the days since the last counted day (their distance, so a clock set
// back counts too) join the average, the level is derived again and today's count starts at 0.
// Wins made after midnight in a run begun the day before count into the earlier day.
#include <cstdint>

#include "engine/json/Fields.h"
#include "player/DataFragment.h"

class EngagementDataFragment : public DataFragment {
 public:
  enum class EngagementLevel : int32_t { InActive = 0, Casual = 1, Regular = 2, Active = 3, Hardcore = 4, Extreme = 5 };

  struct Data {
    EngagementLevel playerEngagementLevel = EngagementLevel::InActive;
    float averageLevelsPerDay = 0.0f;
    int32_t dayPlayed = 1;
    /// Whole days from 1970-01-01 to the local date of the day whose wins todayLevelPlayed counts.
    int64_t lastDayPlayed = TodayByDeviceClock();
    int32_t todayLevelPlayed = 0;

    EngagementLevel PlayerEngagementLevel() const { return playerEngagementLevel; }
    /// The level of the average: 0 InActive; up to 5 Casual; 15 Regular; 30 Active; 50
    /// Hardcore; above (or not a number, or negative) Extreme.
    void RecalculateEngagementLevel();
    /// dayPlayed += daysNotPlayed and the average over them (no caller).
    float RecalculateAverageLevel(int daysNotPlayed);
    static int64_t TodayByDeviceClock();

    template <class V>
    static void VisitFields(V&& v) {
      v("PlayerEngagementLevel", &Data::playerEngagementLevel);
      v("AverageLevelsPerDay", &Data::averageLevelsPerDay);
      v("DayPlayed", &Data::dayPlayed);
      v("LastDayPlayed", &Data::lastDayPlayed);
      v("TodayLevelPlayed", &Data::todayLevelPlayed);
    }
  };

  static inline engine::Ref<EngagementDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (defaults when none reads), then the day change.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  void AddPlayedLevel() { ++gameData.todayLevelPlayed; }
  /// The day change on the trusted local clock (see the contract); failures are logged.
  void CheckPlayerEngagement();
  /// An average from the install date stored under "InstallDate" (no caller).
  void CalculateAverageLevelsPerDay(int levelAdded);
  void ResetEvent() {}
  void ResetProperty() {}
};
