// The win streak's store: the season window on the trusted local clock, the sticky unlock, the
// checkpoint arithmetic of wins and losses, new seasons, the killed-level rule, the gifts' two
// steps through the wallet and the repairs of saved state at load.
#include <gtest/gtest.h>

#include <memory>

#include "board/PlayerRecordDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/CanvasWinstreak.h"
#include "features/WinstreakDataFragment.h"
#include "player/PlayerFixture.h"

namespace {

using player_test::Session;
using player_test::TempFolder;
using R = WinstreakDataFragment::RewardType;

// 2026-03: Saturday 14, Monday 16, Tuesday 17, Wednesday 18, Thursday 19 (UTC, offset 0).
struct WinstreakStore : ::testing::Test {
  // Shared by every session of a test: what one run saves here the next one loads. It is declared
  // before the session and so is destroyed after it.
  TempFolder dir;
  std::unique_ptr<Session> s;
  WinstreakDataFragment* streak = nullptr;

  void SetUp() override {
    Boot();
    // Set after the boot and only here. A test that calls Boot again gets the level that was
    // saved, not 30.
    s->level->gameData.level = 30;  // unlocked
  }
  /// A run of the game on the test's folder with the win-streak and play-record stores.
  void Boot() {
    // The old session has to be gone before the next one is built. A plain assignment from
    // make_unique would construct the second while the first was still alive.
    s.reset();
    s = std::make_unique<Session>(dir.path());
    s->Boot();
    streak = engine::Resources::Load<WinstreakDataFragment>("features/WinstreakDataFragment");
    ASSERT_TRUE(streak);
    // The stores join the list before the frames below run, because the load happens in those
    // frames. A store added later would miss it.
    s->dm->dataFragmentList.emplace_back(streak);
    s->dm->dataFragmentList.emplace_back(
        engine::Resources::Load<PlayerRecordDataFragment>("board/PlayerRecordDataFragment"));
    s->h->RunFrames(3);  // the load, then what waits for every store to have loaded
    ASSERT_TRUE(s->dm->IsDoneLoadData());
    // These two are static and outlive the session, so they are set back by hand to what a newly
    // started application has.
    CanvasWinstreak::RecordedStreak = -1;
    CanvasWinstreak::IsJustLoseStreak = false;
  }
  // Puts a short ladder in place of the loaded one and gives it one gift flag per checkpoint, all
  // ungranted. The flags are indexed by checkpoint, so the two lengths must agree.
  void Ladder(std::vector<int32_t> points) {
    streak->checkPoints = std::move(points);
    streak->gameData.giftState = engine::ArrayField<bool>(streak->checkPoints.size(), false);
  }
};

TEST_F(WinstreakStore, TheSeasonRunsFromSaturdayToWednesday) {
  struct Case {
    const char* what;
    int day, hour;
    bool open;
    double hoursLeft;
  };
  // The season is 96 h long, from Saturday 14 00:00 up to but not including Wednesday 18 00:00.
  // Monday noon leaves 12 h of that day and 24 h of Tuesday, so 36.
  const Case cases[] = {
      {"Saturday 00:00:00", 14, 0, true, 96},  {"Tuesday 23:00", 17, 23, true, 1},
      {"Wednesday 00:00:00", 18, 0, false, 0}, {"Thursday", 19, 12, false, 0},
      {"Friday 23:00", 20, 23, false, 0},      {"Monday noon", 16, 12, true, 36},
  };
  for (const Case& c : cases) {
    s->h->SetDeviceUtc(2026, 3, c.day, c.hour, 0, 0);
    // Starts at nine days, a value no case expects, so a closed season passes only if the call
    // really writes zero.
    engine::TimeSpan left = engine::TimeSpan::FromDays(9);
    EXPECT_EQ(streak->IsTimeForStreak(left, false), c.open) << c.what;
    // The call also keeps its answer in IsAvailable, which has to agree with the result it
    // returned.
    EXPECT_EQ(streak->IsAvailable, c.open) << c.what;
    EXPECT_DOUBLE_EQ(left.TotalHours(), c.hoursLeft) << c.what;
  }
}

TEST_F(WinstreakStore, TheUnlockIsStickyAndTheBypassOpensALockedSeason) {
  s->h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);
  // The lock opens at 25, so 24 is the last locked level. The date is a Saturday, which leaves the
  // lock as the only reason for a refusal.
  s->level->gameData.level = 24;
  engine::TimeSpan left;
  EXPECT_FALSE(streak->IsStreakUnlock());
  EXPECT_FALSE(streak->IsTimeForStreak(left, false)) << "locked";
  EXPECT_TRUE(streak->IsTimeForStreak(left, true)) << "the bypass ignores the lock";
  s->level->gameData.level = 25;
  EXPECT_TRUE(streak->IsStreakUnlock());
  // The unlock is remembered once it has been seen, so a drop to level 3 doesn't take it back.
  s->level->gameData.level = 3;
  EXPECT_TRUE(streak->IsStreakUnlock()) << "stays unlocked";
}

TEST_F(WinstreakStore, LossesDropToTheCheckpointReached) {
  Ladder({0, 2, 5, 9});
  s->h->SetDeviceUtc(2026, 3, 19, 12, 0, 0);  // Thursday: losses still count
  // A loss falls to the highest checkpoint that is not above the streak: 7 falls to 5 and 1 falls
  // to 0, while 5 and 9 stand on a checkpoint and stay.
  const std::pair<int, int> cases[] = {{7, 5}, {5, 5}, {1, 0}, {9, 9}, {0, 0}};
  for (const auto& [before, after] : cases) {
    streak->gameData.streak = before;
    streak->BackToLastCheckPoint();
    EXPECT_EQ(streak->gameData.streak, after) << before;
  }
  // The value -1 means that the board has shown no streak yet. Losses leave it alone, as there is
  // no shown number to animate from.
  EXPECT_EQ(CanvasWinstreak::RecordedStreak, -1) << "a board that never showed keeps -1";
  EXPECT_TRUE(CanvasWinstreak::IsJustLoseStreak);

  // With a streak on record, the loss stores the value from before the drop, 7, while the saved
  // streak goes to 5. The board can then show the fall from 7 to 5.
  CanvasWinstreak::RecordedStreak = 5;
  streak->gameData.streak = 7;
  streak->BackToLastCheckPoint();
  EXPECT_EQ(CanvasWinstreak::RecordedStreak, 7) << "the board animates the drop from 7";
  // Brings the recorded value to the saved streak of 5 and clears the flag, so no fall is left to
  // show.
  CanvasWinstreak::HandleJustLose();
  EXPECT_EQ(CanvasWinstreak::RecordedStreak, 5) << "entering a level drops the animation";
  EXPECT_FALSE(CanvasWinstreak::IsJustLoseStreak);

  // The saved streak is 5 and stands on the third checkpoint, so the index is 2. A streak of 8 has
  // passed 5 but not 9, so its checkpoint is 5.
  EXPECT_EQ(streak->GetCurrentCheckPointIndex(-5), 2) << "a negative argument is the saved streak";
  EXPECT_EQ(streak->GetCurrentCheckPoint(8), 5);
}

TEST_F(WinstreakStore, WinsCountInAnOpenSeasonUpToTheTop) {
  Ladder({0, 2, 5, 9});
  s->h->SetDeviceUtc(2026, 3, 14, 9, 0, 0);
  streak->gameData.streak = 7;
  streak->InCreaseStreak();
  EXPECT_EQ(streak->gameData.streak, 8);
  EXPECT_EQ(streak->gameData.bestStreakEver, 8);
  // The first of these two calls takes 8 to 9, the last checkpoint. The second changes nothing.
  streak->InCreaseStreak();
  streak->InCreaseStreak();
  EXPECT_EQ(streak->gameData.streak, 9) << "the top stops the streak";
  EXPECT_TRUE(streak->IsOutLevel());
  // There is no next checkpoint to measure against at the top, so the segment is given as 1 of 1,
  // which also counts as enough.
  EXPECT_EQ(streak->GetSubProgressAndCost(3), std::make_pair(1, 1));
  EXPECT_TRUE(streak->IsEnoughStreak());

  // The streak is lowered by hand, and a win outside the season raises neither it nor the best of
  // 9.
  streak->gameData.streak = 3;
  s->h->SetDeviceUtc(2026, 3, 19, 9, 0, 0);  // Thursday
  streak->InCreaseStreak();
  EXPECT_EQ(streak->gameData.streak, 3) << "no season, no count";
  EXPECT_EQ(streak->gameData.bestStreakEver, 9);
}

TEST_F(WinstreakStore, TheSegmentOfAnUngrantedCheckpointStaysFull) {
  Ladder({0, 2, 5});
  s->h->SetDeviceUtc(2026, 3, 14, 9, 0, 0);
  engine::TimeSpan left;
  // Called for its effect on IsAvailable; the result and the time left are not used. It has to run
  // again after each change of the clock, as it does further down, before the questions that
  // depend on an open season.
  streak->IsTimeForStreak(left, false);
  // A streak of 2 has just reached checkpoint 1. While that gift is ungranted the segment from 0
  // to 2 is shown full, 2 of 2. Once it is granted, the next segment runs from 2 to 5 and starts
  // at 0 of 3.
  streak->gameData.streak = 2;
  EXPECT_EQ(streak->GetSubProgressAndCost(-1), std::make_pair(2, 2));
  EXPECT_TRUE(streak->IsEnoughStreak());
  streak->gameData.giftState[1] = true;
  EXPECT_EQ(streak->GetSubProgressAndCost(-1), std::make_pair(0, 3));
  EXPECT_FALSE(streak->IsNeedToNoffLoseStreak()) << "nothing to lose at a checkpoint";
  // From 3 a loss would fall back to 2, so there is now one win to lose and the warning is due.
  streak->gameData.streak = 3;
  EXPECT_TRUE(streak->IsNeedToNoffLoseStreak());
  s->h->SetDeviceUtc(2026, 3, 19, 9, 0, 0);
  streak->IsTimeForStreak(left, false);
  EXPECT_FALSE(streak->IsNeedToNoffLoseStreak()) << "no season open";
}

// IsNewStreakSession is more than a question: when it answers true it has already begun the
// season, with a new start date, a streak of 0 and cleared gifts. Asking again in the same season
// gives false and changes nothing.
TEST_F(WinstreakStore, ANewSeasonStartsOnceTheRecordedOneIsOver) {
  s->h->SetDeviceUtc(2026, 3, 16, 8, 0, 0);  // Monday: the season began on Saturday 14
  EXPECT_TRUE(streak->IsNewStreakSession()) << "a fresh record (2022) starts one";
  // The Saturday that opened the season is stored, not the Monday on which the player came.
  EXPECT_EQ(streak->gameData.baseOpenTime, engine::DateTime(2026, 3, 14));

  streak->gameData.streak = 6;
  streak->gameData.bestStreakEver = 6;
  streak->gameData.giftState[1] = true;
  EXPECT_FALSE(streak->IsNewStreakSession()) << "the same Saturday";
  EXPECT_EQ(streak->gameData.streak, 6);

  // The record now points to the Saturday before, whose season has ended. The streak and the gifts
  // start again, while the best streak of 6 is kept.
  streak->gameData.baseOpenTime = engine::DateTime(2026, 3, 7);  // nine days before Monday
  EXPECT_TRUE(streak->IsNewStreakSession());
  EXPECT_EQ(streak->gameData.streak, 0);
  EXPECT_EQ(streak->gameData.bestStreakEver, 6);
  EXPECT_FALSE(streak->gameData.giftState[1]);
  // The cleared list must still hold one flag for each checkpoint, as it is indexed by checkpoint.
  EXPECT_EQ(streak->gameData.giftState.size(), streak->checkPoints.size());

  streak->gameData.streak = 4;
  s->h->SetDeviceUtc(2026, 3, 17, 23, 0, 0);  // Tuesday: still Saturday 14's season
  EXPECT_FALSE(streak->IsNewStreakSession());
  // The first instant of Saturday 21 already belongs to the new season.
  s->h->SetDeviceUtc(2026, 3, 21, 0, 0, 0);  // the next Saturday
  EXPECT_TRUE(streak->IsNewStreakSession());
  EXPECT_EQ(streak->gameData.baseOpenTime, engine::DateTime(2026, 3, 21));
  EXPECT_EQ(streak->gameData.streak, 0);
}

TEST_F(WinstreakStore, AKilledLevelDropsTheStreakAndCountsAsLost) {
  s->h->SetDeviceUtc(2026, 3, 14, 9, 0, 0);
  streak->gameData.streak = 12;
  // The flag means that a level is being played. Found set at load, it shows that the level never
  // ended in the normal way.
  streak->SetLoseStreakFlag(true);
  // The level is saved with the rest, which is how the next run can record 41 as the level that
  // was lost.
  s->level->gameData.level = 41;
  s->dm->SaveData(true);

  Boot();  // the application died during the level
  // The shipped ladder has checkpoints at 9 and 14, so a streak of 12 falls to 9, the same rule as
  // for a normal loss.
  EXPECT_EQ(streak->gameData.streak, 9);
  EXPECT_FALSE(streak->gameData.isMeantToLoseStreak);
  EXPECT_FALSE(streak->IsJustLose) << "this path does not mark a loss for the home icon";
  ASSERT_TRUE(PlayerRecordDataFragment::cur);
  EXPECT_EQ(PlayerRecordDataFragment::cur->gameData.lastLoseLevelIndex, 41);

  // The load above cleared the flag. The same streak of 12, saved without it, comes back whole.
  streak->gameData.streak = 12;
  s->dm->SaveData(true);
  Boot();  // home was entered: nothing to drop
  EXPECT_EQ(streak->gameData.streak, 12);
}

TEST_F(WinstreakStore, GiftsArePendingThenCreditedOnceAcrossAKill) {
  // The balances before any gift, as later checks compare against them and not against fixed
  // amounts.
  const int gold = s->wallet->Gold();
  const int refresh = s->wallet->gameData.swapCarNum;
  // The first step only notes the gift as pending in the wallet. Saved in that state, it survives
  // the end of the application before the player claims it.
  streak->PendingRewardBundle({R::Gold, 20});
  streak->PendingRewardBundle({R::Refresh, 2});
  // A reward type the store doesn't know leaves both pending amounts as they were, 20 and 2.
  streak->PendingRewardBundle({static_cast<R>(7), 5});
  EXPECT_EQ(s->wallet->gameData.pendingGold, 20);
  EXPECT_EQ(s->wallet->gameData.pendingSwapCar, 2);
  s->dm->SaveData(true);

  Boot();  // killed before the claim; the next change of place flushes
  // Moves what is pending into the balances and leaves nothing pending, so the claim that follows
  // has nothing left to credit.
  s->wallet->ProcessPending();
  EXPECT_EQ(s->wallet->Gold(), gold + 20);
  EXPECT_EQ(s->wallet->gameData.swapCarNum, refresh + 2);
  streak->HandleRewardBundle({R::Gold, 20});  // the claim after the flush
  streak->HandleRewardBundle({R::Refresh, 2});
  EXPECT_EQ(s->wallet->Gold(), gold + 20) << "credited once";
  EXPECT_EQ(s->wallet->gameData.swapCarNum, refresh + 2);

  streak->PendingRewardBundle({R::Sort, 3});
  // The first call takes the pending 3. The second finds none and must not bring the pending
  // amount below zero.
  streak->HandleRewardBundle({R::Sort, 3});
  streak->HandleRewardBundle({R::Sort, 3});
  EXPECT_EQ(s->wallet->gameData.pendingSwapMinion, 0);
}

TEST_F(WinstreakStore, SavedStateIsBroughtIntoRangeAtLoad) {
  struct Case {
    const char* what;
    int32_t streak;
    size_t gifts;
    int32_t expected;
  };
  // The shipped ladder has ten checkpoints and ends at 67. A streak is limited to 0 up to 67, and
  // the gift list is brought to ten entries, either padded or cut, while a valid streak such as 14
  // is left alone.
  const Case cases[] = {{"a negative streak", -3, 10, 0},
                        {"past the top", 99, 10, 67},
                        {"a shorter gift list", 14, 4, 14},
                        {"a longer gift list", 2, 12, 2}};
  for (const Case& c : cases) {
    streak->gameData.streak = c.streak;
    // Every saved flag is true, so a false found after the load can only be padding.
    streak->gameData.giftState = engine::ArrayField<bool>(c.gifts, true);
    streak->Save();
    // Boot loads the store again and renews the streak pointer, so the checks below read the new
    // session.
    Boot();
    EXPECT_EQ(streak->gameData.streak, c.expected) << c.what;
    ASSERT_EQ(streak->gameData.giftState.size(), 10u) << c.what;
    EXPECT_TRUE(streak->gameData.giftState[0]) << c.what << ": saved entries are kept";
    // Entry 9 was saved as true only in lists of ten or more. The list of 4 gets false there.
    EXPECT_EQ(streak->gameData.giftState[9], c.gifts >= 10) << c.what << ": padded with false";
  }
  s->h->SetDeviceUtc(2026, 3, 14, 9, 0, 0);
  engine::TimeSpan left;
  streak->IsTimeForStreak(left, false);
  streak->gameData.streak = 0;
  streak->gameData.giftState = engine::ArrayField<bool>(10, false);
  // A streak of 0 stands on checkpoint 0, whose gift is ungranted too, but that first checkpoint
  // never shows as a full segment. The answer is 0 of 2, with no gift to collect.
  EXPECT_EQ(streak->GetSubProgressAndCost(-1), std::make_pair(0, 2)) << "a clamped streak pays nothing";
}

TEST_F(WinstreakStore, OnlyAUsableLadderIsAccepted) {
  using L = WinstreakDataFragment::RewardBundleList;
  // The smallest gift list that a paid checkpoint accepts, and below it one with too many bundles.
  const L one{{{R::Gold, 1}}};
  const L five{{{R::Gold, 1}, {R::Gold, 1}, {R::Gold, 1}, {R::Gold, 1}, {R::Gold, 1}}};
  struct Case {
    const char* what;
    std::vector<int32_t> points;
    std::vector<L> gifts;
    bool ok;
  };
  // Each refused row breaks one rule. Checkpoints begin at 0 and rise strictly, so the repeated 5
  // fails. There is one gift list per checkpoint, and only the list of checkpoint 0 may be empty.
  const Case cases[] = {
      {"the shipped shape", {0, 2, 5}, {L{}, one, one}, true},
      {"no checkpoint", {}, {}, false},
      {"not from 0", {1, 2}, {L{}, one}, false},
      {"not ascending", {0, 5, 5}, {L{}, one, one}, false},
      {"fewer gift lists", {0, 2, 5}, {L{}, one}, false},
      {"an empty paid checkpoint", {0, 2}, {L{}, L{}}, false},
      {"five bundles", {0, 2}, {L{}, five}, false},
  };
  for (const Case& c : cases) {
    streak->checkPoints = c.points;
    streak->rewardBundlesList = c.gifts;
    // CheckLadder returns an empty string for a ladder it accepts and a reason for one it refuses.
    // The reason is printed when the check fails.
    EXPECT_EQ(streak->CheckLadder().empty(), c.ok) << c.what << ": " << streak->CheckLadder();
  }
}

// Loads the asset without a session, so it checks the shipped data alone. Other tests here count
// on these numbers: the fall from 12 to 9, the limit of 67 and the ten gift flags. A change to the
// ladder has to be carried over to them.
TEST(WinstreakAsset, ShipsTheTenCheckpointLadder) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* store = engine::Resources::Load<WinstreakDataFragment>("features/WinstreakDataFragment");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->checkPoints, (std::vector<int32_t>{0, 2, 5, 9, 14, 21, 30, 40, 52, 67}));
  EXPECT_EQ(store->CheckLadder(), "");
}

}  // namespace
