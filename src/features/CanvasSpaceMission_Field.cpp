// The space mission screen: the field of a new mission.
#include <string>

#include "engine/core/Random.h"
#include "features/CanvasSpaceMission.h"
#include "features/RaceDateText.h"
#include "features/RaceRivalDraw.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "player/ProfileDataFragment.h"

// Seats the field of a new mission in the mission record: the user in seat 0, then a bot in each
// seat from 1 to the mission's rival count. One randomly drawn seat gets the strongest bot with a
// drop score; of the others, the first never drops and the later ones draw a drop score.
// CreateUser does the writing and ignores a seat outside data_of_players, so that list must be
// sized beforehand. With no mission for the index, only seat 0 is written.
void CanvasSpaceMission::SetUpBotData() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  CreateUser(0, static_cast<int>(SpacePlayerLevel::Master), static_cast<int>(SpacePlayerType::Player),
             SpaceMissionDataFragment::NEVER_DROPS);
  const int32_t m = store->gameData.missionIndex;
  const SpaceMissionDataFragment::Mission* mission = SpaceMissionDataFragment::MissionAt(m);
  if (!mission) return;
  // The strong level and both drop bounds rise with the mission index: with m = 1 the strong bot
  // has level 3 and the bounds are 2 and 8.
  const int strong = 2 + m;
  const int lowDrop = 1 + m, highDrop = 7 + m;
  const int strongSeat = engine::Random::Range(1, mission->rivals + 1);
  bool neverSeatGiven = false;
  for (int i = 1; i <= mission->rivals; ++i) {
    const auto bot = static_cast<int>(SpacePlayerType::Bot);
    if (i == strongSeat) {
      CreateUser(i, strong, bot, engine::Random::Range(lowDrop, highDrop + 1));
      continue;
    }
    const int level = engine::Random::Range(0, strong);
    const int drop =
        neverSeatGiven ? engine::Random::Range(lowDrop, highDrop + 1) : SpaceMissionDataFragment::NEVER_DROPS;
    neverSeatGiven = true;
    CreateUser(i, level, bot, drop);
  }
}

// Replaces the whole seat. deathScore counts only for a bot; other types get NEVER_DROPS whatever
// is passed, and fall back to avatar 0, frame 0 and an empty name when there is no profile.
void CanvasSpaceMission::CreateUser(int index, int level, int spacePlayerType, int deathScore) {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store || index < 0 || index >= static_cast<int>(store->gameData.data_of_players.size())) return;
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  const std::string joined = race_date_text::Write(UnbiasedTime::TrueDateTime());
  const auto type = static_cast<SpacePlayerType>(spacePlayerType);
  const auto lvl = static_cast<SpacePlayerLevel>(level);
  PlayerDataSpace racer;
  if (type == SpacePlayerType::Bot) {
    racer = PlayerDataSpace(lvl, joined, type, race_rival_draw::Avatar(profile), race_rival_draw::Frame(profile),
                            race_rival_draw::Name(profile), deathScore);
  } else {
    racer = PlayerDataSpace(lvl, joined, type, profile ? profile->gameData.idAvatar : 0,
                            profile ? profile->gameData.idFrame : 0, profile ? profile->gameData.userName : "",
                            SpaceMissionDataFragment::NEVER_DROPS);
  }
  store->gameData.data_of_players[index] = racer;
}
