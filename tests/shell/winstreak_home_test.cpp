// The win streak on the booted game: the board's ladder and count animation, its claim pop-up and
// collection, the chest bubble, and the home icon's check (seasons, the lock, checkpoint gifts,
// the end of a season) as the home screen runs it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/time/Time.h"
#include "features/CanvasWinstreak.h"
#include "features/CanvasWinstreakStart.h"
#include "features/HomeWinstreakModule.h"
#include "features/WinstreakChest.h"
#include "features/WinstreakDataFragment.h"
#include "monetisation/AdsManager.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

namespace {

using shell_test::ShellGame;
using Bundle = WinstreakDataFragment::RewardBundle;
using R = WinstreakDataFragment::RewardType;

// 2026-03: Saturday 14 (a season opens), Wednesday 18 00:00 (it closes), Thursday 19.
class Winstreak : public ShellGame {
 protected:
  // Brings the game into an open season with streak 0 and no gift granted. The screens are closed
  // before the fields are set, because closing runs several seconds of game time in which the home
  // screen could change them.
  void SetUp() override {
    StartAt(30);  // past the unlock level
    UnbiasedTime::SetIsValidTime(true);
    h->SetDeviceUtc(2026, 3, 14, 12, 0, 0);
    ASSERT_TRUE(WinstreakDataFragment::cur && HomeWinstreakModule::cur);
    CloseScreens();
    // A season that is already running: no new-season step unless a test asks for one.
    store().gameData.baseOpenTime = engine::DateTime(2026, 3, 14, 0, 0, 0);
    store().gameData.streak = 0;
    // One flag for each checkpoint, at the checkpoint's own index.
    store().gameData.giftState = engine::ArrayField<bool>(store().checkPoints.size(), false);
    store().ResetFlag();
    // These three are static and outlive the screens, so they would carry over from an earlier
    // test. A recorded streak of -1 stands for a board that has shown nothing yet, which makes its
    // first opening skip the animation.
    CanvasWinstreak::RecordedStreak = -1;
    CanvasWinstreak::IsJustLoseStreak = false;
    HomeWinstreakModule::IsClaimStuff = false;
  }
  void CloseScreens() {
    // The first wait gives pop-ups still due the time to open, so that the sweep catches them; the
    // second lets the closing finish.
    h->RunFor(3);
    UIManager::CloseAllUIExcept<CanvasHome, CanvasFloatingStuff>();
    h->RunFor(1);
  }
  WinstreakDataFragment& store() { return *WinstreakDataFragment::cur; }
  HomeWinstreakModule& icon() { return *HomeWinstreakModule::cur; }
  // Opening also records the shown streak, and the next opening animates from that number. A test
  // that needs a starting point can open the board once or set RecordedStreak itself.
  CanvasWinstreak* Board() { return UIManager::OpenUI<CanvasWinstreak>(); }
  bool Blocked() { return UIManager::IsUICanvasOpened<CanvasBlockage>(); }
  /// Gifts of checkpoints 1 .. n granted (their claims taken).
  void Granted(int n) {
    // Starts at 1, leaving index 0 alone. Indices 1, 2 and 3 are the checkpoints at streaks 2, 5
    // and 9; n must stay below the number of checkpoints.
    for (int i = 1; i <= n; ++i) store().gameData.giftState[static_cast<size_t>(i)] = true;
  }
  /// Runs the board's animation to its end, returning every number it showed, in order.
  std::vector<int> Counted(CanvasWinstreak* board) {
    // Begins with the number on show before any frame runs, then adds a number whenever it differs
    // from the last one. The number is read before the end test, so the final one is kept. The
    // result of the wait is ignored: an animation longer than ten seconds shows as a list cut
    // short.
    std::vector<int> seen{board->DisplayedStreak()};
    h->RunUntil(
        [&] {
          if (board->DisplayedStreak() != seen.back()) seen.push_back(board->DisplayedStreak());
          return !board->isChangingBg;
        },
        10.0);
    return seen;
  }
  /// The home check with its own queue, played on the home screen.
  std::vector<CanvasHome::ArrivalRoutine> Check() {
    // The check does its bookkeeping at once, such as granting gifts and resetting the streak, and
    // returns the visible steps unplayed. Tests can therefore look at the state before anything
    // moves on screen.
    std::vector<CanvasHome::ArrivalRoutine> list;
    icon().CheckWinStreakPop(list);
    return list;
  }
  void Play(std::vector<CanvasHome::ArrivalRoutine> list) { CanvasHome::cur->RunArrivalQueue(std::move(list)); }
};

// ---- the board ----

TEST_F(Winstreak, TheFirstOpeningShowsTheClampedStreakWithoutAnimation) {
  // 7 lies between the checkpoints 5 and 9, so the ladder has two finished blocks and a partly
  // filled bar.
  store().gameData.streak = 7;
  Granted(3);
  CanvasWinstreak* board = Board();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->DisplayedStreak(), 7);
  EXPECT_EQ(CanvasWinstreak::RecordedStreak, 7);
  EXPECT_FALSE(board->isChangingBg);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(board->progressBar->fillAmount(), board->FillOf(7), 1e-5);
  // Blocks of checkpoints 2 and 5 are done, the block of 9 is not.
  EXPECT_EQ(board->blockPointImages[1]->sprite, board->doneBlockSprite);
  EXPECT_EQ(board->blockPointImages[2]->sprite, board->normalBlockSprite);
  EXPECT_TRUE(board->tickObjects[1]->activeSelf());
  EXPECT_FALSE(board->numTextObjects[1]->activeSelf());
}

TEST_F(Winstreak, TwoWinsFromThreeToFiveAreCountedUpBehindTheBlocker) {
  store().gameData.streak = 3;
  Granted(1);
  // Takes the place of an earlier opening at streak 3, so the board has something to count up
  // from.
  CanvasWinstreak::RecordedStreak = 3;
  store().gameData.streak = 5;
  Granted(2);
  CanvasWinstreak* board = Board();
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->isChangingBg);
  EXPECT_TRUE(Blocked());
  EXPECT_NEAR(board->progressBar->fillAmount(), board->FillOf(3), 1e-5) << "the ladder starts where it was";
  // A fixed delay of 0.42 seconds, then a glide whose time grows with the distance on the bar. A
  // difference of 0.05 in fill would take 0.42 + 0.05 * 28.24 = 1.832 seconds.
  const double duration = 0.42 + (board->FillOf(5) - board->FillOf(3)) * 28.24;
  // Taken before Counted, which is what runs the frames being timed.
  const double start = engine::Time::unscaledTime;
  EXPECT_EQ(Counted(board), (std::vector<int>{3, 4, 5}));
  EXPECT_GE(engine::Time::unscaledTime - start, duration - 0.05) << "input is held for the delay and the glide";
  // The blocker is checked two frames after the animation flag has dropped.
  h->RunFrames(2);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(board->progressBar->fillAmount(), board->FillOf(5), 1e-5);
  EXPECT_EQ(board->winstreakChest->rect->anchoredPosition().y, board->blockPointPoses[3].y)
      << "the bubble moves to the next checkpoint (index 3)";
}

// The first opening records 7 and the loss falls back to checkpoint 5, so the next opening counts
// 7, 6, 5. The second half repeats this with a level entered in between, and the board then stands
// at 5 at once.
TEST_F(Winstreak, ALossCountsDownUnlessALevelWasEnteredFirst) {
  Granted(2);
  store().gameData.streak = 7;
  CanvasWinstreak* board = Board();
  board->Close();
  h->RunFor(1);
  store().BackToLastCheckPoint();  // 7 -> 5
  board = Board();
  EXPECT_EQ(Counted(board), (std::vector<int>{7, 6, 5}));
  board->Close();
  h->RunFor(1);

  store().gameData.streak = 7;
  board = Board();
  // This opening counts up from the 5 recorded before to 7; five seconds let it end before the
  // board is closed.
  h->RunFor(5);
  board->Close();
  h->RunFor(1);
  store().BackToLastCheckPoint();
  // Drops the fall that was still to be shown, so the order matters: after the loss and before the
  // board opens.
  CanvasWinstreak::HandleJustLose();  // a level is entered before the board opens again
  board = Board();
  EXPECT_FALSE(board->isChangingBg);
  EXPECT_EQ(board->DisplayedStreak(), 5);
}

TEST_F(Winstreak, ClosingTheBoardCollectsTheWaitingClaim) {
  store().gameData.streak = 2;
  const Bundle refresh{R::Refresh, 2};
  // The reward must be pending before the claim is shown, because collecting moves the pending
  // amount into the balance.
  store().PendingRewardBundle(refresh);
  const int before = wallet().SwapCarNum();
  CanvasWinstreak* board = Board();
  board->PopClaim({refresh}, 0);
  EXPECT_TRUE(board->IsClaimReady());
  // Leaves by the exit button without pressing the claim button; the two swaps must arrive all the
  // same, once, with nothing left pending.
  board->OnClickExit();
  h->RunFor(1);
  EXPECT_FALSE(CanvasWinstreak::IsOpen);
  EXPECT_FALSE(board->IsClaimReady());
  EXPECT_EQ(wallet().SwapCarNum(), before + 2);
  EXPECT_EQ(wallet().gameData.pendingSwapCar, 0);
}

// Gold differs from the refresh prize above: the claim leaves it pending and shows +27 in the top
// bar, while the balance stays as it was.
TEST_F(Winstreak, AClaimedGoldBundleArrivesOnlyThroughTheTopBar) {
  store().gameData.streak = 2;
  const Bundle gold{R::Gold, 27};
  store().PendingRewardBundle(gold);
  const int before = wallet().Gold();
  CanvasWinstreak* board = Board();
  board->PopClaim({gold}, 0);
  // The pop-up appears some time after PopClaim, so the test waits for it before pressing its
  // button.
  ASSERT_TRUE(h->RunUntil([&] { return board->claimPopObject->activeSelf(); }, 3.0));
  // Claim item 0 is the gold entry and item 1 the refresh entry; the bundle holds gold alone.
  EXPECT_TRUE(board->claimItemObjects[0]->activeSelf());
  EXPECT_FALSE(board->claimItemObjects[1]->activeSelf());
  board->OnClickClaimPopup();
  EXPECT_EQ(wallet().Gold(), before) << "nothing credited by the claim itself";
  EXPECT_EQ(wallet().gameData.pendingGold, 27) << "left for the top bar's coins";
  ASSERT_TRUE(CanvasFloatingStuff::cur && CanvasFloatingStuff::cur->goldNoffText);
  EXPECT_EQ(CanvasFloatingStuff::cur->goldNoffText->text, "+27") << "the top bar's gold notice shows the claim";
}

// Each pointer kind opens the bubble afresh, sees it stay for half a second without input and
// hides it with a press elsewhere.
TEST_F(Winstreak, TheChestBubbleOpensBelowTheTopAndHidesOnTheNextPress) {
  store().gameData.streak = 3;
  Granted(1);
  CanvasWinstreak* board = Board();
  WinstreakChest* chest = board->winstreakChest.get();
  for (int pointer : {velorim::test::kMouse, velorim::test::kFinger}) {
    chest->OnClickChest();
    EXPECT_TRUE(chest->IsBubbleShown());
    h->RunFor(0.5);
    EXPECT_TRUE(chest->IsBubbleShown()) << "kept until a press";
    velorim::test::InputDriver(*h).Tap({20, 20}, pointer);
    h->RunFor(0.5);
    EXPECT_FALSE(chest->IsBubbleShown()) << "pointer " << pointer;
  }

  // TopCheckPoint gives a streak value, not an index, so it can be stored directly.
  store().gameData.streak = store().TopCheckPoint();
  // Switched on by hand, so that a hidden chest cannot be the reason why the bubble stays closed.
  chest->gameObject()->SetActive(true);
  chest->OnClickChest();
  EXPECT_FALSE(chest->IsBubbleShown()) << "not at the top of the ladder";
}

// ---- the home check ----

TEST_F(Winstreak, OutsideASeasonTheIconHidesAndNothingIsQueued) {
  // A Thursday, after the season that closed on Wednesday and before the next one on Saturday.
  h->SetDeviceUtc(2026, 3, 19, 12, 0, 0);
  EXPECT_TRUE(Check().empty());
  EXPECT_FALSE(icon().iconObject->activeSelf());
}

TEST_F(Winstreak, WhileLockedTheIconShowsTheUnlockLevel) {
  // StartAt passed the unlock level, so both the level and the unlock flag are taken back to reach
  // the locked state.
  LevelDataFragment::cur->gameData.level = 3;
  store().gameData.isStreakUnlock = false;
  EXPECT_TRUE(Check().empty());
  EXPECT_TRUE(icon().iconObject->activeSelf());
  EXPECT_TRUE(icon().iconUnlockTextObject->activeSelf());
  EXPECT_FALSE(icon().iconTimeObject->activeSelf());
  h->RunFrames(2);  // the label is filled on the next frame
  // The label reads one more than the configured level: with the fallback of 25 it must contain
  // 26.
  const int shown = (AdsManager::Ins ? AdsManager::Ins->WinStreakLevel : 25) + 1;
  EXPECT_NE(icon().unlockAutoSwitchText->text->text.find(std::to_string(shown)), std::string::npos)
      << "[" << icon().unlockAutoSwitchText->text->text << "] " << icon().unlockAutoSwitchText->context;
}

TEST_F(Winstreak, ANewSeasonResetsTheStreakAndPopsTheSeasonScreen) {
  h->SetDeviceUtc(2026, 3, 19, 12, 0, 0);  // last week's season ended: the icon hides
  Check();
  h->SetDeviceUtc(2026, 3, 21, 12, 0, 0);  // the next Saturday
  // The stored season is last week's, so the check on the 21st sees a new one.
  store().gameData.baseOpenTime = engine::DateTime(2026, 3, 14, 0, 0, 0);
  store().gameData.streak = 12;
  // A rise is reported together with the new season. The season wins: the streak goes from 12 to 0
  // and no icon update is queued.
  store().IsJustIncreaseStreak = true;
  auto list = Check();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(icon().LastCheck().isNewSeason);
  EXPECT_FALSE(icon().LastCheck().isUpdateIcon) << "no rise on a new season";
  EXPECT_EQ(store().gameData.streak, 0);
  EXPECT_FALSE(icon().iconObject->activeSelf()) << "hidden until the season pop-up has opened";
  Play(std::move(list));
  ASSERT_TRUE(h->RunUntil([] { return CanvasWinstreakStart::IsOpen; }, 3.0));
  EXPECT_TRUE(icon().iconObject->activeSelf());
  // The first paying checkpoint of the ladder is at streak 2.
  EXPECT_EQ(LastParam("g_winstreak_start_checkpoint", "streakCheckpoint"), "2");
  EXPECT_FALSE(analytics().EventsNamed("g_winstreak_start").empty());
}

// With index 1 already granted, streak 5 reaches index 2 and pays 30 gold and one swap as pending.
// The next target reported is 9.
TEST_F(Winstreak, AReachedCheckpointPaysOnceAndOpensItsClaim) {
  Granted(1);
  store().gameData.streak = 5;  // checkpoint index 2 reached by this win
  store().IsJustIncreaseStreak = true;
  const int pendingGold = wallet().gameData.pendingGold;
  auto list = Check();
  EXPECT_EQ(LastParam("g_winstreak_complete", "streakCheckpoint"), "5");
  EXPECT_EQ(LastParam("g_winstreak_start_checkpoint", "streakCheckpoint"), "9");
  EXPECT_TRUE(store().gameData.giftState[2]);
  EXPECT_EQ(wallet().gameData.pendingGold, pendingGold + 30);
  EXPECT_EQ(wallet().gameData.pendingSwapCar, 1);
  ASSERT_TRUE(icon().LastCheck().hasClaim);
  // The chest index counts from the first paying checkpoint, so checkpoint index 2 gives 1.
  EXPECT_EQ(icon().LastCheck().chestIndex, 1);
  EXPECT_TRUE(HomeWinstreakModule::IsClaimStuff);
  // The second check overwrites LastCheck, so the first result has to be read above this line. The
  // operands run from left to right, which means the check happens before its result is read. The
  // first list is kept and played below.
  EXPECT_TRUE(Check().size() == 1 && !icon().LastCheck().hasClaim) << "a second check pays nothing";

  Play(std::move(list));
  h->RunFor(0.6);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(icon().streakNum->text, "3") << "the icon shows the completed segment (5 - 2)";
  ASSERT_TRUE(h->RunUntil([] { return CanvasWinstreak::IsOpen; }, 3.0));
  CanvasWinstreak* board = CanvasWinstreak::cur.get();
  EXPECT_TRUE(board->IsClaimReady());
  EXPECT_FALSE(HomeWinstreakModule::IsClaimStuff) << "the board took the claim";
  // The icon plays first, then the board opens holding the claim, and the claim pop-up follows
  // later still.
  ASSERT_TRUE(h->RunUntil([&] { return board->claimPopObject->activeSelf(); }, 3.0));
  EXPECT_TRUE(board->claimItemObjects[1]->activeSelf());
}

// The icon already shows 0, and the loss takes the streak from 1 back to 0, so there is no visible
// drop. The update step is still queued, but it plays no effect and has released the blocker after
// two seconds.
TEST_F(Winstreak, ALossThatLeavesTheIconAtZeroIsNotAnimated) {
  store().gameData.streak = 1;
  icon().InstantUpdateStreakIcon();
  icon().recordedStreak = 0;
  store().BackToLastCheckPoint();
  store().IsJustLose = true;
  auto list = Check();
  ASSERT_TRUE(icon().LastCheck().isUpdateIcon);
  // The effect's play count is compared with this value, since it may have played before.
  const int drops = icon().decreaseStreakEffect->playCount;
  Play(std::move(list));
  h->RunFor(2);
  EXPECT_EQ(icon().decreaseStreakEffect->playCount, drops);
  EXPECT_FALSE(Blocked());
}

TEST_F(Winstreak, TheSeasonEndClosesTheBoardOnlyAfterItsClaim) {
  store().gameData.streak = 2;
  store().PendingRewardBundle({R::Refresh, 1});
  UnbiasedTime::SetIsValidTime(true);  // offline, the clock's retries clear it
  icon().CheckTime();
  CanvasWinstreak* board = Board();
  board->PopClaim({{R::Refresh, 1}}, 0);
  // Midnight on Wednesday, the moment the season closes, with the claim still on the board.
  h->SetDeviceUtc(2026, 3, 18, 0, 0, 0);
  h->RunFor(3);
  EXPECT_TRUE(CanvasWinstreak::IsOpen) << "a waiting claim keeps the board";
  EXPECT_TRUE(icon().timeLeftText->text.empty());
  // Taking the claim is what frees the board; within two seconds it closes and the icon hides.
  board->OnClickClaimPopup();
  h->RunFor(2);
  EXPECT_FALSE(CanvasWinstreak::IsOpen);
  EXPECT_FALSE(icon().iconObject->activeSelf());
}

// Goes through the real home entry instead of Check; the gift flag at index 2, which streak 5
// reaches, proves that the check ran.
TEST_F(Winstreak, TheHomeOpeningRunsTheCheck) {
  Granted(1);
  store().gameData.streak = 5;
  gm().IntoHomeHandle();
  h->RunFrames(2);
  EXPECT_TRUE(store().gameData.giftState[2]);
}

}  // namespace
