// The Rovi Zodod rules as tables: the survivor windows and the weighted draw, the prize, the
// field split and the named split, the fillers, the figures' batches, and the saved record.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numeric>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestHelper.h"
#include "support/Harness.h"

namespace {

using LiveOps::LavaQuest::InprogressSection;

// Loads the two records as assets and tests the rules on them without booting the game, so there
// is no game manager and no screen. The harness supplies the device clock. Tests fill the record
// through StartRun or set single fields after ResetData.
struct LavaQuestRules : ::testing::Test {
  velorim::test::Harness h;
  LavaQuestDataFragment* store = nullptr;
  LevelDataFragment* levels = nullptr;
  void SetUp() override {
    // The cooldown rules work on trusted time, so the time is declared valid before a record is
    // loaded.
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    levels = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    store = engine::Resources::Load<LavaQuestDataFragment>("liveops/LavaQuestDataFragment");
    ASSERT_TRUE(levels && store);
    // Stored keys can outlive a test; removing both gives each test neither a saved run nor a
    // first unlock check already made.
    engine::PlayerPrefs::DeleteKey(store->key);
    engine::PlayerPrefs::DeleteKey(LavaQuestDataFragment::kUnlockKey);
  }
  /// A run in progress with a plan of seven milestones and `named` named competitors.
  void StartRun(int named, std::vector<int> namedPlan = {1, 1, 1, 1, 1, 1, 1}) {
    // 2710 is the value the first unlock check leaves behind. With it in place and isUnlock set,
    // the run does not depend on the player's level.
    engine::PlayerPrefs::SetInt(LavaQuestDataFragment::kUnlockKey, 2710);
    store->ResetData();
    store->gameData.isUnlock = true;
    store->gameData.isEventStarted = true;
    // The two lists must agree: a field of 100 loses 10 and leaves 90, and so on down to 30 - 18 =
    // 12. The drops add up to 88.
    store->gameData.dropPerMilestone = {10, 10, 10, 10, 10, 20, 18};
    store->gameData.survivorsAfterMilestone = {90, 80, 70, 60, 50, 30, 12};
    store->gameData.dropPlayersPerMilestone = std::move(namedPlan);
    // Ids and names differ from player to player, so comparing two entries tells exactly who was
    // dropped. ResetData has emptied the list before this.
    for (int i = 0; i < named; ++i) store->gameData.remainPlayers.push_back({i, 0, 0, "P" + std::to_string(i)});
  }
};

// The rows sit on both sides of the steps. Four wins still give 7 to 15 and the fifth gives 6 to
// 16. From ten wins the upper end stays at 17 while the lower one goes on down, reaching 1 at
// thirty.
TEST_F(LavaQuestRules, TheSurvivorWindowWidensWithCompletedRuns) {
  struct Case {
    int wins, low, high;
  } cases[] = {{0, 7, 15},  {4, 7, 15},  {5, 6, 16},  {9, 6, 16},  {10, 5, 17}, {15, 4, 17},
               {20, 3, 17}, {25, 2, 17}, {29, 2, 17}, {30, 1, 17}, {400, 1, 17}};
  for (const Case& c : cases) {
    const auto window = LavaQuestHelper::GetSurvivorWeightsByRange(c.wins);
    ASSERT_FALSE(window.empty()) << c.wins;
    EXPECT_EQ(window.begin()->first, c.low) << c.wins;
    EXPECT_EQ(window.rbegin()->first, c.high) << c.wins;
    // The size rules out gaps: 7 to 15 must hold 9 counts, not just the two ends.
    EXPECT_EQ(static_cast<int>(window.size()), c.high - c.low + 1) << c.wins;
  }
  // The whole table adds up to 100, so each weight reads as a percentage. The tolerance covers the
  // rounding of the float sum.
  float total = 0;
  for (const auto& [count, weight] : LavaQuestHelper::survivorWeights()) total += weight;
  EXPECT_NEAR(total, 100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(LavaQuestHelper::GetSurvivorWeightsByRange(30).at(1), 0.10f);
}

// The weights are added up from the smallest count and the first sum above r wins. Here the sums
// are 3.96, 9.40 and 23.14: 3.95 gives 7, 3.96 is no longer below the first sum and gives 8, and
// 9.41 gives 9.
TEST_F(LavaQuestRules, TheDrawWalksTheWeightsInAscendingOrder) {
  const std::map<int, float> w = {{7, 3.96f}, {8, 5.44f}, {9, 13.74f}};
  struct Case {
    float r;
    int expected;
  } cases[] = {{0.0f, 7}, {3.95f, 7}, {3.96f, 8}, {9.39f, 8}, {9.41f, 9}, {23.13f, 9}, {23.14f, 9}};
  for (const Case& c : cases) EXPECT_EQ(LavaQuestHelper::PickByWeight(w, c.r), c.expected) << c.r;
  // Added up in the map's own order, to get the very float a draw at the upper end could produce;
  // no sum lies above it, and the last count has to be the answer.
  float total = 0;
  for (const auto& e : w) total += e.second;
  EXPECT_EQ(LavaQuestHelper::PickByWeight(w, total), 9) << "r equal to the total gives the largest count";
  // A fixed seed makes the 4000 draws repeatable. The first and last keys of `seen` are the
  // smallest and largest count drawn, which must be the ends of the window.
  engine::Random::InitState(3);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i)
    ++seen[LavaQuestHelper::GenerateFinalSurvivorCount(LavaQuestHelper::GetSurvivorWeightsByRange(4))];
  EXPECT_EQ(seen.begin()->first, 7);
  EXPECT_EQ(seen.rbegin()->first, 15);
  EXPECT_GT(seen[9], seen[15]) << "13.74 against 6.49";
}

// 2000 is divided by the survivors and rounded up to a multiple of five: 3 give 666.7 and so 670,
// 8 give exactly 250, and 17 give 117.6 and so 120.
TEST_F(LavaQuestRules, ThePrizeSharesThePoolInFivesRoundedUp) {
  const int expected[] = {2000, 1000, 670, 500, 400, 335, 290, 250, 225, 200, 185, 170, 155, 145, 135, 125, 120};
  store->ResetData();
  // Counted from 0, so 6 is the seventh win, the one that earns a prize.
  store->gameData.currentUserMilestone = 6;
  for (int n = 1; n <= 17; ++n) {
    // Only the last entry may count as the final survivors; the 90 before it would change the
    // result if another one were read.
    store->gameData.survivorsAfterMilestone = {90, n};
    EXPECT_EQ(store->GetFinalReward(), expected[n - 1]) << n << " survivors";
  }
  store->gameData.isUserDefeat = true;
  EXPECT_EQ(store->GetFinalReward(), 0) << "a defeated player";
  // Each condition is put back before the next one is broken, so every zero has a single cause.
  store->gameData.isUserDefeat = false;
  store->gameData.currentUserMilestone = 5;
  EXPECT_EQ(store->GetFinalReward(), 0) << "before the seventh win";
  store->gameData.currentUserMilestone = 6;
  store->gameData.survivorsAfterMilestone.clear();
  EXPECT_EQ(store->GetFinalReward(), 0) << "no distribution";
}

// The split is random, so what is checked is what must hold for every draw: seven parts, none
// negative, 88 in all. A part of zero is allowed and has to turn up at least once in the 200
// rounds, which the fixed seed makes repeatable.
TEST_F(LavaQuestRules, TheFieldSplitAddsUpAndMayHoldZeros) {
  engine::Random::InitState(11);
  bool sawZero = false;
  for (int round = 0; round < 200; ++round) {
    const auto drops = InprogressSection::GenerateDropsPerMilestone(88, 7);
    ASSERT_EQ(drops.size(), 7u);
    EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 88) << "F = 12: 88 fall";
    for (int d : drops) {
      EXPECT_GE(d, 0);
      EXPECT_LE(d, 88);
      sawZero = sawZero || d == 0;
    }
  }
  EXPECT_TRUE(sawZero) << "coinciding cut points give a milestone without drops";
  // Nothing to drop, or a negative amount, still gives one zero per milestone, so callers can
  // index the result. Only a split over no milestones is empty.
  EXPECT_EQ(InprogressSection::GenerateDropsPerMilestone(0, 7), std::vector<int>(7, 0)) << "none to drop";
  EXPECT_EQ(InprogressSection::GenerateDropsPerMilestone(-3, 2), std::vector<int>(2, 0));
  EXPECT_TRUE(InprogressSection::GenerateDropsPerMilestone(10, 0).empty());
}

// The first pass gives one drop to each milestone with field drops, largest first, as long as
// there are any; the rest are drawn by weight up to five each. With 12 for two such milestones, 5
// and 5 are given and 2 are left out.
TEST_F(LavaQuestRules, TheNamedSplitGivesOneEachLargestFirstThenByWeightCappedAtFive) {
  struct Case {
    const char* what;
    int total;
    std::vector<int> field;
    std::vector<int> expected;  // empty: checked by the invariants only
  } cases[] = {
      {"one drop goes to the largest field drop", 1, {5, 20, 20, 3, 0, 10, 30}, {0, 0, 0, 0, 0, 0, 1}},
      {"a tie keeps the earlier milestone", 1, {5, 20, 20, 3, 0, 10, 7}, {0, 1, 0, 0, 0, 0, 0}},
      {"the first pass covers every milestone with drops", 4, {5, 20, 0, 3, 0, 10, 0}, {1, 1, 0, 1, 0, 1, 0}},
      {"no field drops, no named drops", 4, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
      {"drops past the caps are not given", 12, {0, 1, 0, 0, 2, 0, 0}, {0, 5, 0, 0, 5, 0, 0}},
      {"9 over 5 milestones with drops", 9, {10, 0, 20, 30, 0, 15, 13}, {}},
  };
  // Seeded for the last row, whose second pass is random: 9 over five milestones leaves 4 to be
  // drawn after one each.
  engine::Random::InitState(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto drops = InprogressSection::GeneratePlayerDropsPerMilestone(c.total, c.field);
    ASSERT_EQ(drops.size(), c.field.size());
    if (!c.expected.empty()) {
      EXPECT_EQ(drops, c.expected);
    }
    int sum = 0;
    for (size_t i = 0; i < drops.size(); ++i) {
      sum += drops[i];
      EXPECT_LE(drops[i], 5);
      // A named competitor may fall only where the field loses someone; otherwise the board would
      // show a fall that its count does not have.
      if (c.field[i] == 0) {
        EXPECT_EQ(drops[i], 0) << "milestone " << i;
      }
    }
    // At most, not exactly: the caps or a lack of field drops may leave part of the total ungiven.
    EXPECT_LE(sum, c.total);
    // The row is found by its text, so a change to that text must be made here as well. Five
    // milestones have room for 25, so all 9 must be given.
    if (std::string(c.what) == "9 over 5 milestones with drops") {
      EXPECT_EQ(sum, 9);
      for (size_t i = 0; i < drops.size(); ++i)
        if (c.field[i] > 0) {
          EXPECT_GE(drops[i], 1) << "the first pass, milestone " << i;
        }
    }
  }
}

// Fillers bring the falling figures up to the field's drop, but to five at most. A drop of 8 with
// 2 named gives 5 - 2 = 3, a drop of 3 with 1 named gives 2, and 6 with 5 named gives none. The
// result does not go below zero when more are named than fall.
TEST_F(LavaQuestRules, FillersAndBatches) {
  struct Case {
    int field, named, fillers;
  } cases[] = {{8, 2, 3}, {3, 1, 2}, {2, 4, 0}, {6, 5, 0}, {0, 0, 0}, {5, 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(InprogressSection::FillerCount(c.field, c.named), c.fillers) << c.field << "/" << c.named;
  EXPECT_EQ(InprogressSection::MoveBatchSize(15), 1) << "15 figures move one at a time";
  EXPECT_EQ(InprogressSection::MoveBatchSize(16), 2) << "16 move two at a time";
}

// The first check needs a level above 25. Its mark is stored even when the answer is no, so level
// 80 later changes nothing here, where no game manager supplies a remote level.
TEST_F(LavaQuestRules, WithoutTheGameManagerOnlyTheFirstCheckUnlocks) {
  struct Case {
    int firstLevel;
    bool unlocked;
  } cases[] = {{24, false}, {25, false}, {26, true}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::DeleteKey(LavaQuestDataFragment::kUnlockKey);
    store->ResetData();
    levels->gameData.level = c.firstLevel;
    EXPECT_EQ(store->IsUnlock(), c.unlocked) << c.firstLevel;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LavaQuestDataFragment::kUnlockKey), 2710);
    levels->gameData.level = 80;
    EXPECT_EQ(store->IsUnlock(), c.unlocked) << "the first check is made once";
  }
}

// The first win takes two of the ten named competitors, as the plan says, and leaves eight. The
// shown milestone stays at -1, because showing the board is what moves it, not winning.
TEST_F(LavaQuestRules, WinsAndDefeatsActOnlyInARunAndDropTheirNamedCompetitors) {
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  StartRun(10, {2, 1, 1, 1, 1, 1, 1});
  store->OnUserWin();
  EXPECT_EQ(store->gameData.currentUserMilestone, 0);
  EXPECT_EQ(store->gameData.currentEventMilestone, 0);
  EXPECT_EQ(store->gameData.prevEventMilestone, -1);
  EXPECT_EQ(store->gameData.droppedPlayers.size(), 2u);
  EXPECT_EQ(store->gameData.remainPlayers.size(), 8u);
  // Six more wins make seven and end the run. The win and the defeat reported after that must
  // leave the milestone and the total as they are.
  for (int i = 0; i < 6; ++i) store->OnUserWin();
  EXPECT_TRUE(store->gameData.isEventFinished) << "the seventh win";
  EXPECT_EQ(store->gameData.totalEventWins, 1);
  EXPECT_TRUE(store->IsUserVictory());
  EXPECT_TRUE(store->IsUserRewardable());
  store->OnUserWin();
  store->OnUserDefeat();
  EXPECT_EQ(store->gameData.currentUserMilestone, 6) << "nothing after the run is over";
  EXPECT_EQ(store->gameData.totalEventWins, 1);

  StartRun(10);
  store->OnUserDefeat();
  EXPECT_EQ(store->gameData.currentEventMilestone, 0) << "a loss at the first level";
  EXPECT_EQ(store->gameData.currentUserMilestone, -1);
  EXPECT_EQ(store->replayTimeLeft, 1800);
  EXPECT_EQ(store->gameData.cooldownReplayTimeEnd, LavaQuestDataFragment::TrustedNowSeconds() + 1800);
  // A copy, so that the second report can be shown to have dropped nobody else.
  const auto remaining = store->gameData.remainPlayers;
  store->OnUserDefeat();
  EXPECT_EQ(store->gameData.currentEventMilestone, 0) << "a loss reported twice counts once";
  EXPECT_EQ(store->gameData.remainPlayers, remaining);
}

// The plan covers two milestones only. Two wins take one competitor each, 5 down to 3; the third
// asks for entry 2, which does not exist, and must go on counting without reading past the end.
TEST_F(LavaQuestRules, ARecordCutShortDropsNoOneAndLogs) {
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  StartRun(5, {1, 1});
  store->OnUserWin();
  store->OnUserWin();
  // The capture begins after the two planned wins, so the warning it finds must come from the
  // third.
  engine::LogCapture log;
  store->OnUserWin();
  EXPECT_EQ(store->gameData.currentEventMilestone, 2);
  EXPECT_EQ(store->gameData.remainPlayers.size(), 3u) << "milestone 2 has no plan: no one drops";
  // Empty even though two fell before: the list holds the drops of the latest milestone, not of
  // the whole run.
  EXPECT_TRUE(store->gameData.droppedPlayers.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside the saved plan"));
}

// When the amount covers everyone the list is handed over whole, with no draw, so the order is
// kept. For a smaller amount the chosen ones are moved: each is in the result and no longer in the
// remaining list.
TEST_F(LavaQuestRules, NamedCompetitorsAllGoWhenTheAmountCoversThem) {
  StartRun(4);
  const auto all = store->gameData.remainPlayers;
  EXPECT_EQ(store->RemoveRandomPlayer(4), all) << "in list order";
  EXPECT_TRUE(store->gameData.remainPlayers.empty());
  StartRun(6);
  engine::Random::InitState(9);
  const auto some = store->RemoveRandomPlayer(2);
  EXPECT_EQ(some.size(), 2u);
  EXPECT_EQ(store->gameData.remainPlayers.size(), 4u);
  for (const auto& p : some)
    EXPECT_EQ(std::count(store->gameData.remainPlayers.begin(), store->gameData.remainPlayers.end(), p), 0);
}

TEST_F(LavaQuestRules, TheRecordIsStoredUnderItsKeysInOrderAndReloadsToItself) {
  StartRun(2);
  store->gameData.totalEventWins = 3;
  store->Save();
  // ordered_json keeps the keys as they were written; the plain json type would sort them and hide
  // a change of order.
  const auto j = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(store->key));
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // Names and case must match exactly, including the small first letter of isUnlock, or a run
  // saved under these keys would not be read back.
  EXPECT_EQ(keys, (std::vector<std::string>{"isUnlock",
                                            "ShouldDefeatOnKillApp",
                                            "IsShownDefeatPanel",
                                            "IsShowEventOnNewSession",
                                            "IsShowTutorialOnNewSession",
                                            "IsEventStarted",
                                            "IsShownFinishedPanel",
                                            "IsEventFinished",
                                            "IsClaimReward",
                                            "IsUserDefeat",
                                            "PrevEventMilestone",
                                            "CurrentUserMilestone",
                                            "CurrentEventMilestone",
                                            "TimeEndEvent",
                                            "CooldownReplayTimeEnd",
                                            "RemainTimeToPlay",
                                            "DropPerMilestone",
                                            "SurvivorsAfterMilestone",
                                            "DropPlayersPerMilestone",
                                            "RemainPlayers",
                                            "DroppedPlayers",
                                            "TotalEventWins"}));
  EXPECT_EQ(j["RemainPlayers"][1],
            (nlohmann::ordered_json{{"playerId", 1}, {"avatarId", 0}, {"frameId", 0}, {"playerName", "P1"}}));
  const std::string text = engine::PlayerPrefs::GetString(store->key);
  // Loading and saving again must give the same text, which shows that no field is lost, changed
  // or moved on the way.
  store->Load();
  store->Save();
  EXPECT_EQ(engine::PlayerPrefs::GetString(store->key), text);
  // ResetEvent ends a run but keeps what belongs to the player: the total of wins and the unlock.
  store->gameData.ResetEvent();
  EXPECT_EQ(store->gameData.totalEventWins, 3) << "the total survives a cleared run";
  EXPECT_TRUE(store->gameData.isUnlock);
  EXPECT_TRUE(store->gameData.remainPlayers.empty());
}

}  // namespace
