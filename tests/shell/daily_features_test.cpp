// The lucky spin, daily login and daily reward on the booted game: the meter and the prize pick,
// a spin that pays when it starts, the ad spin's 12-hour wait, the calendar's steps, the free gift
// and the ad chain, the campaign amounts, the badge count and the shop closing the three screens.
#include "ShellGame.h"
#include "engine/core/Debug.h"
#include "features/CanvasDailyLogin.h"
#include "features/CanvasDailyReward.h"
#include "features/CanvasSpin.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "features/NoffDailyLogin.h"
#include "features/NoffDailyReward.h"
#include "features/NoffSpin.h"
#include "features/SpinDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "platform/ads/LocalAds.h"
#include "services/ConfigHolder.h"
#include "shell/CanvasHome.h"

using namespace shell_test;

namespace {

// Runs the spin, the login calendar and the reward screen through their own handlers on a started
// game, then reads the wallet, stores, badges and analytics back. SetUp pins the device clock to
// 09:00 UTC on 10 March 2026 and marks it trusted, so waits are tested by moving that clock. Tests
// often write a store's fields directly to reach a state without playing up to it. An ad's outcome
// must be scripted before the button that shows it is pressed. After a restart the stores are read
// through `cur` again, not through the pointers SetUp saved.
class Daily : public ShellGame {
 protected:
  void SetUp() override {
    StartAt(10);
    h->SetDeviceUtc(2026, 3, 10, 9, 0, 0);
    UnbiasedTime::SetIsCheatableTime(true);  // the device clock is trusted: no time server in tests
    UnbiasedTime::SetIsValidTime(true);
    spin = SpinDataFragment::cur.get();
    login = DailyLoginDataFragment::cur.get();
    reward = DailyRewardDataFragment::cur.get();
    ASSERT_TRUE(spin && login && reward) << "the three stores load with the game";
  }
  // Copies the current script and replaces only the rewarded shows, so the other script settings
  // stay as they were. It costs 16 s of simulated time per call, which any check on elapsed time
  // has to allow for.
  void RewardedOutcome(platform::ShowOutcome outcome) {
    platform::LocalAds::Script script = platform::Ads::Local()->script();
    script.rewarded.shows = {outcome};
    platform::Ads::Local()->SetScript(script);
    AdsManager::Ins->IsShowAdsRwButton = true;
    h->RunFor(16.0);  // a rewarded ad is loaded and its gap has passed
  }
  // Matches the id against the text of any parameter, whatever its name. A parameter that holds no
  // text gives null, so the test before the dereference is needed.
  size_t Claims(const std::string& id) {
    size_t n = 0;
    for (const auto& e : analytics().EventsNamed("reward_claim"))
      for (const auto& p : e.parameters) n += p.text() && *p.text() == id;
    return n;
  }
  // Turns the player into a campaign player and feeds the record as remote text. A later call
  // replaces the record, which lets one test try several in a row.
  void Camp(const std::string& record) {
    AdsManager::Ins->IsTreatLikeIapCamp = true;
    ConfigHolder::cur->dailyRewardForCampIap.FetchConfig(record);
  }
  SpinDataFragment* spin = nullptr;
  DailyLoginDataFragment* login = nullptr;
  DailyRewardDataFragment* reward = nullptr;
};

// With rank 0 the draw is ignored and index 4 comes back. With rank 1 the draw 0 to 99 falls into
// bands, and the cases sit on both edges of each: 0-39 gives index 0, 40-59 index 4, 60-79 index
// 1, 80-89 index 3 and 90-99 index 5, so the weights are 40, 20, 20, 10 and 10.
TEST_F(Daily, ThePrizePickFollowsItsWeightsAndTheFirstFreeSpinIsAlways25Gold) {
  spin->gameData.spinRank = 0;
  for (int r : {0, 50, 99}) EXPECT_EQ(spin->GetPossiblityIndex(r), 4) << r;
  spin->gameData.spinRank = 1;
  const std::pair<int, int> cases[] = {{0, 0},  {39, 0}, {40, 4}, {59, 4}, {60, 1},
                                       {79, 1}, {80, 3}, {89, 3}, {90, 5}, {99, 5}};
  for (auto [r, index] : cases) EXPECT_EQ(spin->GetPossiblityIndex(r), index) << "r = " << r;
}

TEST_F(Daily, AFreeSpinPaysWhenItStartsEvenWhenTheScreenClosesMidTurn) {
  // Twelve passes against a meter of 5 show that the display stops at 5/5. The spin then empties
  // the meter and raises the next target to 10, rather than carrying the surplus over.
  for (int i = 0; i < 12; ++i) spin->PassedLevel();
  auto* screen = UIManager::OpenUI<CanvasSpin>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->passedLevelText->text, "5/5");
  EXPECT_EQ(CanvasHome::cur->spinNumText->text, "5/5");
  EXPECT_TRUE(screen->spinButtonObject->activeSelf());
  const int gold = wallet().gameData.gold;
  screen->OnClickSpin();
  EXPECT_EQ(wallet().gameData.gold, gold + 25) << "credited at the start";
  EXPECT_EQ(Claims("GOLD_25"), 1u);
  EXPECT_EQ(screen->passedLevelText->text, "0/10") << "the 7 extra levels are not kept";
  screen->OnCLickExit();
  EXPECT_TRUE(screen->IsOpening()) << "the exit waits for the wheel";
  h->RunFor(1.0);
  // Close is called directly because the exit button is held while the wheel turns. The 6 s that
  // follow outlast the turn, so a second credit at its end would show up in the gold.
  screen->Close();
  h->RunFor(6.0);
  EXPECT_EQ(wallet().gameData.gold, gold + 25) << "credited once";

  Start();  // the game restarts: the prize and the used meter were saved with the spin
  EXPECT_EQ(wallet().gameData.gold, gold + 25);
  EXPECT_EQ(SpinDataFragment::cur->gameData.levelPassedNum, 0);
  // The first free spin moved the rank from 0 to 1, so later picks use the weighted bands instead
  // of the fixed 25 gold.
  EXPECT_EQ(SpinDataFragment::cur->gameData.spinRank, 1);
}

// AdvanceWheel adds the turn since the last angle to `timer` and ticks once that passes 45. From
// 340, the step to 350 adds 10; 365 counts as 5, a step backwards, and adds nothing; 399 counts as
// 39 and adds 34, making 44; 401 adds 2, making 46, which ticks and sets the sum to 0 without
// keeping the extra degree.
TEST_F(Daily, TheWheelTicksEvery45DegreesAndNotOverTheWrap) {
  auto* screen = UIManager::OpenUI<CanvasSpin>();
  ASSERT_TRUE(screen);
  screen->timer = 0;
  screen->lastAngle = 340;
  EXPECT_FALSE(screen->AdvanceWheel(350.0f));
  EXPECT_FALSE(screen->AdvanceWheel(365.0f)) << "the wrap to 5 degrees adds nothing";
  EXPECT_FLOAT_EQ(screen->timer, 10.0f);
  EXPECT_FALSE(screen->AdvanceWheel(399.0f));
  EXPECT_TRUE(screen->AdvanceWheel(401.0f)) << "past 45 degrees of turn";
  EXPECT_FLOAT_EQ(screen->timer, 0.0f);
}

TEST_F(Daily, TheAdSpinNeedsAnEarnedRewardAndComesBackAfter12Hours) {
  auto* screen = UIManager::OpenUI<CanvasSpin>();
  ASSERT_TRUE(screen && screen->adsSpinButtonObject->activeSelf());
  ASSERT_TRUE(NoffSpin::cur);
  EXPECT_TRUE(NoffSpin::cur->noffObject->activeSelf()) << "the ad spin is ready";
  const int gold = wallet().gameData.gold;
  // Both ways of earning nothing must leave the ad spin available and the gold untouched, and must
  // give the screen its input back, or the player would be stuck behind a blocked screen.
  for (auto outcome : {platform::ShowOutcome::NoReward, platform::ShowOutcome::DisplayFailed}) {
    RewardedOutcome(outcome);
    screen->OnClickAdsSpin();
    h->RunFor(4.0);
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts) << "unblocked";
    EXPECT_TRUE(spin->gameData.isAdsAble);
    EXPECT_EQ(wallet().gameData.gold, gold);
  }
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  screen->OnClickAdsSpin();
  h->RunFor(4.0);
  EXPECT_FALSE(spin->gameData.isAdsAble);
  EXPECT_EQ(wallet().gameData.gold, gold + 25) << "before the first free spin the ad spin gives 25 gold too";
  // The ad spin leaves the rank at 0, so it does not use up the fixed first prize: the first free
  // spin still gives its 25 gold.
  EXPECT_EQ(spin->gameData.spinRank, 0);
  h->RunFor(6.0);
  EXPECT_TRUE(screen->lockSpinButtonObject->activeSelf());
  EXPECT_TRUE(screen->timeObject->activeSelf()) << "the countdown runs";
  EXPECT_FALSE(NoffSpin::cur->noffObject->activeSelf()) << "nothing is ready";

  engine::TimeSpan left;
  // The start of the wait is copied before the clock moves. Twelve hours are 43200 s, so 43199 s
  // leaves 1 s on the countdown and 43200 s ends it.
  const engine::DateTime used = spin->gameData.baseOpenTime;
  h->SetDeviceUtcTicks(used.AddSeconds(43199).Ticks());
  EXPECT_FALSE(spin->CheckNewTimeSegment(left));
  EXPECT_NEAR(left.TotalSeconds(), 1.0, 0.1);
  h->SetDeviceUtcTicks(used.AddSeconds(43200).Ticks());
  h->RunFor(2.0);
  EXPECT_TRUE(spin->gameData.isAdsAble) << "the screen's countdown found the wait over";
  EXPECT_TRUE(screen->adsSpinButtonObject->activeSelf());

  AdsManager::Ins->IsTreatLikeIapCamp = true;  // a campaign player without the remote flag
  AdsManager::Ins->IsShowAdsRwButtonOnVictoryForIapCamp = false;
  // Changing the two flags does not redraw the buttons by itself, so the check is called by hand.
  // The spin is ready by its timer at this point, which shows that the campaign rule alone locks
  // it.
  screen->CheckSpinButtonAndMore();
  EXPECT_TRUE(screen->lockSpinButtonObject->activeSelf());
  EXPECT_FALSE(screen->adsSpinButtonObject->activeSelf());
}

// The index counts from 0, so 2 is day 3. CheckNewDay reports true on the first call of a new
// calendar day and moves the index by one step only if the previous prize was claimed, however
// many days went by.
TEST_F(Daily, TheCalendarMovesOnOnlyAfterAClaimAndWrapsAfterDaySeven) {
  h->RunFor(1.0);
  engine::TimeSpan left;
  login->CheckNewDay(left);
  EXPECT_EQ(login->gameData.trackingDayIndex, 0) << "a new install starts on day 1";
  login->gameData.trackingDayIndex = 2;
  login->gameData.isClaimedToday = false;
  auto* screen = UIManager::OpenUI<CanvasDailyLogin>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(NoffDailyLogin::cur);
  // The store was written directly, so the badge has to be refreshed by hand before it is read.
  NoffDailyLogin::UpdateNoffStatic();
  EXPECT_TRUE(NoffDailyLogin::cur->noffObject->activeSelf());
  const int gold = wallet().gameData.gold;
  screen->OnCLickExit();  // leaving claims day 3
  EXPECT_FALSE(NoffDailyLogin::cur->noffObject->activeSelf());
  EXPECT_EQ(wallet().gameData.gold, gold + 35);
  EXPECT_EQ(Claims("GOLD_35"), 1u);
  EXPECT_TRUE(login->gameData.isClaimedToday);

  h->SetDeviceUtc(2026, 3, 13, 10, 0, 0);  // two days skipped
  EXPECT_TRUE(login->CheckNewDay(left));
  EXPECT_EQ(login->gameData.trackingDayIndex, 3) << "day 4, not day 6";
  EXPECT_FALSE(login->gameData.isClaimedToday);
  h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);  // day 4 not claimed
  EXPECT_TRUE(login->CheckNewDay(left));
  EXPECT_EQ(login->gameData.trackingDayIndex, 3);
  // The first call of the day uses up the day change. A caller that needs to react to it must
  // therefore act on that first true.
  EXPECT_FALSE(login->CheckNewDay(left)) << "once per day";

  login->gameData.trackingDayIndex = 6;
  UIManager::OpenUI<CanvasDailyLogin>();
  screen->OnClickClaim();
  EXPECT_FALSE(screen->claimButtonObject->activeSelf());
  EXPECT_FALSE(screen->rewardButtons[6]->interactable);
  // The claim was made on the 14th after 10:00 and the new day is found at one second past
  // midnight, about 14 hours later: the calendar date counts, not 24 hours since the claim.
  h->SetDeviceUtc(2026, 3, 15, 0, 0, 1);
  EXPECT_TRUE(login->CheckNewDay(left));
  EXPECT_EQ(login->gameData.trackingDayIndex, 0) << "day 1 again";
}

TEST_F(Daily, TheFreeGiftComesEvery3HoursAndTheChainFollowsItsOrder) {
  auto* screen = UIManager::OpenUI<CanvasDailyReward>();
  ASSERT_TRUE(screen);
  // Five is the free gift plus the four ad prizes. The count includes prizes still waiting for
  // their turn in the chain, so it drops to 4 after the gift and to 0 only when the chain is
  // finished as well.
  EXPECT_EQ(NoffDailyReward::ReadyCount(), 5);
  ASSERT_TRUE(NoffDailyReward::cur);
  EXPECT_EQ(NoffDailyReward::cur->UpdateNoff(), 5);
  EXPECT_EQ(NoffDailyReward::cur->noffText->text, "5");
  const int gold = wallet().gameData.gold;
  screen->OnClickFirstButton();
  screen->OnClickFirstButton();
  EXPECT_EQ(wallet().gameData.gold, gold + 5) << "once";
  EXPECT_EQ(NoffDailyReward::ReadyCount(), 4);
  EXPECT_FALSE(screen->oneButton->activeSelf());
  // The gift was claimed at 09:00, with no simulated time run since SetUp, so 11:59:59 is one
  // second short of the 3 hours and 12:00:00 is exactly on them.
  h->SetDeviceUtc(2026, 3, 10, 11, 59, 59);
  screen->RefreshAll();
  EXPECT_FALSE(screen->oneButton->activeSelf());
  h->SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  screen->RefreshAll();
  EXPECT_TRUE(screen->oneButton->activeSelf());
  screen->OnClickFirstButton();

  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  // The second prize is pressed first with an ad that would pay out, so only the chain's order can
  // be what refuses it.
  screen->OnClickReward(1);
  h->RunFor(4.0);
  EXPECT_FALSE(reward->IsClaimed(1)) << "prize 2 waits for prize 1";
  EXPECT_TRUE(screen->freeTextObjects[1]->activeSelf());
  RewardedOutcome(platform::ShowOutcome::DisplayFailed);
  screen->OnClickReward(0);
  h->RunFor(4.0);
  EXPECT_FALSE(reward->IsClaimed(0)) << "a failed ad changes nothing";
  for (int i = 0; i < 4; ++i) {
    RewardedOutcome(platform::ShowOutcome::RewardThenHide);
    screen->OnClickReward(i);
    h->RunFor(4.0);
    EXPECT_TRUE(reward->IsClaimed(i)) << i;
  }
  EXPECT_EQ(Claims("ADS_GOLD_15"), 1u);
  EXPECT_EQ(Claims("ADS_SORT_1"), 1u);
  EXPECT_EQ(NoffDailyReward::ReadyCount(), 0);
  ASSERT_TRUE(NoffDailyReward::cur) << "the home button carries the badge";
  EXPECT_EQ(NoffDailyReward::cur->UpdateNoff(), 0);
  EXPECT_FALSE(NoffDailyReward::cur->noffObject->activeSelf());
  // The window starts at prize 1, not at the free gift. The bound of 120 s covers the simulated
  // time since 12:00: three waits of 16 s and three of 4 s, 60 s in total, before prize 1 is
  // granted.
  const double opened = (reward->gameData.baseOpenTime - engine::DateTime(2026, 3, 10, 12, 0, 0)).TotalSeconds();
  EXPECT_TRUE(opened >= 0 && opened < 120) << "prize 1 opened the window: " << opened;

  screen->Close();
  // Boot is used with a separate wait for loading, so that the flags can be read while the clock
  // is not yet trusted. The stored prizes must survive until then, and the reset comes within
  // three frames of the clock being accepted.
  Boot();  // the game starts again after the window is over
  h->SetDeviceUtc(2026, 3, 11, 1, 0, 0);
  ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  EXPECT_EQ(DailyRewardDataFragment::cur->gameData.itemFlags, (std::vector<bool>(4, true)))
      << "the window is checked once the clock is trusted";
  UnbiasedTime::SetIsCheatableTime(true);
  UnbiasedTime::SetIsValidTime(true);
  h->RunFrames(3);
  EXPECT_EQ(DailyRewardDataFragment::cur->gameData.itemFlags, (std::vector<bool>{false, false, false, false}));
}

TEST_F(Daily, ACampaignPlayerGetsTheRemoteAmountsUnlessTheRecordIsUnfit) {
  Camp(R"({"unlockLevelIndex":0,"freeReward":10,"adsRewardList":[20,25,30,45]})");
  auto* screen = UIManager::OpenUI<CanvasDailyReward>();
  const int gold = wallet().gameData.gold;
  screen->OnClickFirstButton();
  EXPECT_EQ(wallet().gameData.gold, gold + 10);
  // The claim id names the slot and not the amount: 10 gold were paid, yet the event still says
  // NORMAL_GOLD_5. Anything that sums gold from these ids would be wrong for campaign players.
  EXPECT_EQ(Claims("NORMAL_GOLD_5"), 1u);
  // The four records have a list too short, a list too long, a negative gift and no gift at all.
  // One bad member refuses the whole record: the last one has a usable list, yet the built-in 15,
  // 25, 25, 45 are returned.
  for (const char* record :
       {R"({"freeReward":10,"adsRewardList":[20,25]})", R"({"freeReward":10,"adsRewardList":[1,2,3,4,5,6]})",
        R"({"freeReward":-3,"adsRewardList":[20,25,30,45]})", R"({"adsRewardList":[20,25,30,45]})"}) {
    SCOPED_TRACE(record);
    Camp(record);
    engine::LogCapture log;
    const auto config = DailyRewardDataFragment::GetConfig();
    EXPECT_EQ(config.freeReward, 5);
    EXPECT_EQ(config.adsRewardList, (std::vector<int32_t>{15, 25, 25, 45}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "campaign record refused"));
  }
}

// Load repairs the list by its length. A short list keeps its flags and is filled up with false,
// so three entries become true, true, false, false; a list of six is dropped for four false flags.
TEST_F(Daily, AStoredFlagListIsRepairedToFourAtLoad) {
  engine::LogCapture log;
  reward->gameData.itemFlags.assign({true, true, false});
  reward->Save();
  reward->Load();
  EXPECT_EQ(reward->gameData.itemFlags, (std::vector<bool>{true, true, false, false}));
  reward->gameData.itemFlags.assign(6, true);
  reward->Save();
  reward->Load();
  EXPECT_EQ(reward->gameData.itemFlags, (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "prize flags stored"));
}

TEST_F(Daily, TheShopClosesTheThreeDailyScreens) {
  UIManager::OpenUI<CanvasSpin>();
  UIManager::OpenUI<CanvasDailyLogin>();
  UIManager::OpenUI<CanvasDailyReward>();
  // No screen is closed by hand, so opening the shop has to be what closes them.
  UIManager::OpenUI<CanvasIapShop>();
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasSpin>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasDailyLogin>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasDailyReward>());
}

}  // namespace
