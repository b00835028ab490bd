// The weekly mini-game's entry screen and restart confirmation on the booted game: the home
// button and the entry on arrival, the play area by week, free attempts, prices, rewarded ads that
// pay or fail, the week countdown, the gifts, and the confirmation's restart.
#include <gtest/gtest.h>

#include "features/TreasureDataFragment.h"
#include "minigame/CanvasMinigame.h"
#include "minigame/CanvasRestartMinigameConfirm.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasIapShop.h"
#include "platform/ads/LocalAds.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"
#include "support/MinigameRunner.h"
#include "support/Pointers.h"

namespace {

using shell_test::ShellGame;
using velorim::test::InputDriver;
using R = TreasureDataFragment::RewardType;

// Boots the game on a Tuesday in week 0 and works the mini-game's entry screen, gifts and restart
// confirmation mostly through taps on named buttons. The tests write the saved record through
// store(), open the screen, then compare its objects with the record, the wallet and the analytics
// events. The record has to be written before the screen opens, because the opening refills the
// free attempts and sets up the play area from it. The derived fixtures add a choice of pointer
// and a way to reach the confirmation without playing a level.
class MinigameEntry : public ShellGame {
 protected:
  void SetUp() override {
    StartAt(60);
    h->SetDeviceUtc(2025, 10, 14, 12, 0, 0);  // week 0, Tuesday noon
    UnbiasedTime::SetIsValidTime(true);
    // The offers collected here are never run; the list is dropped when SetUp returns.
    std::vector<CanvasHome::ArrivalRoutine> offers;
    if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheckShowOnHome(offers);
    h->RunFor(2);  // rewarded ads loaded; the home's arrival pop-ups taken away below
    // The floating canvas is kept along with the home because the gold test reads its shortage
    // toast.
    UIManager::CloseAllUIExcept<CanvasHome, CanvasFloatingStuff>();
    h->RunFrames(1);
    // store() dereferences this pointer without a check, so a missing record has to stop the test
    // here.
    ASSERT_TRUE(MiniGameLevelDataFragment::cur);
  }
  MiniGameLevelDataFragment& store() { return *MiniGameLevelDataFragment::cur; }
  // Needs the home on view with nothing over its button. The checks are EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value. Labels read before the half
  // second has passed may not hold their final text yet.
  CanvasMinigame& OpenEntry() {
    EXPECT_TRUE(in().TapUI("MinigameButton"));
    EXPECT_TRUE(CanvasMinigame::IsOpen);
    h->RunFor(0.5);  // the pop and the labels' formatting
    return *UIManager::GetUICanvas<CanvasMinigame>();
  }
  // Takes a copy of the current ad script, replaces only the rewarded outcomes and hands it back,
  // so the other settings of the script stay as they were. Call it before the tap that requests
  // the ad.
  void RewardedOutcome(platform::ShowOutcome outcome) {
    platform::LocalAds::Script script = platform::Ads::Local()->script();
    script.rewarded.shows = {outcome};
    platform::Ads::Local()->SetScript(script);
  }
  size_t Count(const char* event) { return analytics().EventsNamed(event).size(); }
  // A null reference counts as hidden, so a check for a hidden object does not need one to exist.
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  InputDriver in() { return InputDriver(*h); }
};

TEST_F(MinigameEntry, TheHomeButtonOpensTheEntryAndAFreePlayStartsTheWeeksAttempt) {
  CanvasMinigame& screen = OpenEntry();
  EXPECT_EQ(LastParam("button_click", "button_name"), "BUTTON_PLAY_MINIGAME");
  EXPECT_EQ(screen.tlascFree->text->text, "Free 3/3");
  EXPECT_EQ(screen.tlascWeekPlay->text->text, "Week 1/5");
  EXPECT_EQ(screen.tlascLevelComplete->text->text, "Levels won 0/5");
  EXPECT_FALSE(Shown(screen.timeLeftObject)) << "the week's level is not won yet";

  // The attempt is paid for on the way in: 3 free attempts become 2, and the play event gives its
  // cost as free.
  ASSERT_TRUE(in().TapUI("MinigamePlay"));
  ASSERT_TRUE(h->RunUntil([&] { return gm().IsMiniGame; }, 5.0));
  EXPECT_FALSE(CanvasMinigame::IsOpen) << "entering the mini-game closes the screens";
  EXPECT_EQ(store().gameData.freePlayLeft, 2);
  EXPECT_EQ(LastParam("g_challenge_play", "play_cost"), "free");
  EXPECT_EQ(LastParam("g_challenge_start", "week"), "1");
  h->RunFor(3.0);
  EXPECT_NEAR(store().GetPlayTime(), 3.0, 0.1) << "the attempt clock started with the play";
}

TEST_F(MinigameEntry, ThePlayAreaFollowsTheWeekTheListAndTheFreeAttempts) {
  // The first four values are the inputs, the six flags are what the screen must show. Rows give
  // the day before the month, while SetDeviceUtc takes the month first.
  struct Case {
    const char* what;
    int day, month;
    int32_t lastWeek, freeLeft;
    bool interactable, dark, playObject, adsGroup, free, warning;
  };
  // A lastWeek of -1 means no week is won, and 0 means week 0 is. The third row has no free
  // attempt left either, yet it shows the darkened play button and no ads group: a won week takes
  // precedence over the paid choices. 11 and 18 November are four and five weeks after 14 October;
  // the first can still be played, the second only shows the update warning.
  const Case cases[] = {
      {"free attempts left", 14, 10, -1, 2, true, false, true, false, true, false},
      {"no free attempt left", 14, 10, -1, 0, true, false, false, true, false, false},
      {"the week's level won", 14, 10, 0, 0, false, true, true, false, false, false},
      {"past the season, a level of its own", 11, 11, -1, 3, true, false, true, false, true, false},
      {"the week has passed the list", 18, 11, -1, 3, false, true, true, false, false, true},
  };
  // All rows run on one booted game, so each pass sets every input again and closes the screen for
  // the next opening.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h->SetDeviceUtc(2025, c.month, c.day, 12, 0, 0);
    store().gameData.lastWeekIndex = c.lastWeek;
    store().gameData.freePlayLeft = c.freeLeft;
    store().gameData.freeResetWeekMark = 99;  // no refill while opening
    CanvasMinigame* screen = UIManager::OpenUI<CanvasMinigame>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->playButton->interactable, c.interactable);
    EXPECT_EQ(Shown(screen->playDarkObject), c.dark);
    EXPECT_EQ(Shown(screen->playButtonObject), c.playObject);
    EXPECT_EQ(Shown(screen->adsPlayButtonGroupObject), c.adsGroup);
    EXPECT_EQ(Shown(screen->freeObject), c.free);
    EXPECT_EQ(Shown(screen->updateWarningObject), c.warning);
    screen->Close();
  }
}

TEST_F(MinigameEntry, ANewWeekRefillsTheFreeAttemptsOnOpening) {
  store().gameData.freePlayLeft = 0;
  // A mark of 0 equals the current week, so this opening leaves the count at 0. Seven days later
  // the week is 1, the mark no longer matches, and the opening refills the count to 3.
  store().gameData.freeResetWeekMark = 0;
  OpenEntry().OnClickExit();
  EXPECT_EQ(store().gameData.freePlayLeft, 0) << "the same week changes nothing";
  h->SetDeviceUtc(2025, 10, 21, 12, 0, 0);
  CanvasMinigame& screen = OpenEntry();
  EXPECT_EQ(store().gameData.freePlayLeft, 3);
  EXPECT_TRUE(Shown(screen.freeObject));
}

TEST_F(MinigameEntry, GoldPlaysCostAHundredAndAShortageOnlyShowsTheToast) {
  // No free attempts brings up the paid buttons, and a mark equal to week 0 keeps the opening from
  // refilling them.
  store().gameData.freePlayLeft = 0;
  store().gameData.freeResetWeekMark = 0;
  OpenEntry();
  // One short of the price. The balance must stay at 99, and no play event may be sent for a
  // refused purchase.
  wallet().gameData.gold = 99;
  ASSERT_TRUE(in().TapUI("MinigamePlayGold"));
  // Entering the mini-game takes some time, so the check that it was not entered waits first.
  h->RunFor(2.0);
  EXPECT_EQ(wallet().Gold(), 99);
  EXPECT_FALSE(gm().IsMiniGame);
  EXPECT_TRUE(CanvasFloatingStuff::cur->popTextObject->activeSelf()) << "the top bar's shortage toast";
  EXPECT_EQ(Count("g_challenge_play"), 0u);

  // Exactly the price is enough and leaves 0.
  wallet().gameData.gold = 100;
  ASSERT_TRUE(in().TapUI("MinigamePlayGold"));
  ASSERT_TRUE(h->RunUntil([&] { return gm().IsMiniGame; }, 5.0));
  EXPECT_EQ(wallet().Gold(), 0);
  EXPECT_EQ(LastParam("g_challenge_play", "play_cost"), "ticket");
  EXPECT_EQ(Count("g_challenge_start"), 1u);
}

TEST_F(MinigameEntry, ARewardedAdStartsTheAttemptOnlyWhenItPays) {
  store().gameData.freePlayLeft = 0;
  store().gameData.freeResetWeekMark = 0;
  OpenEntry();
  // The ad is shown but pays nothing. The play event is sent at the request, so it appears here
  // even though the game is not entered.
  RewardedOutcome(platform::ShowOutcome::NoReward);
  ASSERT_TRUE(in().TapUI("MinigamePlayAds"));
  EXPECT_EQ(LastParam("g_challenge_play", "play_cost"), "ads") << "sent right after the request";
  h->RunFor(6.0);
  EXPECT_FALSE(gm().IsMiniGame);
  EXPECT_TRUE(CanvasMinigame::IsOpen);

  h->RunFor(16.0);  // the next advertisement loads
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  ASSERT_TRUE(in().TapUI("MinigamePlayAds"));
  ASSERT_TRUE(h->RunUntil([&] { return gm().IsMiniGame; }, 10.0));
  EXPECT_EQ(store().gameData.freePlayLeft, 0);
  // Two taps on the ad button leave two start events, although the mini-game is entered once.
  EXPECT_EQ(Count("g_challenge_start"), 2u);
}

TEST_F(MinigameEntry, TheCountdownRunsWhileTheWeekIsWonAndANewWeekReopensPlay) {
  // Ten seconds before the week changes at midnight, with week 0 marked as won. When the week
  // index becomes 1 it no longer equals lastWeekIndex, so the open screen must drop the countdown
  // and enable play without being reopened. The 20 second limit leaves room for that.
  h->SetDeviceUtc(2025, 10, 19, 23, 59, 50);
  store().gameData.lastWeekIndex = 0;
  CanvasMinigame& screen = OpenEntry();
  EXPECT_TRUE(Shown(screen.timeLeftObject));
  EXPECT_FALSE(screen.timeLeftText->text.empty());
  EXPECT_FALSE(screen.playButton->interactable);
  ASSERT_TRUE(h->RunUntil([&] { return !Shown(screen.timeLeftObject); }, 20.0));
  EXPECT_EQ(store().GetCurrentWeekIndex(), 1);
  EXPECT_TRUE(screen.playButton->interactable) << "week 1's level is open";
}

TEST_F(MinigameEntry, AnEarnedGiftOpensOnceCreditsItsPrizesAndShowsThemUntilATap) {
  // Two gold entries are listed apart on purpose: 30 + 20 must be credited as 50 and shown on a
  // single icon, while one refresh and two sorts read x1 and x2.
  store().rewardBundles_1 = {{R::Gold, 30}, {R::Refresh, 1}, {R::Gold, 20}, {R::Sort, 2}};
  store().gameData.levelCompleted = 1;
  CanvasMinigame& screen = OpenEntry();
  EXPECT_TRUE(Shown(screen.giftOpenObjects[0]));
  EXPECT_TRUE(Shown(screen.giftCloseObjects[1])) << "gift 1 needs three levels won";
  const int gold = wallet().Gold();
  const auto refresh = wallet().gameData.swapCarNum;

  ASSERT_TRUE(in().TapUI("MinigameGift0Open"));
  // The claim is recorded at the tap, before anything is credited.
  EXPECT_TRUE(store().gameData.prizeClaimStates[0]);
  EXPECT_EQ(wallet().Gold(), gold) << "credited when the prizes show, after the opening";
  ASSERT_TRUE(h->RunUntil([&] { return Shown(screen.thirdDarkObject); }, 3.0));
  EXPECT_EQ(wallet().Gold(), gold + 50);
  EXPECT_EQ(wallet().gameData.swapCarNum, refresh + 1);
  std::vector<std::string> icons;
  for (const auto& icon : screen.treasureShowIcons)
    if (icon->gameObject()->activeSelf()) icons.push_back(icon->itemNumText->text);
  EXPECT_EQ(icons, (std::vector<std::string>{"50", "x1", "x2"})) << "one icon per kind, in kind order";

  // The prompt grows in after the prizes. Waiting until it is nearly full size makes sure that the
  // tap is meant for dismissal and does not land during the opening.
  ASSERT_TRUE(h->RunUntil([&] { return screen.tapToContinueRect->localScale().x > 0.99f; }, 3.0));
  in().Tap({20, 20}, -1);
  ASSERT_TRUE(h->RunUntil([&] { return !Shown(screen.thirdDarkObject); }, 3.0));
  EXPECT_TRUE(Shown(screen.giftClaimedObjects[0]));
  EXPECT_FALSE(Shown(screen.giftOpenObjects[0]));
  // The open button is hidden by now, so the handler is called directly. The first credit came
  // within 3 seconds of its tap, so a second one would show within these 4.
  screen.OnClickGift(0);
  h->RunFor(4.0);
  EXPECT_EQ(wallet().Gold(), gold + 50) << "an opened gift is credited once";
}

// The parameter is the pointer id passed to Tap, so the same dismissal is checked for each primary
// pointer.
class MinigameEntryTap : public MinigameEntry, public ::testing::WithParamInterface<int> {};

TEST_P(MinigameEntryTap, TheGiftsPrizesStayUntilAPressOfTheMouseOrTheFirstFinger) {
  store().gameData.levelCompleted = 1;  // gift 0 earned
  CanvasMinigame& screen = OpenEntry();
  ASSERT_TRUE(in().TapUI("MinigameGift0Open"));
  ASSERT_TRUE(h->RunUntil([&] { return screen.tapToContinueRect->localScale().x > 0.99f; }, 5.0));
  // Idle time with the prompt fully shown proves that no timer dismisses the prizes.
  h->RunFor(3.0);
  EXPECT_TRUE(Shown(screen.thirdDarkObject)) << "the prizes wait for a press";
  EXPECT_FALSE(screen.isDoneClaim);
  in().Tap({20, 20}, GetParam());
  EXPECT_TRUE(screen.isDoneClaim);
  EXPECT_TRUE(h->RunUntil([&] { return !Shown(screen.thirdDarkObject); }, 3.0));
}

INSTANTIATE_TEST_SUITE_P(ByPointer, MinigameEntryTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);

TEST_F(MinigameEntry, TheProgressBarShowsLevelsWonOfTheSeasonAndItsAnimatedFormEndsThere) {
  // Three of five levels give 3 / 5 = 0.6. The animated form starts one level lower, at 2 / 5 =
  // 0.4, and is back at 0.6 after 0.4 seconds. The callback must not have run at 0.2 seconds and
  // must have run exactly once at the end.
  store().gameData.levelCompleted = 3;
  CanvasMinigame& screen = OpenEntry();
  EXPECT_FLOAT_EQ(screen.progressImage->fillAmount(), 0.6f);
  int done = 0;
  screen.SetProgressBar(true, [&done] { ++done; });
  EXPECT_FLOAT_EQ(screen.progressImage->fillAmount(), 0.4f) << "one level lower at the start";
  h->RunFor(0.2);
  EXPECT_EQ(done, 0);
  h->RunFor(0.2);
  EXPECT_FLOAT_EQ(screen.progressImage->fillAmount(), 0.6f);
  EXPECT_EQ(done, 1);
}

TEST_F(MinigameEntry, ArrivalHomeOpensTheEntryOnceWhenAsked) {
  // The request is a static flag that the arrival clears when it opens the screen, so the second
  // arrival below finds nothing to do.
  CanvasHome::IsNeedToPopMinigame = true;
  gm().IntoHomeHandle();
  h->RunFrames(1);
  EXPECT_TRUE(CanvasMinigame::IsOpen);
  EXPECT_FALSE(CanvasHome::IsNeedToPopMinigame);
  UIManager::GetUICanvas<CanvasMinigame>()->OnClickExit();
  gm().IntoHomeHandle();
  h->RunFrames(1);
  EXPECT_FALSE(CanvasMinigame::IsOpen);
}

// The whole path in one run: entry, a level really played and won, the return home and the gift
// that the win earned. Nothing is written to levelCompleted here; the win itself has to raise it.
TEST_F(MinigameEntry, AWeekWonFromHomeCountsOnTheEntryScreenAndItsFirstGiftPaysOnce) {
  store().rewardBundles_1 = {{R::Gold, 40}};
  OpenEntry();
  ASSERT_TRUE(in().TapUI("MinigamePlay"));
  velorim::test::MinigameRunner runner(*h);
  ASSERT_TRUE(runner.Join(20));
  EXPECT_EQ(MiniBusLevelSo::active.get(), store().GetWeekLevel());
  ASSERT_TRUE(runner.PlayPatiently(240)) << "the week's level is won";
  const MiniBusLevelSo& week = *store().GetWeekLevel();
  // The level lists its vehicles in two places, so the expected number of departures is the sum of
  // both lists.
  EXPECT_EQ(runner.Kind("leave").size(), week.miniBusPosDatas.size() + week.subMiniBusPosDatas.size())
      << "every vehicle was tapped, filled and left";
  EXPECT_EQ(runner.Kind("end").size(), 1u);
  EXPECT_EQ(store().gameData.levelCompleted, 1);
  EXPECT_TRUE(store().IsCompleteThisWeek());

  ASSERT_TRUE(in().TapUI("Next"));
  ASSERT_TRUE(h->RunUntil([] { return CanvasMinigame::IsOpen; }, 5.0)) << "home opens the entry screen";
  EXPECT_FALSE(gm().IsMiniGame);
  h->RunFor(0.5);
  CanvasMinigame& screen = *UIManager::GetUICanvas<CanvasMinigame>();
  EXPECT_EQ(screen.tlascLevelComplete->text->text, "Levels won 1/5");
  EXPECT_FALSE(screen.playButton->interactable) << "the week is done";
  EXPECT_TRUE(Shown(screen.giftOpenObjects[0]));

  // Read after the win, so gold paid by the level itself cannot be taken for the gift's 40.
  const int gold = wallet().Gold();
  ASSERT_TRUE(in().TapUI("MinigameGift0Open"));
  ASSERT_TRUE(h->RunUntil([&] { return screen.tapToContinueRect->localScale().x > 0.99f; }, 5.0));
  in().Tap({20, 20}, -1);
  ASSERT_TRUE(h->RunUntil([&] { return !Shown(screen.thirdDarkObject); }, 3.0));
  EXPECT_EQ(wallet().Gold(), gold + 40);
  EXPECT_TRUE(Shown(screen.giftClaimedObjects[0]));
  EXPECT_FALSE(Shown(screen.giftOpenObjects[0])) << "an opened gift no longer offers itself";
  h->RunFor(4.0);
  EXPECT_EQ(wallet().Gold(), gold + 40) << "credited once";
}

class MinigameRestart : public MinigameEntry {
 protected:
  // Sets up just enough for the confirmation to work outside a played level: a station, created
  // only if none exists yet, and the mini-game state. The lock goes on right after opening, before
  // any button is tapped, because it decides whether a restart reports the end of the old attempt.
  CanvasRestartMinigameConfirm& OpenConfirm(bool locked) {
    if (!MiniBusStation::cur) engine::GameObject::Create("MiniBusStation")->AddComponent<MiniBusStation>();
    gm().IsMiniGame = true;
    auto* confirm = UIManager::OpenUI<CanvasRestartMinigameConfirm>();
    EXPECT_TRUE(confirm);
    if (locked) confirm->SetLockFirebaseEvent();
    h->RunFor(0.5);
    return *confirm;
  }
};

TEST_F(MinigameRestart, GoldRestartsReportingTheEndedAttemptUnlessLocked) {
  wallet().gameData.gold = 99;
  // No attempt was entered through the entry screen, so the attempt clock is started by hand.
  store().MarkPlayTime();
  CanvasRestartMinigameConfirm& confirm = OpenConfirm(false);
  EXPECT_EQ(confirm.goldText->text, "99");
  EXPECT_EQ(confirm.textLocalizeAutoSwitchContent->text->text, "Week 1/5");
  ASSERT_TRUE(in().TapUI("MinigameRestartGold"));
  EXPECT_TRUE(confirm.popTextObject->activeSelf()) << "the screen's own toast";
  h->RunFor(2.0);
  // The toast object is never switched off after fading, so its alpha is what tells whether the
  // player can see it.
  EXPECT_TRUE(confirm.popTextObject->activeSelf());
  EXPECT_FLOAT_EQ(confirm.popTextCg->alpha, 0.0f) << "faded out, still active";
  EXPECT_EQ(wallet().Gold(), 99);
  EXPECT_EQ(Count("g_challenge_end"), 0u);

  wallet().gameData.gold = 100;
  ASSERT_TRUE(in().TapUI("MinigameRestartGold"));
  EXPECT_EQ(wallet().Gold(), 0);
  EXPECT_EQ(LastParam("g_challenge_end", "result"), "restart");
  EXPECT_EQ(LastParam("g_challenge_end", "isFirstTry"), "True");
  EXPECT_EQ(LastParam("g_challenge_play", "play_cost"), "ticket");
  h->RunFor(1.0);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>()) << "the new attempt closes it";

  // The same purchase again, now locked: the start count goes from 1 to 2 while the end count
  // stays at 1.
  wallet().gameData.gold = 100;
  OpenConfirm(true);
  ASSERT_TRUE(in().TapUI("MinigameRestartGold"));
  EXPECT_EQ(Count("g_challenge_end"), 1u) << "locked: no end event";
  EXPECT_EQ(Count("g_challenge_start"), 2u);
}

TEST_F(MinigameRestart, AnAdRestartsOnlyWhenItPaysAndExitRunsTheCloseAction) {
  CanvasRestartMinigameConfirm& confirm = OpenConfirm(true);
  int closed = 0;
  // An ad that cannot be displayed leaves the confirmation open and sends no play event.
  RewardedOutcome(platform::ShowOutcome::DisplayFailed);
  ASSERT_TRUE(in().TapUI("MinigameRestartAds"));
  h->RunFor(3.0);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  EXPECT_EQ(Count("g_challenge_play"), 0u);

  h->RunFor(16.0);
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  ASSERT_TRUE(in().TapUI("MinigameRestartAds"));
  ASSERT_TRUE(h->RunUntil([&] { return Count("g_challenge_start") == 1; }, 10.0));
  EXPECT_EQ(LastParam("g_challenge_play", "play_cost"), "ads");

  OpenConfirm(true);
  // The reference from the first opening is used again, so this relies on reopening giving the
  // same canvas object.
  confirm.onClose = [&closed] { ++closed; };
  ASSERT_TRUE(in().TapUI("MinigameRestartGoldCounter"));
  EXPECT_TRUE(CanvasIapShop::IsOpen);
  // The shop opened from the gold counter has to go before the confirmation's exit button can be
  // tapped.
  UIManager::GetUICanvas<CanvasIapShop>()->OnClickExit();
  ASSERT_TRUE(in().TapUI("MinigameRestartExit"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
}

}  // namespace
