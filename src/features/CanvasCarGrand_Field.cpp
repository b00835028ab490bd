// The car race screen: the field of a new race.
#include <string>

#include "engine/core/Random.h"
#include "features/CanvasCarGrand.h"
#include "features/CarRaceDataFragment.h"
#include "features/RaceDateText.h"
#include "features/RaceRivalDraw.h"
#include "framework/UnbiasedTime.h"
#include "player/ProfileDataFragment.h"

// Rebuilds the whole field. Seat 0 is the player and is written before the race index is checked,
// so an index outside 0..2 still renews the player's record but leaves the bot seats as they were.
void CanvasCarGrand::SetUpBotData() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  CreateUser(0, static_cast<int>(RacePlayerLevel::Master), static_cast<int>(RacePlayerType::Player), 0);
  const int32_t race = store->gameData.raceIndex;
  if (race < 0 || race > 2) return;
  // The strong level rises with the race: index 0 gives 2, index 2 gives 4. The same number bounds
  // the draw for the other bots.
  const int strong = 2 + race;
  // Drawn once before the loop, so no more than one seat is given the strong level outright.
  const int strongSeat = engine::Random::Range(1, 5);
  for (int i = 1; i < CarRaceDataFragment::RACERS; ++i) {
    const int level = i == strongSeat ? strong : engine::Random::Range(0, strong);
    CreateUser(i, level, static_cast<int>(RacePlayerType::Bot), i);
  }
}

// Replaces the whole record at the index, so nothing of an earlier race survives in that seat. An
// index outside the list is ignored.
void CanvasCarGrand::CreateUser(int index, int level, int racePlayerType, int id) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store || index < 0 || index >= static_cast<int>(store->gameData.data_of_players.size())) return;
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  const std::string joined = race_date_text::Write(UnbiasedTime::TrueDateTime());
  const auto type = static_cast<RacePlayerType>(racePlayerType);
  PlayerDataRace racer;
  if (type == RacePlayerType::Bot) {
    const std::string name = race_rival_draw::Name(profile);
    const int avatar = race_rival_draw::Avatar(profile);
    const int frame = race_rival_draw::Frame(profile);
    racer = PlayerDataRace(static_cast<RacePlayerLevel>(level), joined, type, avatar, frame, name, id);
  } else {
    // Without a profile the player still gets a record, with avatar 0, frame 0 and an empty name.
    const int avatar = profile ? profile->gameData.idAvatar : 0;
    const int frame = profile ? profile->gameData.idFrame : 0;
    racer = PlayerDataRace(static_cast<RacePlayerLevel>(level), joined, type, avatar, frame,
                           profile ? profile->gameData.userName : std::string(), id);
  }
  store->gameData.data_of_players[index] = racer;
}
