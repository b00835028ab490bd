#pragma once
// SpaceMissionDataFragment: the space mission's saved state (the car race's twin on odd days:
// three missions a day, Moon, Mars and Saturn). A feature store (static cur, set when its asset
// loads); its record is saved as JSON under the store's key. This unit holds the record, Load /
// Save / ResetData and the mission index that the mission analytics events read.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "features/PlayerDataSpace.h"
#include "player/DataFragment.h"

class SpaceMissionDataFragment : public DataFragment {
 public:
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
  /// The stored record (a fresh one when none is stored or it does not read); the day is then idle.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }
};
