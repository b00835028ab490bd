// The level screens on the booted game, pressed through the event system: victory and its doubled
// reward, the lose screen's revives, give-up, retry and home, the in-level screen's boosters, their
// unlock tutorials and toasts, and the first level's hand tutorial.
#include <algorithm>
#include <map>
#include <set>

#include "ShellGame.h"
#include "board/level/Config.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/input/EventSystem.h"
#include "features/CanvasWinstreak.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "monetisation/CanvasIapShop.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "platform/ads/LocalAds.h"
#include "platform/attribution/LocalAttribution.h"
#include "player/CanvasMoreLiveIngame.h"
#include "services/ConfigHolder.h"
#include "shell/CameraCon.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasEmergencyBooster.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasOfferAdsSlot.h"
#include "shell/CanvasVictory.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

using namespace shell_test;
using Game::Scripts::Bus::Bus;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::JunkColor;
using Game::Scripts::Bus::TransportCenter;
using velorim::test::InputDriver;

namespace {

// Plays the level screens of a started game by tapping named buttons and board objects, then
// checks the wallet, the counters and the events sent. EnterLevel starts a new run for each
// scenario, so stores and screens must be fetched through `cur` again after it. Win and Lose call
// the level's end handlers directly instead of playing the board out, and wait for their screen.
// Ad outcomes are scripted before the tap, and simulated time is run afterwards to let the ad and
// the animations finish. Boosters answer only while the board accepts them, which the tests steer
// through IsGamePlaying.
class LevelScreens : public ShellGame {
 protected:
  /// A returning player inside level `level`, playing, rewarded ads on offer.
  void EnterLevel(int level) {
    StartAt(level);
    gm().InitLevel();
    h->RunFor(1.0);  // the board stands, rewarded ads are loaded
    AdsManager::Ins->IsShowAdsRwButton = true;
    // Play is switched on by hand, because taps on boosters and slots are ignored while it is off.
    TransportCenter::cur->IsGamePlaying = true;
  }
  // Only sets the outcome and runs no time. A test that wants a second rewarded ad must itself run
  // the 16 s for loading and for the gap between ads.
  void RewardedOutcome(platform::ShowOutcome outcome) {
    platform::LocalAds::Script script = platform::Ads::Local()->script();
    script.rewarded.shows = {outcome};
    platform::Ads::Local()->SetScript(script);
  }
  // Returns null if the screen did not open in time, so callers assert on the pointer before using
  // it.
  CanvasVictory* Win() {
    TransportCenter::cur->WinHandle();
    EXPECT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
    return CanvasVictory::cur.get();
  }
  CanvasLose* Lose() {
    TransportCenter::cur->IsGamePlaying = true;
    // The text given here travels through the loss and comes out as the lose_type parameter of the
    // game-end event.
    TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
    EXPECT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
    return CanvasLose::cur.get();
  }
  size_t Count(const char* event) { return analytics().EventsNamed(event).size(); }
  /// Attribution events of this name sent so far.
  static size_t Attributed(const std::string& event) {
    size_t n = 0;
    for (const auto& e : platform::Attribution::Local()->Events()) n += e.name == event;
    return n;
  }
  /// Whether an earn_virtual_currency event of gold with this source and value was sent.
  bool Earned(const std::string& source, int value) {
    for (const auto& e : analytics().EventsNamed("earn_virtual_currency")) {
      std::string s;
      // Starting at -1 keeps an event without a value from matching. Both values are reset per
      // event, so the source and the amount have to come from the same one.
      long long v = -1;
      for (const auto& p : e.parameters) {
        if (p.name == "source" && p.text()) s = *p.text();
        if (p.name == "value" && p.integer()) v = *p.integer();
      }
      if (s == source && v == value) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(LevelScreens, VictoryPaysOnLeavingOnceByNextOrTwiceAfterTheAd) {
  struct Case {
    const char* what;
    const char* button;
    platform::ShowOutcome outcome;
    int multiple;  // 0: nothing paid, the screen stays
    const char* placement;
  } cases[] = {
      {"Next pays the reward", "VictoryNext", platform::ShowOutcome::RewardThenHide, 1, "WIN"},
      {"the paid-out ad pays twice the reward", "VictoryMoreReward", platform::ShowOutcome::RewardThenHide, 2,
       "WIN_MORE"},
      {"an ad that does not pay out changes nothing", "VictoryMoreReward", platform::ShowOutcome::NoReward, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterLevel(5);
    RewardedOutcome(c.outcome);
    const int gold = wallet().Gold();
    // Counted before the win and compared as a difference, so earlier events of this name do not
    // matter.
    const size_t achieved = Attributed("af_level_achieved");
    CanvasVictory* screen = Win();
    ASSERT_TRUE(screen);
    // The level index is 5, and analytics counts from 1, hence 6.
    EXPECT_EQ(Attributed("pass_level_6"), 1u) << "the won level, numbered for analytics";
    EXPECT_EQ(Attributed("af_level_achieved"), achieved + 1);
    EXPECT_EQ(LevelDataFragment::cur->gameData.level, 6) << "the win is recorded on opening";
    EXPECT_EQ(wallet().Gold(), gold) << "no gold on opening";
    const int reward = screen->GetReward();
    EXPECT_EQ(reward, Game::Scripts::Bus::Config::cur->goldPerWin);
    EXPECT_EQ(screen->adsButtonText->text, std::to_string(2 * reward));
    InputDriver in(*h);
    if (std::string(c.button) == "VictoryNext") h->RunFor(1.5);  // Next slides in after 1 s
    ASSERT_TRUE(in.TapUI(c.button));
    h->RunFor(4.0);
    EXPECT_EQ(wallet().Gold(), gold + c.multiple * reward);
    if (c.multiple > 0) {
      EXPECT_TRUE(Earned(c.placement, c.multiple * reward));
      // Checks that the other button's payment was not sent as well: after the ad there is no
      // single WIN reward, and after Next there is no doubled WIN_MORE reward.
      EXPECT_FALSE(Earned(c.multiple == 2 ? "WIN" : "WIN_MORE", reward * (c.multiple == 2 ? 1 : 2)));
      EXPECT_TRUE(gm().IsHome);
    } else {
      EXPECT_TRUE(screen->IsOpening());
      EXPECT_TRUE(screen->canvasGroup->interactable) << "the player can try again or go on";
    }
  }
}

TEST_F(LevelScreens, WinningABabySitLevelGoesStraightIntoTheNextLevel) {
  EnterLevel(3);
  CanvasVictory* screen = Win();
  ASSERT_TRUE(screen);
  const int reward = screen->GetReward();
  // On this level the doubling ad is not offered, and Next is there without it. Leaving pays the
  // single reward and starts level index 4 instead of going home.
  EXPECT_FALSE(screen->moreRewardButtonObject->activeSelf());
  EXPECT_TRUE(screen->nextButtonObject->activeSelf());
  const int gold = wallet().Gold();
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("VictoryNext"));
  h->RunFor(3.0);
  EXPECT_EQ(wallet().Gold(), gold + reward);
  EXPECT_TRUE(gm().IsGame);
  EXPECT_EQ(LevelDataFragment::cur->gameData.level, 4);
}

TEST_F(LevelScreens, TheLoseScreenRevivesForAnAdOnceOrForGoldAtItsPrice) {
  EnterLevel(5);
  InputDriver in(*h);

  // First loss: the ad revive is on offer; an ad that does not pay out changes nothing.
  RewardedOutcome(platform::ShowOutcome::NoReward);
  CanvasLose* screen = Lose();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->adsReviveButtonObject->activeSelf());
  EXPECT_EQ(screen->reviveGoldText->text, "<sprite=0> 150");
  const int gold0 = wallet().Gold();
  // The unpaid ad must leave the screen open, because the same button is tapped again further down
  // once the next ad is ready.
  ASSERT_TRUE(in.TapUI("ReviveAds"));
  h->RunFor(4.0);
  EXPECT_TRUE(screen->IsOpening());
  EXPECT_EQ(wallet().Gold(), gold0);
  EXPECT_EQ(Attributed("ads_reward_revive"), 0u);
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  h->RunFor(16.0);  // the next rewarded ad is loaded and its gap has passed
  ASSERT_TRUE(in.TapUI("ReviveAds"));
  h->RunFor(4.0);
  EXPECT_FALSE(screen->IsOpening());
  EXPECT_EQ(Attributed("ads_reward_revive"), 1u);
  EXPECT_TRUE(TransportCenter::cur->IsGamePlaying) << "play resumes";

  // Second loss: no ad revive by default; the gold revive shows the shortage, then pays.
  screen = Lose();
  // Holding the look area fades the screen out over the board; releasing brings it back.
  engine::Vector2 look;
  ASSERT_TRUE(InputDriver::ScreenPointOfUI(screen->lookBoardObject.get(), look));
  in.Down(look);
  // The fade is sampled twice: after 0.2 s the screen is still partly visible, and after 0.5 s it
  // is gone. An instant switch would fail the first check.
  h->RunFor(0.2);
  EXPECT_GT(screen->grandCg->alpha, 0.0f);
  h->RunFor(0.3);
  EXPECT_NEAR(screen->grandCg->alpha, 0.0f, 1e-4);
  in.Up(look);
  h->RunFor(0.5);
  EXPECT_NEAR(screen->grandCg->alpha, 1.0f, 1e-4);
  EXPECT_FALSE(screen->adsReviveButtonObject->activeSelf());
  // One gold below the price of 150. The screen has to stay open, so that the same button can be
  // used again after topping up.
  wallet().gameData.gold = 149;
  ASSERT_TRUE(in.TapUI("ReviveGold"));
  EXPECT_TRUE(screen->IsOpening());
  EXPECT_EQ(wallet().Gold(), 149);
  EXPECT_TRUE(CanvasFloatingStuff::cur->popTextObject->activeSelf()) << "the shortage toast";
  wallet().gameData.gold = 400;
  ASSERT_TRUE(in.TapUI("ReviveGold"));
  // 400 minus 150 leaves 250. The price is the base one because the earlier revive was paid by an
  // ad, and only gold revives raise ReviveWithTicketNum.
  EXPECT_EQ(wallet().Gold(), 250);
  EXPECT_FALSE(screen->IsOpening());
  EXPECT_EQ(gm().ReviveWithTicketNum, 1);
  h->RunFor(1.0);
  EXPECT_TRUE(TransportCenter::cur->IsGamePlaying);
}

// The price is 150 plus the increase for every revive bought, held at the maximum. Two revives at
// 10 give 170, and twenty would give 350 but stop at 250. A negative increase counts as none, so
// five revives still cost 150, and a maximum of -5 gives 0 rather than a negative price.
TEST_F(LevelScreens, RevivePricesRiseByTheTaxUpToTheCapAndNeverBelowZero) {
  EnterLevel(5);
  struct Case {
    const char* tax;
    int bought;
    int price;
  } cases[] = {
      {R"({"increaseNum":10,"maxNum":250})", 0, 150},  {R"({"increaseNum":10,"maxNum":250})", 2, 170},
      {R"({"increaseNum":10,"maxNum":250})", 20, 250}, {R"({"increaseNum":-100,"maxNum":250})", 5, 150},
      {R"({"increaseNum":0,"maxNum":-5})", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tax);
    ConfigHolder::cur->reviveTicketTax.FetchConfig(c.tax);
    gm().ReviveWithTicketNum = c.bought;
    EXPECT_EQ(CanvasLose::GetReviveTicketNum(), c.price);
  }
}

TEST_F(LevelScreens, AWinEarnsAPuzzlePieceOnlyWhileTheJigsawEventRuns) {
  struct Case {
    int day;
    int pieces;
  } cases[] = {{12, 0}, {20, 1}};  // the day before the event; a day inside it
  for (const Case& c : cases) {
    EnterLevel(30);
    h->SetDeviceUtc(2026, 3, c.day, 12, 0, 0);
    // Taken again in each pass, because EnterLevel starts a new run with its own store.
    PuzzleBreakDataFragment& puzzle = *PuzzleBreakDataFragment::cur;
    // The event is unlocked in both cases, so the date alone decides whether the win gives a
    // piece.
    puzzle.gameData.isUnlock = true;
    puzzle.gameData.puzzlePieceNum = 0;
    ASSERT_TRUE(Win());
    EXPECT_EQ(puzzle.gameData.puzzlePieceNum, c.pieces) << "March " << c.day;
  }
}

TEST_F(LevelScreens, TheWinStreakRisesOnAWinAndFallsBackOnGivingUp) {
  CanvasWinstreak::IsJustLoseStreak = true;  // a drop the board never showed
  CanvasWinstreak::RecordedStreak = 9;
  EnterLevel(30);
  WinstreakDataFragment& streak = *WinstreakDataFragment::cur;
  EXPECT_TRUE(streak.gameData.isMeantToLoseStreak) << "a kill from here drops the streak";
  EXPECT_FALSE(CanvasWinstreak::IsJustLoseStreak);
  EXPECT_EQ(CanvasWinstreak::RecordedStreak, streak.gameData.streak) << "the drop is not animated later";
  h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);  // Saturday: a season is open
  // The store is put at 3 with a loss still marked, so the win has to raise the streak to 4 and
  // also clear the old mark.
  streak.gameData.streak = 3;
  streak.IsJustLose = true;
  ASSERT_TRUE(Win());
  EXPECT_EQ(streak.gameData.streak, 4);
  EXPECT_TRUE(streak.IsJustIncreaseStreak);
  EXPECT_FALSE(streak.IsJustLose);

  EnterLevel(30);
  h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);
  WinstreakDataFragment& again = *WinstreakDataFragment::cur;  // the new run's store
  again.gameData.streak = 4;
  engine::TimeSpan left;
  ASSERT_TRUE(again.IsTimeForStreak(left, false)) << "the season check the home makes";
  CanvasLose* screen = Lose();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->isNeedToNoffLoseStreak) << "giving up now costs streak";
  // The streak falls here and not when the lose screen opens, since a revive could still save it.
  // It goes from 4 to 2, not to 0.
  screen->PopSecond();  // the final panel
  EXPECT_EQ(again.gameData.streak, 2);
  EXPECT_TRUE(again.IsJustLose);
  // These two are static and outlive this test's game, so they are put back by hand to keep later
  // tests from seeing them.
  CanvasWinstreak::RecordedStreak = -1;
  CanvasWinstreak::IsJustLoseStreak = false;
}

TEST_F(LevelScreens, GivingUpWarnsThenRecordsTheLossOnceAndRetryOrHomeTakeALife) {
  EnterLevel(5);
  InputDriver in(*h);
  CanvasLose* screen = Lose();
  ASSERT_TRUE(screen);
  // Read before the first tap, so the checks can tell the warning, which records nothing, from the
  // second tap, which records the loss.
  const size_t ends = Count("g_game_end");
  ASSERT_TRUE(in.TapUI("LoseGiveUp"));
  EXPECT_TRUE(screen->warningResources[0]->activeSelf()) << "the lives warning first";
  EXPECT_EQ(Count("g_game_end"), ends);
  ASSERT_TRUE(in.TapUI("LoseGiveUp"));
  EXPECT_TRUE(screen->secondPanelObject->activeSelf());
  EXPECT_EQ(Count("g_game_end"), ends + 1);
  EXPECT_EQ(LastParam("g_game_end", "lose_type"), "OUT OF SLOT");

  // Back from the in-level lives dialog: the same loss, not recorded again.
  const int losses = gm().LoseNumInOneGo;
  // This path reaches the same final panel a second time within one loss. Recording it again would
  // count two losses and send a second end event.
  CanvasLose::ReturnToFinalPanel();
  EXPECT_TRUE(screen->secondPanelObject->activeSelf());
  EXPECT_EQ(Count("g_game_end"), ends + 1);
  EXPECT_EQ(gm().LoseNumInOneGo, losses);

  // Retry takes a life and restarts the level.
  const int lives = wallet().Lives();
  const size_t starts = Count("g_game_start");
  ASSERT_TRUE(in.TapUI("LoseRetry"));
  h->RunFor(2.0);
  // The life is taken on pressing Retry, not on losing. The Home part below compares with the same
  // starting number, so it expects two fewer.
  EXPECT_EQ(wallet().Lives(), lives - 1);
  EXPECT_EQ(Count("g_game_start"), starts + 1);
  EXPECT_TRUE(gm().IsGame);

  // Home takes a life and goes home.
  TransportCenter::cur->IsGamePlaying = true;
  screen = Lose();
  // The retry started a new attempt, so the warning comes first again and two taps are needed to
  // reach the final panel.
  ASSERT_TRUE(in.TapUI("LoseGiveUp"));
  ASSERT_TRUE(in.TapUI("LoseGiveUp"));
  ASSERT_TRUE(in.TapUI("LoseHome"));
  h->RunFor(2.0);
  EXPECT_EQ(wallet().Lives(), lives - 2);
  EXPECT_TRUE(gm().IsHome);
}

TEST_F(LevelScreens, RetryWithTheLastLifeOpensTheLivesDialog) {
  EnterLevel(5);
  wallet().gameData.lives = 1;
  InputDriver in(*h);
  CanvasLose* screen = Lose();
  screen->PopSecond();
  ASSERT_TRUE(in.TapUI("LoseRetry"));
  // The last life is still taken, but no level starts: the lose screen gives way to the dialog
  // that offers more lives.
  EXPECT_EQ(wallet().Lives(), 0);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasMoreLiveIngame>());
  EXPECT_FALSE(screen->IsOpening());
}

TEST_F(LevelScreens, TheRefreshButtonGatesSpendsAndShufflesColoursWithinEachSize) {
  EnterLevel(5);
  InputDriver in(*h);
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->unlockBoosterButtons[0]->activeSelf());
  BusStation& station = *BusStation::cur;
  // A shuffle needs at least two vehicles on the ground to have anything to exchange.
  ASSERT_GE(station.groundBus.size(), 2u);

  struct Case {
    const char* what;
    bool playing;
    int count;
    bool emptyGround;
    int countAfter;
    bool toast;
  } cases[] = {
      {"outside the booster window: nothing", false, 2, false, 2, false},
      {"none left: nothing spent", true, 0, false, 0, false},
      {"no ground vehicle: the toast, nothing spent", true, 2, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TransportCenter::cur->IsGamePlaying = c.playing;
    wallet().gameData.swapCarNum = c.count;
    // Copied by value, so that the case can empty the station's list for the tap and put the
    // vehicles back two frames later.
    auto ground = station.groundBus;
    if (c.emptyGround) station.groundBus.clear();
    // Switched off by hand before the tap: the toast object stays active after it has faded, so an
    // earlier toast would otherwise look like a new one.
    screen->outOfSlotNoffObject->SetActive(false);
    ASSERT_TRUE(in.TapUI("BoosterRefresh"));
    UIManager::CloseUI<CanvasEmergencyBooster>();  // "none left" offers more over the board
    h->RunFrames(2);
    station.groundBus = ground;
    EXPECT_EQ(wallet().SwapCarNum(), c.countAfter);
    EXPECT_EQ(screen->outOfSlotNoffObject->activeSelf(), c.toast);
    if (c.toast) {
      EXPECT_TRUE(screen->outOfSlotNoffTextObjects[4]->activeSelf()) << "CAN'T REFRESH NOW";
    }
  }
  EXPECT_TRUE(screen->isClickRefresh);

  // A refresh: one spent, each size keeps its colours, play is off until the recolouring shows.
  TransportCenter::cur->IsGamePlaying = true;
  wallet().gameData.swapCarNum = 2;
  // Counts vehicles by size and colour together. Equal counts before and after mean that colours
  // were only exchanged between vehicles of the same size, so the level needs the same passengers
  // as before. The check does not ask that any single vehicle changed.
  std::map<std::pair<int, int>, int> before;
  for (auto& b : station.groundBus) before[{static_cast<int>(b->busType), static_cast<int>(b->color)}]++;
  const size_t boosts = Count("g_gameplay_booster");
  ASSERT_TRUE(in.TapUI("BoosterRefresh"));
  EXPECT_EQ(wallet().SwapCarNum(), 1);
  EXPECT_EQ(screen->boosterNumTexts[0]->text, "1");
  EXPECT_EQ(Count("g_gameplay_booster"), boosts + 1);
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  std::map<std::pair<int, int>, int> after;
  for (auto& b : station.groundBus) after[{static_cast<int>(b->busType), static_cast<int>(b->color)}]++;
  EXPECT_EQ(after, before);
  EXPECT_TRUE(LevelDataFragment::cur->IsUsedAnyBooster);
  EXPECT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsGamePlaying; }, 5.0));
}

TEST(CanvasGamePlayToasts, EachTextHasItsRowAndAnyOtherNone) {
  EXPECT_EQ(CanvasGamePlay::ToastIndex("OUT OF SLOT"), 0);
  EXPECT_EQ(CanvasGamePlay::ToastIndex("NO CAR TO SORT"), 2);
  EXPECT_EQ(CanvasGamePlay::ToastIndex("CAN'T REFRESH NOW"), 4);
  EXPECT_EQ(CanvasGamePlay::ToastIndex("FIRE TRUCK NOT ARRIVE IN TIME"), 7);
  // The comparison is case sensitive, and 8 is the answer for a text without a row.
  EXPECT_EQ(CanvasGamePlay::ToastIndex("out of slot"), 8);
}

TEST_F(LevelScreens, ASecondToastReplacesTheFirstFromTheRootPosition) {
  EnterLevel(5);
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  CanvasGamePlay::PopNoCarToSort();
  h->RunFor(1.0);  // holding, raised
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 1.0f, 1e-4);
  // The second toast arrives while the first is still raised. Its position must be reset at once,
  // or it would start from the raised place and climb higher with every toast. The first text has
  // to go off too, or both would be drawn together.
  CanvasGamePlay::PopVipSlotTaken();
  EXPECT_FLOAT_EQ(screen->outOfSlotNoffRect->anchoredPosition().y, screen->outOfSlotRootPos.y);
  EXPECT_TRUE(screen->outOfSlotNoffTextObjects[5]->activeSelf());
  EXPECT_FALSE(screen->outOfSlotNoffTextObjects[2]->activeSelf());
  h->RunFor(3.0);
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 0.0f, 1e-4) << "faded out, still active";
  EXPECT_TRUE(screen->outOfSlotNoffObject->activeSelf());
}

TEST_F(LevelScreens, TheHandTutorialGuidesTheFirstLevelsFourTaps) {
  Start();  // a fresh install lands in level 0
  ASSERT_EQ(LevelDataFragment::cur->gameData.level, 0);
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  ASSERT_TRUE(screen);
  for (auto& b : screen->unlockBoosterButtons) EXPECT_FALSE(b->activeSelf()) << "no boosters on level 0";
  ASSERT_TRUE(h->RunUntil([] { return CanvasBabyTut::cur && CanvasBabyTut::cur->pointedBus; }, 5.0));
  InputDriver in(*h);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    CanvasBabyTut* tut = CanvasBabyTut::cur.get();
    // A step is ready when the tutorial waits for a tap and has a vehicle to point at. Testing
    // both keeps the loop from reusing the vehicle of the previous step.
    ASSERT_TRUE(h->RunUntil([tut] { return !tut->DoneWaiting && tut->pointedBus; }, 5.0));
    Bus* pointed = tut->pointedBus.get();
    for (auto& b : BusStation::cur->activeBus) {
      // Vehicles that already left the zone are skipped, and the list can hold empty references.
      // What remains must refuse touches, so that the player cannot leave the guided order.
      if (b && b.get() != pointed && b->IsStayOnBusZone) {
        EXPECT_FALSE(b->IsTouchable) << "only the pointed vehicle";
      }
    }
    ASSERT_TRUE(in.PressWorld(pointed->gameObject()));
    // DoneWaiting turning true is the sign that the tap was accepted; the next pass then waits for
    // it to turn false again.
    ASSERT_TRUE(h->RunUntil([tut] { return tut->DoneWaiting; }, 5.0));
    h->RunFrames(2);
  }
  EXPECT_TRUE(h->RunUntil([] { return !UIManager::IsUICanvasOpened<CanvasBabyTut>(); }, 3.0));
  for (auto& b : BusStation::cur->activeBus) {
    if (b) {
      EXPECT_TRUE(b->IsTouchable);
    }
  }
}

namespace {

/// Rows of each colour on the map and waiting, minus what the station still owes.
std::map<int, int> ColourBook() {
  // Gives a sum per colour that a sort may not change, wherever the rows stand. Owed rows are
  // subtracted, so two on the map, one waiting and three owed make 0. Such zeros are erased,
  // because a map with a zero entry would not equal one without the entry.
  std::map<int, int> book;
  auto* lot = Game::Scripts::Bus::ParkingLot::cur.get();
  for (auto* row : lot->GetMinionRowOnMap()) book[static_cast<int>(row->rowColor)]++;
  for (JunkColor c : lot->AwaitMinions) book[static_cast<int>(c)]++;
  for (const auto& owed : BusStation::cur->PenaltyColorData) book[static_cast<int>(owed.color)] -= owed.num;
  std::erase_if(book, [](const auto& kv) { return kv.second == 0; });
  return book;
}

/// True when a screen element lies over the vehicle, so a tap on it would not reach the board.
bool UnderUI(const Bus& bus) {
  // Projects the vehicle's position onto the screen and asks the interface what lies at that
  // point. Only this one point is tested, not the whole outline.
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(bus.transform()->position());
  return engine::EventSystem::current().RaycastUI({p.x, p.y}).isValid();
}

/// Taps free ground vehicles until one is parked and on duty, preferring the colour with the fewest
/// rows on the map (so that it still misses rows when the sort comes).
bool ParkOne(velorim::test::Harness& h, InputDriver& in) {
  // Tries at most eight times, with up to 4 s each for a vehicle to go on duty. The row counts are
  // taken anew each time, since rows may have boarded meanwhile. If no vehicle is free, the pass
  // only waits, and the result tells the caller whether one got parked.
  for (int tries = 0; tries < 8 && TransportCenter::cur->BusOnDutyQueue.empty(); ++tries) {
    std::map<JunkColor, int> onMap;
    for (auto* row : Game::Scripts::Bus::ParkingLot::cur->GetMinionRowOnMap()) onMap[row->rowColor]++;
    Bus* best = nullptr;
    // A candidate needs a clear way out, must still stand in the zone and must not lie under a
    // button. Reading a colour with no rows through the map gives 0, so such a colour is
    // preferred; on a tie the first vehicle found stays.
    for (auto& b : BusStation::cur->groundBus)
      if (b && b->IsClearAllNextNode() && b->IsStayOnBusZone && !UnderUI(*b) &&
          (!best || onMap[b->color] < onMap[best->color]))
        best = b.get();
    if (best) in.PressWorld(best->gameObject());
    h.RunUntil([] { return !TransportCenter::cur->BusOnDutyQueue.empty(); }, 4.0);
  }
  return !TransportCenter::cur->BusOnDutyQueue.empty();
}

}  // namespace

TEST_F(LevelScreens, TheSortRecoloursTheRowsForTheVehiclesOnDutyAndKeepsEveryColour) {
  EnterLevel(15);
  InputDriver in(*h);
  ASSERT_TRUE(ParkOne(*h, in));
  h->RunFor(0.5);
  // Parking and boarding may close the booster window for a moment, and a tap during that time
  // would be ignored.
  ASSERT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsTimeForBooster(); }, 5.0));
  wallet().gameData.swapMinionNum = 1;
  const auto before = ColourBook();
  const size_t rows = Game::Scripts::Bus::ParkingLot::cur->GetMinionRowOnMap().size();
  // What the vehicles on duty still miss, in their order (a full vehicle misses nothing).
  std::vector<JunkColor> demand;
  // Builds the expected order vehicle by vehicle. It stops at the number of rows on the map,
  // because no more than those can be recoloured; this also keeps the later comparison inside the
  // target list.
  for (auto& b : TransportCenter::cur->BusOnDutyQueue) {
    const auto need = b->GetRequireColorData();
    for (int i = 0; i < need.num && demand.size() < rows; ++i) demand.push_back(need.color);
  }
  ASSERT_FALSE(demand.empty()) << "the parked vehicle still misses rows";
  ASSERT_TRUE(in.TapUI("BoosterSort"));
  EXPECT_EQ(wallet().SwapMinionNum(), 0);
  // The plan: the rows on the map take the missing rows first, the rest waits; nothing is lost or
  // made up.
  const auto& targets = BusStation::cur->SortTargets;
  ASSERT_EQ(targets.size(), rows);
  EXPECT_TRUE(std::equal(demand.begin(), demand.end(), targets.begin())) << "the vehicles on duty come first";
  // Adds up the same balance as ColourBook, but takes the planned colours in place of the rows'
  // present ones, so it does not depend on how far the recolouring has got.
  std::map<int, int> after;
  for (JunkColor c : targets) after[static_cast<int>(c)]++;
  for (JunkColor c : Game::Scripts::Bus::ParkingLot::cur->AwaitMinions) after[static_cast<int>(c)]++;
  for (const auto& owed : BusStation::cur->PenaltyColorData) after[static_cast<int>(owed.color)] -= owed.num;
  std::erase_if(after, [](const auto& kv) { return kv.second == 0; });
  EXPECT_EQ(after, before);
  EXPECT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsGamePlaying; }, 5.0));
}

TEST_F(LevelScreens, TheBoosterPopUpSellsOnlyWhileTheBoardCanTakeTheBooster) {
  EnterLevel(5);
  InputDriver in(*h);
  wallet().gameData.swapCarNum = 0;
  ASSERT_TRUE(in.TapUI("BoosterRefresh"));
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasEmergencyBooster>()) << "none left opens the pop-up";
  CanvasEmergencyBooster* popup = CanvasEmergencyBooster::cur.get();
  EXPECT_EQ(popup->currentFlag, 0);
  EXPECT_TRUE(popup->adsButtonObject->activeSelf());

  // The board cannot take it (a booster is running): refused, nothing spent, no ad shown.
  const int price = CanvasEmergencyBooster::GetPrice(0);
  ASSERT_GT(price, 0);
  // The price plus 5 makes both outcomes easy to read: the full amount means nothing was spent,
  // and 5 means exactly one purchase.
  wallet().gameData.gold = price + 5;
  // Remembers the length of the ad call log, so that only calls made after this point are searched
  // for a show.
  const size_t shows = platform::Ads::Local()->Calls().size();
  TransportCenter::cur->IsGamePlaying = false;
  ASSERT_TRUE(in.TapUI("BoosterBuyGold"));
  ASSERT_TRUE(in.TapUI("BoosterBuyAds"));
  EXPECT_EQ(wallet().Gold(), price + 5);
  for (size_t i = shows; i < platform::Ads::Local()->Calls().size(); ++i)
    EXPECT_NE(platform::Ads::Local()->Calls()[i].what, "Show");
  EXPECT_TRUE(CanvasGamePlay::cur->outOfSlotNoffObject->activeSelf()) << "the toast tells why";

  // An ad that does not pay out changes nothing.
  TransportCenter::cur->IsGamePlaying = true;
  RewardedOutcome(platform::ShowOutcome::NoReward);
  ASSERT_TRUE(in.TapUI("BoosterBuyAds"));
  h->RunFor(4.0);
  EXPECT_EQ(wallet().Gold(), price + 5);
  EXPECT_EQ(gm().RefreshUsedNum, 0);
  EXPECT_TRUE(popup->IsOpening());

  // Gold: the price is spent and the refresh runs at once, never through the wallet.
  ASSERT_TRUE(in.TapUI("BoosterBuyGold"));
  EXPECT_EQ(wallet().Gold(), 5);
  // The count stays at 0 because the bought refresh is used on the spot. Passing it through the
  // wallet could leave the player with a spare one if the board refused it.
  EXPECT_EQ(wallet().SwapCarNum(), 0);
  EXPECT_FALSE(popup->IsOpening());
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying) << "the refresh holds play";

  // The pop-up closes once the level is over.
  EXPECT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsGamePlaying; }, 5.0));
  // Opened and set up directly for booster 0, without a tap, to have the pop-up standing when the
  // level is lost.
  popup = UIManager::OpenUI<CanvasEmergencyBooster>();
  popup->SetupPanel(0, false);
  Lose();
  h->RunFrames(2);
  EXPECT_FALSE(popup->IsOpening());
}

namespace {

engine::Vector3 CameraPosition() { return CameraCon::ins->cam->transform()->position(); }
engine::Vector3 CameraForward() { return CameraCon::ins->cam->transform()->forward().normalized(); }
float Distance(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).magnitude(); }

}  // namespace

TEST_F(LevelScreens, TheRefreshAndSortTutorialsFlyTheBoosterInAndGuideItsFirstTap) {
  struct Case {
    int level;
    int index;
    const char* button;
  } cases[] = {{4, 0, "BoosterRefresh"}, {14, 2, "BoosterSort"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartAt(c.level);
    gm().InitLevel();
    // Reads the wallet anew at each call, since the number changes twice: it rises with the gift
    // and falls with the guided tap.
    auto count = [this, &c] { return c.index == 0 ? wallet().SwapCarNum() : wallet().SwapMinionNum(); };
    const int before = count();
    CanvasGamePlay* screen = CanvasGamePlay::cur.get();
    EXPECT_FALSE(screen->unlockBoosterButtons[static_cast<size_t>(c.index)]->activeSelf()) << "locked";
    ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasEmergencyBooster>(); }, 3.0));
    // The gift is already in the wallet when the pop-up opens, before the claim button is tapped.
    // The exit is hidden, so the claim is the only way on.
    EXPECT_EQ(count(), before + (c.index == 0 ? gm().resourcesConfig.refresh : gm().resourcesConfig.sort));
    EXPECT_FALSE(CanvasEmergencyBooster::cur->exitButtonObject->activeSelf());
    // The camera and the first vehicle are measured before the claim, because the tutorial moves
    // both and has to bring them back to these places.
    const engine::Vector3 camera = CameraPosition();
    const auto& shownList = c.index == 0 ? BusStation::cur->groundBus : TransportCenter::tempSortBus;
    ASSERT_FALSE(shownList.empty());
    engine::Ref<Bus> shown = shownList.front();
    const engine::Vector3 rest = shown->transform()->position();

    InputDriver in(*h);
    ASSERT_TRUE(in.TapUI("BoosterClaim"));
    EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasEmergencyBooster>());
    EXPECT_TRUE(screen->boosterPicture->activeSelf()) << "the picture pops in";
    ASSERT_TRUE(h->RunUntil(
        [screen, &c] { return screen->unlockBoosterButtons[static_cast<size_t>(c.index)]->activeSelf(); }, 3.0));
    EXPECT_FALSE(screen->boosterPicture->activeSelf());
    EXPECT_NEAR(Distance(screen->boosterPicture->transform()->position(),
                         screen->unlockBoosterButtons[static_cast<size_t>(c.index)]->transform()->position()),
                0.0f, 1.0f)
        << "it flew to its button";
    EXPECT_NEAR(screen->boosterPicture->transform()->localScale().x, 0.48f, 1e-3);

    // The tutorial: a camera layer, the camera and the shown vehicles 20 back, the board dimmed.
    EXPECT_EQ(screen->canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(screen->isDestroyOnClose);
    // The camera and the shown vehicles move back by the same 20 units along the view, so the
    // vehicles keep their place in the picture while the rest of the board gets farther away.
    EXPECT_NEAR(Distance(CameraPosition(), camera - CameraForward() * 20.0f), 0.0f, 1e-3);
    EXPECT_NEAR(Distance(shown->transform()->position(), rest - CameraForward() * 20.0f), 0.0f, 1e-3);
    EXPECT_TRUE(screen->hand->activeSelf());
    h->RunFor(0.5);
    EXPECT_NEAR(screen->dimImage->color.a, CanvasGamePlay::kDimAlpha, 1e-3);
    EXPECT_FALSE(screen->tutBlocker->activeSelf());
    // The tap counts only when the board takes boosters, which may be some time after the hand
    // appears.
    ASSERT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsTimeForBooster(); }, 10.0));
    const int granted = count();
    ASSERT_TRUE(in.TapUI(c.button));
    EXPECT_EQ(count(), granted - 1) << "the tutorial's tap uses the booster";
    EXPECT_FALSE(screen->hand->activeSelf());
    // The overlay mode marks the end of the tutorial. Checked with it are the things that would
    // spoil normal play if left behind: the camera, the vehicle positions, the dimming and the
    // drawing order.
    ASSERT_TRUE(
        h->RunUntil([screen] { return screen->canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay; }, 2.0));
    EXPECT_NEAR(Distance(CameraPosition(), camera), 0.0f, 1e-3);
    EXPECT_NEAR(Distance(shown->transform()->position(), rest), 0.0f, 1e-3);
    EXPECT_FALSE(screen->dimPanel->activeSelf());
    EXPECT_EQ(screen->canvas->sortingOrder, 2);
  }
}

TEST_F(LevelScreens, TheClearLiftsThePickedVehicleIntoTheVipSlotWhereItBoards) {
  EnterLevel(10);
  InputDriver in(*h);
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  BusStation& station = *BusStation::cur;
  auto* lot = Game::Scripts::Bus::ParkingLot::cur.get();
  Game::Scripts::Bus::ParkSlot* vip = lot->GetVipSlot();
  ASSERT_TRUE(screen->unlockBoosterButtons[1]->activeSelf());
  wallet().gameData.vipBusNum = 2;

  // The VIP slot taken: the toast, nothing armed or spent.
  vip->AssignedBus = station.activeBus.front();
  ASSERT_TRUE(in.TapUI("BoosterClear"));
  EXPECT_TRUE(screen->outOfSlotNoffTextObjects[5]->activeSelf()) << "VIP SLOT TAKEN";
  EXPECT_FALSE(station.IsVipBus);
  vip->AssignedBus = nullptr;

  // A tap that picks nothing: nothing spent, the buttons come back.
  ASSERT_TRUE(in.TapUI("BoosterClear"));
  EXPECT_TRUE(station.IsVipBus);
  EXPECT_TRUE(screen->vipBusUsageObject->activeSelf());
  EXPECT_FALSE(screen->unlockBoosterButtons[0]->activeSelf()) << "the buttons hide while the pick waits";
  // This point hits no vehicle. Outside the tutorial such a miss cancels the pick, and the booster
  // is not charged because it is paid for only when a vehicle is chosen.
  in.Tap({540, 1900});
  h->RunFrames(2);
  EXPECT_FALSE(station.IsVipBus);
  EXPECT_EQ(wallet().VipBusNum(), 2);
  EXPECT_TRUE(screen->unlockBoosterButtons[1]->activeSelf());
  EXPECT_FALSE(screen->vipBusUsageObject->activeSelf());

  // None left: the pop-up's paid-out ad gives a clear and arms it at once.
  wallet().gameData.vipBusNum = 0;
  ASSERT_TRUE(in.TapUI("BoosterClear"));
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasEmergencyBooster>());
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  ASSERT_TRUE(in.TapUI("BoosterBuyAds"));
  ASSERT_TRUE(h->RunUntil([&] { return station.IsVipBus; }, 4.0));
  // The ad adds one clear and arms it, but the spending still waits for the pick. The missed tap
  // that follows therefore leaves the player with 1 and not 0.
  EXPECT_EQ(wallet().VipBusNum(), 1) << "in the wallet until a vehicle is picked";
  EXPECT_EQ(gm().ClearUsedNum, 1);
  EXPECT_EQ(Attributed("ads_reward_booster"), 1u);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasEmergencyBooster>());
  in.Tap({540, 1900});
  h->RunFrames(2);
  EXPECT_EQ(wallet().VipBusNum(), 1);
  wallet().gameData.vipBusNum = 2;

  // A blocked vehicle whose colour rides the belt.
  std::set<JunkColor> onBelt;
  // Collects the colours now on the belt, so that the chosen vehicle will find passengers and the
  // boarding check at the end can succeed.
  for (auto* row : lot->GetMinionOnConveyor()) onBelt.insert(row->rowColor);
  engine::Ref<Bus> pick;
  // The vehicle must be blocked by others: one with a free way could leave by an ordinary tap, and
  // the test would not show that the lift ignores the blockade.
  for (auto& b : station.activeBus)
    if (b && b->IsStayOnBusZone && onBelt.count(b->color) && !b->IsClearAllNextNode()) {
      pick = b;
      break;
    }
  ASSERT_TRUE(pick);
  const size_t boosts = Count("g_gameplay_booster");
  ASSERT_TRUE(in.TapUI("BoosterClear"));
  ASSERT_TRUE(in.PressWorld(pick->gameObject()));
  EXPECT_EQ(wallet().VipBusNum(), 1);
  EXPECT_EQ(Count("g_gameplay_booster"), boosts + 1);
  EXPECT_EQ(LastParam("g_gameplay_booster", "booster"), "CLEAR");
  EXPECT_EQ(vip->AssignedBus.get(), pick.get());
  EXPECT_FALSE(TransportCenter::cur->IsTimeForBooster()) << "no second booster while it flies";
  EXPECT_TRUE(LevelDataFragment::cur->IsUsedAnyBooster);
  // Waits for two things: the vehicle has arrived in the slot, and the station has let go of it as
  // the current lift. Until then another booster is refused.
  ASSERT_TRUE(h->RunUntil([&] { return vip->IsBusArrive && !station.CurrentVipBus; }, 15.0));
  EXPECT_NEAR(Distance(pick->transform()->position(), vip->transform()->position()), 0.0f, 0.05f);
  EXPECT_FALSE(pick->IsStayOnBusZone);
  EXPECT_NE(std::find(TransportCenter::cur->BusOnDutyQueue.begin(), TransportCenter::cur->BusOnDutyQueue.end(), pick),
            TransportCenter::cur->BusOnDutyQueue.end());
  // A full vehicle may be gone by the time it is looked at, so an empty reference also counts as
  // having boarded.
  EXPECT_TRUE(h->RunUntil([pick] { return !pick || pick->CurrentMinionNum > 0; }, 20.0)) << "it boards";
}

// Adds an integer that names the pointer, so the same tutorial can be run with different input
// devices on the fixture above.
class LevelScreensTap : public LevelScreens, public ::testing::WithParamInterface<int> {};

TEST_P(LevelScreensTap, TheClearTutorialWaitsForItsCarThenTheHelicopterTakesIt) {
  StartAt(9);
  gm().InitLevel();
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasEmergencyBooster>(); }, 3.0));
  EXPECT_EQ(CanvasEmergencyBooster::cur->currentFlag, 1);
  EXPECT_TRUE(LevelDataFragment::cur->gameData.isVipBusTutShowed);
  // Held as a reference and not as a bare pointer, because the car may leave and be destroyed
  // before the last check.
  engine::Ref<Bus> car = TransportCenter::tempClearBus;
  ASSERT_TRUE(car);
  const engine::Vector3 rest = car->transform()->position();
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("BoosterClaim"));
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  ASSERT_TRUE(h->RunUntil([screen] { return screen->unlockBoosterButtons[1]->activeSelf(); }, 3.0));
  h->RunFor(0.5);
  EXPECT_NEAR(Distance(car->transform()->position(), rest - CameraForward() * 20.0f), 0.0f, 1e-3);
  const int granted = wallet().VipBusNum();
  ASSERT_TRUE(in.TapUI("BoosterClear"));
  EXPECT_TRUE(BusStation::cur->IsVipBus);
  // A tap beside the car is ignored; the tap on it picks it (by the mouse or the first finger).
  in.Tap({20, 20}, GetParam());
  h->RunFrames(2);
  // In the ordinary clear a missed tap cancels the pick. Here it must not, since the tutorial
  // would then be stuck without its car; both the car and the camera layer stay as they are.
  EXPECT_TRUE(TransportCenter::tempClearBus) << "still waiting for its car";
  EXPECT_EQ(screen->canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
  ASSERT_TRUE(in.PressWorld(car->gameObject(), GetParam()));
  EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), car.get());
  ASSERT_TRUE(h->RunUntil([] { return !TransportCenter::tempClearBus; }, 2.0));
  // The tutorial had moved the car 20 units towards the back of the view. It has to be at its own
  // place again before the lift starts, or it would be picked up from the wrong spot.
  EXPECT_NEAR(Distance(car->transform()->position(), rest), 0.0f, 0.05f) << "back before the lift";
  EXPECT_EQ(screen->canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
  h->RunFrames(2);
  EXPECT_EQ(wallet().VipBusNum(), granted - 1);
  auto* vip = Game::Scripts::Bus::ParkingLot::cur->GetVipSlot();
  ASSERT_TRUE(h->RunUntil([&] { return vip->IsBusArrive && vip->AssignedBus.get() == car.get(); }, 15.0));
  EXPECT_TRUE(h->RunUntil([car] { return !car || car->CurrentMinionNum > 0; }, 20.0)) << "its Pink rows board";
}

// A parameterised test has no runs without this line, which creates one for every pointer in the
// list.
INSTANTIATE_TEST_SUITE_P(ByPointer, LevelScreensTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);

TEST_F(LevelScreens, ALockedSlotOpensForGoldOrAnAdAndNeverChargesWithoutOne) {
  EnterLevel(5);
  InputDriver in(*h);
  auto& slots = Game::Scripts::Bus::ParkingLot::cur->parkSlots;
  Game::Scripts::Bus::ParkSlot* slot = nullptr;
  // The loop has no break, so it ends with the last locked slot. Running it again after that slot
  // is opened finds another one.
  for (auto& s : slots)
    if (s && s->IsAdsSlot) slot = s.get();
  ASSERT_TRUE(slot);

  // Outside the booster window a tap opens nothing.
  TransportCenter::cur->IsGamePlaying = false;
  ASSERT_TRUE(in.PressWorld(slot->gameObject()));
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferAdsSlot>());
  TransportCenter::cur->IsGamePlaying = true;

  // No slot stored: nothing spent, the pop-up closes.
  wallet().gameData.gold = 400;
  // Opened without pressing a slot, so the pop-up has nothing to unlock. It must notice this
  // before taking the 150 gold.
  UIManager::OpenUI<CanvasOfferAdsSlot>();
  ASSERT_TRUE(in.TapUI("SlotBuyGold"));
  EXPECT_EQ(wallet().Gold(), 400);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferAdsSlot>());

  // Short of gold: the shortage toast, nothing spent, the slot stays locked.
  wallet().gameData.gold = 149;
  ASSERT_TRUE(in.PressWorld(slot->gameObject()));
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasOfferAdsSlot>());
  EXPECT_EQ(CanvasOfferAdsSlot::cur->currentParkSlot.get(), slot);
  ASSERT_TRUE(in.TapUI("SlotBuyGold"));
  EXPECT_EQ(wallet().Gold(), 149);
  EXPECT_TRUE(slot->IsAdsSlot);
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasIapShop>()) << "the shop opens over the pop-up";
  // The pop-up is still open beneath the shop and keeps its slot, so the ad button can be tapped
  // next without pressing the slot again.
  UIManager::GetUICanvas<CanvasIapShop>()->OnClickExit();

  // An ad that does not pay out: the pop-up is usable again, nothing opened.
  RewardedOutcome(platform::ShowOutcome::NoReward);
  ASSERT_TRUE(in.TapUI("SlotBuyAds"));
  h->RunFor(4.0);
  // The pop-up blocks input while the ad runs and has to release it when nothing was earned, or
  // the player could neither retry nor leave.
  EXPECT_TRUE(CanvasOfferAdsSlot::cur->canvasGroup->interactable);
  EXPECT_TRUE(slot->IsAdsSlot);
  EXPECT_EQ(gm().MoreSlotUsedNum, 0);

  // Exactly 150 gold opens it and leaves 0.
  wallet().gameData.gold = 150;
  ASSERT_TRUE(in.TapUI("SlotBuyGold"));
  EXPECT_EQ(wallet().Gold(), 0);
  EXPECT_FALSE(slot->IsAdsSlot);
  EXPECT_TRUE(LevelDataFragment::cur->IsUsedAnyBooster);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferAdsSlot>());

  // A paid-out ad opens the next one and counts.
  Game::Scripts::Bus::ParkSlot* next = nullptr;
  for (auto& s : slots)
    if (s && s->IsAdsSlot) next = s.get();
  ASSERT_TRUE(next);
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  // The unpaid ad was shown a moment ago, so the next one needs time to load and the gap between
  // ads has to pass.
  h->RunFor(16.0);
  ASSERT_TRUE(in.PressWorld(next->gameObject()));
  ASSERT_TRUE(in.TapUI("SlotBuyAds"));
  h->RunFor(4.0);
  EXPECT_FALSE(next->IsAdsSlot);
  // One slot was opened for gold and one for an ad, yet the counter is 1: gold purchases are not
  // counted here.
  EXPECT_EQ(gm().MoreSlotUsedNum, 1);
  EXPECT_EQ(Attributed("ads_reward_slot"), 1u) << "only the paid-out ad";
}
