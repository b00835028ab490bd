// The car race and space mission records: their default racers, a round trip, and the day state
// that loading leaves idle.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/CarRaceDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

namespace {

// Points PlayerPrefs at a folder of its own, so a test starts with nothing stored. A round trip
// uses two store objects with the same key: the first saves, the second loads, and values can pass
// between them only through the stored record.
struct RaceStores : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  void SetUp() override { engine::PlayerPrefs::SetDataFolder(folder.path()); }
  // Gives a new store on each call and hands its ownership to Resources, so a test holds a plain
  // pointer and must not delete it. The key is set by hand here and has to be in place before Load
  // or Save.
  template <class T>
  T* Make(const char* key) {
    auto* store = engine::Resources::Keep(std::make_unique<T>());
    store->key = key;
    return store;
  }
};

TEST_F(RaceStores, AFreshCarRaceHasFiveBeginnerBotsAndNoPodium) {
  auto* race = Make<CarRaceDataFragment>("CarRaceDataFragment");
  race->Load();
  // ASSERT rather than EXPECT, since a wrong count makes the checks of single racers below
  // pointless.
  ASSERT_EQ(race->gameData.data_of_players.size(), 5u);
  for (const auto& p : race->gameData.data_of_players) {
    EXPECT_EQ(p.racePlayerType, RacePlayerType::Bot);
    EXPECT_EQ(p.playerLevel, RacePlayerLevel::Beginner);
    EXPECT_EQ(p.score, 0);
  }
  EXPECT_EQ(race->gameData.raceIndex, 0);
  // -1 marks a podium place nobody has taken; 0 could not serve, as it is a valid lane.
  EXPECT_EQ(race->gameData.top1, -1);
  EXPECT_EQ(race->gameData.top5, -1);
}

TEST_F(RaceStores, CarRaceRoundTripKeepsRacersAndIdlesTheDay) {
  auto* saved = Make<CarRaceDataFragment>("CarRaceDataFragment");
  // The reset comes before the edits, because racer 0 is then replaced by index and must already
  // exist.
  saved->ResetData();
  saved->gameData.raceIndex = 2;
  saved->gameData.startedRace = true;
  saved->gameData.top1 = 3;
  // The fifth argument, 5, is read back below as idFrameAvatar. The score is not taken from this
  // call but set to 7 on its own.
  saved->gameData.data_of_players[0] =
      PlayerDataRace(RacePlayerLevel::Expert, "t", RacePlayerType::Player, 4, 5, "Me", 0);
  saved->gameData.data_of_players[0].score = 7;
  saved->gameData.startRaceDate = engine::DateTime(2026, 3, 10);
  saved->Save();
  auto* loaded = Make<CarRaceDataFragment>("CarRaceDataFragment");
  // timeLeft and daDemGio sit on the store itself, outside gameData. They start with busy values
  // so that the 0 and false seen after Load prove that Load cleared them, not that they were never
  // touched.
  loaded->timeLeft = 99;
  loaded->daDemGio = true;
  loaded->Load();
  EXPECT_EQ(loaded->timeLeft, 0);
  EXPECT_FALSE(loaded->daDemGio);
  EXPECT_EQ(loaded->gameData.raceIndex, 2);
  EXPECT_TRUE(loaded->gameData.startedRace);
  EXPECT_EQ(loaded->gameData.top1, 3);
  // Stops the test here if the list came back short, since indexing racer 0 of an empty vector is
  // undefined behavior.
  ASSERT_EQ(loaded->gameData.data_of_players.size(), 5u);
  const auto& me = loaded->gameData.data_of_players[0];
  EXPECT_EQ(me.racePlayerType, RacePlayerType::Player);
  EXPECT_EQ(me.playerLevel, RacePlayerLevel::Expert);
  EXPECT_EQ(me.userName, "Me");
  EXPECT_EQ(me.score, 7);
  EXPECT_EQ(me.idFrameAvatar, 5);
  EXPECT_EQ(loaded->gameData.startRaceDate, engine::DateTime(2026, 3, 10));
}

TEST_F(RaceStores, SpaceMissionRivalsNeverDropOutByDefaultAndRoundTrip) {
  auto* saved = Make<SpaceMissionDataFragment>("SpaceMissionDataFragment");
  saved->Load();
  ASSERT_EQ(saved->gameData.data_of_players.size(), 5u);
  for (const auto& p : saved->gameData.data_of_players) {
    EXPECT_EQ(p.deathScore, 2710);
    EXPECT_FALSE(p.isDead);
  }
  // A racer built on its own carries the same default as the five that Load supplies.
  EXPECT_EQ(PlayerDataSpace().deathScore, 2710);
  saved->gameData.missionIndex = 1;
  // Only racer 2 is changed. Racer 1 still reading 2710 after the round trip shows that the value
  // is kept per racer.
  saved->gameData.data_of_players[2].deathScore = 3;
  saved->gameData.data_of_players[2].isDead = true;
  saved->Save();
  auto* loaded = Make<SpaceMissionDataFragment>("SpaceMissionDataFragment");
  // Raised before Load for the same reason as the day state of the car race: only a Load that
  // clears it can make the check below pass.
  loaded->vuaChoiXong = true;
  loaded->Load();
  EXPECT_FALSE(loaded->vuaChoiXong);
  EXPECT_EQ(loaded->gameData.missionIndex, 1);
  ASSERT_EQ(loaded->gameData.data_of_players.size(), 5u);
  EXPECT_EQ(loaded->gameData.data_of_players[2].deathScore, 3);
  EXPECT_TRUE(loaded->gameData.data_of_players[2].isDead);
  EXPECT_EQ(loaded->gameData.data_of_players[1].deathScore, 2710);
}

}  // namespace
