// The mini-game's in-play screen and its ways in and out, in the booted game: the countdown and its
// pause, the per-map time overrides, the booster panel and its ad, the restart, the game manager's
// steps into the mini-game and home, the floating rewards above the mini-game, the cheats, and a
// refused level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CanvasMinigame.h"
#include "minigame/CanvasRestartMinigameConfirm.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniUFO.h"
#include "minigame/MinigameGame.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasSetting.h"
#include "shell/MKTCheatCanvas.h"

namespace minigame_test {
namespace {

using Screen = MinigameGame;

// Reads cur again on each call, so it follows whichever screen is current. It needs that screen to
// exist, so tests enter a level before using it.
CanvasGameplayMinigame& S() { return *CanvasGameplayMinigame::cur; }

// Zero stays on display for a full second before the callback runs, so a count of 60 takes 61
// seconds to finish. The steps below stop at 59.9, 60.1, 60.9 and 61.1 seconds, on both sides of
// each change.
TEST_F(Screen, TheCountdownShowsZeroAtItsTimeAndEndsASecondLater) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  bool done = false;
  // The times that follow count from this call, not from entering the level.
  S().CountDownTime(60, [&] { done = true; });
  h->RunFor(59.9);
  EXPECT_EQ(S().Time(), 1);
  h->RunFor(0.2);
  EXPECT_EQ(S().Time(), 0) << "0 shows at 60 s";
  EXPECT_FALSE(done);
  h->RunFor(0.8);
  EXPECT_FALSE(done);
  h->RunFor(0.2);
  EXPECT_TRUE(done) << "done at 61 s";
}

// The pause holds back the next tick and does not stop a clock. The tick due at 1 second is kept
// waiting while the settings are open, then released on exit.
TEST_F(Screen, TheSettingsScreenPausesTheCountdownUntilItsExit) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  // An empty callback is enough, since this countdown stays far from its end.
  S().CountDownTime(60, {});
  h->RunFor(0.5);
  S().OnClickSetting();
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasSetting>());
  h->RunFor(5);
  EXPECT_EQ(S().Time(), 60) << "the pause takes effect at the next tick";
  UIManager::GetUICanvas<CanvasSetting>()->OnClickExitButton();
  // This is much shorter than a second, so the drop from 60 to 59 can only be the held tick. The
  // next two ticks then follow at their normal one-second spacing.
  h->RunFor(0.05);
  EXPECT_EQ(S().Time(), 59) << "the waiting tick comes at once";
  h->RunFor(2);
  EXPECT_EQ(S().Time(), 57);
}

// The text is a comma-separated list indexed by map. The given seconds are kept when the map has
// no entry, or when its entry is empty or not a number; spaces around a number do no harm.
TEST_F(Screen, APerMapOverrideReplacesTheSecondsOnItsMap) {
  struct OverrideCase {
    const char* overrides;
    int32_t mapFlag, given, expected;
  };
  const OverrideCase cases[] = {
      {"45,60,90", 1, 30, 60}, {"45,60,90", 3, 33, 33}, {"45,60,90", 2, 60, 90}, {"45, 60 ,90", 1, 7, 60},
      {"45,x,90", 1, 30, 30},  {"45,60,", 2, 30, 30},   {"", 0, 30, 30},
  };
  for (const OverrideCase& c : cases) {
    SCOPED_TRACE(std::string(c.overrides) + " map " + std::to_string(c.mapFlag));
    EXPECT_EQ(CanvasGameplayMinigame::OverrideTime(c.overrides, c.mapFlag, c.given), c.expected);
  }
  // Set before the level is entered, because the countdown is started on the way in.
  AdsManager::Ins->MinigameTimeString = "45,60,90";
  MiniBusLevelSo level = ThreeVehicles();
  level.mapFlag = 1;
  level.playTime = 30;
  ASSERT_TRUE(runner->Enter(level));
  // The level's own 30 seconds could never pass this check, while 60 passes even if a few seconds
  // have gone by since the start.
  EXPECT_GT(S().Time(), 55) << "the level counts down from 60 on map 1";
}

// The panel is refused in three situations: a vehicle is moving, the saucer is busy, or the
// attempt is over. Each refusal is silent and simply leaves the panel closed.
TEST_F(Screen, TheBoosterPanelOpensOnlyWhilePlayIsStill) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  runner->Press(0);
  S().PopBoosterPanel();
  EXPECT_FALSE(S().externPanel->activeSelf()) << "a vehicle drives";
  // The first vehicle must come to rest before the saucer is tested, otherwise the moving vehicle
  // alone would explain the refusal.
  ASSERT_TRUE(h->RunUntil([] { return CanvasGameplayMinigame::cur->movingCount == 0; }, 5));
  MiniUFO::IsHandling = true;
  S().PopBoosterPanel();
  EXPECT_FALSE(S().externPanel->activeSelf()) << "the saucer works";
  // The flag is static and was set by hand, so it has to be cleared by hand before the panel can
  // open.
  MiniUFO::IsHandling = false;
  S().PopBoosterPanel();
  EXPECT_TRUE(S().boosterPanel->activeInHierarchy());
  // An ad that pays nothing leaves the panel; one that pays arms the lift.
  auto outcome = [](platform::ShowOutcome o) {
    // Only the rewarded shows are replaced in a copy of the current script, so the rest of the
    // scripted ad behaviour stays as it was.
    platform::LocalAds::Script script = platform::Ads::Local()->script();
    script.rewarded.shows = {o};
    platform::Ads::Local()->SetScript(script);
  };
  AdsManager::Ins->IsShowAdsRwButton = true;
  outcome(platform::ShowOutcome::NoReward);
  S().OnClickBoosterAds();
  h->RunFor(4);
  EXPECT_FALSE(MiniBusStation::cur->IsVipBus);
  EXPECT_TRUE(S().boosterPanel->activeInHierarchy());
  outcome(platform::ShowOutcome::RewardThenHide);
  S().OnClickBoosterAds();
  h->RunFor(4);
  EXPECT_TRUE(MiniBusStation::cur->IsVipBus);
  EXPECT_FALSE(S().externPanel->activeSelf());
  // The button was pressed twice but only one ad paid, and the booster event is recorded once.
  EXPECT_EQ(platform::Analytics::Local()->EventsNamed("g_challenge_booster").size(), 1u);
  // Ends the attempt directly, with no need to drive the vehicles out.
  CountryPatrol::cur->WinHandle();
  S().PopBoosterPanel();
  EXPECT_FALSE(S().externPanel->activeSelf()) << "the attempt has ended";
}

// First a restart with one free play left, which is spent without asking, then a second restart
// with none left, which opens the confirmation.
TEST_F(Screen, ARestartUsesAFreePlayOrAsksForConfirmation) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  MiniGameLevelDataFragment& store = *MiniGameLevelDataFragment::cur;
  store.gameData.freePlayLeft = 1;
  S().PopLosePanel();
  S().OnClickRestart();
  EXPECT_EQ(store.gameData.freePlayLeft, 0);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  EXPECT_EQ(platform::Analytics::Local()->EventsNamed("g_challenge_play").size(), 1u);
  ASSERT_TRUE(h->RunUntil([] { return CountryPatrol::cur->IsGamePlaying; }, 10)) << "a new attempt starts";
  // A restart loads the week's level from the store and not the hand-built level that was entered
  // at the start.
  EXPECT_EQ(MiniBusLevelSo::active.get(), store.GetWeekLevel());

  S().PopLosePanel();
  h->RunFor(1.5);
  S().OnClickRestart();
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  CanvasRestartMinigameConfirm& confirm = *CanvasRestartMinigameConfirm::cur;
  EXPECT_TRUE(confirm.isLockRestartFirebaseEvent);
  EXPECT_FALSE(S().externPanel->activeSelf());
  // The value is taken while the confirmation is open, so both the pause and the later resume are
  // measured from it.
  const int32_t paused = S().Time();
  h->RunFor(5);
  EXPECT_EQ(S().Time(), paused) << "the confirmation pauses the countdown";
  confirm.OnClickExit();
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  EXPECT_TRUE(S().losePanel->activeInHierarchy()) << "closing the confirmation brings the lose panel back";
  h->RunFor(1.5);
  // Two ticks fit into 1.5 seconds because the first was already waiting: it comes at the next
  // frame and the other one a second later.
  EXPECT_EQ(S().Time(), paused - 2) << "and resumes the countdown at the next frame";
}

TEST_F(Screen, TheConfirmationRestartsForGoldWithoutARestartEndEvent) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  MiniGameLevelDataFragment::cur->gameData.freePlayLeft = 0;
  // Adds the difference, which may be negative, so that the wallet holds exactly 150 whatever it
  // started with. The 50 left below shows that a restart costs 100.
  ResourcesDataFragment::cur->AddGold(150 - ResourcesDataFragment::cur->Gold(), "TEST", false);
  S().PopLosePanel();
  S().OnClickRestart();
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  // Counted after the lose panel has been shown, so the later comparison covers only what the paid
  // restart itself records.
  const size_t ends = platform::Analytics::Local()->EventsNamed("g_challenge_end").size();
  CanvasRestartMinigameConfirm::cur->OnClickPlayGold();
  EXPECT_EQ(ResourcesDataFragment::cur->Gold(), 50);
  MiniBusLevelSo* week = MiniGameLevelDataFragment::cur->GetWeekLevel();
  ASSERT_TRUE(
      h->RunUntil([&] { return MiniBusLevelSo::active.get() == week && CountryPatrol::cur->IsGamePlaying; }, 10))
      << "the week's level starts";
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasRestartMinigameConfirm>());
  EXPECT_EQ(platform::Analytics::Local()->EventsNamed("g_challenge_end").size(), ends);
  EXPECT_FALSE(S().losePanel->activeInHierarchy());
  EXPECT_TRUE(S().isCounting) << "the new attempt's countdown runs";
}

// Goes through the game manager in both directions and does not use the runner, so the camera, the
// level and the screens are set up by the manager's own steps.
TEST_F(Screen, TheGameManagerEntersTheWeekAndRecallsTheBoardOnTheWayHome) {
  GrandManager::ins->IntoMinigameHandle();
  h->RunFrames(2);
  EXPECT_TRUE(GrandManager::ins->IsMiniGame);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasGameplayMinigame>());
  EXPECT_EQ(MiniBusLevelSo::active.get(), MiniGameLevelDataFragment::cur->GetWeekLevel());
  engine::Transform* rest = HighwayPort::cur->GetCamRestPoint().get();
  EXPECT_LT((engine::Camera::main()->transform()->position() - rest->position()).magnitude(), 1e-3f);
  EXPECT_FALSE(MiniBusPool::cur->activeBuses.empty());
  // Arms the lift before leaving, so the check further down shows that going home disarms it.
  MiniBusStation::cur->BoosterVipBus();
  GrandManager::ins->IntoHomeHandle();
  h->RunFrames(2);
  EXPECT_TRUE(MiniBusPool::cur->activeBuses.empty());
  EXPECT_TRUE(MiniBusPool::cur->activeMinions.empty());
  EXPECT_FALSE(MiniBusStation::cur->IsVipBus);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGameplayMinigame>());
}

TEST_F(Screen, GoingHomeHidesTheLastMapWithItsSubLane) {
  MiniBusLevelSo* level = nullptr;
  for (const auto& ref : MiniGameLevelDataFragment::cur->busLevelSoList)
    if (ref.get() && ref.get()->mapFlag == MiniBusLevelSo::kSubLineMap) level = ref.get();
  ASSERT_NE(level, nullptr) << "a weekly level plays the sub line's map";
  ASSERT_TRUE(runner->Enter(*level));
  HighwayPort& port = *HighwayPort::cur;
  const auto map = static_cast<size_t>(level->mapFlag);
  const auto& lanes = port.mapMainLineListHolders[map].list;
  // The map must really have a sub lane, otherwise the hidden checks at the end would say nothing
  // about it.
  ASSERT_TRUE(std::any_of(lanes.begin(), lanes.end(), [](const auto& l) { return l->isForSubLine; }));
  EXPECT_TRUE(port.mapModelList[map]->activeSelf());
  EXPECT_TRUE(lanes.front()->gameObject()->activeInHierarchy());
  GrandManager::ins->IntoHomeHandle();
  h->RunFrames(2);
  // Goes through all maps and not just the played one. activeInHierarchy also counts an object as
  // hidden when one of its parents is switched off.
  for (size_t k = 0; k < port.mapModelList.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(port.mapModelList[k]->activeInHierarchy());
    for (const auto& lane : port.mapMainLineListHolders[k].list) EXPECT_FALSE(lane->gameObject()->activeInHierarchy());
    for (const auto& turn : port.mapTunLineListHolders[k].list) EXPECT_FALSE(turn->gameObject()->activeInHierarchy());
  }
}

TEST_F(Screen, NextAfterAWinGoesHomeToTheEntryScreen) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  const int32_t won = MiniGameLevelDataFragment::cur->gameData.levelCompleted;
  CountryPatrol::cur->WinHandle();
  ASSERT_TRUE(runner->RunUntilPanel(5));
  // The win is stored by the time the panel shows, before the player presses Next.
  EXPECT_EQ(MiniGameLevelDataFragment::cur->gameData.levelCompleted, won + 1);
  EXPECT_TRUE(MiniGameLevelDataFragment::cur->IsCompleteThisWeek());
  // Cleared first, so the entry screen can open only because the Next button asks for it. Home
  // clears the request again once it has been served, so it does not open the screen a second
  // time.
  CanvasHome::IsNeedToPopMinigame = false;
  S().OnClickNext();
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasHome>(); }, 5));
  EXPECT_TRUE(h->RunUntil([] { return CanvasMinigame::IsOpen; }, 5)) << "the home opens the entry screen";
  EXPECT_FALSE(CanvasHome::IsNeedToPopMinigame);
  EXPECT_FALSE(GrandManager::ins->IsMiniGame);
  EXPECT_TRUE(MiniBusPool::cur->activeBuses.empty());
}

// The effect is requested from the floating screen, while the particles checked belong to the
// gameplay screen. ClearSplash plays entry 2 there and leaves entry 0 still.
TEST_F(Screen, RewardEffectsOfTheFloatingScreenAlsoPlayOverTheMinigame) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  CanvasFloatingStuff* floating = UIManager::GetUICanvas<CanvasFloatingStuff>();
  ASSERT_TRUE(floating);
  floating->PopItemStuff(FloatingEffectType::ClearSplash, 0, 0);
  EXPECT_TRUE(S().popParticles[2]->isPlaying());
  EXPECT_FALSE(S().popParticles[0]->isPlaying());
}

TEST_F(Screen, TheCheatsWinTheAttemptAndMarkTheFirstVehicles) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  ASSERT_TRUE(MKTCheatCanvas::cur);
  MKTCheatCanvas& panel = *MKTCheatCanvas::cur;
  panel.OnClickMinigameButtonHint();
  // The expected place is worked out with the canvas conversion from the first vehicle's world
  // position, so the check holds for whatever position the level gives that vehicle.
  const engine::Vector2 expected = ExtensionMethodUltimate::ToCanvasPosFromWorldPos(
      runner->Vehicle(0)->transform()->position(), panel.canvasRect.get(), true);
  EXPECT_LT((panel.hintRect->anchoredPosition() - expected).magnitude(), 1e-3f);
  panel.isCheat = true;
  panel.OnCLickToogle();  // the panel is open when its buttons are pressed
  panel.OnClickWinMiniGame();
  ASSERT_TRUE(runner->RunUntilPanel(5));
  // Both events must have happened; which of them came first is not compared.
  EXPECT_GE(runner->TimeOf("panel win"), 0);
  EXPECT_GE(runner->TimeOf("end win"), 0);
}

TEST_F(Screen, ARefusedLevelBuildsNothing) {
  MiniBusLevelSo good = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(good));
  const size_t vehicles = MiniBusPool::cur->activeBuses.size();
  MiniBusLevelSo bad = ThreeVehicles();
  // The map index is the only difference from the good level, so it alone causes the refusal.
  bad.mapFlag = 9;
  EXPECT_FALSE(bad.LoadLevel());
  // A refusal must come before anything is changed: the good level stays active and its vehicles
  // stay on the board.
  EXPECT_EQ(MiniBusLevelSo::active.get(), &good);
  EXPECT_EQ(MiniBusPool::cur->activeBuses.size(), vehicles);
}

}  // namespace
}  // namespace minigame_test
