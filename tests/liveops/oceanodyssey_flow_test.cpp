// Doduz Orezuva on the booted game, on chosen dates: the unlock with the game manager, wins
// through the real victory screen (normal and hard maps), the lose panel's defeat, a level killed
// at x20, points won before a restart kept in the ranked row, and the home button.
#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
#include "shell/ShellGame.h"

namespace {

using Multiplier = OceanOdysseyDataFragment::MultiplierType;

// Drives the whole game for the event tests. PlayerAt prepares a save and a date, EnterLevel and
// WinALevel play without touching the board, and Home returns to the home canvas so that another
// level can start. The event's state is read through oo() after each step.
class OceanOdysseyFlow : public shell_test::ShellGame {
 protected:
  /// A run of the game that starts at 2026-12-`day` `hour`:00 UTC (28 is a Monday; 32 is Friday
  /// 2027-01-01).
  void BootOn(int day, int hour) {
    Boot();
    // The clock is set between Boot and the wait for loading, so whatever runs during that wait
    // already sees the chosen date.
    h->SetUtcOffsetMinutes(0);
    if (day > 31)
      h->SetDeviceUtc(2027, 1, day - 31, hour, 0, 0);
    else
      h->SetDeviceUtc(2026, 12, day, hour, 0, 0);
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
  }
  /// A returning player at level index `level`.
  void PlayerAt(int level, int day, int hour) {
    // Two runs at the same hour: the first sets the level, the second starts with it, as for a
    // player who comes back.
    BootOn(day, hour);
    LevelDataFragment::cur->gameData.level = level;
    gm().IntoHomeHandle();
    BootOn(day, hour);
  }
  OceanOdysseyDataFragment& oo() { return *OceanOdysseyDataFragment::cur; }
  void Home() {
    gm().IntoHome();
    // Waits for both the flag and the canvas, then half a second more, so callers find the home
    // screen settled.
    ASSERT_TRUE(h->RunUntil([this] { return gm().IsHome && UIManager::IsUICanvasOpened<CanvasHome>(); }, 10.0));
    h->RunFor(0.5);
  }
  void EnterLevel(bool hard = false) {
    gm().InitLevel();
    h->RunFor(0.5);
    // The level's own class, made explicit: some levels of the list are hard maps.
    Game::Scripts::Bus::ParkingLot::cur->MapHardness =
        hard ? Game::Scripts::Bus::BusMapHardness::Hard : Game::Scripts::Bus::BusMapHardness::Easy;
    Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying = true;
  }
  void WinALevel(bool hard = false) {
    EnterLevel(hard);
    Game::Scripts::Bus::TransportCenter::cur->WinHandle();
    ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
    Home();
  }
  // Needs an enrolled table. Before the first win there is none, so callers check hasStartedEvent
  // first.
  int64_t Score() { return oo().data().CurrentPlayerData().sc; }
};

TEST_F(OceanOdysseyFlow, UnlockedAt45ByTheGameManager) {
  // Level 45 is the exact boundary, so a strict comparison would fail here.
  PlayerAt(45, 30, 10);
  EXPECT_TRUE(oo().IsUnlock()) << "45 >= the remote level 45";
}

TEST_F(OceanOdysseyFlow, WinsThroughTheVictoryScreenScoreTheStreakAndALossResetsIt) {
  PlayerAt(60, 30, 10);
  WinALevel();
  ASSERT_TRUE(oo().IsEventInprogress()) << "the first win enrols";
  // The player and 49 rivals.
  EXPECT_EQ(oo().data().cachedResponseJoinOceanOdyssey.arr.size(), 50u);
  EXPECT_EQ(Score(), 1);
  EXPECT_FALSE(oo().data().shouldTakeLiveOnKillApp) << "the victory clears the kill flag";
  // A win is scored at the multiplier held, which then moves up a step. The three wins score 1, 5
  // and 10 and leave x20 for the next level.
  WinALevel();
  WinALevel();
  ASSERT_EQ(oo().data().multiplier, Multiplier::x20);
  EnterLevel(true);
  Game::Scripts::Bus::TransportCenter::cur->WinHandle();
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  // A hard map is worth 2 points, so this win adds 2 * 20 = 40, for a total of 56. The score is
  // checked on the victory screen, before going home.
  EXPECT_EQ(Score(), 1 + 5 + 10 + 40) << "a hard win at x20";
  // lastGainScore holds the points before the multiplier: 2, not 40.
  EXPECT_EQ(oo().data().lastGainScore, 2);
  Home();

  EnterLevel();
  EXPECT_TRUE(oo().data().shouldTakeLiveOnKillApp);
  Game::Scripts::Bus::TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
  // The defeat is checked after the panel's PopSecond, not as soon as the panel opens.
  CanvasLose::cur->PopSecond();
  EXPECT_EQ(oo().data().multiplier, Multiplier::x1);
  EXPECT_EQ(oo().data().lastGainScore, 0);
}

TEST_F(OceanOdysseyFlow, ALevelEnteredThursdayNightAndWonFridayCountsNothing) {
  PlayerAt(60, 31, 23);
  h->SetDeviceUtc(2026, 12, 31, 23, 58, 0);
  EnterLevel();
  EXPECT_TRUE(oo().data().IsCanJoinEvent) << "entered on an open day";
  // The clock passes midnight with the level still open. Having entered on an open day isn't
  // enough: the win on Friday neither enrols the player nor raises the streak.
  h->SetDeviceUtc(2027, 1, 1, 0, 1, 0);
  Game::Scripts::Bus::TransportCenter::cur->WinHandle();
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  EXPECT_FALSE(oo().data().hasStartedEvent);
  EXPECT_EQ(oo().data().multiplier, Multiplier::x1);
  EXPECT_TRUE(oo().data().cachedResponseJoinOceanOdyssey.arr.empty());
}

TEST_F(OceanOdysseyFlow, SixWinsInARowScoreTheWholeStreakLadder) {
  PlayerAt(60, 30, 10);
  std::vector<int64_t> gains;
  for (int i = 0; i < 6; ++i) {
    // The first win enrols the player, so there is no row to read before it and the score counts
    // from 0.
    const int64_t before = oo().data().hasStartedEvent ? Score() : 0;
    WinALevel();
    gains.push_back(Score() - before);
  }
  // Five steps, x1, x5, x10, x20 and x100; the sixth win stays on the top one.
  EXPECT_EQ(gains, (std::vector<int64_t>{1, 5, 10, 20, 100, 100}));
  EXPECT_EQ(oo().data().multiplier, Multiplier::x100);
}

TEST_F(OceanOdysseyFlow, ANightAwayEndsTheEventAtMidnight) {
  PlayerAt(60, 31, 22);
  WinALevel();
  ASSERT_TRUE(oo().IsEventInprogress());
  h->Pause();
  // The date changes while the game is paused, so the countdown gets the ten hours at once on
  // resume rather than frame by frame.
  h->SetDeviceUtc(2027, 1, 1, 8, 0, 0);
  h->Resume();
  h->RunFrames(2);
  EXPECT_TRUE(oo().data().hasFinishedEvent) << "the countdown reads the night away on resume";
  EXPECT_FALSE(oo().IsEventInprogress());
}

TEST_F(OceanOdysseyFlow, AKillAtX20RestartsAtX1AndKeepsThePointsInTheRankedRow) {
  PlayerAt(60, 30, 10);
  for (int i = 0; i < 3; ++i) WinALevel();
  ASSERT_EQ(oo().data().multiplier, Multiplier::x20);
  EXPECT_EQ(Score(), 16);
  // The level is entered but neither won nor lost, so the next start counts it as a defeat.
  gm().InitLevel();
  h->Pause();  // the phone saves as it leaves the game
  // BootOn, not PlayerAt: a plain restart an hour later on the same day, going on from the saved
  // event.
  BootOn(30, 11);
  EXPECT_EQ(oo().data().multiplier, Multiplier::x1);
  EXPECT_EQ(oo().data().lastGainScore, 0);
  const auto& table = oo().data().cachedResponseJoinOceanOdyssey.arr;
  // The player's row is found by its flag, as its place in the ranked table isn't fixed.
  const auto row = std::find_if(table.begin(), table.end(), [](const auto& r) { return r.isPlayer; });
  ASSERT_NE(row, table.end());
  EXPECT_EQ(row->sc, 16) << "the points won before the restart are the ranked row's";
}

TEST_F(OceanOdysseyFlow, TheHomeButtonShowsTheRunningEventAndHidesAnUnpaidResultOnFriday) {
  using State = LiveOps::OceanOdyssey::ButtonOceanOdyssey::ButtonState;
  PlayerAt(60, 31, 10);
  auto* button = CanvasHome::cur->btn_OceanOdyssey.get();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->gameObject()->activeSelf()) << "an open day";
  EXPECT_EQ(button->CurrentState(), State::Start);
  WinALevel();
  EXPECT_EQ(button->CurrentState(), State::Inprogress);
  UIManager::CloseUI<CanvasLavaQuest>();  // the other event's invitation goes first in the queue
  EXPECT_TRUE(h->RunUntil([this] { return oo().data().lastGainScore == 0; }, 10.0))
      << "the arrival step plays the add-score animation once";
  EXPECT_EQ(button->txt_rank->text, std::to_string(oo().data().CurrentPlayerData().rank));

  // Rank 20 is below the ten ranks that have a prize list, so no prize is waiting on Friday and
  // the button has no reason to stay.
  oo().CheatSetPlayerLeaderboardRank(20);
  h->RunFor(12.0);  // the cheat ends the day's countdown about 10 s later
  EXPECT_TRUE(oo().data().hasFinishedEvent);
  // Saved before the restart, so the next run starts from the finished event.
  oo().Save();
  h->Pause();
  BootOn(32, 9);  // Friday, 2027-01-01
  EXPECT_FALSE(CanvasHome::cur->btn_OceanOdyssey->gameObject()->activeSelf()) << "rank 20, not an open day";
}

}  // namespace
