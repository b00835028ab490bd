// A car race day in the booted game: a race started from the home button, a rival finishing
// first, the player's winning point, the arrival home that opens the race screen on the player's
// finish, and the chest frame claimed with two taps; the prize is credited once.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "features/CanvasCarGrand.h"
#include "features/CarRaceDataFragment.h"
#include "features/FrameClaimChest.h"
#include "features/RaceDateText.h"
#include "framework/UIManager.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"

namespace {

class RaceDayShell : public shell_test::ShellGame {
 protected:
  void Tap() {
    engine::EventSystem::current().InjectPointerDown(-1, {540, 1170});
    h->RunFrames(1);
    engine::EventSystem::current().InjectPointerUp(-1, {540, 1170});
    h->RunFrames(1);
  }
};

TEST_F(RaceDayShell, SecondPlaceOpensTheScreenAndTheChestIsClaimedWithTwoTapsCreditedOnce) {
  StartAt(30);
  CarRaceDataFragment* race = CarRaceDataFragment::cur.get();
  ASSERT_TRUE(race);
  h->SetDeviceUtc(2026, 3, 30, 9, 0, 0);
  race->Load();                        // the day clock of this run starts on the 30th
  UnbiasedTime::SetIsValidTime(true);  // a time check has succeeded
  gm().IntoHomeHandle();
  h->RunFor(2.0);
  ASSERT_TRUE(race->IsAnyTimeLeft()) << "an even day runs from the arrival home";
  ASSERT_TRUE(CanvasHome::cur->obj_buttonCarRace->activeSelf());

  CanvasHome::cur->OnClickCarRace();
  auto* screen = UIManager::GetUICanvas<CanvasCarGrand>();
  ASSERT_TRUE(screen && screen->IsOpening());
  screen->Btn_Start();
  h->RunFor(3.0);
  ASSERT_TRUE(race->gameData.startedRace);
  auto& racers = race->gameData.data_of_players;
  racers[2].timeUpdateScore = race_date_text::Write(UnbiasedTime::TrueDateTime() - engine::TimeSpan::FromHours(10));
  EXPECT_EQ(race->CalculateProgress(), static_cast<int>(RaceStatus::Racing));
  ASSERT_EQ(race->gameData.top1, 2);
  racers[0].score = race->MaxScore() - 1;
  ASSERT_TRUE(race->AddPlayerPoint()) << "a won level";
  screen->Btn_close();

  const int refreshBefore = wallet().gameData.swapCarNum;
  const int goldBefore = wallet().gameData.gold;
  gm().IntoHomeHandle();
  // The offline run's own time checks fail; here every check succeeds.
  ASSERT_TRUE(h->RunUntil(
      [] {
        UnbiasedTime::SetIsValidTime(true);
        return UIManager::IsUICanvasOpened<CanvasCarGrand>();
      },
      10.0));
  h->RunFor(3.0);  // the finish sequence
  EXPECT_EQ(race->gameData.top2, 0);
  EXPECT_EQ(race->gameData.raceIndex, 1);
  EXPECT_EQ(wallet().gameData.swapCarNum, refreshBefore + 1) << "second place in race 1: one REFRESH";
  LineCarRace* lane = screen->lineCarRaces[0].get();
  ASSERT_TRUE(lane->obj_buttonUser[1]->gameObject()->activeSelf()) << "the second-place claim button";

  lane->Btn_claimUser(1);
  auto* frame = UIManager::GetUICanvas<FrameClaimChest>();
  ASSERT_TRUE(frame && frame->IsOpening());
  Tap();  // during the fade-in: ignored
  h->RunFor(0.6);
  EXPECT_FALSE(frame->treasureShowIcons[1]->gameObject()->activeSelf());
  Tap();  // opens the chest
  h->RunFor(2.0);
  EXPECT_TRUE(frame->treasureShowIcons[1]->gameObject()->activeSelf()) << "the REFRESH icon shows";
  Tap();  // dismisses
  ASSERT_TRUE(h->RunUntil([frame] { return !frame->IsOpening(); }, 5.0));
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasCarGrand>(); }, 5.0))
      << "the race screen opens again for the next race";
  EXPECT_EQ(wallet().gameData.swapCarNum, refreshBefore + 1) << "the frame credits nothing";
  EXPECT_EQ(wallet().gameData.gold, goldBefore);

  Start();  // the next run of the game
  EXPECT_EQ(wallet().gameData.swapCarNum, refreshBefore + 1);
  EXPECT_EQ(CarRaceDataFragment::cur->gameData.raceIndex, 1);
}

}  // namespace
