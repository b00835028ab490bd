// The welcome-back rules on chosen dates: who is welcomed back, the pack's two-day window after a
// loss, a purchase, and the stamps of the save manager's pause and loss bookkeeping.
#include <gtest/gtest.h>

#include "monetisation/OfferFixture.h"
#include "player/DataManager.h"

using offer_test::OfferStores;

namespace {

// GoogleTest builds a new fixture for each test, so no stored record leaks from one test into the
// next. The folder is declared before the stores and so outlives them when the fixture is
// destroyed.
struct WelcomeBack : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<OfferStores> s;
  void SetUp() override { s = std::make_unique<OfferStores>(folder.path()); }
  WelcomeBackDataFragment& w() { return *s->welcome; }
  /// A start at `level` on 2026-05-`day` 12:00 with a record last seen on 2026-05-01 12:00.
  void StartAfterAway(int level, int day, int hour = 12, int minute = 0, int second = 0) {
    // The record goes through Save and Load instead of being poked into memory, because the
    // welcome check under test runs inside Load.
    WelcomeBackDataFragment::Data seen;
    seen.isFirstInstall = false;
    seen.baseOpenTime = engine::DateTime(2026, 5, 1, 12, 0, 0);
    // Assigning the whole record also resets the flags a previous call left behind, which lets one
    // test call this helper several times.
    w().gameData = seen;
    w().Save();
    // The level and the clock have to be in place before Load, which reads both to decide on the
    // grant.
    s->level->gameData.level = level;
    s->At(2026, 5, day, hour, minute, second);
    w().Load();
  }
};

TEST_F(WelcomeBack, TheFirstStartOnlyStampsTheTime) {
  s->At(2026, 5, 4);
  w().Load();
  EXPECT_FALSE(w().gameData.isFirstInstall);
  EXPECT_EQ(w().gameData.baseOpenTime, engine::DateTime(2026, 5, 4, 12, 0, 0));
  EXPECT_FALSE(w().gameData.isWelcomeBackAvailable);
  EXPECT_FALSE(w().CheckShowingWelcomeBackPack());
}

TEST_F(WelcomeBack, WhoIsWelcomedBack) {
  // The week is a strict limit: 8 May 12:00:00 minus 1 May 12:00:00 is exactly 7 days and grants
  // nothing, one second more does. The level limit is inclusive at 15, and ten days away do not
  // make up for level 14.
  struct Case {
    int level, day, hour, minute, second;
    bool granted;
    const char* what;
  } cases[] = {{15, 8, 12, 0, 0, false, "away 7 days exactly"},
               {15, 8, 12, 0, 1, true, "7 days and a second"},
               {14, 11, 12, 0, 0, false, "10 days at level index 14"},
               {15, 9, 12, 0, 0, true, "8 days at 15"}};
  for (const Case& c : cases) {
    StartAfterAway(c.level, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(w().gameData.isWelcomeBackAvailable, c.granted) << c.what;
    EXPECT_EQ(w().gameData.canCheckPack, c.granted) << c.what;
    // A grant restamps the last-seen time to the moment of the start; a refusal leaves it at 1
    // May.
    const engine::DateTime expectedBase = c.granted ? engine::DateTime(2026, 5, c.day, c.hour, c.minute, c.second)
                                                    : engine::DateTime(2026, 5, 1, 12, 0, 0);
    EXPECT_EQ(w().gameData.baseOpenTime, expectedBase) << c.what << ": the check moves the time only on a grant";
  }
}

TEST_F(WelcomeBack, ALossBeforeTheReturnDoesNotArmThePack) {
  WelcomeBackDataFragment::Data seen;
  seen.isFirstInstall = false;
  seen.baseOpenTime = engine::DateTime(2026, 5, 1, 12, 0, 0);
  // Both flags are leftovers from an earlier round. The start on 12 May, 11 days later at level
  // 20, is a grant and must clear them, or the old loss would open the pack at once.
  seen.isEverLoseAfterUnlock = true;
  seen.isPackBought = true;
  w().gameData = seen;
  w().Save();
  s->level->gameData.level = 20;
  s->At(2026, 5, 12);
  w().Load();
  EXPECT_FALSE(w().gameData.isEverLoseAfterUnlock);
  EXPECT_FALSE(w().gameData.isPackBought) << "a new grant offers the pack again";
  EXPECT_FALSE(w().CheckShowingWelcomeBackPack()) << "no loss since the grant";
}

TEST_F(WelcomeBack, ThePackRunsTwoDaysFromTheFirstCheckAfterALoss) {
  StartAfterAway(20, 12);
  // The loss falls on 13 May at 12:00 but the first check comes at 18:00, so the two days run to
  // 15 May 18:00 and not to noon.
  s->At(2026, 5, 13);
  w().MarkLose();
  s->At(2026, 5, 13, 18);
  engine::TimeSpan left;
  ASSERT_TRUE(w().CheckShowingWelcomeBackPack(left));
  EXPECT_EQ(left, engine::TimeSpan::FromDays(2)) << "the window opens at this check";
  s->At(2026, 5, 15, 17, 59, 59);
  ASSERT_TRUE(w().CheckShowingWelcomeBackPack(left));
  EXPECT_EQ(left, engine::TimeSpan::FromSeconds(1));
  // The end is exclusive: at 17:59:59 one second is left, at 18:00:00 the pack is gone and the
  // time left is zero.
  s->At(2026, 5, 15, 18);
  EXPECT_FALSE(w().CheckShowingWelcomeBackPack(left));
  EXPECT_EQ(left, engine::TimeSpan::Zero);
  w().MarkLose();
  EXPECT_FALSE(w().CheckShowingWelcomeBackPack()) << "one window per grant";
}

TEST_F(WelcomeBack, BuyingEndsTheWindowAtOnce) {
  StartAfterAway(20, 12);
  w().MarkLose();
  ASSERT_TRUE(w().CheckShowingWelcomeBackPack());
  w().MarkBoughtPack();
  // Starting from a day shows that the refused check writes zero into the argument and does not
  // leave it untouched.
  engine::TimeSpan left = engine::TimeSpan::FromDays(1);
  EXPECT_FALSE(w().CheckShowingWelcomeBackPack(left));
  EXPECT_EQ(left, engine::TimeSpan::Zero);
}

TEST_F(WelcomeBack, TheRewardCreditsTwoOfEachBoosterAtOnce) {
  // A reference to the live wallet, so the reads after the reward see the new counts; the starting
  // counts are copied for comparison.
  const auto& d = s->wallet->gameData;
  const int refresh = d.swapCarNum, clear = d.vipBusNum, sort = d.swapMinionNum;
  w().ProcessReward();
  EXPECT_EQ(d.swapCarNum, refresh + 2);
  EXPECT_EQ(d.vipBusNum, clear + 2);
  EXPECT_EQ(d.swapMinionNum, sort + 2);
  // The flag is spent by the first call, which returns true and moves the last-seen time to 20
  // May; the second call finds nothing to consume.
  w().gameData.isWelcomeBackAvailable = true;
  s->At(2026, 5, 20);
  EXPECT_TRUE(w().TryConsumeAvailableFlag());
  EXPECT_FALSE(w().TryConsumeAvailableFlag());
  EXPECT_EQ(w().gameData.baseOpenTime, engine::DateTime(2026, 5, 20, 12, 0, 0));
}

// The save manager stamps the last-seen time on pause (before it saves) and the loss mark on every
// recorded loss, so a return after a week away is measured from the last time in the background.
TEST_F(WelcomeBack, ThePauseAndTheLossBookkeepingStampTheRecord) {
  s->At(2026, 5, 4);
  w().Load();
  auto* dm = engine::GameObject::Create("Data")->AddComponent<DataManager>();
  // The manager is handed the fixture's own fragments, so its pause and loss handling act on the
  // same record that w() returns.
  dm->dataFragmentList = {engine::Ref<DataFragment>(s->level), engine::Ref<DataFragment>(s->welcome)};
  s->h->RunFrames(3);
  ASSERT_TRUE(dm->IsDoneLoadData());
  s->At(2026, 5, 6, 9);
  s->h->Pause();
  EXPECT_EQ(w().gameData.baseOpenTime, engine::DateTime(2026, 5, 6, 9, 0, 0));
  WelcomeBackDataFragment::Data stored;
  // Reads the stored copy under the same key, separate from the one in memory. It would still hold
  // 4 May if the pause saved first and stamped afterwards.
  ASSERT_TRUE(DataFragment::LoadStored(w().key, stored));
  EXPECT_EQ(stored.baseOpenTime, engine::DateTime(2026, 5, 6, 9, 0, 0)) << "stamped before the save";
  EXPECT_FALSE(w().gameData.isEverLoseAfterUnlock);
  dm->LogFail("OUT OF SLOT");
  EXPECT_TRUE(w().gameData.isEverLoseAfterUnlock);
}

}  // namespace
