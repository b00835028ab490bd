#pragma once
// CarRaceDataFragment: the car race's saved state (a daily home event on even days: up to three
// races a day against four rivals). A feature store (static cur, set when its asset loads); its
// record is saved as JSON under the store's key.
//
// - Unlock: at the first check 2710 is stored under "CarRaceDataFragment_unlock_key" and the race
//   unlocks past level index 24; every check also unlocks it from level index 30 (sticky).
// - Day: even days of the month of the trusted clock, up to 23:59:59. CalculateTime starts the
//   day (a stored end before today's first resets it to race 0) and its countdown on the save
//   manager's object; at 0 the day ends (race 0, no podium), three seconds later the home screen
//   refreshes and an open race screen closes.
// - Race r (0, 1, 2) has the target MaxScore 5, 7, 9. A rival's score is its elapsed time since
//   it joined divided by its pace (by level; the first race and the supported first 90 minutes of
//   a day are slower). The first three racers at the target take top1..top3; a rival past the
//   finish with the podium full, or racing the player's fresh finish, is held 1 to 3 short.
// - The player scores through AddPlayerPoint (one per won level, up to the target).
// - Dates are written as invariant text (RaceDateText.h). Saved state from outside is brought
//   into range at load (each repair logged): five racers with ids 0..4, podium ids -1..4, race
//   index 0..20, avatar and frame indexes inside the profile's sprite arrays.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/PlayerDataRace.h"
#include "player/DataFragment.h"

enum class RaceStatus : int32_t { RaceNotStart = 0, PlayerWin = 1, PlayerLose = 2, Racing = 3 };

class CarRaceDataFragment : public DataFragment {
 public:
  static constexpr const char* UNLOCK_KEY = "CarRaceDataFragment_unlock_key";
  static constexpr const char* PLACEMENT = "car_race";
  static constexpr int RACERS = 5;
  static constexpr int32_t MAX_RACE_INDEX = 20;
  static inline const engine::TimeSpan dayTimeSpan = engine::TimeSpan::FromDays(1);
  static inline const engine::TimeSpan oneAndHalfHourTimeSpan = engine::TimeSpan::FromMinutes(90);

  struct Data {
    bool startedRace = false;
    /// Races finished today: 0, 1, 2; 3 means the day's races are over.
    int32_t raceIndex = 0;
    bool isUnlock = false;
    engine::ArrayField<PlayerDataRace> data_of_players = DefaultPlayers();
    int32_t top1 = -1;
    int32_t top2 = -1;
    int32_t top3 = -1;
    int32_t top4 = -1;
    int32_t top5 = -1;
    std::string timeEndEvent;
    bool chuaNhanThuong = false;
    engine::DateTime startRaceDate = engine::DateTime::MinValue;
    VELORIM_FIELDS(Data, startedRace, raceIndex, isUnlock, data_of_players, top1, top2, top3, top4, top5, timeEndEvent,
                   chuaNhanThuong, startRaceDate)

    static engine::ArrayField<PlayerDataRace> DefaultPlayers() {
      const PlayerDataRace bot(RacePlayerLevel::Beginner, "", RacePlayerType::Bot, 0, 0, "", 0);
      return engine::ArrayField<PlayerDataRace>(5, bot);
    }
  };

  static inline engine::Ref<CarRaceDataFragment> cur;
  Data gameData;
  /// Seconds left in today's race day; 0 when none runs.
  int64_t timeLeft = 0;
  /// The countdown of the day is running.
  bool daDemGio = false;
  /// A race has just finished and the race screen shows its result.
  bool vuaChoiXong = false;

  void OnLoaded() override { cur = this; }
  /// The stored record (a fresh one when none is stored or it does not read), repaired; the
  /// countdown is then idle.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// The target of the current race: 5, 7, then 9.
  int MaxScore() const;
  bool IsUnlock();
  /// The day check (once per running countdown).
  void CalculateTime();
  bool IsAnyTimeLeft() const { return timeLeft > 0; }
  /// Race 0, not started, podium free.
  void ResetRace();
  bool IsWinCarRace() const;
  /// Offers racer `id` a free podium place; a rival finding it full is held short of the finish.
  void RankForUser(int id);
  /// Whether the current race runs at the slower pace of the day's first 90 minutes (race 0 only).
  bool IsRaceSupported();
  /// Seconds per point of a rival at `level` in the current race.
  int Pace(RacePlayerLevel level);
  /// Recomputes the rivals and fills the podium; a RaceStatus value.
  int CalculateProgress();
  /// A won level: one point to the player while a race runs, up to the target. True when added.
  bool AddPlayerPoint();

 private:
  static engine::Routine Countdown(engine::Ref<CarRaceDataFragment> self);
  void ClearPodium();
  void RepairLoaded();
  bool HasFinished(int id) const;
  engine::Coroutine countdown_;
};
