// The hidden test panel of development builds, on the booted game: the unlock gesture, the saved
// unlock, the cheats that touch the wallet and the level, the pass-level cheat's objectives, the
// keys, the shake and the cheats whose target is not part of the game.
#include "ShellGame.h"

#if VELORIM_CHEATS

#include "board/level/JunkPile.h"
#include "board/lot/BusTunnel.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "features/CanvasPuzzleBreak.h"
#include "features/CanvasWinstreak.h"
#include "features/HomeWinstreakModule.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasVictory.h"
#include "shell/MKTCheatCanvas.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

using namespace shell_test;
using velorim::test::InputDriver;

namespace {

// The tests run on a fully booted game at 0-based level 6. The unlock gesture is a press on the
// toggle, a drag over the five targets in code order and a release; it sets isCheat, saves the key
// and opens the panel. Tests of single cheats set isCheat directly, which skips the gesture and
// its effects. Cheats that need a value read it from the input field, so Typed must come before
// the call.
class CheatPanel : public ShellGame {
 protected:
  void SetUp() override { StartAt(6); }
  MKTCheatCanvas& panel() { return *MKTCheatCanvas::cur; }
  // EXPECT is used because an ASSERT cannot stand in a function that returns a value; on failure
  // the test is marked failed and goes on with the point as it is.
  engine::Vector2 Point(const engine::GameObject* g) {
    engine::Vector2 p;
    EXPECT_TRUE(InputDriver::ScreenPointOfUI(g, p));
    return p;
  }
  // Two lookups: unlockCode gives the index of the target for this step, and cheatPoints gives the
  // object at that index. Steps run from 0 to 4.
  engine::Vector2 Target(int step) {
    return Point(panel().cheatPoints[static_cast<size_t>(panel().unlockCode[static_cast<size_t>(step)])]->gameObject());
  }
  engine::Vector2 Toggle() { return Point(panel().toggleButton.get()); }
  void Unlock(int pointer = velorim::test::kMouse) {
    InputDriver in(*h);
    in.Down(Toggle(), pointer);
    for (int i = 0; i < 5; ++i) in.Move(Target(i), pointer);
    in.Up(Target(4), pointer);
  }
  // The key press is injected, and the frames after it let the panel's update notice it.
  void Key(engine::KeyCode key) {
    engine::EventSystem::current().InjectKeyPress(key);
    h->RunFrames(2);
  }
  void Typed(const std::string& text) { panel().inputField->SetText(text); }
  int Level() { return LevelDataFragment::cur->gameData.level; }
};

}  // namespace

TEST_F(CheatPanel, TheGestureUnlocksOnceAndTheToggleThenOpensAndClosesThePanel) {
  ASSERT_TRUE(MKTCheatCanvas::cur);
  EXPECT_FALSE(panel().isCheat);
  EXPECT_FALSE(panel().cheatPanel->activeSelf());
  Unlock();
  EXPECT_TRUE(panel().isCheat);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(MKTCheatCanvas::CHEAT_KEY), 2710);
  EXPECT_TRUE(panel().cheatPanel->activeSelf());
  // The open panel stops game time, so tests that need time to pass must close it first.
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(AdsManager::Ins->isForceMaxCreativeDebug) << "the unlock effects ran";
  EXPECT_TRUE(panel().uimanagerCG);
  InputDriver in(*h);
  // Once unlocked, a plain tap on the toggle is enough to close or open the panel.
  in.Tap(Toggle(), -1);
  EXPECT_FALSE(panel().cheatPanel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the time scale comes back";
}

// A class of its own for the parameter, so the gesture runs once per pointer while the other tests
// run once.
class CheatPanelPointer : public CheatPanel, public ::testing::WithParamInterface<int> {};

TEST_P(CheatPanelPointer, TheGestureFollowsTheMouseOrTheFirstFinger) {
  Unlock(GetParam());
  EXPECT_TRUE(panel().isCheat);
  EXPECT_TRUE(panel().cheatPanel->activeSelf());
}

// Without this line the parameterised test above would have no pointers to run with.
INSTANTIATE_TEST_SUITE_P(ByPointer, CheatPanelPointer, velorim::test::kPrimaryPointers, velorim::test::PointerName);

TEST_F(CheatPanel, LiftingTheFingerBetweenTargetsEndsTheGestureAtTheNextCheck) {
  InputDriver in(*h);
  // The targets in another order pass nothing beyond the first one reached in turn.
  in.Down(Toggle(), -1);
  // Targets 4 to 1 are crossed while target 0 is still the one expected, so the position stays at
  // 0.
  for (int i = 4; i >= 1; --i) in.Move(Target(i), -1);
  EXPECT_EQ(panel().GesturePosition(), 0);
  in.Up(Target(1), -1);
  in.Down(Toggle(), -1);
  in.Move(Target(0), -1);
  EXPECT_EQ(panel().GesturePosition(), 1);
  in.Up(Target(0), -1);
  EXPECT_TRUE(panel().IsGestureRunning()) << "still waiting for the next target";
  // The release is noticed when the next target is reached: the gesture stops there instead of
  // moving on to position 2.
  in.Move(Target(1), -1);
  EXPECT_FALSE(panel().IsGestureRunning());
  // Crossing the remaining targets has no effect once the gesture has ended, and no key is stored.
  for (int i = 2; i < 5; ++i) in.Move(Target(i), -1);
  EXPECT_FALSE(panel().isCheat);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(MKTCheatCanvas::CHEAT_KEY));
}

TEST_F(CheatPanel, PressingTheToggleAgainRestartsTheGestureFromTheFirstTarget) {
  InputDriver in(*h);
  // Opened before the first press, because both presses of the toggle must be counted.
  engine::LogCapture log;
  in.Down(Toggle(), -1);
  in.Move(Target(0), -1);
  in.Move(Target(1), -1);
  EXPECT_EQ(panel().GesturePosition(), 2);
  in.Up(Target(1), -1);
  in.Down(Toggle(), -1);
  EXPECT_EQ(panel().GesturePosition(), 0);
  int pre = 0;
  // Contains would tell only that the line was logged; adding up the matches shows that each press
  // started the gesture afresh.
  for (const auto& line : log.Lines()) pre += line.text == "PASS PRE";
  EXPECT_EQ(pre, 2);
  for (int i = 0; i < 5; ++i) in.Move(Target(i), -1);
  in.Up(Target(4), -1);
  EXPECT_TRUE(panel().isCheat) << "the whole code after the restart unlocks";
}

TEST_F(CheatPanel, ASavedUnlockRunsTheEffectsOnArrivalWithoutAGesture) {
  engine::PlayerPrefs::SetInt(MKTCheatCanvas::CHEAT_KEY, 2710);
  // The next Start drops this run without quitting, so the key must be saved here to reach the new
  // run.
  engine::PlayerPrefs::Save();
  // The capture is opened before Start because the line is logged while the game boots.
  engine::LogCapture log;
  Start();
  ASSERT_TRUE(MKTCheatCanvas::cur);
  EXPECT_TRUE(panel().isCheat);
  EXPECT_TRUE(log.Contains("CHeating UI"));
  EXPECT_TRUE(AdsManager::Ins->isForceMaxCreativeDebug);
  EXPECT_FALSE(panel().cheatPanel->activeSelf()) << "unlocked, the panel waits for its toggle";
}

TEST_F(CheatPanel, CheatAllFlipsTheWalletAndLevelsNeverGoBelowZero) {
  wallet().gameData.gold = 0;
  wallet().gameData.swapCarNum = 0;
  // A count below zero is treated like an empty one: -3 becomes 2710, not 2707.
  wallet().gameData.vipBusNum = -3;
  wallet().gameData.swapMinionNum = 0;
  panel().OnCLickCheatAll();
  EXPECT_EQ(wallet().Gold(), 2710);
  EXPECT_EQ(wallet().gameData.swapCarNum, 2710);
  EXPECT_EQ(wallet().gameData.vipBusNum, 2710);
  EXPECT_EQ(wallet().gameData.swapMinionNum, 2710);
  EXPECT_TRUE(LevelDataFragment::cur->gameData.isSwapMinionTutShowed);
  // The second call finds the wallet filled and empties it, so the same button switches between
  // 2710 and 0.
  panel().OnCLickCheatAll();
  EXPECT_EQ(wallet().Gold(), 0);
  EXPECT_EQ(wallet().gameData.swapCarNum, 0);
  EXPECT_EQ(wallet().gameData.vipBusNum, 0);

  struct Case {
    const char* what;
    int from;
    const char* typed;
    // A pointer to a member function lets one loop drive the jump, back and next buttons. The
    // player types 1-based level numbers while the store is 0-based, so 12 gives 11, and results
    // below 0 are raised to 0.
    void (MKTCheatCanvas::*cheat)();
    int level;
  } cases[] = {
      {"jump to typed level 12", 6, "12", &MKTCheatCanvas::OnClickJumpToLevel, 11},
      {"a negative jump stops at 0", 6, "-5", &MKTCheatCanvas::OnClickJumpToLevel, 0},
      {"text that is not a number counts as 0", 6, "abc", &MKTCheatCanvas::OnClickJumpToLevel, 0},
      {"back from the first level stays there", 0, "", &MKTCheatCanvas::OnClickBackLevel, 0},
      {"back one level", 6, "", &MKTCheatCanvas::OnClickBackLevel, 5},
      {"next level", 6, "", &MKTCheatCanvas::OnClickNextLevel, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelDataFragment::cur->gameData.level = c.from;
    Typed(c.typed);
    (panel().*c.cheat)();
    EXPECT_EQ(Level(), c.level);
    // The cheat starts the level again; this time lets it finish loading before the next row
    // changes the level.
    h->RunFor(2.0);
    EXPECT_TRUE(gm().IsGame);
  }
}

// The pass-level cheat must credit the treasure hunt with everything the player would have
// cleared: vehicles on the board plus those still inside tunnels. The treasure type decides
// whether passengers or vehicles are counted.
TEST_F(CheatPanel, PassingALevelRecordsTheVehiclesOnTheBoardAndThoseWaitingInTunnels) {
  using namespace Game::Scripts::Bus;
  panel().isCheat = true;
  gm().InitLevel();
  h->RunFor(1.0);
  ASSERT_TRUE(gm().IsGame && BusStation::cur && !BusStation::cur->activeBus.empty());
  ParkingLot::cur->MapHardness = BusMapHardness::Easy;
  TreasureDataFragment& treasure = *TreasureDataFragment::cur;
  treasure.gameData.isTreasureOpened = true;
  // A tunnel still holding a Bus (10 rows) and a Car (4 rows), one of them already promised to a call.
  BusTunnel* tunnel = JunkPile::ins->GetTunnel();
  ASSERT_NE(tunnel, nullptr);
  // The two waiting vehicles add (10 + 4) x 4 = 56 passengers in one case and 2 vehicles in the
  // other. The one already promised counts as well.
  tunnel->awaitBuses = {{BusType::Bus, JunkColor::Red, false}, {BusType::Car, JunkColor::Blue, true}};
  // The tunnel is listed with the station too, so that its waiting vehicles belong to the level
  // being passed.
  BusStation::cur->activeTunnels.emplace_back(tunnel);

  // With no level running the cheat must do nothing: no record and no victory screen.
  TransportCenter::cur->IsGamePlaying = false;
  treasure.NukeRecord();
  panel().OnClickPassLevelFree();
  EXPECT_EQ(treasure.RecordedNum(), 0) << "nothing outside a running level";
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasVictory>());

  struct Case {
    TreasureDataFragment::TreasureType half;
    int fromTunnel;  // passengers: rows x 4 seats each; vehicles: one each
  } cases[] = {{TreasureDataFragment::TreasureType::Minion, (10 + 4) * Bus::seatMultiply},
               {TreasureDataFragment::TreasureType::Bus, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.half));
    treasure.gameData.currentTreasureType = c.half;
    // Counted before the cheat runs, since passing the level may change the board.
    int onBoard = 0;
    for (const auto& bus : BusStation::cur->activeBus)
      if (bus) onBoard += c.half == TreasureDataFragment::TreasureType::Minion ? bus->Seats() : 1;
    ASSERT_GT(onBoard, 0);
    // Both lines undo the previous round: the record starts from zero again, and the level counts
    // as running after the last pass ended it.
    treasure.NukeRecord();
    TransportCenter::cur->IsGamePlaying = true;
    panel().OnClickPassLevelFree();
    EXPECT_EQ(treasure.RecordedNum(), onBoard + c.fromTunnel);
    EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
    EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasVictory>());
  }
}

TEST_F(CheatPanel, KeysAndTheShakeActOnlyOnceUnlocked) {
  engine::LogCapture log;
  Key(engine::KeyCode::RightArrow);
  EXPECT_EQ(Level(), 6) << "locked: no keys";
  // This strong change is ignored while locked, but it leaves the acceleration at 3 on x, the
  // value the later shake starts from.
  engine::Input::SetAcceleration({3, 0, -1});
  h->RunFrames(2);
  EXPECT_FALSE(log.Contains("Shake detected"));

  panel().isCheat = true;
  Key(engine::KeyCode::RightArrow);
  EXPECT_EQ(Level(), 7);
  // Starting from 0 shows the lower bound; from 7 the key would just step back to 6.
  LevelDataFragment::cur->gameData.level = 0;
  Key(engine::KeyCode::LeftArrow);
  EXPECT_EQ(Level(), 0) << "never below 0";
  Key(engine::KeyCode::L);
  EXPECT_EQ(engine::LocalizationManager::CurrentLanguageCode(), "en");
  Key(engine::KeyCode::L);
  EXPECT_EQ(engine::LocalizationManager::CurrentLanguageCode(), "zh");
  // The language is set through a static call, not on an object of this test, so it is put back to
  // en.
  engine::LocalizationManager::SetCurrentLanguageCode("en");

  log.Clear();
  // From (3, 0, -1) to (0, 0, -1) is a change of length 3, above the limit of 2.
  engine::Input::SetAcceleration({0, 0, -1});
  h->RunFrames(1);
  EXPECT_TRUE(log.Contains("Shake detected")) << "a change longer than 2 g";
  EXPECT_TRUE(log.Contains("interIndex: 10"));
  EXPECT_TRUE(log.Contains("adsPenalty: 45"));
  EXPECT_TRUE(log.Contains("Current Camp Name"));
  log.Clear();
  engine::Input::SetAcceleration({3, 0, -1});
  // The change is again 3, but just one frame has passed since the last shake.
  h->RunFrames(1);
  EXPECT_FALSE(log.Contains("Shake detected")) << "inside the 0.1 s cool-down";
  // Lets the cool-down run out, so that the next check fails on the size of the change (4 - 3 = 1)
  // and not on the time.
  h->RunFor(0.5);
  engine::Input::SetAcceleration({4, 0, -1});
  h->RunFrames(1);
  EXPECT_FALSE(log.Contains("Shake detected")) << "a change of 1 g is no shake";
}

TEST_F(CheatPanel, TheWinStreakCheatsReachTheStreak) {
  panel().isCheat = true;
  WinstreakDataFragment& streak = *WinstreakDataFragment::cur;
  streak.gameData.isStreakUnlock = true;
  h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);                        // a Saturday: the season is open
  // Record and clock must point to the same season for the streak of 3 to be carried on to 4.
  streak.gameData.baseOpenTime = engine::DateTime(2026, 3, 14);  // this season's record
  streak.gameData.streak = 3;
  panel().OnCheatWinStreak();
  EXPECT_EQ(streak.gameData.streak, 4);
  // The cheat leads back home, and the home module can take the win only after arrival.
  ASSERT_TRUE(h->RunUntil([&] { return GrandManager::ins->IsHome; }, 10.0));
  ASSERT_TRUE(HomeWinstreakModule::cur);
  EXPECT_TRUE(HomeWinstreakModule::cur->LastCheck().isWin) << "the home check took the win";

  engine::LogCapture log;
  CanvasWinstreak::RecordedStreak = 2;
  Key(engine::KeyCode::RightControl);
  EXPECT_TRUE(log.Contains("WIN STREAK 2"));
  // RecordedStreak is static and outlives the test, so it is reset for those that follow.
  CanvasWinstreak::RecordedStreak = -1;
}

TEST_F(CheatPanel, ThePuzzleCheatsAddPiecesAndAShakePlacesOneOnTheOpenBoard) {
  panel().isCheat = true;
  h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
  PuzzleBreakDataFragment& puzzle = *PuzzleBreakDataFragment::cur;
  puzzle.gameData.isUnlock = true;
  puzzle.gameData.isEverShowTutInCanvas = true;
  panel().OnClickAddPuzzlePiece();
  EXPECT_EQ(puzzle.gameData.puzzlePieceNum, 2710);
  if (panel().cheatPanel->activeSelf()) panel().TogglePanel();  // the panel stops game time

  // Sets a resting value and waits, so that the next change is measured from it and no cool-down
  // is left over. The change to 3 is then a real shake, and the closed board is the reason nothing
  // is placed.
  engine::Input::SetAcceleration({0, 0, -1});
  h->RunFor(0.5);
  engine::Input::SetAcceleration({3, 0, -1});
  h->RunFrames(1);
  EXPECT_TRUE(puzzle.gameData.placedPuzzlePieceIndexes.empty()) << "the board is closed";

  ASSERT_TRUE(UIManager::OpenUI<CanvasPuzzleBreak>());
  h->RunFor(0.5);
  // The acceleration stayed at 3 while the board opened, so going back to 0 is the second shake.
  // It places one piece, 2710 - 1 = 2709, and the hand holds three afterwards.
  engine::Input::SetAcceleration({0, 0, -1});
  h->RunFrames(1);
  EXPECT_EQ(puzzle.gameData.placedPuzzlePieceIndexes.size(), 1u);
  EXPECT_EQ(puzzle.gameData.puzzlePieceNum, 2709);
  EXPECT_EQ(puzzle.gameData.handPuzzlePieceIndexes.size(), 3u);
}

// Every cheat reaches its target now; the gold cheat fills the wallet.
TEST_F(CheatPanel, TheGoldCheatFillsTheWallet) {
  panel().isCheat = true;
  panel().OnClickCheatGold();
  // A lower bound, because the wallet may already hold gold before the cheat.
  EXPECT_GE(wallet().Gold(), 10000000);
}

TEST_F(CheatPanel, TheOfferCheatsReachTheSchedulerAndTheTravelOffer) {
  panel().isCheat = true;
  BuyingPackDataFragment& offers = *BuyingPackDataFragment::cur;
  offers.staterPackCappingTimePoint = 100.0f;
  offers.adsBundleTimePoint = 200.0f;
  // Both time points move by 60: 100 to 40 and 200 to 140.
  panel().OnClickCheatCapping();
  EXPECT_FLOAT_EQ(offers.staterPackCappingTimePoint, 40.0f) << "a minute off each capping";
  EXPECT_FLOAT_EQ(offers.adsBundleTimePoint, 140.0f);

  TravelOfferDataFragment& travel = *TravelOfferDataFragment::cur;
  travel.gameData.isUnlock = true;
  h->SetDeviceUtc(2026, 5, 2, 12, 0, 0);  // the day after the month's first Friday: a window is open
  // Checked first, since the cheat's extra level is meant to count inside an open window.
  ASSERT_TRUE(travel.CheckTime());
  // The count before the cheat is kept, so the check does not depend on its starting value.
  const int passed = travel.gameData.levelPassed;
  panel().OnClickCheatTravelOffer();
  EXPECT_EQ(travel.gameData.levelPassed, passed + 1);
}

TEST_F(CheatPanel, TheDoduzOrezuvaCheatsScoreAWinAndMoveThePlayersRank) {
  panel().isCheat = true;
  OceanOdysseyDataFragment& ocean = *OceanOdysseyDataFragment::cur;
  ocean.data().isUnlock = true;
  h->SetDeviceUtc(2026, 12, 30, 12, 0, 0);  // a Wednesday
  // Runs after the unlock and the clock are set, as both decide whether the event can be joined.
  ocean.CheckJoinOceanOdessey();
  // A negative score is raised to 0 but the win still enrols the player, so the next gain starts
  // from 0 and 3 x 5 gives exactly 15.
  Typed("-4");
  panel().OnClickGainOceanOdyssey();
  ASSERT_TRUE(ocean.IsEventInprogress()) << "the win enrols";
  EXPECT_EQ(ocean.data().CurrentPlayerData().sc, 0) << "a negative score counts as 0";
  Typed("3");
  panel().OnClickGainOceanOdyssey();
  EXPECT_EQ(ocean.data().CurrentPlayerData().sc, 15) << "3 at x5";
  Typed("7");
  // This cheat reads the same input field as a rank, not as a score.
  panel().OnClickCheatOceanOdyssey();
  EXPECT_EQ(ocean.data().CurrentPlayerData().rank, 7);
}

#endif  // VELORIM_CHEATS
