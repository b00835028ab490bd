// The level screens on the booted game, pressed through the event system: victory and its doubled
// reward, the lose screen's revives, give-up, retry and home, the in-level screen's refresh booster
// and toasts, and the first level's hand tutorial.
#include <map>

#include "ShellGame.h"
#include "board/level/Config.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "platform/ads/LocalAds.h"
#include "player/CanvasMoreLiveIngame.h"
#include "services/ConfigHolder.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasEmergencyBooster.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasOfferAdsSlot.h"
#include "shell/CanvasVictory.h"
#include "support/InputDriver.h"

using namespace shell_test;
using Game::Scripts::Bus::Bus;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::JunkColor;
using Game::Scripts::Bus::TransportCenter;
using velorim::test::InputDriver;

namespace {

class LevelScreens : public ShellGame {
 protected:
  /// A returning player inside level `level`, playing, rewarded ads on offer.
  void EnterLevel(int level) {
    StartAt(level);
    gm().InitLevel();
    h->RunFor(1.0);  // the board stands, rewarded ads are loaded
    AdsManager::Ins->IsShowAdsRwButton = true;
    TransportCenter::cur->IsGamePlaying = true;
  }
  void RewardedOutcome(platform::ShowOutcome outcome) {
    platform::LocalAds::Script script = platform::Ads::Local()->script();
    script.rewarded.shows = {outcome};
    platform::Ads::Local()->SetScript(script);
  }
  CanvasVictory* Win() {
    TransportCenter::cur->WinHandle();
    EXPECT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
    return CanvasVictory::cur.get();
  }
  CanvasLose* Lose() {
    TransportCenter::cur->IsGamePlaying = true;
    TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
    EXPECT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
    return CanvasLose::cur.get();
  }
  size_t Count(const char* event) { return analytics().EventsNamed(event).size(); }
  /// Whether an earn_virtual_currency event of gold with this source and value was sent.
  bool Earned(const std::string& source, int value) {
    for (const auto& e : analytics().EventsNamed("earn_virtual_currency")) {
      std::string s;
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
    CanvasVictory* screen = Win();
    ASSERT_TRUE(screen);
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
  ASSERT_TRUE(in.TapUI("ReviveAds"));
  h->RunFor(4.0);
  EXPECT_TRUE(screen->IsOpening());
  EXPECT_EQ(wallet().Gold(), gold0);
  RewardedOutcome(platform::ShowOutcome::RewardThenHide);
  h->RunFor(16.0);  // the next rewarded ad is loaded and its gap has passed
  ASSERT_TRUE(in.TapUI("ReviveAds"));
  h->RunFor(4.0);
  EXPECT_FALSE(screen->IsOpening());
  EXPECT_TRUE(TransportCenter::cur->IsGamePlaying) << "play resumes";

  // Second loss: no ad revive by default; the gold revive shows the shortage, then pays.
  screen = Lose();
  EXPECT_FALSE(screen->adsReviveButtonObject->activeSelf());
  wallet().gameData.gold = 149;
  ASSERT_TRUE(in.TapUI("ReviveGold"));
  EXPECT_TRUE(screen->IsOpening());
  EXPECT_EQ(wallet().Gold(), 149);
  EXPECT_TRUE(CanvasFloatingStuff::cur->popTextObject->activeSelf()) << "the shortage toast";
  wallet().gameData.gold = 400;
  ASSERT_TRUE(in.TapUI("ReviveGold"));
  EXPECT_EQ(wallet().Gold(), 250);
  EXPECT_FALSE(screen->IsOpening());
  EXPECT_EQ(gm().ReviveWithTicketNum, 1);
  h->RunFor(1.0);
  EXPECT_TRUE(TransportCenter::cur->IsGamePlaying);
}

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

TEST_F(LevelScreens, GivingUpWarnsThenRecordsTheLossOnceAndRetryOrHomeTakeALife) {
  EnterLevel(5);
  InputDriver in(*h);
  CanvasLose* screen = Lose();
  ASSERT_TRUE(screen);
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
  CanvasLose::ReturnToFinalPanel();
  EXPECT_TRUE(screen->secondPanelObject->activeSelf());
  EXPECT_EQ(Count("g_game_end"), ends + 1);
  EXPECT_EQ(gm().LoseNumInOneGo, losses);

  // Retry takes a life and restarts the level.
  const int lives = wallet().Lives();
  const size_t starts = Count("g_game_start");
  ASSERT_TRUE(in.TapUI("LoseRetry"));
  h->RunFor(2.0);
  EXPECT_EQ(wallet().Lives(), lives - 1);
  EXPECT_EQ(Count("g_game_start"), starts + 1);
  EXPECT_TRUE(gm().IsGame);

  // Home takes a life and goes home.
  TransportCenter::cur->IsGamePlaying = true;
  screen = Lose();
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
    auto ground = station.groundBus;
    if (c.emptyGround) station.groundBus.clear();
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
  EXPECT_EQ(CanvasGamePlay::ToastIndex("out of slot"), 8);
}

TEST_F(LevelScreens, ASecondToastReplacesTheFirstFromTheRootPosition) {
  EnterLevel(5);
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  CanvasGamePlay::PopNoCarToSort();
  h->RunFor(1.0);  // holding, raised
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 1.0f, 1e-4);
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
    ASSERT_TRUE(h->RunUntil([tut] { return !tut->DoneWaiting && tut->pointedBus; }, 5.0));
    Bus* pointed = tut->pointedBus.get();
    for (auto& b : BusStation::cur->activeBus) {
      if (b && b.get() != pointed && b->IsStayOnBusZone) {
        EXPECT_FALSE(b->IsTouchable) << "only the pointed vehicle";
      }
    }
    ASSERT_TRUE(in.PressWorld(pointed->gameObject()));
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
  std::map<int, int> book;
  auto* lot = Game::Scripts::Bus::ParkingLot::cur.get();
  for (auto* row : lot->GetMinionRowOnMap()) book[static_cast<int>(row->rowColor)]++;
  for (JunkColor c : lot->AwaitMinions) book[static_cast<int>(c)]++;
  for (const auto& owed : BusStation::cur->PenaltyColorData) book[static_cast<int>(owed.color)] -= owed.num;
  std::erase_if(book, [](const auto& kv) { return kv.second == 0; });
  return book;
}

/// Taps free ground vehicles until one is parked and on duty.
bool ParkOne(velorim::test::Harness& h, InputDriver& in) {
  for (int tries = 0; tries < 8 && TransportCenter::cur->BusOnDutyQueue.empty(); ++tries) {
    for (auto& b : BusStation::cur->groundBus)
      if (b && b->IsClearAllNextNode() && b->IsStayOnBusZone) {
        in.PressWorld(b->gameObject());
        break;
      }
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
  ASSERT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsTimeForBooster(); }, 5.0));
  wallet().gameData.swapMinionNum = 1;
  const auto before = ColourBook();
  const size_t rows = Game::Scripts::Bus::ParkingLot::cur->GetMinionRowOnMap().size();
  ASSERT_TRUE(in.TapUI("BoosterSort"));
  EXPECT_EQ(wallet().SwapMinionNum(), 0);
  // The plan: the rows on the map take the targets, the rest waits; nothing is lost or made up.
  const auto& targets = BusStation::cur->SortTargets;
  ASSERT_EQ(targets.size(), rows);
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
  wallet().gameData.gold = price + 5;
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
  EXPECT_EQ(wallet().SwapCarNum(), 0);
  EXPECT_FALSE(popup->IsOpening());
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying) << "the refresh holds play";

  // The pop-up closes once the level is over.
  EXPECT_TRUE(h->RunUntil([] { return TransportCenter::cur->IsGamePlaying; }, 5.0));
  popup = UIManager::OpenUI<CanvasEmergencyBooster>();
  popup->SetupPanel(0, false);
  Lose();
  h->RunFrames(2);
  EXPECT_FALSE(popup->IsOpening());
}

TEST_F(LevelScreens, TheRefreshTutorialLevelOpensThePopUpInTutorialMode) {
  StartAt(4);
  const int before = wallet().SwapCarNum();
  gm().InitLevel();
  EXPECT_FALSE(CanvasGamePlay::cur->unlockBoosterButtons[0]->activeSelf()) << "locked until the tutorial";
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasEmergencyBooster>(); }, 3.0));
  EXPECT_TRUE(LevelDataFragment::cur->gameData.isSwapCarTutShowed);
  EXPECT_EQ(wallet().SwapCarNum(), before + gm().resourcesConfig.refresh);
  EXPECT_FALSE(CanvasEmergencyBooster::cur->exitButtonObject->activeSelf());
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("BoosterClaim"));
  EXPECT_TRUE(CanvasGamePlay::cur->unlockBoosterButtons[0]->activeSelf());
}

TEST_F(LevelScreens, ALockedSlotOpensForGoldOrAnAdAndNeverChargesWithoutOne) {
  EnterLevel(5);
  InputDriver in(*h);
  auto& slots = Game::Scripts::Bus::ParkingLot::cur->parkSlots;
  Game::Scripts::Bus::ParkSlot* slot = nullptr;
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

  // An ad that does not pay out: the pop-up is usable again, nothing opened.
  RewardedOutcome(platform::ShowOutcome::NoReward);
  ASSERT_TRUE(in.TapUI("SlotBuyAds"));
  h->RunFor(4.0);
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
  h->RunFor(16.0);
  ASSERT_TRUE(in.PressWorld(next->gameObject()));
  ASSERT_TRUE(in.TapUI("SlotBuyAds"));
  h->RunFor(4.0);
  EXPECT_FALSE(next->IsAdsSlot);
  EXPECT_EQ(gm().MoreSlotUsedNum, 1);
}
