#pragma once
// SpaceMissionDataFragment: the space mission's saved state (the car race's twin on odd days:
// three missions a day, Moon, Mars and Saturn). A feature store (static cur, set when its asset
// loads); its record is saved as JSON under the store's key.
//
// - Unlock, day and countdown as the car race's, on odd days of the month and under
//   "SpaceMissionDataFragment_unlock_key".
// - Mission m (0, 1, 2) is flown by 1 + 2, 3, 4 racers to a target of 4, 5, 6 rounds. A rival's
//   rounds are its elapsed time divided by its pace (by level; mission I in the day's first 90
//   minutes is slower), capped at the target; at its drop-out score it is out for good (score 0).
//   The lowest-numbered rival at the target wins; later ones, or any when the player is already
//   there, are held 1 to 3 short.
// - The player scores through AddPlayerPoint (one per won level, up to the target). GrantWin
//   raises the mission index and credits the mission's prize (placement "space_mission") in one
//   save point, so a kill between the two loses neither.
// - Dates are written as invariant text (RaceDateText.h). Saved state from outside is brought
//   into range at load (each repair logged): five racers, avatar and frame indexes inside the
//   profile's sprite arrays, a mission index not below 0.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/PlayerDataSpace.h"
#include "player/DataFragment.h"

class SpaceMissionDataFragment : public DataFragment {
 public:
  static constexpr const char* UNLOCK_KEY = "SpaceMissionDataFragment_unlock_key";
  static constexpr const char* PLACEMENT = "space_mission";
  static constexpr int RACERS = 5;
  static constexpr int32_t NEVER_DROPS = 2710;
  static inline const engine::TimeSpan dayTimeSpan = engine::TimeSpan::FromDays(1);
  static inline const engine::TimeSpan oneAndHalfHourTimeSpan = engine::TimeSpan::FromMinutes(90);

  /// One mission of the day.
  struct Mission {
    const char* name;
    const char* planet;
    int rivals;
    int target;
  };
  /// Mission m's row; nullptr outside 0..2.
  static const Mission* MissionAt(int32_t m);

  struct Data {
    bool startedSpace = false;
    /// Missions won today: 0, 1, 2; 3 or more means the day's missions are over.
    int32_t missionIndex = 0;
    std::string timeEndEvent;
    bool isUnlock = false;
    engine::ArrayField<PlayerDataSpace> data_of_players = DefaultPlayers();
    engine::DateTime startRaceDate = engine::DateTime::MinValue;
    VELORIM_FIELDS(Data, startedSpace, missionIndex, timeEndEvent, isUnlock, data_of_players, startRaceDate)

    static engine::ArrayField<PlayerDataSpace> DefaultPlayers() {
      const PlayerDataSpace bot(SpacePlayerLevel::Beginner, "", SpacePlayerType::Bot, 0, 0, "", 2710);
      return engine::ArrayField<PlayerDataSpace>(5, bot);
    }
  };

  static inline engine::Ref<SpaceMissionDataFragment> cur;
  Data gameData;
  /// A mission has just finished and the screen shows its result.
  bool vuaChoiXong = false;
  /// Seconds left in today's mission day; 0 when none runs.
  int64_t timeLeft = 0;
  /// The countdown of the day is running.
  bool daDemGio = false;

  void OnLoaded() override { cur = this; }
  /// The stored record (a fresh one when none is stored or it does not read), repaired; the day
  /// is then idle.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  bool IsUnlock();
  /// The day check (once per running countdown).
  void CalculateTime();
  bool IsAnyTimeLeft() const { return timeLeft > 0; }
  void ResetSpace();
  /// The current mission's target (4 outside 0..2).
  int Target() const;
  bool IsWinSpaceMission() const;
  bool IsRaceSupported();
  /// Seconds per round of a rival at `level`.
  int Pace(SpacePlayerLevel level);
  /// -1 nothing to show, 0 the player has won, 1..4 that rival has won.
  int CalculateProgress();
  /// A won level: one round to the player while a mission runs, up to the target.
  bool AddPlayerPoint();
  /// The player's win of mission m: not running, the index one higher, the prize credited, all
  /// committed together. Nothing when m is not the current mission (a win is granted once).
  bool GrantWin(int32_t m);

 private:
  static engine::Routine Countdown(engine::Ref<SpaceMissionDataFragment> self);
  void RepairLoaded();
  engine::Coroutine countdown_;
};
