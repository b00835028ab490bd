// The mini-game's weeks: the week's level, availability and time left, free attempts, gifts, first
// tries and the attempt clock, on a booted save system with the shipped store asset.
#include <gtest/gtest.h>

#include "minigame/MiniGameLevelDataFragment.h"
#include "player/PlayerFixture.h"

namespace {

using RewardType = TreasureDataFragment::RewardType;

struct MinigameWeeks : ::testing::Test {
  player_test::TempFolder folder;
  // Declared after folder because its initialiser uses the path; members are built in the order of
  // their declaration.
  player_test::Session s{folder.path()};
  MiniGameLevelDataFragment* store = nullptr;
  void SetUp() override {
    s.BootAndLoad(false);
    store = engine::Resources::Load<MiniGameLevelDataFragment>("minigame/MiniGameLevelDataFragment");
    ASSERT_NE(store, nullptr);
    store->Load();
    AdsManager::Ins->IsMinigame = true;
    // Level 50 is the lowest that opens the event; the cases below show 49 being refused.
    s.level->gameData.level = 50;
  }
  void At(int y, int mo, int d, int hh = 0, int mm = 0, int ss = 0) { s.h->SetDeviceUtc(y, mo, d, hh, mm, ss); }
};

// The level index wraps with the length of the list while the week number keeps counting. Week 5
// gives index 5 % 5 = 0, but it is no longer available, since only weeks 0 to 4 have a level of
// their own.
TEST_F(MinigameWeeks, TheWeeksLevelCyclesAndTheListRunsOut) {
  ASSERT_EQ(store->busLevelSoList.size(), 5u);
  At(2025, 10, 14);
  EXPECT_EQ(store->GetLevelIndex(), 0);
  EXPECT_TRUE(store->IsLevelIndexAvailable());
  EXPECT_EQ(store->GetWeekLevel(), store->busLevelSoList[0].get());
  At(2025, 11, 16, 23, 59);
  EXPECT_EQ(store->GetLevelIndex(), 4);
  EXPECT_TRUE(store->IsLevelIndexAvailable());
  At(2025, 11, 18);  // week 5 plays week 0's level again, but the list is used up
  EXPECT_EQ(store->GetLevelIndex(), 0);
  EXPECT_FALSE(store->IsLevelIndexAvailable());
  // The first number is the week counted from 1 and may exceed the second, the length of the list.
  EXPECT_EQ(store->GetCurrentWeekCurMax(), (std::pair<int32_t, int32_t>{6, 5}));
}

// The start and the end of the season are both outside it, while a Monday 00:00 in between is
// still available with no time left. The bypass lifts only the level condition, so it does not
// help at the season's end. When the event is unavailable, the time left is zero.
TEST_F(MinigameWeeks, AvailabilityAndTimeLeft) {
  struct Case {
    const char* what;
    int y, mo, d, hh, mm, ss;
    int32_t level;
    bool bypass, switchOn, available;
    int64_t secondsLeft;
  };
  const int64_t week = 7 * 86400;
  const Case cases[] = {
      {"mid-week 0", 2025, 10, 13, 12, 0, 0, 50, false, true, true, week - 12 * 3600},
      {"Monday 00:00 ends week 0", 2025, 10, 20, 0, 0, 0, 50, false, true, true, 0},
      {"one second into week 1", 2025, 10, 20, 0, 0, 1, 50, false, true, true, week - 1},
      {"level 49", 2025, 10, 14, 0, 0, 0, 49, false, true, false, 0},
      {"level 49 with the bypass", 2025, 10, 14, 0, 0, 0, 49, true, true, true, week - 86400},
      {"switch off", 2025, 10, 14, 0, 0, 0, 50, false, false, false, 0},
      {"the start instant", 2025, 10, 13, 0, 0, 0, 50, false, true, false, 0},
      {"the season's end", 2025, 11, 17, 0, 0, 0, 50, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.y, c.mo, c.d, c.hh, c.mm, c.ss);
    s.level->gameData.level = c.level;
    store->gameData.isBypassLevelCondition = c.bypass;
    AdsManager::Ins->IsMinigame = c.switchOn;
    EXPECT_EQ(store->IsEventAvailable(), c.available);
    // One second is 10,000,000 ticks.
    EXPECT_EQ(store->GetTimeLeft().Ticks(), c.secondsLeft * 10'000'000);
  }
}

TEST_F(MinigameWeeks, FreeAttemptsRefillOncePerWeek) {
  At(2025, 10, 14);
  store->CheckFreeReset();
  for (int i = 0; i < 3; ++i) store->MinusFreePlayNum();
  // This second check in the same week must not hand back the three attempts just spent.
  store->CheckFreeReset();
  EXPECT_EQ(store->gameData.freePlayLeft, 0) << "the same week changes nothing";
  At(2025, 10, 21);
  store->CheckFreeReset();
  EXPECT_EQ(store->gameData.freePlayLeft, 3);
  EXPECT_EQ(store->gameData.freeResetWeekMark, 1);
}

TEST_F(MinigameWeeks, GiftsNeedOneThreeAndFiveWinsAndCreditTheWallet) {
  struct Case {
    int index;
    int32_t won;
    bool enough;
  };
  // An index past the last gift is treated as the last one: 7 needs five wins, so it fails with 4.
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 2, false}, Case{1, 3, true}, Case{2, 4, false},
                        Case{2, 5, true}, Case{7, 4, false}, Case{7, 5, true}}) {
    // Packs both values into one number; index 1 with 3 wins is traced as 103.
    SCOPED_TRACE(c.index * 100 + c.won);
    store->gameData.levelCompleted = c.won;
    EXPECT_EQ(store->IsThisPrizeEnough(c.index), c.enough);
  }
  // Claiming wraps the index instead, so 4 marks gift 4 % 3 = 1.
  store->MarkClaimThisPrize(4);
  EXPECT_EQ(store->gameData.prizeClaimStates, (engine::ArrayField<bool>{false, true, false}));
  EXPECT_TRUE(store->IsThisPrizeClaimed(1));

  // The starting amounts are noted first, so the checks depend only on what the rewards add.
  const int gold = s.wallet->Gold();
  const auto refresh = s.wallet->gameData.swapCarNum;
  const auto clear = s.wallet->gameData.vipBusNum;
  const auto sort = s.wallet->gameData.swapMinionNum;
  store->HandleRewards({{RewardType::Gold, 40},
                        {RewardType::Chest_1, 1},
                        {RewardType::Refresh, 2},
                        {RewardType::Clear, 3},
                        {RewardType::Sort, 4}});
  EXPECT_EQ(s.wallet->Gold(), gold + 40);
  EXPECT_EQ(s.wallet->gameData.swapCarNum, refresh + 2);
  EXPECT_EQ(s.wallet->gameData.vipBusNum, clear + 3);
  EXPECT_EQ(s.wallet->gameData.swapMinionNum, sort + 4);
  // Comparing addresses shows that the store's own list is returned, and that a too large index
  // gives the last one.
  EXPECT_EQ(&store->GetRewardBundles(9), &store->rewardBundles_3);
  ASSERT_FALSE(store->GetRewardBundles(0).empty());
}

TEST_F(MinigameWeeks, AWinAfterMondayMidnightCompletesTheWeekTheAttemptStartedIn) {
  At(2025, 10, 19, 23, 59, 30);
  // Remembers the week as well as the clock, so the win below counts for week 0 although it
  // arrives 30 seconds into week 1.
  store->MarkPlayTime();
  s.h->RunFor(2.5);
  EXPECT_NEAR(store->GetPlayTime(), 2.5, 0.05);
  At(2025, 10, 20, 0, 0, 30);
  store->OnDoneLevel();
  EXPECT_EQ(store->gameData.lastWeekIndex, 0);
  EXPECT_EQ(store->gameData.levelCompleted, 1);
  EXPECT_FALSE(store->IsCompleteThisWeek()) << "week 1's level is still to play";
  // Saved at once.
  auto* again = engine::Resources::Keep(std::make_unique<MiniGameLevelDataFragment>());
  again->key = store->key;
  again->Load();
  EXPECT_EQ(again->gameData.levelCompleted, 1);
}

// The check also marks the week as tried, so asking twice gives a different answer. A later week
// starts unmarked and answers true again.
TEST_F(MinigameWeeks, TheFirstEndedAttemptOfAWeekIsTheFirstTry) {
  At(2025, 11, 4);  // week 3
  EXPECT_TRUE(store->CheckIsFirstTry());
  EXPECT_FALSE(store->CheckIsFirstTry());
  At(2025, 11, 11);  // week 4
  EXPECT_TRUE(store->CheckIsFirstTry());
}

}  // namespace
