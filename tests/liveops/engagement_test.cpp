// The engagement record's day change and levels, and the simulated-opponent generator.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/RandomPlayers.h"
#include "player/ProfileDataFragment.h"
#include "support/Harness.h"

namespace {

using Level = EngagementDataFragment::EngagementLevel;

// Every test reaches one engagement record through the resource store, with its saved text removed
// and the offset at UTC. A test seeds or clears the record, moves the device's date and calls
// Load, which is where a day change is found and worked into the average.
struct Engagement : ::testing::Test {
  velorim::test::Harness h;
  EngagementDataFragment* store = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    store = engine::Resources::Load<EngagementDataFragment>("liveops/EngagementDataFragment");
    ASSERT_TRUE(store);
    // The key is read from the loaded object, so the removal has to follow the load. The next Load
    // in a test then finds no record left by an earlier one.
    engine::PlayerPrefs::DeleteKey(store->key);
    h.SetUtcOffsetMinutes(0);
  }
  // Gives the number of days from 1970 to a day of March 2026, the unit lastDayPlayed is held in,
  // so the 10th and the 13th differ by 3.
  int64_t DayOf(int day) {
    return Marrowick::Utilities::GetTimeSpawnFrom1970(engine::DateTime(2026, 3, day), Marrowick::TimeUnit::Days);
  }
};

// The new average is (average * dayPlayed + wins) / (dayPlayed + days passed), and the divisor
// becomes the new dayPlayed. An average of 50 over 1 day with 51 wins gives 101 / 2 = 50.5; 10
// wins three days later give 10 / 4 = 2.5. The limits 15 and 50 still belong to the lower level,
// and 15.5 and 50.5 to the next.
TEST_F(Engagement, TheDayChangeAveragesTheWinsOverTheDaysCounted) {
  struct Case {
    const char* what;
    float average;
    int dayPlayed, wins;
    int startDay;  // the record counts 2026-03-10
    float expectedAverage;
    int expectedDays;
    Level expected;
  } cases[] = {
      {"10 wins, next day", 0, 1, 10, 11, 5.0f, 2, Level::Casual},
      {"10 wins, three days later", 0, 1, 10, 13, 2.5f, 4, Level::Casual},
      {"40 wins, next day", 0, 1, 40, 11, 20.0f, 2, Level::Active},
      {"31 wins, next day", 0, 1, 31, 11, 15.5f, 2, Level::Active},
      {"30 wins, next day", 0, 1, 30, 11, 15.0f, 2, Level::Regular},
      {"an average of 50 is Hardcore", 50, 1, 50, 11, 50.0f, 2, Level::Hardcore},
      {"50.5 is Extreme", 50, 1, 51, 11, 50.5f, 2, Level::Extreme},
      {"no wins at all is InActive", 0, 1, 0, 11, 0.0f, 2, Level::InActive},
      {"a clock set back counts its distance", 0, 1, 10, 8, 10.0f / 3.0f, 3, Level::Casual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->gameData = {};
    store->gameData.averageLevelsPerDay = c.average;
    store->gameData.dayPlayed = c.dayPlayed;
    store->gameData.todayLevelPlayed = c.wins;
    // The seeded day is the 10th in every case, so startDay alone sets the distance: 13 gives 3
    // days, and 8 gives 2, as the sign is dropped.
    store->gameData.lastDayPlayed = DayOf(10);
    // The seeded record must be saved before the clock moves, because Load reads the stored text
    // and compares its day with the device's date.
    store->Save();
    h.SetDeviceUtc(2026, 3, c.startDay, 9, 0, 0);
    store->Load();
    EXPECT_FLOAT_EQ(store->gameData.averageLevelsPerDay, c.expectedAverage);
    EXPECT_EQ(store->gameData.dayPlayed, c.expectedDays);
    EXPECT_EQ(store->gameData.PlayerEngagementLevel(), c.expected);
    // The wins have gone into the average, so they are cleared here; left in place, they would
    // count again at the next day change.
    EXPECT_EQ(store->gameData.todayLevelPlayed, 0);
    EXPECT_EQ(store->gameData.lastDayPlayed, DayOf(c.startDay));
  }
}

// Wins collect in todayLevelPlayed and leave the average, the level and the day count alone until
// the date changes.
TEST_F(Engagement, TheSameDayChangesNothingAndWinsCount) {
  h.SetDeviceUtc(2026, 3, 10, 8, 0, 0);
  store->Load();
  EXPECT_EQ(store->gameData.dayPlayed, 1) << "a new player: 0 over 1 day";
  EXPECT_EQ(store->gameData.PlayerEngagementLevel(), Level::InActive);
  store->AddPlayedLevel();
  store->AddPlayedLevel();
  store->Save();
  // With the offset at 0, 23:00 is still March 10, so this Load must keep the two wins instead of
  // averaging them.
  h.SetDeviceUtc(2026, 3, 10, 23, 0, 0);
  store->Load();
  EXPECT_EQ(store->gameData.todayLevelPlayed, 2) << "a second start on the same day";
  EXPECT_EQ(store->gameData.dayPlayed, 1);
}

TEST_F(Engagement, TheRecordIsStoredUnderItsPropertyNamesAndABadOneResets) {
  h.SetDeviceUtc(2026, 3, 10, 8, 0, 0);
  store->Load();
  store->Save();
  // The ordered parser keeps the keys as they stand in the text, so the comparison below checks
  // their order as well as their names.
  const auto j = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(store->key));
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"PlayerEngagementLevel", "AverageLevelsPerDay", "DayPlayed",
                                            "LastDayPlayed", "TodayLevelPlayed"}));
  // A text value where a number belongs makes the record unreadable. Load then falls back to a new
  // player's values and copies the text to the key with "_corrupt" added.
  engine::PlayerPrefs::SetString(store->key, "{\"DayPlayed\": \"three\"}");
  engine::LogCapture log;
  store->Load();
  EXPECT_EQ(store->gameData.dayPlayed, 1) << "defaults";
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(store->key + "_corrupt")) << "the bad text is kept aside";
}

TEST_F(Engagement, TheGeneratorNumbersOpponentsAndDrawsFromTheProfile) {
  EXPECT_TRUE(RandomPlayers::GenerateRandomPlayers(0).empty());
  {
    engine::LogCapture log;
    EXPECT_TRUE(RandomPlayers::GenerateRandomPlayers(3).empty()) << "no profile";
    EXPECT_TRUE(log.Contains("ProfileDataFragment is not assigned in RandomPlayers."));
  }
  auto* profile = engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment");
  ASSERT_TRUE(profile);
  // Without names to draw from, the generator builds them from the opponent's number, which counts
  // from 0: Player_0, Player_1, Player_2.
  profile->names.clear();
  auto unnamed = RandomPlayers::GenerateRandomPlayers(3);
  ASSERT_EQ(unnamed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(unnamed[static_cast<size_t>(i)].playerId, i);
    EXPECT_EQ(unnamed[static_cast<size_t>(i)].playerName, "Player_" + std::to_string(i));
  }
  profile->names = {"Ana", "Bo", "Cy"};
  engine::Random::InitState(7);
  auto first = RandomPlayers::GenerateRandomPlayers(20);
  // The generator moves the shared random state on, so the seed has to be set again for the second
  // run to repeat the first.
  engine::Random::InitState(7);
  EXPECT_EQ(RandomPlayers::GenerateRandomPlayers(20), first) << "the same seed, the same opponents";
  for (const PlayerInfo& p : first) {
    EXPECT_GE(p.avatarId, 0);
    EXPECT_LT(p.avatarId, static_cast<int>(profile->spr_avatars.size()));
    // An empty frame list still gives a limit of 1, so a frame id of 0 passes when there is
    // nothing to choose from.
    EXPECT_LT(p.frameId, static_cast<int>(std::max<size_t>(profile->spr_frames.size(), 1)));
    EXPECT_TRUE(p.playerName == "Ana" || p.playerName == "Bo" || p.playerName == "Cy");
  }
}

}  // namespace
