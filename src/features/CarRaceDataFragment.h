#pragma once
// CarRaceDataFragment: the car race's saved state (a daily home event on even days: up to three
// races a day against four rivals). A feature store (static cur, set when its asset loads); its
// record is saved as JSON under the store's key. This unit holds the record, Load / Save /
// ResetData and the race index that the race analytics events read.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "features/PlayerDataRace.h"
#include "player/DataFragment.h"

class CarRaceDataFragment : public DataFragment {
 public:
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

  void OnLoaded() override { cur = this; }
  /// The stored record (a fresh one when none is stored or it does not read); the countdown is
  /// then idle.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }
};
