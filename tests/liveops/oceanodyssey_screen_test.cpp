// Doduz Orezuva's event screen on the booted game: opened from the home button, the running table
// (reveal, tutorial overlay, the event's end left alone, one refresh per 600 s), the day's end
// closing it, and the finished table's header, Claim and Continue for the cheat's ranks.
#include <algorithm>
#include <map>

#include "board/LevelDataFragment.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/InprogressSection.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/StartSection.h"
#include "liveops/oceanodyssey/VictorySection.h"
#include "passengers/TransportCenter.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasVictory.h"
#include "shell/ShellGame.h"

namespace {

namespace OO = LiveOps::OceanOdyssey;
using State = CanvasOceanOdyssey::SectionState;

class OceanOdysseyScreen : public shell_test::ShellGame {
 protected:
  /// A returning player at level index 60 on Wednesday 2026-12-30 10:00 UTC, home.
  void StartHome() {
    // The first run sets the level and the second boot has to find it stored, which makes this a
    // returning player.
    BootOn();
    LevelDataFragment::cur->gameData.level = 60;
    gm().IntoHomeHandle();
    BootOn();
  }
  /// A run that starts at 10:00 UTC on 2026-12-`day` (32: Friday 2027-01-01).
  void BootOn(int day = 30) {
    Boot();
    // The date is set before the loading frames run, so that everything loading decides about the
    // event already sees the chosen day.
    h->SetUtcOffsetMinutes(0);
    if (day > 31)
      h->SetDeviceUtc(2027, 1, day - 31, 10, 0, 0);
    else
      h->SetDeviceUtc(2026, 12, day, 10, 0, 0);
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
  }
  OceanOdysseyDataFragment& oo() { return *OceanOdysseyDataFragment::cur; }
  /// A counted win through the victory screen, then home with the arrival queue done.
  void WinALevel() {
    // InitLevel comes first because a win counts for the event when the level was entered on an
    // open day.
    gm().InitLevel();
    h->RunFor(0.5);
    Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying = true;
    Game::Scripts::Bus::TransportCenter::cur->WinHandle();
    ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
    gm().IntoHome();
    ASSERT_TRUE(h->RunUntil([this] { return gm().IsHome && UIManager::IsUICanvasOpened<CanvasHome>(); }, 10.0));
    h->RunFor(0.5);
    // Arriving home may open either event's screen. Both are closed here so that a later Tap() is
    // what opens this one.
    UIManager::CloseUI<CanvasLavaQuest>();
    UIManager::CloseUI<CanvasOceanOdyssey>();
    h->RunFor(1.0);
  }
  /// The screen as the home button opens it.
  CanvasOceanOdyssey* Tap() {
    CanvasHome::cur->btn_OceanOdyssey->Btn_OpenCanvas();
    // ASSERT cannot be used in a function that returns a value, so a failed opening is reported
    // here and returned as null. Callers assert on the pointer before using it.
    EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasOceanOdyssey>());
    return UIManager::IsUICanvasOpened<CanvasOceanOdyssey>() ? UIManager::GetUICanvas<CanvasOceanOdyssey>() : nullptr;
  }
  static OO::InprogressSection& table(CanvasOceanOdyssey* s) { return *s->GetSection<OO::InprogressSection>(); }
  // Counts the active children, adding each flag as 0 or 1. Every child of the parent is looked
  // at, so an active object there that is no card would be counted as a row.
  static int ShownRows(OO::InprogressSection& t) {
    int n = 0;
    for (int i = 0; i < t.playerCardParent->childCount(); ++i)
      n += t.playerCardParent->GetChild(i)->gameObject()->activeSelf();
    return n;
  }
  /// Enrolled with one win, then moved to `rank` by the cheat and the day ended.
  void FinishedAt(int rank) {
    StartHome();
    // The win has to come before the cheat: it enrols the player and builds the table in which the
    // cheat sets the rank.
    WinALevel();
    oo().CheatSetPlayerLeaderboardRank(rank);
    h->RunFor(12.0);  // the cheat ends the day's countdown about 10 s later
    ASSERT_TRUE(oo().data().hasFinishedEvent);
  }
};

TEST_F(OceanOdysseyScreen, TheRunningTableRevealsFiftyRowsShowsTheOverlayOnceAndLeavesTheEventsEnd) {
  StartHome();
  WinALevel();
  oo().data().timeEndEvent -= 60;  // any stamp other than today's end shows a re-stamp
  const int64_t end = oo().data().timeEndEvent;
  CanvasOceanOdyssey* screen = Tap();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(CanvasOceanOdyssey::IsOpen);
  EXPECT_EQ(screen->currentSection(), &table(screen));
  // The flag is set as the overlay appears, not when it is closed, so leaving the screen early
  // does not bring it back.
  EXPECT_TRUE(oo().data().hasShownTutorial);
  ASSERT_TRUE(screen->tutorialPanel->activeSelf());
  screen->HideTutPanel();
  EXPECT_TRUE(screen->tutorialPanel->activeSelf()) << "locked for its first 2 s";
  // At 0.05 s a row, one second shows about 20 rows, and all 50 need about 2.5 s. The 3 s run in
  // total cover that and the overlay's 2 s lock.
  h->RunFor(1.0);
  EXPECT_LT(ShownRows(table(screen)), 50) << "one row every 0.05 s";
  h->RunFor(2.0);
  EXPECT_EQ(ShownRows(table(screen)), 50);
  ASSERT_TRUE(table(screen).currentPlayerCard());
  EXPECT_TRUE(table(screen).currentPlayerCard()->IsCurrentPlayer());
  screen->HideTutPanel();
  EXPECT_FALSE(screen->tutorialPanel->activeSelf());
  EXPECT_EQ(oo().data().timeEndEvent, end) << "showing the table never moves the event's end";

  screen->Btn_Exit();
  EXPECT_FALSE(CanvasOceanOdyssey::IsOpen);
  screen = Tap();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->tutorialPanel->activeSelf()) << "the overlay shows once in the player's life";
}

TEST_F(OceanOdysseyScreen, TheHomeOpensTheStartPageOncePerCycle) {
  StartHome();
  UIManager::CloseUI<CanvasLavaQuest>();  // the other event's invitation goes first in the queue
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasOceanOdyssey>(); }, 10.0));
  CanvasOceanOdyssey* screen = UIManager::GetUICanvas<CanvasOceanOdyssey>();
  EXPECT_EQ(screen->currentSection(), screen->GetSection<OO::StartSection>());
  // Start closes the page without enrolling anyone; the first win does that. What it leaves behind
  // is the flag that keeps the page from opening by itself again.
  screen->GetSection<OO::StartSection>()->Btn_Start();
  EXPECT_FALSE(CanvasOceanOdyssey::IsOpen);
  EXPECT_TRUE(oo().data().HasShowPopupOnNewSession);
  gm().IntoHome();
  h->RunFor(3.0);
  // The other event's screen may be first in the queue again. Closing it and waiting once more
  // makes sure it was not merely holding this page back.
  UIManager::CloseUI<CanvasLavaQuest>();
  h->RunFor(3.0);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOceanOdyssey>()) << "once per event cycle";
}

TEST_F(OceanOdysseyScreen, PointsWonBeforeARestartShowAndTheMilestonesSincePaidOnce) {
  using Kind = OceanOdysseyDataFragment::RewardType;
  StartHome();
  // The total is 16. The first milestone takes 5 and the second 10 more, so 15 points complete two
  // and one point is left over.
  for (int i = 0; i < 3; ++i) WinALevel();  // 1 + 5 + 10: milestones 0 (5) and 1 (10 more) done
  h->Pause();                               // the phone saves as it leaves the game
  BootOn();
  UIManager::CloseUI<CanvasLavaQuest>();
  h->RunFor(1.0);
  // Gold is read before the tap, because opening the table is what pays the milestones. Read
  // later, the 20 would already be included.
  const int gold = ResourcesDataFragment::cur->Gold();
  CanvasOceanOdyssey* screen = Tap();
  ASSERT_TRUE(screen);
  h->RunFor(3.0);
  ASSERT_TRUE(table(screen).currentPlayerCard());
  EXPECT_EQ(table(screen).currentPlayerCard()->Score(), 16);
  const std::map<Kind, int> paid{{Kind::Gold, 20}, {static_cast<Kind>(1), 1}};
  EXPECT_EQ(table(screen).LastEarnedRewardsSincePreview, paid);
  EXPECT_EQ(ResourcesDataFragment::cur->Gold(), gold + 20);
  screen->Btn_Exit();
  screen = Tap();
  ASSERT_TRUE(screen);
  // The second opening has to start from the progress already shown. Both the empty list and the
  // unchanged gold are checked, so neither the display nor the payment repeats.
  EXPECT_TRUE(table(screen).LastEarnedRewardsSincePreview.empty()) << "paid once";
  EXPECT_EQ(ResourcesDataFragment::cur->Gold(), gold + 20);
}

TEST_F(OceanOdysseyScreen, TwoOpeningsWithin600SecondsRefreshTheTableOnce) {
  StartHome();
  WinALevel();
  ASSERT_TRUE(Tap());
  // The stamp is taken after the first opening, which uses up the refresh asked for by the win.
  // About 63 s pass before the second one, far below 600.
  const engine::DateTime fetched = oo().data().lastTimeFetchResponse;
  const auto rows = oo().data().cachedResponseJoinOceanOdyssey.arr;
  h->RunFor(3.0);
  UIManager::GetUICanvas<CanvasOceanOdyssey>()->Btn_Exit();
  h->RunFor(60.0);
  CanvasOceanOdyssey* again = Tap();
  ASSERT_TRUE(again);
  EXPECT_EQ(oo().data().lastTimeFetchResponse, fetched) << "no refresh the second time";
  h->RunFor(3.0);
  EXPECT_EQ(ShownRows(table(again)), static_cast<int>(rows.size()));
}

TEST_F(OceanOdysseyScreen, TheDaysEndClosesTheScreen) {
  StartHome();
  WinALevel();
  ASSERT_TRUE(Tap());
  // The cheat serves here to shorten the countdown, as in FinishedAt(), but with the screen open.
  // Rank 3 has a prize, and the screen must close all the same.
  oo().CheatSetPlayerLeaderboardRank(3);
  h->RunFor(12.0);
  EXPECT_TRUE(oo().data().hasFinishedEvent);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOceanOdyssey>());
  EXPECT_FALSE(CanvasOceanOdyssey::IsOpen);
}

TEST_F(OceanOdysseyScreen, RankSevenShowsAndClaimsListFive) {
  FinishedAt(7);
  CanvasOceanOdyssey* screen = Tap();
  ASSERT_TRUE(screen);
  h->RunFor(1.0);
  OO::InprogressSection& t = table(screen);
  EXPECT_TRUE(t.finishTable->activeSelf());
  EXPECT_FALSE(t.inprogressTable->activeSelf());
  EXPECT_EQ(t.txt_finalRank->text, "#7");
  EXPECT_TRUE(t.rewardChests[3]->activeSelf());
  // These amounts come from the game's own asset, so the test follows a change to the list. The
  // reference points into the settings, not the event record, so it is still good after the claim
  // resets the event.
  const auto& list5 = oo().setting.rewardBundleLists.at(5).list;
  ASSERT_FALSE(list5.empty());
  EXPECT_EQ(t.txt_boosterAmount->text, "x" + std::to_string(list5.front().num));
  EXPECT_TRUE(t.rewardPanel->activeSelf());
  EXPECT_FALSE(t.scrollView->enabled()) << "the result is shown at the player's row";

  const int gold = ResourcesDataFragment::cur->Gold();
  t.Btn_ClaimReward();
  auto* victory = screen->GetSection<OO::VictorySection>();
  EXPECT_EQ(screen->currentSection(), victory);
  // The sum holds as long as gold is the first bundle of list 5 and no later bundle adds more of
  // it.
  EXPECT_EQ(ResourcesDataFragment::cur->Gold(), gold + list5.front().num) << "ranks 6 to 10 are paid list 5";
  EXPECT_FALSE(oo().data().hasStartedEvent) << "the event is reset";
  // The event is already reset at this point, so the victory page has to be given its rank by the
  // claim and cannot look it up in the record.
  EXPECT_EQ(victory->spawnedItems.size(), list5.size()) << "no chest below rank 3: the bundles at once";
}

TEST_F(OceanOdysseyScreen, RankTwoOpensTheChestPage) {
  FinishedAt(2);
  CanvasOceanOdyssey* screen = Tap();
  ASSERT_TRUE(screen);
  h->RunFor(1.0);
  // Pictures 0 to 2 belong to ranks 1 to 3, so rank 2 lights index 1.
  EXPECT_TRUE(table(screen).rewardChests[1]->activeSelf());
  table(screen).Btn_ClaimReward();
  auto* victory = screen->GetSection<OO::VictorySection>();
  EXPECT_TRUE(victory->chestGraphic->gameObject()->activeSelf());
  EXPECT_TRUE(victory->spawnedItems.empty()) << "the prize waits for the chest";
}

TEST_F(OceanOdysseyScreen, OnFridayAFinishedRankElevenIsHiddenAndAFourShowsItsResult) {
  // Both ranks end on Wednesday and are met again after a restart on Friday. The save and the
  // pause come before the reboot so that the finished result is carried over.
  for (const int rank : {11, 4}) {
    SCOPED_TRACE(rank);
    FinishedAt(rank);
    oo().Save();
    h->Pause();
    BootOn(32);
    auto* button = CanvasHome::cur->btn_OceanOdyssey.get();
    ASSERT_EQ(button->gameObject()->activeSelf(), rank == 4) << "only a prize keeps the button on a closed day";
    // Rank 11 has no button to tap, so the rest of the loop is for rank 4.
    if (rank != 4) continue;
    UIManager::CloseUI<CanvasLavaQuest>();
    UIManager::CloseUI<CanvasOceanOdyssey>();
    h->RunFor(1.0);
    CanvasOceanOdyssey* screen = Tap();
    ASSERT_TRUE(screen);
    h->RunFor(1.0);
    EXPECT_EQ(table(screen).txt_finalRank->text, "#4");
    EXPECT_TRUE(table(screen).rewardPanel->activeSelf());
  }
}

TEST_F(OceanOdysseyScreen, CheatRanksAreClampedToTheTableAndPastTheTopTenContinueCloses) {
  struct Case {
    int cheat, shown;
    bool claim;
  };
  // The cheat values 0 and 99 lie outside the table and come out as ranks 1 and 50. Claim and
  // Continue exclude each other, so each case checks both panels.
  for (const Case c : {Case{0, 1, true}, Case{5, 5, true}, Case{99, 50, false}}) {
    SCOPED_TRACE(c.cheat);
    FinishedAt(c.cheat);
    CanvasOceanOdyssey* screen = Tap();
    ASSERT_TRUE(screen);
    h->RunFor(1.0);
    OO::InprogressSection& t = table(screen);
    EXPECT_EQ(t.txt_finalRank->text, "#" + std::to_string(c.shown));
    EXPECT_EQ(t.rewardPanel->activeSelf(), c.claim);
    EXPECT_EQ(t.continuePanel->activeSelf(), !c.claim);
    if (!c.claim) {
      // Index 4 is the picture for a rank without a prize; index 3 serves the lower prize ranks,
      // as rank 7 shows.
      EXPECT_TRUE(t.rewardChests[4]->activeSelf());
      t.Btn_Continue();
      h->RunFrames(2);
      EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOceanOdyssey>());
      // Continue has to reset the event just as Claim does, or the finished event would stay with
      // a player who has nothing to claim.
      EXPECT_FALSE(oo().data().hasStartedEvent);
    }
  }
}

}  // namespace
