// The mini-game's saved record and week number, and the station's moved / remaining counters.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

namespace {

struct MinigameStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  // Each call gives a new object with the same key, so a second one can read back what the first
  // one saved. Ownership passes to Resources and the returned pointer is only borrowed.
  MiniGameLevelDataFragment* Make() {
    auto* store = engine::Resources::Keep(std::make_unique<MiniGameLevelDataFragment>());
    store->key = "MiniGameLevelDataFragment";
    return store;
  }
  void SetUp() override {
    // Comes before the first load or save, so each test reads and writes only its own folder.
    engine::PlayerPrefs::SetDataFolder(folder.path());
    UnbiasedTime::SetIsValidTime(true);
  }
};

// A week runs from just after Monday 00:00 up to and including the next Monday 00:00. Exactly 7
// days after the start is therefore still week 0, and 35 days is still week 4. Dates before the
// start give 0, not a negative number, and 431.5 days give 61.
TEST_F(MinigameStore, TheWeekEndsAtMondayMidnightInclusive) {
  struct Case {
    const char* what;
    int y, mo, d, hh, mm, ss;
    int week;
  };
  const Case cases[] = {
      {"before the season", 2025, 9, 1, 0, 0, 0, 0},
      {"the start instant", 2025, 10, 13, 0, 0, 0, 0},
      {"the first Monday at noon", 2025, 10, 13, 12, 0, 0, 0},
      {"the last minute of week 4", 2025, 11, 16, 23, 59, 0, 4},
      {"the next Monday 00:00 is still week 0", 2025, 10, 20, 0, 0, 0, 0},
      {"one second later is week 1", 2025, 10, 20, 0, 0, 1, 1},
      {"the season's end instant", 2025, 11, 17, 0, 0, 0, 4},
      {"the count goes on after the season", 2026, 12, 18, 12, 0, 0, 61},
  };
  auto* store = Make();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.SetDeviceUtc(c.y, c.mo, c.d, c.hh, c.mm, c.ss);
    EXPECT_EQ(store->GetCurrentWeekIndex(), c.week);
  }
}

TEST_F(MinigameStore, RecordDefaultsAndRoundTrip) {
  auto* saved = Make();
  saved->Load();
  // Week 0 is a real week, so -1 is what marks that no week has been completed.
  EXPECT_EQ(saved->gameData.lastWeekIndex, -1);
  EXPECT_EQ(saved->gameData.freePlayLeft, 3);
  EXPECT_EQ(saved->gameData.firstTryIndex, -2710);
  EXPECT_EQ(saved->gameData.prizeClaimStates, engine::ArrayField<bool>(3, false));
  saved->gameData.prizeClaimStates[1] = true;
  saved->gameData.levelCompleted = 2;
  saved->gameData.lastWeekIndex = 4;
  saved->Save();
  // Loading into a second object proves that the values come from storage and not from memory.
  auto* loaded = Make();
  loaded->Load();
  EXPECT_EQ(loaded->gameData.prizeClaimStates, (engine::ArrayField<bool>{false, true, false}));
  EXPECT_EQ(loaded->gameData.levelCompleted, 2);
  EXPECT_EQ(loaded->gameData.lastWeekIndex, 4);
}

// A short list is filled up with false at the end and a long one loses its last entries. Free
// plays are limited to 0 through 3, so 7 becomes 3 and -2 becomes 0.
TEST_F(MinigameStore, StoredGiftFlagsAreMadeThreeAndFreePlaysClamped) {
  struct Case {
    const char* stored;
    engine::ArrayField<bool> flags;
    int32_t freePlays;
  };
  const Case cases[] = {
      {R"({"prizeClaimStates":[true,true],"freePlayLeft":7})", {true, true, false}, 3},
      {R"({"prizeClaimStates":[false,true,true,true],"freePlayLeft":-2})", {false, true, true}, 0},
      {R"({"prizeClaimStates":[],"freePlayLeft":2})", {false, false, false}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Must be the same key that Make sets, or Load would find no record.
    engine::PlayerPrefs::SetString("MiniGameLevelDataFragment", c.stored);
    auto* store = Make();
    store->Load();
    EXPECT_EQ(store->gameData.prizeClaimStates, c.flags);
    EXPECT_EQ(store->gameData.freePlayLeft, c.freePlays);
  }
}

TEST_F(MinigameStore, EachVehicleOutMovesOneFromRemainingToMoved) {
  auto* station = engine::GameObject::Create("Station")->AddComponent<MiniBusStation>();
  EXPECT_EQ(MiniBusStation::cur.get(), station);
  station->ResetBusOutCounting(5);
  station->OnBusOutCounting();
  station->OnBusOutCounting();
  EXPECT_EQ(station->GetBusMovedAndRemain(), (std::pair<int32_t, int32_t>{2, 3}));
}

}  // namespace
