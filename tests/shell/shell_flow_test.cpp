// The shell on the booted game: start-up to the first level or home, Play, the lives dialogs, the
// kill-application flags, the connectivity pause, the top bar's lives tick and the level events.
#include "ShellGame.h"
#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "monetisation/CanvasIapShop.h"
#include "passengers/TransportCenter.h"
#include "platform/ads/LocalAds.h"
#include "platform/attribution/LocalAttribution.h"
#include "player/CanvasFreeLive.h"
#include "player/CanvasGetMoreLives.h"
#include "player/CanvasMoreLiveIngame.h"
#include "player/LivesRect.h"
#include "services/ConfigHolder.h"
#include "shell/CameraCon.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasInet.h"
#include "shell/CanvasTransit.h"

using namespace shell_test;

namespace {

/// An arrival pop-up: opens its screen and ends when the screen has closed.
engine::Routine ShowUntilClosed(UICanvasPrime* screen, std::string name, std::vector<std::string>* log) {
  // The ref is tested before each use, so a screen that has gone ends the wait just as a closed
  // one does. The log is a plain pointer and must outlive the routine.
  engine::Ref<UICanvasPrime> ref(screen);
  screen->Open();
  log->push_back(name + " opens");
  engine::WaitWhile open([ref] { return ref && ref->IsOpening(); });
  co_await open;
  log->push_back(name + " closed");
}

}  // namespace

// Boots twice in one test. The first boot has no saved progress and lands in the level, the second
// starts with level index 5 and lands at home, so camera, fog and screens can be compared between
// the two places.
TEST_F(ShellGame, AFreshInstallStartsInTheFirstLevelAndAReturningPlayerAtHome) {
  Start();
  EXPECT_TRUE(gm().IsGame);
  EXPECT_FALSE(gm().IsHome);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(CanvasLoading::kLoadTimeKey));
  EXPECT_EQ(engine::GameObject::Find("CanvasLoading"), nullptr) << "the loading screen removes itself";
  // Events number levels from one while the saved index counts from zero: index 0 is reported as
  // "1".
  EXPECT_EQ(LastParam("g_game_start", "level"), "1");
  ASSERT_TRUE(CameraCon::ins);
  EXPECT_TRUE(CameraCon::ins->cam->orthographic);
  EXPECT_FLOAT_EQ(CameraCon::ins->cam->farClipPlane, 50.0f);
  EXPECT_FALSE(engine::Application::fog());
  EXPECT_EQ(engine::Application::vSyncCount(), 0);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_FALSE(engine::Application::multiTouchEnabled());

  StartAt(5);
  EXPECT_TRUE(gm().IsHome);
  EXPECT_FALSE(gm().IsGame);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasFloatingStuff>());
  EXPECT_FALSE(CameraCon::ins->cam->orthographic);
  EXPECT_FLOAT_EQ(CameraCon::ins->cam->farClipPlane, 80.0f);
  EXPECT_TRUE(engine::Application::fog());
  // The rate is a fraction, 90/1. It changes while the game runs, and the pause and resume that
  // follow make the game read it again, replacing the 60 seen after the first boot.
  engine::Application::SetRefreshRate({90, 1});
  h->Pause();
  h->Resume();
  EXPECT_EQ(engine::Application::targetFrameRate(), 90) << "a resume follows the display again";
  EXPECT_EQ(CanvasFloatingStuff::cur->goldText->text, std::to_string(wallet().Gold()));
}

// Covers the three outcomes of Play from home: a normal entry, no lives left, and no lives left
// but unlimited lives running.
TEST_F(ShellGame, PlayEntersALevelAfterTheTransitOnRealTimeOrOpensTheLivesDialog) {
  StartAt(5);
  // With scaled time stopped, a transit that counted game time would never end and the check for
  // the level below would fail.
  engine::Time::timeScale = 0.0f;  // the transit counts real time
  CanvasHome::cur->OnClickPlay();
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasTransit>());
  // The two runs bracket the change of place: still home at 1.3 s, in the level by 1.5 s. A delay
  // outside that window fails one side or the other.
  h->RunFor(1.3);
  EXPECT_TRUE(gm().IsHome);
  h->RunFor(0.2);
  EXPECT_TRUE(gm().IsGame);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasTransit>());
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
  engine::Time::timeScale = 1.0f;

  gm().IntoHome();
  EXPECT_TRUE(gm().IsHome);
  EXPECT_TRUE(gm().IsBackFromGame);
  // Zero lives must divert Play to the dialog. The 2 s run is longer than the whole transit, so a
  // level entry started by mistake would have shown itself by then.
  wallet().gameData.lives = 0;
  CanvasHome::cur->OnClickPlay();
  h->RunFor(2.0);
  EXPECT_TRUE(gm().IsHome);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasGetMoreLives>());

  // Unlimited lives: the open dialog closes itself on its next frame, and Play starts the level.
  wallet().ActivateUnlimitedLivesForSeconds(600, false, false);
  h->RunFrames(2);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGetMoreLives>());
  // The life count was set to 0 above and the unlimited period does not need it raised: Play now
  // takes the normal path, transit included.
  CanvasHome::cur->OnClickPlay();
  h->RunFor(1.5);
  EXPECT_TRUE(gm().IsGame);
}

// Opens the dialog afresh for each situation, since its buttons depend on the wallet at that
// moment. The wallet is therefore set up before each OpenUI.
TEST_F(ShellGame, TheLivesDialogRefillsForGoldOrShowsTheShortageAndGivesTheFreeLivesOnce) {
  StartAt(5);
  struct Case {
    const char* what;
    int gold;
    int goldAfter;
    int livesAfter;
    bool stillOpen;
  } cases[] = {
      {"250 gold: refill for 200", 250, 50, 5, false},
      {"150 gold: the shortage toast, nothing spent", 150, 150, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wallet().gameData.lives = 0;
    wallet().gameData.gold = c.gold;
    // With this flag still set the free offer would take the place of the gold button, and the
    // gold path could not be checked.
    wallet().gameData.isFirstTimeOutOfLives = false;
    auto* dialog = UIManager::OpenUI<CanvasGetMoreLives>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->btn_Free->activeSelf());
    EXPECT_TRUE(dialog->btn_Coin->activeSelf());
    // A refill costs 200 and fills lives to 5. With 250 gold, 50 remain and the dialog closes;
    // with 150 the price is not met, so gold and lives stay at 150 and 0 and the dialog stays.
    dialog->Btn_Gold();
    EXPECT_EQ(wallet().Gold(), c.goldAfter);
    EXPECT_EQ(wallet().Lives(), c.livesAfter);
    EXPECT_EQ(dialog->IsOpening(), c.stillOpen);
    if (c.stillOpen) {
      EXPECT_TRUE(CanvasFloatingStuff::cur->popTextObject->activeSelf());
      EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasIapShop>()) << "the shop opens";
      // The shop opened on top of the dialog, so it is closed first to leave no screen behind for
      // the next part.
      UIManager::CloseUI<CanvasIapShop>();
    }
    UIManager::CloseUI<CanvasGetMoreLives>();
  }

  // The first time out of lives (player level 19 or below): only the free offer shows, once.
  wallet().gameData.lives = 0;
  // Level index 5 is within the limit for the free offer, so this flag and the empty life count
  // are enough to bring it up.
  wallet().gameData.isFirstTimeOutOfLives = true;
  auto* dialog = UIManager::OpenUI<CanvasGetMoreLives>();
  EXPECT_TRUE(dialog->btn_Free->activeSelf());
  EXPECT_FALSE(dialog->btn_Coin->activeSelf());
  EXPECT_FALSE(dialog->btn_Ads->activeSelf());
  // With one button left the background shrinks to the height kept for that layout.
  EXPECT_FLOAT_EQ(dialog->img_background->sizeDelta().y, dialog->oneButtonHeight);
  // Taking the offer marks it as used in the wallet, closes this dialog and hands over to the
  // separate claim screen.
  dialog->Btn_Free();
  EXPECT_TRUE(wallet().IsRewardFreeLive());
  EXPECT_FALSE(dialog->IsOpening());
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasFreeLive>());
  auto* freeLive = UIManager::GetUICanvas<CanvasFreeLive>();
  // A claim made at once is ignored and leaves the screen open. The same call after 1.1 s, just
  // past the 1 s hold, closes it.
  freeLive->OnClaim();
  EXPECT_TRUE(freeLive->IsOpening()) << "claim waits 1 s";
  h->RunFor(1.1);
  freeLive->OnClaim();
  EXPECT_FALSE(freeLive->IsOpening());
  dialog = UIManager::OpenUI<CanvasGetMoreLives>();
  EXPECT_FALSE(dialog->btn_Free->activeSelf()) << "the free offer never shows again";
}

// Buying lives inside a level must end the current attempt and start a new one, without sending
// the player home.
TEST_F(ShellGame, TheInLevelLivesDialogRestartsTheLevelOnceLivesAreBought) {
  StartAt(5);
  gm().InitLevel();
  // Entering the level has already logged a start, so the count is taken here and the restart must
  // add exactly one.
  size_t starts = analytics().EventsNamed("g_game_start").size();
  wallet().gameData.lives = 0;
  wallet().gameData.gold = 250;
  auto* dialog = UIManager::OpenUI<CanvasMoreLiveIngame>();
  ASSERT_TRUE(dialog);
  // The top bar's own lives display is hidden while this dialog is up.
  EXPECT_FALSE(CanvasFloatingStuff::cur->livesRect->gameObject()->activeSelf());
  dialog->Btn_Gold();
  h->RunFrames(3);
  // The refill lifts lives from 0 to 5, and they are still 5 after the restart: the attempt is
  // logged as ended, yet it takes no life. Gold falls by the 200 price, from 250 to 50.
  EXPECT_EQ(wallet().Lives(), 5);
  EXPECT_EQ(wallet().Gold(), 50);
  EXPECT_TRUE(gm().IsGame);
  EXPECT_EQ(LastParam("g_game_end", "lose_type"), "restart");
  EXPECT_EQ(analytics().EventsNamed("g_game_start").size(), starts + 1);
  EXPECT_FALSE(dialog->IsOpening());
}

// Removes every other obstacle first: 250 gold covers the 200 price, the free offer is off and the
// advertisement button is allowed. What is left to stop both buttons is the level itself.
TEST_F(ShellGame, OnATutorialLevelTheLivesDialogSpendsNothing) {
  Start();  // level 0: lives do not change here
  wallet().gameData.lives = 0;
  wallet().gameData.gold = 250;
  wallet().gameData.isFirstTimeOutOfLives = false;
  AdsManager::Ins->IsShowAdsRwButton = true;
  auto* dialog = UIManager::OpenUI<CanvasGetMoreLives>();
  size_t shows = 0;
  auto countShows = [&] {
    size_t n = 0;
    // The comparison adds 1 for a "Show" call and 0 for any other, so loads and other requests do
    // not count.
    for (const auto& call : platform::Ads::Local()->Calls()) n += call.what == "Show";
    return n;
  };
  // The baseline is taken after the dialog has opened, so only calls caused by the buttons can
  // change it. The 1 s run below leaves time for a delayed show.
  shows = countShows();
  dialog->Btn_Gold();
  dialog->Btn_Ads();
  h->RunFor(1.0);
  EXPECT_EQ(wallet().Gold(), 250);
  EXPECT_EQ(wallet().Lives(), 0);
  EXPECT_EQ(countShows(), shows) << "no advertisement for a life that cannot be given";
  EXPECT_TRUE(dialog->IsOpening());
}

// Entering a level raises a flag that, if found in the save at the next boot, costs one life. The
// two halves check that it is saved on leaving the app and lowered on going home.
TEST_F(ShellGame, KillingTheAppInALevelCostsALifeButNotAfterGoingHome) {
  StartAt(5);
  ASSERT_EQ(wallet().Lives(), 5);
  gm().InitLevel();
  // Without this save the raised flag would exist in memory only and the next boot would find
  // nothing to charge for.
  h->Pause();  // the phone saves as it leaves the game
  Start();     // killed in the background
  // One life is taken, 5 to 4, and the flag is lowered with it, so the same kill cannot be charged
  // again at a later boot.
  EXPECT_EQ(wallet().Lives(), 4);
  EXPECT_FALSE(wallet().gameData.shouldTakeLiveOnKillApp);
  EXPECT_EQ(LastParam("spend_virtual_currency", "spend_source"), "KILL_APP");
  EXPECT_TRUE(gm().IsHome);

  gm().InitLevel();
  gm().IntoHome();
  Start();  // killed right after going home, before any other save
  EXPECT_EQ(wallet().Lives(), 4);
  // The previous boot logged such an event and the count is still 0, so this list covers the
  // current boot alone.
  EXPECT_EQ(analytics().EventsNamed("spend_virtual_currency").size(), 0u);
}

// The check runs each frame while offline, which is why a closed screen comes back after one frame
// and the game resumes one frame after the network does.
TEST_F(ShellGame, LostConnectivityPausesBehindTheNoConnectionScreenUntilItReturns) {
  StartAt(5);
  // The connectivity check is switched on here explicitly; the reachability change below relies on
  // it.
  AdsManager::Ins->IsCheckInternet = true;
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  h->RunFrames(1);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(gm().IsPause);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasInet>());
  UIManager::CloseAllUI();  // as a place change does
  h->RunFrames(1);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasInet>()) << "opened again while still offline";

  int lives = wallet().Lives();
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  h->RunFrames(1);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(gm().IsPause);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasInet>());
  EXPECT_EQ(wallet().Lives(), lives);
}

// Uses a marker text to see refreshes: whatever the bar writes replaces "stale", so the marker
// surviving means that no refresh took place.
TEST_F(ShellGame, TheTopBarRefreshesLivesEveryQuarterSecondWhilePaused) {
  StartAt(5);
  LivesRect* lives = CanvasFloatingStuff::cur->livesRect.get();
  ASSERT_TRUE(lives);
  EXPECT_EQ(lives->txt_amount->text, "5");
  EXPECT_FALSE(lives->obj_addLives->activeSelf());
  engine::Time::timeScale = 0.0f;
  wallet().gameData.lives = 3;  // the wallet's own tick refreshes the bar when its timer starts
  h->RunFrames(2);
  lives->txt_amount->text = "stale";
  // Waiting for the first refresh lines the test up with the timer. From there 0.2 s is short of
  // the 0.25 s period and must keep the marker, while 0.06 s more makes 0.26 s and must replace
  // it.
  ASSERT_TRUE(h->RunUntil([&] { return lives->txt_amount->text == "3"; }, 0.26));
  lives->txt_amount->text = "stale";
  h->RunFor(0.2);
  EXPECT_EQ(lives->txt_amount->text, "stale") << "not every frame";
  h->RunFor(0.06);
  EXPECT_EQ(lives->txt_amount->text, "3");
  // At 3 of 5 lives the add button appears and the bar takes its wider size; at 5 it was hidden.
  EXPECT_TRUE(lives->obj_addLives->activeSelf());
  EXPECT_EQ(lives->rt->sizeDelta(), lives->rectWithPlusSize);
  engine::Time::timeScale = 1.0f;
}

// Plays index 6, which both the events and the update-time table call 7, through a fail, a retry
// and a win.
TEST_F(ShellGame, LevelEventsReportCheckpointsOnceFirstTriesAndTheUpdateTime) {
  StartAt(6);
  ConfigHolder::cur->levelUpdateConfig.FetchConfig(R"({"7": "2026-12-01"})");
  gm().InitLevel();
  EXPECT_EQ(analytics().EventsNamed("checkpoint_level").size(), 1u);
  EXPECT_EQ(LastParam("g_game_start", "level"), "7");
  EXPECT_EQ(LastParam("g_game_start", "isFirstTry"), "yeah");
  EXPECT_EQ(LastParam("g_game_start", "date_edit"), "2026-12-01");
  DataManager::ins->LogFail("OUT OF SLOT");
  // The fail still belongs to the first attempt. Only the next entry turns the value to "no", and
  // the win below keeps it.
  EXPECT_EQ(LastParam("g_game_end", "isFirstTry"), "yeah");
  EXPECT_EQ(LastParam("g_game_end", "lose_final_heart"), "false");
  gm().InToGame();  // a retry of the same level
  EXPECT_EQ(analytics().EventsNamed("checkpoint_level").size(), 1u) << "one checkpoint per level";
  EXPECT_EQ(LastParam("g_game_start", "isFirstTry"), "no");
  EXPECT_EQ(gm().LoseNumInOneGo, 0);
  DataManager::ins->LogComplete();
  EXPECT_EQ(LastParam("g_game_end", "isFirstTry"), "no");
  // A win fills lose_type too, with a fixed text that has to match exactly.
  EXPECT_EQ(LastParam("g_game_end", "lose_type"), "win r ko tinh");
}

TEST_F(ShellGame, EveryPlaceChangeSavesAndTheKillFlagFollowsItsOwnSave) {
  StartAt(5);
  // A missing key parses as an empty object, and the fallback passed to each lookup is the value
  // that makes its check fail. A save that never happened therefore cannot pass unnoticed.
  auto stored = [](const char* key) { return nlohmann::json::parse(engine::PlayerPrefs::GetString(key, "{}")); };
  int permutation = LevelDataFragment::cur->gameData.permutationIndex;
  gm().InToGame();
  EXPECT_EQ(stored("LevelDataFragment_Data").value("permutationIndex", -99), permutation + 1)
      << "the level entry saves after advancing the colour permutation";
  // Memory and save differ on purpose here: the stored flag is false while the live one is true.
  // Losing focus writes true, and going home writes false again.
  EXPECT_FALSE(stored("ResourcesDataFragment_Data").value("shouldTakeLiveOnKillApp", true))
      << "the flag is set after the entry's save";
  EXPECT_TRUE(wallet().gameData.shouldTakeLiveOnKillApp);
  h->LoseFocus();
  EXPECT_TRUE(stored("ResourcesDataFragment_Data").value("shouldTakeLiveOnKillApp", false));
  h->GainFocus();
  gm().IntoHome();
  EXPECT_FALSE(stored("ResourcesDataFragment_Data").value("shouldTakeLiveOnKillApp", true));
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
}

// Both kill flags are up between level entry and the return home, and the count of 9 is dropped at
// entry.
TEST_F(ShellGame, TheTreasureCountBelongsToTheLevelBeingPlayed) {
  StartAt(5);
  TreasureDataFragment& treasure = *TreasureDataFragment::cur;
  treasure.SetRecordedNum(9);  // left over from an earlier level
  gm().InToGame();
  EXPECT_EQ(treasure.RecordedNum(), 0) << "entering a level starts its count";
  EXPECT_TRUE(treasure.gameData.shouldClearTreasureOnKillApp);
  EXPECT_TRUE(WinstreakDataFragment::cur->gameData.isMeantToLoseStreak) << "the win streak's kill flag too";
  gm().IntoHome();
  EXPECT_FALSE(treasure.gameData.shouldClearTreasureOnKillApp);
  EXPECT_FALSE(WinstreakDataFragment::cur->gameData.isMeantToLoseStreak);
}

TEST_F(ShellGame, TheArrivalQueueRunsOnePopUpAfterTheOther) {
  StartAt(5);
  auto* first = UIManager::GetUICanvas<CanvasBlockage>();
  auto* second = UIManager::GetUICanvas<CanvasInet>();
  std::vector<std::string> log;
  auto popUp = [&log](UICanvasPrime* screen, std::string name) {
    // The queue receives functions, not running routines, so nothing of the second pop-up happens
    // before its turn. The routine copies its arguments into its own frame and does not depend on
    // this lambda staying alive.
    return [&log, screen, name]() -> engine::Routine { return ShowUntilClosed(screen, name, &log); };
  };
  CanvasHome::cur->RunArrivalQueue({popUp(first, "first"), popUp(second, "second")});
  h->RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first opens"}));
  EXPECT_FALSE(second->IsOpening());
  first->Close();
  h->RunFrames(3);
  // The close of the first is logged before the second opens, which shows that the queue waits for
  // the whole routine and not just its first step.
  EXPECT_EQ(log, (std::vector<std::string>{"first opens", "first closed", "second opens"}));
  EXPECT_TRUE(second->IsOpening());
}

// Follows start-up in stages that the other tests skip over: services ready, bar filling, game
// scene active, loading done.
TEST_F(ShellGame, TheLoadingBarFillsAfterTheBootAndWaitsForTheTrustedClockAtMostTwoSeconds) {
  Boot();
  ASSERT_TRUE(h->RunUntil([] { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); }, 20.0));
  auto* loading = engine::GameObject::Find("CanvasLoading")->GetComponent<CanvasLoading>();
  ASSERT_TRUE(loading);
  float atBoot = loading->i;
  EXPECT_LT(atBoot, 1.0f);
  EXPECT_FALSE(GrandManager::ins && Game::Scripts::Bus::TransportCenter::cur) << "the game scene waits for the bar";

  // Paused (as the game manager does while offline): the bar stands still.
  engine::Time::timeScale = 0.0f;
  // One second is longer than the 0.62 s the whole fill takes, so a bar running on real time would
  // be full by now.
  h->RunFor(1.0);
  EXPECT_FLOAT_EQ(loading->i, atBoot);
  engine::Time::timeScale = 1.0f;

  double start = engine::Time::unscaledTime;
  ASSERT_TRUE(h->RunUntil([] { return Game::Scripts::Bus::TransportCenter::cur.get() != nullptr; }, 5.0));
  EXPECT_NEAR(engine::Time::unscaledTime - start, 0.62, 0.1) << "the game scene activates with the full bar";
  EXPECT_GT(loading->fillMaterial->GetFloat("_Float"), 0.99f);
  // Measured from the moment the game scene is up, so the wait for the clock is timed apart from
  // the fill: at least 2.0 s and under 2.2 s.
  double managers = engine::Time::unscaledTime;
  ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 5.0));
  EXPECT_GE(engine::Time::unscaledTime - managers, 2.0) << "the untrusted clock is waited for 2 s";
  EXPECT_LT(engine::Time::unscaledTime - managers, 2.2);
}

TEST_F(ShellGame, OnlyAPurchaseCampaignPlayerSendsTheLevelOutcomeToAttribution) {
  StartAt(6);
  auto levelOutcomes = [] {
    std::vector<std::string> names;
    // rfind with position 0 matches only at the start of the name, so this keeps the two level
    // outcome families and drops other attribution events.
    for (const std::string& name : platform::Attribution::Local()->EventNames())
      if (name.rfind("af_level_win_", 0) == 0 || name.rfind("af_level_lose_", 0) == 0) names.push_back(name);
    return names;
  };
  gm().InitLevel();
  DataManager::ins->LogFail("OUT OF SLOT");
  DataManager::ins->LogComplete();
  EXPECT_TRUE(levelOutcomes().empty());

  // The player's campaign has to appear in the manager's list. The same two calls that sent
  // nothing above now send one event each, in call order and with index 6 written as 7.
  DataManager::ins->gameData.campName = "iap_summer";
  gm().iapCampName = {"iap_summer"};
  DataManager::ins->LogFail("OUT OF SLOT");
  DataManager::ins->LogComplete();
  EXPECT_EQ(levelOutcomes(), (std::vector<std::string>{"af_level_lose_7", "af_level_win_7"}));
}
