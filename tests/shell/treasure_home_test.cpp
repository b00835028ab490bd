// The treasure hunt on the booted game: home visits after a won level turn the recorded
// objectives into ladder level-ups and play the show on the virtual clock (taps polled each frame),
// the period ticker opens the start pop-up on a new half, and the ladder board draws the ladder.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "features/CanvasTreasureShow.h"
#include "features/CanvasTreasureStart.h"
#include "features/HomeTreasureModule.h"
#include "features/HomeWinstreakModule.h"
#include "features/TreasureDataFragment.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

namespace {

using shell_test::ShellGame;
using Bundle = TreasureDataFragment::RewardBundle;
using R = TreasureDataFragment::RewardType;

// A queue step that sets the flag when its body runs and then ends without waiting, so the flag
// tells when the queue reached it. It writes through a raw pointer to a local of the test, which
// must outlive the queue.
engine::Routine Mark(int* frames, bool* ran) {
  *ran = true;
  (void)frames;
  // This makes the function a coroutine; without it there would be no routine to hand to the
  // queue.
  co_return;
}

// Fixture for the tests below: SetUp fixes the clock in the passenger half and clears the first
// pop-up, Ladder sets costs and prizes, Visit starts the show, and the remaining helpers read the
// show's state from the module's public objects.
class TreasureHome : public ShellGame {
 protected:
  void SetUp() override {
    StartAt(20);                             // past the unlock level
    // The date picks the half of the week and so the ladder in play. Ladder fills the passenger
    // lists alone, so a date in the vehicle half would leave its costs and prizes unused.
    h->SetDeviceUtc(2026, 3, 10, 12, 0, 0);  // a Tuesday: passengers
    UnbiasedTime::SetIsValidTime(true);
    ASSERT_TRUE(HomeTreasureModule::cur && TreasureDataFragment::cur);
    // The offer pop-ups due at this level are taken now, so the home queues below hold the
    // treasure show alone.
    std::vector<CanvasHome::ArrivalRoutine> offers;
    // The list is filled and then dropped, so these offers are not played.
    if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheckShowOnHome(offers);
    h->RunFor(2);  // the fresh record's first period begins: the start pop-up
    // The pop-up has to be gone before a test starts, since some tests wait for the start screen
    // or for a tap of their own.
    if (CanvasTreasureStart::IsOpen) CanvasTreasureStart::cur->Close();
    h->RunFor(1);
  }
  TreasureDataFragment& store() { return *TreasureDataFragment::cur; }
  // Dereferenced without a check, as is the store above; SetUp has asserted that both exist.
  HomeTreasureModule& module() { return *HomeTreasureModule::cur; }
  /// The passenger ladder of the test: costs and normal prizes.
  void Ladder(std::vector<int32_t> costs, std::vector<Bundle> prizes) {
    // Entry i of the costs is the price of going from level i to i + 1, and entry i of the prizes
    // is what that step pays. With costs 10 and 50, a gain of 30 pays the first 10 and leaves 20
    // of 50. The cost list may be longer than the prize list as long as the test stops before the
    // unpaid level.
    auto& s = store().treasureSetting;
    s.minionReqPerLevel = std::move(costs);
    s.minionRewardBundles = prizes;
    // Normal and VIP prizes are the same, so a test's numbers do not depend on which list is read.
    // The move must stay after the copy above, or the normal list would be filled from an emptied
    // vector.
    s.vipMinionRewardBundles = std::move(prizes);
  }
  /// A home visit after a won level that recorded `gained` objectives.
  void Visit(int gained) {
    // The count has to be stored before the home handler runs, because that call turns it into
    // level-ups. The single frame afterwards lets the queued work start.
    store().SetRecordedNum(gained);
    gm().IntoHomeHandle();
    h->RunFrames(1);
  }
  // The tap prompt counts as shown once it has grown to nearly full size, so a prompt still
  // scaling up is not taken for a wait. A missing prompt reads as not waiting.
  bool WaitingForTap() {
    const auto* r = module().tapToContinueRect.get();
    return r && r->localScale().x > 0.99f;
  }
  /// Runs until the show waits for a tap, then taps.
  void TapWhenAsked() {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next line.
    ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
    velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  }
  // Also true before any show has started, so it means the end of a show only after a visit that
  // gained something.
  bool ShowDone() { return !module().IsHandlingTreasure(); }
  // Returns the indices of the shown icons in rising order, ready to compare with a literal list.
  // An icon that is active but scaled to half size or less is left out, so icons that have shrunk
  // away do not count.
  std::vector<int> VisibleIcons() {
    std::vector<int> out;
    for (size_t i = 0; i < module().treasureShowIcons.size(); ++i) {
      const auto& icon = module().treasureShowIcons[i];
      if (icon && icon->gameObject()->activeSelf() && icon->rect->localScale().x > 0.5f)
        out.push_back(static_cast<int>(i));
    }
    return out;
  }
};

// Even with nothing gained, HandleTreasure queues one step. The marker placed behind it shows when
// that step lets go of the queue: not after one frame, but within four.
TEST_F(TreasureHome, NothingGainedTheQueueMovesOnAfterTwoFrames) {
  std::vector<CanvasHome::ArrivalRoutine> list;
  module().HandleTreasure(list);
  ASSERT_EQ(list.size(), 1u);
  int frames = 0;
  bool ran = false;
  list.emplace_back([&frames, &ran] { return Mark(&frames, &ran); });
  CanvasHome::cur->RunArrivalQueue(std::move(list));
  EXPECT_FALSE(module().IsHandlingTreasure());
  h->RunFrames(1);
  EXPECT_FALSE(ran) << "the closing wait holds the queue";
  h->RunFrames(3);
  EXPECT_TRUE(ran) << "two frames of closing wait, then the next step";
}

// 30 objectives against costs 10 and 50: the first 10 buy level 1 and its 40 gold, and the other
// 20 stand toward the 50. The text first fills to 10/10, waits for a tap, then runs on to 20/50.
TEST_F(TreasureHome, OneLevelUpFillsTapsAndFillsOnUnwaited) {
  Ladder({10, 50}, {{R::Gold, 40}, {R::Refresh, 1}});
  const int gold = wallet().Gold();
  Visit(30);
  EXPECT_EQ(store().gameData.currentLevel, 1);
  EXPECT_EQ(store().gameData.currentProgress, 20);
  EXPECT_EQ(wallet().gameData.pendingGold, 40) << "granted as pending";
  // The two events number the same step differently: stage 0 in the claim, 1 in the currency
  // source.
  EXPECT_EQ(LastParam("game_treasure_claim", "stage"), "0");
  EXPECT_EQ(LastParam("earn_virtual_currency", "source"), "TREASURE_Minion_1");
  ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
  EXPECT_EQ(module().progressText->text, "10/10");
  velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  ASSERT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
  // Must be read in the moment the show reports its end; two seconds later the text has reached
  // its final value.
  EXPECT_NE(module().progressText->text, "20/50") << "the last fill is not waited for";
  h->RunFor(2);
  EXPECT_EQ(module().progressText->text, "20/50");
  gm().IntoHomeHandle();  // the next full flush
  EXPECT_EQ(wallet().Gold(), gold + 40) << "credited once";
  EXPECT_EQ(wallet().gameData.pendingGold, 0);
}

// Joins the treasure fixture with a pointer id as parameter, so the same show is driven once for
// each kind of press.
class TreasureHomeTap : public TreasureHome, public ::testing::WithParamInterface<int> {};

TEST_P(TreasureHomeTap, TheShowWaitsForAPressOfTheMouseOrTheFirstFinger) {
  // A gain of 20 pays two levels of 10, a chest and one gold, and leaves 0 of 50. The third level
  // is not reached, so it needs no prize.
  Ladder({10, 10, 50}, {{R::Chest_1, 1}, {R::Gold, 1}});
  Visit(20);
  for (int i = 0; i < 3; ++i) {  // the chest opens, its contents are collected, the show ends
    ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0)) << "wait " << i;
    // Three idle seconds show that the prompt does not time out by itself.
    h->RunFor(3);
    EXPECT_TRUE(WaitingForTap()) << "wait " << i << " holds until a press";
    velorim::test::InputDriver(*h).Tap({20, 20}, GetParam());
  }
  EXPECT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
}

INSTANTIATE_TEST_SUITE_P(ByPointer, TreasureHomeTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);

// A gain of 30 pays three levels: 5 gold, 7 gold and a chest. The chest is opened and collected
// first, then the two gold prizes share one icon reading 5 + 7 = 12.
TEST_F(TreasureHome, GoldGoldAndAChestShowOneSummedGoldIcon) {
  Ladder({10, 10, 10, 50}, {{R::Gold, 5}, {R::Gold, 7}, {R::Chest_1, 1}, {R::Sort, 1}});
  const int gold = wallet().Gold(), refresh = wallet().SwapCarNum(), sort = wallet().SwapMinionNum();
  // The chest's contents are read from the store, so the expected balances follow whatever the
  // setting holds.
  const auto chest = store().GetChestGiftReward(R::Chest_1);
  Visit(30);
  EXPECT_EQ(module().rewardList.size(), 3u);
  TapWhenAsked();  // the chest opens
  TapWhenAsked();  // its contents are collected
  ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
  EXPECT_EQ(VisibleIcons(), std::vector<int>{0}) << "one gold icon";
  EXPECT_EQ(module().treasureShowIcons[0]->itemNumText->text, "12");
  velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  ASSERT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
  h->RunFor(2);
  gm().IntoHomeHandle();
  int chestGold = 0, chestRefresh = 0, chestSort = 0;
  // Adds up the chest by currency, since a type may occur in several bundles; types other than
  // these three are not checked here.
  for (const Bundle& b : chest) {
    chestGold += b.rewardType == R::Gold ? b.num : 0;
    chestRefresh += b.rewardType == R::Refresh ? b.num : 0;
    chestSort += b.rewardType == R::Sort ? b.num : 0;
  }
  EXPECT_EQ(wallet().Gold(), gold + 12 + chestGold);
  // Refresh prizes land in the SwapCar balance and Sort prizes in the SwapMinion balance.
  EXPECT_EQ(wallet().SwapCarNum(), refresh + chestRefresh);
  EXPECT_EQ(wallet().SwapMinionNum(), sort + chestSort);
}

// Two levels of 10 pay two chests and nothing else. After their four taps the closing show still
// comes up and needs a fifth, although no loose prize is left for it.
TEST_F(TreasureHome, OnlyChestsStillDimAndWaitForOneTap) {
  Ladder({10, 10, 50}, {{R::Chest_1, 1}, {R::Chest_2, 1}, {R::Gold, 1}});
  Visit(20);
  for (int i = 0; i < 4; ++i) TapWhenAsked();  // two chests: open and collect each
  ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
  EXPECT_TRUE(module().thirdDarkObject->activeSelf()) << "the multi-prize show dims the screen";
  EXPECT_TRUE(module().IsHandlingTreasure());
  velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  EXPECT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
}

TEST_F(TreasureHome, ASixBundleChestShowsFourIcons) {
  Ladder({10, 50}, {{R::Chest_3, 1}, {R::Gold, 1}});
  // Six bundles of five types, as gold comes twice, which is more than the four icons expected
  // below.
  store().treasureSetting.chest_3 = {{R::Gold, 1}, {R::Refresh, 1}, {R::Clear, 1},
                                     {R::Sort, 1}, {R::Live, 1},    {R::Gold, 2}};
  Visit(10);
  TapWhenAsked();  // open
  ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
  EXPECT_EQ(VisibleIcons(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(module().treasureShowIcons[2]->itemNumText->text, "x1");
  velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  EXPECT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
  EXPECT_FALSE(CanvasTreasureShow::IsOpen);
}

// A gain of 20 pays 3 gold and a gift. The gift's flag 8 lies beyond the five icons, so the show
// warns, skips its icon and still runs to its end.
TEST_F(TreasureHome, AGiftHasNoFlyingIconAndIsWarned) {
  Ladder({10, 10, 50}, {{R::Gold, 3}, {R::Gift_1, 1}, {R::Gold, 1}});
  // Has to exist before the visit, or the warning would be logged before anything listens.
  engine::LogCapture log;
  Visit(20);
  ASSERT_TRUE(h->RunUntil([&] { return WaitingForTap(); }, 20.0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Treasure] rewardFlag out of range: 8 (icons=5)"));
  EXPECT_EQ(VisibleIcons(), std::vector<int>{0});
  velorim::test::InputDriver(*h).Tap({20, 20}, -1);
  EXPECT_TRUE(h->RunUntil([&] { return ShowDone(); }, 20.0));
  // The gift's last bundle holds the time for unlimited lives; its number times 60 gives the unit
  // of the pending field. The check is a lower bound, so time that was already pending does not
  // fail it.
  EXPECT_GE(wallet().gameData.pendingRewardUnlimitedLives, 60.0 * store().GetChestGiftReward(R::Gift_1).back().num)
      << "the gift is granted all the same";
}

TEST_F(TreasureHome, ANewHalfWhileTheBoardIsOpen) {
  UIManager::OpenUI<CanvasTreasureShow>();
  ASSERT_TRUE(CanvasTreasureShow::IsOpen);
  // A level above 0, so that the reset by the new half can be seen.
  store().gameData.currentLevel = 2;
  // From Tuesday noon to five seconds past midnight on Friday. The board must close first and the
  // start pop-up open after it.
  h->SetDeviceUtc(2026, 3, 13, 0, 0, 5);  // the vehicle half
  ASSERT_TRUE(h->RunUntil([] { return !CanvasTreasureShow::IsOpen; }, 3.0)) << "the rollover closes the board";
  ASSERT_TRUE(h->RunUntil([] { return CanvasTreasureStart::IsOpen; }, 3.0));
  EXPECT_EQ(store().gameData.currentLevel, 0);
  EXPECT_EQ(store().CurrentTreasureType(), TreasureDataFragment::TreasureType::Bus);
  UnbiasedTime::SetIsValidTime(true);  // the jumped clock is trusted again
  h->RunFor(1.5);
  EXPECT_FALSE(CanvasTreasureStart::cur->minionTimeText->text.empty()) << "the ticker runs again";
}

TEST_F(TreasureHome, TheTreasureStepFollowsTheOfferPopUps) {
  Ladder({10, 50}, {{R::Gold, 4}, {R::Gold, 1}});
  store().SetRecordedNum(10);
  // A trial run counts the offer steps that the real queue should contain; without an offer store
  // the count is 0.
  const size_t offers = [&] {
    std::vector<CanvasHome::ArrivalRoutine> l;
    if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheckShowOnHome(l);
    return l.size();
  }();
  // The trial run is followed by a fresh start state, so the real queue is built from 10 recorded
  // objectives at level 0 whatever the trial changed.
  store().SetRecordedNum(10);
  store().gameData.currentLevel = 0;
  store().gameData.currentProgress = 0;
  const size_t streak = [&] {  // the win streak's check comes after the treasure's
    std::vector<CanvasHome::ArrivalRoutine> l;
    if (HomeWinstreakModule::cur) HomeWinstreakModule::cur->CheckWinStreakPop(l);
    return l.size();
  }();
  const auto list = CanvasHome::cur->BuildArrivalQueue();
  ASSERT_EQ(list.size(), offers + 1 + streak) << "the treasure show follows the offers";
  // True as soon as the queue is built, before any step has been played.
  EXPECT_TRUE(module().IsHandlingTreasure());
}

class TreasureBoard : public TreasureHome {};

// Twenty levels of cost 10 are drawn at the start, in the middle and when finished. At level 3,
// rungs 0 to 2 carry a tick and a green number, while rungs 3 to 19 still show their reward.
TEST_F(TreasureBoard, LevelsDoneCurrentAndToCome) {
  struct Case {
    int level;
    float scroll;
  };
  Ladder(std::vector<int32_t>(20, 10), std::vector<Bundle>(20, {R::Gold, 10}));
  for (const Case& c : {Case{0, 0.0f}, Case{3, 450.0f / 2000.0f}, Case{20, 1.0f}}) {
    store().gameData.currentLevel = c.level;
    store().gameData.currentProgress = 4;
    auto* board = UIManager::OpenUI<CanvasTreasureShow>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->minionPanelObject->activeSelf());
    EXPECT_FALSE(board->busPanelObject->activeSelf());
    for (int i = 0; i < 20; ++i) {
      const bool done = i < c.level;
      EXPECT_EQ(board->minionTickObjects[static_cast<size_t>(i)]->activeSelf(), done) << c.level << " " << i;
      EXPECT_EQ(board->minionRewardObjects[static_cast<size_t>(i)]->activeSelf(), !done) << c.level << " " << i;
      EXPECT_EQ(board->minionNumbImages[static_cast<size_t>(i)]->sprite,
                done ? board->numbGreenSprite : board->numbGraySprite)
          << c.level << " " << i;
    }
    // A finished ladder has no current rung: index 20 would lie past the last one, 19.
    if (c.level < 20) {
      EXPECT_EQ(board->minionShinyEffectRect->anchoredPosition(),
                board->minionNumbRects[static_cast<size_t>(c.level)]->anchoredPosition());
    }
    // The stored progress is 4 in each case, but a finished ladder shows its last level as full.
    EXPECT_EQ(board->minionProgressText->text, c.level == 20 ? "10/10" : "4/10");
    EXPECT_NEAR(board->minionScrollRect->verticalNormalizedPosition(), c.scroll, 1e-4) << c.level;
    // Closed on each pass, so that the next case opens the board anew with its own level.
    board->Close();
  }
  // With nothing to scroll the position is held at 0, not worked out from a negative distance.
  EXPECT_FLOAT_EQ(CanvasTreasureShow::ScrollPosition(150, 5, 900, 1000), 0.0f) << "a board no taller than its window";
}

}  // namespace
