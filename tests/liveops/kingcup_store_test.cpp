// King Cup's store without a server: its open days, the saved record's keys, the simulated
// opponents that top a table up to 50 and their score steps, the order of a table, the fetch
// decision, and the day's countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/KingCupEvents.h"
#include "player/PlayerFixture.h"
#include "player/ProfileDataFragment.h"
#include "support/Harness.h"

namespace {

using Row = KingCupDataFragment::Row;

// Runs the store alone on a Monday noon, with the level at the opening index and the saved data in
// a temporary folder. No server session exists, so the player's own score comes from the saved
// row. Tests call the store directly and change the clock, the level or the saved record to reach
// each case.
struct KingCupStore : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  KingCupDataFragment* store = nullptr;
  LevelDataFragment* levels = nullptr;
  void SetUp() override {
    // Must come before any store is loaded, so that records are read from and written to the
    // temporary folder.
    engine::PlayerPrefs::SetDataFolder(folder.path());
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::SetIsValidTime(true);
    h.SetUtcOffsetMinutes(0);
    h.SetDeviceUtc(2026, 3, 9, 12, 0, 0);  // a Monday
    engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment");
    // Keep takes over the ownership, which is why the fixture holds a plain pointer. OnLoaded is
    // called by hand because this object does not come through Load.
    levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
    levels->OnLoaded();
    levels->gameData.level = 45;
    store = engine::Resources::Load<KingCupDataFragment>("liveops/KingCupDataFragment");
    ASSERT_TRUE(store);
    store->Load();
  }
  // Time and priority default to 0; the simulated rows in the tie test rely on the zero time.
  static Row Server(const char* id, int64_t sc, int64_t ti = 0, int32_t priority = 0) {
    Row r;
    r.id = id;
    r.sc = sc;
    r.ti = ti;
    r.priority = priority;
    return r;
  }
  // Sets the level on the loaded engagement record, in memory only. AddFakePlayers is not given a
  // level, unlike AddRandomScoreToFakeUser.
  void Engagement(int level) {
    auto* e = engine::Resources::Load<EngagementDataFragment>("liveops/EngagementDataFragment");
    ASSERT_TRUE(e);
    e->gameData.playerEngagementLevel = static_cast<EngagementDataFragment::EngagementLevel>(level);
  }
};

// Being in progress needs both an open event and a started contest, so on Friday a started contest
// does not count as running.
TEST_F(KingCupStore, OpensMondayToThursdayFromTheLevelIndex45) {
  struct Case {
    const char* what;
    int day;  // March 2026
    int levelIndex;
    bool open;
  } cases[] = {
      {"Monday at index 45", 9, 45, true},
      {"Monday at index 44 (the 45th level shown)", 9, 44, false},
      {"Thursday at index 45", 12, 45, true},
      {"Friday at index 45", 13, 45, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.SetDeviceUtc(2026, 3, c.day, 12, 0, 0);
    levels->gameData.level = c.levelIndex;
    EXPECT_EQ(store->IsEventOpen(), c.open);
    store->gameData.hasStartedEvent = true;
    EXPECT_EQ(store->IsEventInprogress(), c.open);
    store->gameData.hasStartedEvent = false;
    EXPECT_FALSE(store->IsEventInprogress());
  }
}

TEST_F(KingCupStore, TheRecordIsSavedUnderThePropertyNamesAndReadBack) {
  store->gameData.levelPlayed = 7;
  store->gameData.hasStartedEvent = true;
  store->gameData.fakePlayers = {Server("fake_0a1b2c3d", 4, 0, 9)};
  store->gameData.currentPlayerData = Server("me", 12);
  store->gameData.currentPlayerData->rank = 3;
  store->Save();
  const auto j = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(store->key));
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"HasShownTutorial", "LevelPlayed", "HasStartedEvent", "HasFinishedEvent",
                                      "HasEndedEvent", "TimeEndEvent", "CachedResponseJoinKingCup",
                                      "LastTimeFetchResponse", "FakePlayers", "CurrentPlayerData", "LastGainScore"}));
  std::vector<std::string> rowKeys;
  for (const auto& item : j["FakePlayers"][0].items()) rowKeys.push_back(item.key());
  EXPECT_EQ(rowKeys,
            (std::vector<std::string>{"cc", "sc", "a", "ck", "ti", "cl", "id", "lg", "gr", "n", "rank", "priority"}));
  // Emptied before loading, so the values checked below can only come from the stored text.
  store->gameData = {};
  store->Load();
  EXPECT_EQ(store->gameData.levelPlayed, 7);
  ASSERT_EQ(store->gameData.fakePlayers.size(), 1u);
  EXPECT_EQ(store->gameData.fakePlayers[0].priority, 9);
  ASSERT_TRUE(store->gameData.currentPlayerData);
  EXPECT_EQ(store->gameData.currentPlayerData->rank, 3);

  // ResetEvent clears the contest and asks for a fetch; the own row and the last gain stay.
  store->gameData.lastGainScore = 2;
  store->ResetEvent();
  EXPECT_FALSE(store->gameData.hasStartedEvent);
  EXPECT_EQ(store->gameData.levelPlayed, 0);
  EXPECT_TRUE(store->gameData.fakePlayers.empty());
  EXPECT_EQ(store->gameData.lastGainScore, 2);
  EXPECT_TRUE(store->gameData.currentPlayerData);
  EXPECT_TRUE(store->IsNeedToFetchDataFlag());
}

TEST_F(KingCupStore, AFreshPoolTopsTwelveRowsUpTo50SimulatedOpponents) {
  std::vector<Row> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(Server(("s" + std::to_string(i)).c_str(), 20 - i, 100 + i));
  // The last argument is true, as in the test of pooled steps, yet opponents made in this very
  // call keep a score of 0.
  store->AddFakePlayers(50, rows, true);
  ASSERT_EQ(rows.size(), 50u);
  const std::regex fakeId("fake_[0-9a-f]{8}");
  for (size_t i = 12; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(std::regex_match(rows[i].id, fakeId)) << rows[i].id;
    EXPECT_EQ(rows[i].cc, "US");
    EXPECT_EQ(rows[i].sc, 0) << "a new pool takes no score step";
    EXPECT_GE(rows[i].priority, 0);
    EXPECT_LE(rows[i].priority, 49);
  }
  // The 50 - 12 = 38 new opponents also stay in the saved record, from which later looks take
  // them.
  EXPECT_EQ(store->gameData.fakePlayers.size(), 38u);

  // A started contest takes the same opponents from its pool; a table that is full takes none.
  store->gameData.hasStartedEvent = true;
  // Only the server's 12 rows are kept, so the other seats have to be filled again. The same id at
  // position 12 shows that they come from the pool in the same order.
  std::vector<Row> again(rows.begin(), rows.begin() + 12);
  store->AddFakePlayers(50, again, false);
  ASSERT_EQ(again.size(), 50u);
  EXPECT_EQ(again[12].id, rows[12].id);
  store->AddFakePlayers(50, again, false);
  EXPECT_EQ(again.size(), 50u);
}

// Without the overcome flag a step is one point and stops at P - 1: from 8 an opponent reaches 9
// at most. With the flag at engagement 5 a step may be two points, so from 9 it can reach 11.
TEST_F(KingCupStore, ScoreStepsCreepBehindThePlayerUnlessTheyMayOvercome) {
  engine::Random::InitState(7);
  const int64_t P = 10;
  struct Case {
    const char* what;
    int engagement;
    bool overcome;
    int64_t start;
    int64_t maxScore;  // the highest score any opponent reaches
    int maxStep;
  } cases[] = {
      {"engagement 0: one point a step", 0, false, 0, 1, 1},
      {"engagement 5: capped at P - 1", 5, false, P - 2, P - 1, 1},
      {"engagement 5 with the overcome flag: one or two points, past the player", 5, true, P - 1, P + 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->IsFakePlayerCanOvercomeUser = c.overcome;
    int steps = 0, highest = 0, biggest = 0;
    for (int i = 0; i < 4000; ++i) {
      // Each look starts from a new row, so the highest score is a single step from the start and
      // not a sum of many.
      Row r = Server("fake_x", c.start);
      store->AddRandomScoreToFakeUser(r, P, c.engagement);
      steps += r.sc != c.start;
      highest = std::max<int>(highest, static_cast<int>(r.sc));
      biggest = std::max<int>(biggest, static_cast<int>(r.sc - c.start));
    }
    EXPECT_GT(steps, 0);
    EXPECT_EQ(highest, c.maxScore);
    EXPECT_EQ(biggest, c.maxStep);
  }
  // The chance of a step per look: 0.05 at engagement 0, 0.30 at 5.
  for (auto [engagement, chance] : {std::pair{0, 0.05}, std::pair{5, 0.30}}) {
    store->IsFakePlayerCanOvercomeUser = true;
    int steps = 0;
    for (int i = 0; i < 20000; ++i) {
      Row r = Server("fake_x", 0);
      // The player's 1000 points are far out of reach, so no limit holds a step back and the count
      // shows the bare chance.
      store->AddRandomScoreToFakeUser(r, 1000, engagement);
      steps += r.sc > 0;
    }
    EXPECT_NEAR(steps / 20000.0, chance, 0.015) << "engagement " << engagement;
  }
  // An opponent level with the player or ahead never moves.
  Row ahead = Server("fake_x", P);
  // The overcome flag is still set from the loop above, so it is being level with the player that
  // stops the opponent here. At a chance of 0.30, 200 looks would otherwise move it.
  for (int i = 0; i < 200; ++i) store->AddRandomScoreToFakeUser(ahead, P, 5);
  EXPECT_EQ(ahead.sc, P);
}

TEST_F(KingCupStore, PooledStepsUseTheBestOwnScoreAndPersistInThePool) {
  Engagement(5);
  engine::Random::InitState(3);
  store->gameData.hasStartedEvent = true;
  // Two opponents fill the two seats that the 48 rows below leave free.
  store->gameData.fakePlayers = {Server("fake_00000001", 0), Server("fake_00000002", 0)};
  store->gameData.currentPlayerData = Server("me", 0);
  // Without the session object the table's own row is not known: the player's score is the
  // saved row's (0), so nobody moves.
  std::vector<Row> rows(48, Server("s", 1));
  rows.push_back(Server("me", 30));
  rows.erase(rows.begin());
  for (int i = 0; i < 50; ++i) {
    // A fresh copy each time keeps two seats free; a table already full would take no opponents.
    std::vector<Row> look = rows;
    store->AddFakePlayers(50, look, true);
  }
  EXPECT_EQ(store->gameData.fakePlayers[0].sc, 0);
  // The score in the saved row is what lets the opponents move; the 30 in the table alone did not.
  store->gameData.currentPlayerData->sc = 30;
  for (int i = 0; i < 50; ++i) {
    std::vector<Row> look = rows;
    store->AddFakePlayers(50, look, true);
    ASSERT_EQ(look.size(), 50u);
    // Opponents are added behind the given rows without sorting, so position 48 is the first of
    // the pool.
    EXPECT_EQ(look[48].sc, store->gameData.fakePlayers[0].sc) << "the table row is the pool row";
  }
  EXPECT_GT(store->gameData.fakePlayers[0].sc, 0);
  // The limit is one below the player's 30 points.
  EXPECT_LE(store->gameData.fakePlayers[0].sc, 29);
}

// Four rows share 5 points. The simulated ones have time 0 and so come before the server's rows at
// 100 and 200, and between themselves priority 2 goes before 30.
TEST_F(KingCupStore, TiesRankByEarlierTimeThenPriority) {
  std::vector<Row> rows = {Server("late", 5, 200), Server("fake_b", 5, 0, 30), Server("early", 5, 100),
                           Server("top", 9, 500),  Server("fake_a", 5, 0, 2),  Server("low", 1, 1)};
  // Sorts the rows in place and then numbers them from 1; an empty table is left as it is.
  KingCupDataFragment::SortAndRecalculateRank(rows);
  std::vector<std::string> order;
  for (const Row& r : rows) order.push_back(r.id);
  EXPECT_EQ(order, (std::vector<std::string>{"top", "fake_a", "fake_b", "early", "late", "low"}));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
  std::vector<Row> none;
  KingCupDataFragment::SortAndRecalculateRank(none);
  EXPECT_TRUE(none.empty());
}

// The question has an effect: a true answer also starts a new 600 s, so asking again at once gives
// false. The limit is strict, with 600 s still too early and 601 s enough.
TEST_F(KingCupStore, ALookFetchesAfter600SecondsOrWhenAsked) {
  EXPECT_TRUE(store->IsNeedToFetchData()) << "never fetched";
  EXPECT_FALSE(store->IsNeedToFetchData());
  h.SetDeviceUtc(2026, 3, 9, 12, 10, 0);
  EXPECT_FALSE(store->IsNeedToFetchData()) << "600 s later";
  h.SetDeviceUtc(2026, 3, 9, 12, 10, 1);
  EXPECT_TRUE(store->IsNeedToFetchData()) << "601 s later";
  EXPECT_FALSE(store->IsNeedToFetchData());
  store->IsAllwaysFetch = true;
  EXPECT_TRUE(store->IsNeedToFetchData());
  // The flag makes every look fetch, so it must be off again before the reset can be tested on its
  // own.
  store->IsAllwaysFetch = false;
  store->ResetEvent();
  EXPECT_TRUE(store->IsNeedToFetchData()) << "a reset asks for a fetch";
  EXPECT_FALSE(store->IsNeedToFetchData());
}

// Adding a listener gives back an id, and removal goes by that id: the second change no longer
// reaches the counter. The two events keep separate listeners, so raising one leaves the other's
// count alone.
TEST_F(KingCupStore, TheEventHubRunsItsListenersUntilRemoved) {
  int changes = 0, chests = 0;
  const auto id = KingCupEvents::AddListenerChangeState(nullptr, [&] { ++changes; });
  KingCupEvents::AddListenerShowChestReward(nullptr, [&] { ++chests; });
  KingCupEvents::RaiseChangeState();
  KingCupEvents::RemoveListenerChangeState(id);
  KingCupEvents::RaiseChangeState();
  KingCupEvents::RaiseShowChestReward();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(chests, 1);
}

}  // namespace
