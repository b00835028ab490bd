// The older hearts store: regeneration from a late fill time, spending, unlimited time, the
// player level below 5, the saved record with its twins.
#include <gtest/gtest.h>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "player/HeartDataFragment.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The checks compare against Now() exactly or to a microsecond, so they rely on the device clock
// set here standing still; no test in this fixture runs a frame.
struct Hearts : ::testing::Test {
  velorim::test::Harness h;
  HeartDataFragment* hearts = nullptr;
  LevelDataFragment* level = nullptr;
  void SetUp() override {
    h.SetDeviceUtc(2026, 5, 1, 12, 0, 0);
    hearts = Resources::Keep(std::make_unique<HeartDataFragment>());
    hearts->key = "HeartDataFragment";
    level = Resources::Keep(std::make_unique<LevelDataFragment>());
    level->gameData.level = 10;
    // Level 10 keeps the store out of its low-level case, in which nothing is spent.
    LevelDataFragment::cur = level;
  }
  DateTime Now() const { return DateTime::Now(); }
};

TEST_F(Hearts, RegenerationFromALateFillTime) {
  struct Case {
    const char* name;
    int hearts;
    int lateSeconds;
    int expectedHearts;
    double nextFillInSeconds;
    double returned;
  };
  // One heart falls due every 1200 s. At 1500 s late, marks at -1500 and -300 have passed, so 2
  // hearts become 4 and the next mark is at +900. At 3000 s late three marks have passed and fill
  // the store; the mark then restarts at now + 1200 instead of keeping the old rhythm's +600, and
  // the returned wait is 0.
  const Case cases[] = {
      {"1500 s late: two hearts, next in 900 s", 2, 1500, 4, 900, 900},
      {"3000 s late: full, next mark now + 1200 s", 2, 3000, 5, 1200, 0},
      {"not due yet", 2, -100, 2, 100, 100},
      {"full: nothing changes", 5, 5000, 5, -5000, -5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hearts->gameData.heartNum = c.hearts;
    hearts->gameData.heartFillTime = Now().AddSeconds(-c.lateSeconds);
    TimeSpan left = hearts->CheckHeartRestoreTime();
    EXPECT_EQ(hearts->HeartNum(), c.expectedHearts);
    EXPECT_NEAR((hearts->gameData.heartFillTime - Now()).TotalSeconds(), c.nextFillInSeconds, 1e-6);
    EXPECT_NEAR(left.TotalSeconds(), c.returned, 1e-6);
  }
}

TEST_F(Hearts, SpendingFromFullSetsTheMarkAndBelowLevelFiveSpendsNothing) {
  EXPECT_TRUE(hearts->ConsumeHeart(true));
  EXPECT_EQ(hearts->HeartNum(), 4);
  EXPECT_NEAR((hearts->gameData.heartFillTime - Now()).TotalSeconds(), 1200, 1e-6);
  hearts->gameData.heartNum = 0;
  EXPECT_FALSE(hearts->ConsumeHeart(false));
  EXPECT_FALSE(hearts->IsHeartAvailable());

  // Below level 5 a spend succeeds even with no hearts and leaves the count at 0.
  level->gameData.level = 4;
  EXPECT_TRUE(hearts->ConsumeHeart(false));
  EXPECT_EQ(hearts->HeartNum(), 0);
  EXPECT_TRUE(hearts->IsReplayableWithHeart());
}

TEST_F(Hearts, UnlimitedTimeAddsWhileRunning) {
  hearts->gameData.heartNum = 1;
  hearts->SetUnlimitedTime(UnlimitedHeartTime::For_15_Min, "TEST");
  EXPECT_NEAR((hearts->gameData.unlimitedTime - Now()).TotalSeconds(), 900, 1e-6);
  // A second grant extends the running end instead of restarting from now: 900 + 7200 = 8100 s.
  hearts->SetUnlimitedTime(UnlimitedHeartTime::For_120_Min, "TEST");
  EXPECT_NEAR((hearts->gameData.unlimitedTime - Now()).TotalSeconds(), 8100, 1e-6);
  EXPECT_TRUE(hearts->ConsumeHeart(false));
  EXPECT_EQ(hearts->HeartNum(), 1);
  EXPECT_EQ(HeartDataFragment::GetUnlimitedHeartTimeSpan(static_cast<UnlimitedHeartTime>(7)).Ticks(), 0);
}

TEST_F(Hearts, SavedRecordRoundTripsAndTheConsumeMarkSpendsOnLoad) {
  hearts->gameData.heartNum = 3;
  hearts->gameData.heartFillTime = Now().AddSeconds(600);
  hearts->SetAutoConsumeMark(true);
  hearts->Save();
  // Clearing the memory first proves that the values checked below come from the stored record.
  hearts->ResetData();
  hearts->Load();
  EXPECT_EQ(hearts->HeartNum(), 2);  // the mark spent one
  EXPECT_FALSE(hearts->gameData.isConsumeHeartOnLoad);
  // Spending from 3 leaves the running mark alone; only a spend from full starts a new one.
  EXPECT_EQ(hearts->gameData.heartFillTime, Now().AddSeconds(600));

  // One heart with a mark 1000 s past gains one, and the next is due in 1200 - 1000 = 200 s.
  hearts->OverrideData(Now().AddSeconds(-1000).ToBinary(), DateTime(2022, 1, 1).ToBinary(), 1);
  EXPECT_EQ(hearts->HeartNum(), 2);
  EXPECT_NEAR((hearts->gameData.heartFillTime - Now()).TotalSeconds(), 200, 1e-6);
}

}  // namespace
