// One attempt of the weekly mini-game played in the booted game with timed taps: a win, the two
// stuck losses, a time-out with a revive for gold, a bounce, a lift past a blocker and two vehicles
// on duty at once.
#include <gtest/gtest.h>

#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniUFO.h"
#include "minigame/MinigameGame.h"
#include "player/ResourcesDataFragment.h"

namespace minigame_test {
namespace {

using Play = MinigameGame;
// One frame at sixty per second, plus a microsecond against rounding. Events happen on frames, so
// a gap between two of them is compared within two frames.
constexpr double kFrame = 1.0 / 60 + 1e-6;

// Dereferences cur without a check, so it may be used only once the mini-game screen exists; the
// tests call it after Enter.
CanvasGameplayMinigame& Screen() { return *CanvasGameplayMinigame::cur; }

TEST_F(Play, ThreeVehiclesTappedInQueueOrderWin) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  // Taken as a number before play, because a win changes the stored count.
  const int32_t before = MiniGameLevelDataFragment::cur->gameData.levelCompleted;
  // Each entry is a time and a vehicle index, and the last argument is the time to run to. The
  // queue is R4 B6 R10, so the car, van and bus each match the head when tapped.
  runner->Play({{0.5, 0}, {6, 1}, {12, 2}}, 12.5);
  ASSERT_TRUE(runner->RunUntilPanel(20));
  EXPECT_EQ(runner->Kind("leave").size(), 3u);
  EXPECT_GE(runner->TimeOf("end win"), 0);
  // The panel waits for the last departure, then 2.48 s.
  EXPECT_NEAR(runner->TimeOf("panel win") - runner->TimeOf("leave 2"), 2.48, 2 * kFrame);
  EXPECT_EQ(MiniGameLevelDataFragment::cur->gameData.levelCompleted, before + 1);
  // The pair holds vehicles moved, then vehicles still parked.
  EXPECT_EQ(MiniBusStation::cur->GetBusMovedAndRemain(), (std::pair<int32_t, int32_t>{3, 0}));
  EXPECT_TRUE(runner->Kind("toast").empty());
}

// The level is held as a function, so every case builds its own fresh copy when it runs.
struct StuckCase {
  const char* behaviour;
  MiniBusLevelSo (*level)();
  int tap;
  const char* toast;
};

// Vehicle 1, the blue car, waits for vehicle 2, the green one in front of it. The queue is R4 B4
// G4: once the red car has left, blue heads the line, its only car cannot get out, and green may
// not be sent.
MiniBusLevelSo BlueBlockedByGreen() {
  MiniBusLevelSo level;
  level.name = "stuck";
  level.miniBusPosDatas = {MinigameGame::At(JunkColor::Red, BusType::Car, -4, 0),
                           MinigameGame::At(JunkColor::Blue, BusType::Car, 0, 0, {2}),
                           MinigameGame::At(JunkColor::Green, BusType::Car, 0, 4)};
  return level;
}

TEST_F(Play, StuckAttemptsLoseWithTheirMessage) {
  const StuckCase cases[] = {
      {"a bus sent for a run of four red is left with free seats", &MinigameGame::ThreeVehicles, 2,
       "NOT ENOUGH PEOPLE IN CAR"},
      {"the only blue car is blocked by a parked green one", &BlueBlockedByGreen, 0,
       "THERE ARE NO CAR OF MATCHING COLOR"},
  };
  for (const StuckCase& c : cases) {
    SCOPED_TRACE(c.behaviour);
    MiniBusLevelSo level = c.level();
    ASSERT_TRUE(runner->Enter(level));
    // In the first case the bus takes the four red at the head and then meets blue with six of its
    // ten seats free, so it cannot fill up and leave. In the second the red car leaves normally
    // and the blocked blue is next.
    runner->Play({{0.5, c.tap}}, 1);
    ASSERT_TRUE(runner->RunUntilPanel(20));
    const auto toasts = runner->Kind("toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].what, std::string("toast ") + c.toast);
    EXPECT_EQ(runner->Kind("end").size(), 1u);
    EXPECT_GE(runner->TimeOf("end lose"), 0);
    // The end is reported first, the message follows 0.38 s later and the panel 1.92 s after that,
    // 2.3 s in all.
    EXPECT_NEAR(toasts[0].time - runner->TimeOf("end lose"), 0.38, 2 * kFrame);
    EXPECT_NEAR(runner->TimeOf("panel lose") - toasts[0].time, 1.92, 2 * kFrame);
    EXPECT_FALSE(CountryPatrol::cur->IsGamePlaying);
    // The tapped vehicle counts as moved in both cases, even the bus that never filled up.
    EXPECT_EQ(MiniBusStation::cur->GetBusMovedAndRemain(), (std::pair<int32_t, int32_t>{1, 2}));
  }
}

TEST_F(Play, ATimeOutOffersARevivePaidInGold) {
  MiniBusLevelSo level = ThreeVehicles();
  // No vehicle is tapped, so the attempt can end only by this clock.
  level.playTime = 5;
  ASSERT_TRUE(runner->Enter(level));
  ASSERT_TRUE(runner->RunUntilPanel(10));
  EXPECT_GE(runner->TimeOf("toast OUT OF TIME"), 0);
  EXPECT_GE(runner->TimeOf("panel revive"), 0);
  EXPECT_TRUE(runner->Kind("end").empty()) << "a time-out sends no challenge end";
  // The balance is set through the difference to 49, whatever the player started with, so the two
  // tries fall on either side of the price.
  ResourcesDataFragment& wallet = *ResourcesDataFragment::cur;
  // Prices: 49 gold is short of the revive, 50 pays it.
  wallet.AddGold(49 - wallet.Gold(), "TEST", false);
  Screen().OnClickReviveGold();
  EXPECT_EQ(wallet.Gold(), 49);
  EXPECT_TRUE(Screen().popTextObject->activeSelf()) << "the money-shortage text";
  // A refused payment keeps the offer open, which lets the second try below use the same panel.
  EXPECT_TRUE(Screen().revivePanel->activeInHierarchy());
  wallet.AddGold(1, "TEST", false);
  Screen().OnClickReviveGold();
  EXPECT_EQ(wallet.Gold(), 0);
  EXPECT_FALSE(Screen().externPanel->activeSelf());
  // The revive puts 60 seconds on the clock, not the level's own 5.
  EXPECT_EQ(Screen().Time(), 60);
  runner->RunFor(0.2);
  EXPECT_TRUE(CountryPatrol::cur->IsGamePlaying) << "play resumes after the revive";
  runner->Play({{runner->Now(), 0}}, runner->Now() + 3);
  EXPECT_GE(runner->TimeOf("duty 0"), 0) << "taps work again";
}

TEST_F(Play, AMatchingVehicleThatIsBlockedBouncesBackAndCanBeTappedAgain) {
  MiniBusLevelSo level = Blocked();
  ASSERT_TRUE(runner->Enter(level));
  MiniBus* blue = runner->Vehicle(0);
  const engine::Vector3 parked = blue->transform()->position();
  // The second tap comes 0.05 s after the first, while the blue car is still on its way to the
  // blocker, so only one drive may be recorded.
  runner->Play({{0.2, 0}, {0.25, 0}}, 0.27);
  ASSERT_EQ(runner->Kind("drive").size(), 1u) << "a tap while it drives is ignored";
  // The car becomes touchable again once the bounce is over, so this is the signal to wait for.
  ASSERT_TRUE(h->RunUntil([&] { return blue->IsTouchable; }, 5));
  runner->RunFor(0.05);
  EXPECT_EQ(runner->Kind("bounce").size(), 1u);
  EXPECT_LT((blue->transform()->position() - parked).magnitude(), 1e-3f);
  EXPECT_TRUE(blue->IsStayOnBusZone);
  // The count must return to zero after a bounce, as no vehicle is on the move any more.
  EXPECT_EQ(Screen().movingCount, 0);
  EXPECT_TRUE(runner->Kind("duty").empty());
  runner->Play({{runner->Now(), 0}}, runner->Now() + 2);
  EXPECT_EQ(runner->Kind("bounce").size(), 2u) << "a fresh route from its parking place, and the same blocker";
}

TEST_F(Play, TheLiftCarriesABlockedVehiclePastItsBlocker) {
  MiniBusLevelSo level = Blocked();
  ASSERT_TRUE(runner->Enter(level));
  // Makes sure the price of 50 can be paid whatever the wallet held before.
  ResourcesDataFragment::cur->AddGold(100, "TEST", false);
  const int gold = ResourcesDataFragment::cur->Gold();
  Screen().PopBoosterPanel();
  ASSERT_TRUE(Screen().boosterPanel->activeInHierarchy());
  Screen().OnClickBoosterGold();
  EXPECT_EQ(ResourcesDataFragment::cur->Gold(), gold - 50);
  ASSERT_TRUE(MiniBusStation::cur->IsVipBus);
  EXPECT_TRUE(Screen().boosterGuideObject->activeSelf());
  EXPECT_FALSE(Screen().boosterButtonObject->activeSelf());
  // Index -1 presses the ground instead of a vehicle.
  runner->Press(-1);
  runner->RunFor(0.1);
  EXPECT_TRUE(MiniBusStation::cur->IsVipBus) << "a press on the ground keeps the booster armed";
  // Picking a vehicle uses up the booster: the armed flag falls as the lift starts.
  runner->Press(0);
  EXPECT_TRUE(MiniUFO::IsHandling);
  EXPECT_FALSE(MiniBusStation::cur->IsVipBus);
  int mostMoving = 0;
  // The time limit ends the loop even if the lift never finishes. Sampling every 0.05 s catches a
  // count that would rise only for a moment.
  while (MiniUFO::IsHandling && runner->Now() < 10) {
    runner->RunFor(0.05);
    mostMoving = std::max(mostMoving, Screen().movingCount);
  }
  EXPECT_EQ(mostMoving, 0) << "a lifted vehicle never counts as moving";
  EXPECT_GE(runner->TimeOf("duty 0"), 0);
  EXPECT_TRUE(runner->Kind("bounce").empty());
  // The blue car has taken the four at the head, so the red car now matches and finishes the
  // queue.
  runner->Play({{runner->Now() + 1, 1}}, runner->Now() + 2);
  ASSERT_TRUE(runner->RunUntilPanel(15));
  EXPECT_GE(runner->TimeOf("panel win"), 0);
}

TEST_F(Play, TwoVehiclesOnDutyAreBothBoarded) {
  // Both vehicles are red, so the queue is one run of ten: four for the car and six for the van.
  MiniBusLevelSo level;
  level.name = "two";
  level.miniBusPosDatas = {At(JunkColor::Red, BusType::Car, -4, 0), At(JunkColor::Red, BusType::Van, 4, 0)};
  ASSERT_TRUE(runner->Enter(level));
  runner->Play({{0.2, 0}}, 0.3);
  // The car must have left its parking place first, so that it is ahead of the van in the duty
  // queue.
  ASSERT_TRUE(h->RunUntil([&] { return !runner->Vehicle(0)->IsStayOnBusZone; }, 5));
  // The van arrives while the car is still boarding, as a lifted vehicle does.
  MiniBus* van = runner->Vehicle(1);
  // The van is set straight on the loading spot and reported as lifted, which puts it on duty
  // without a drive.
  van->transform()->SetPosition(HighwayPort::cur->restTrans->position());
  van->OnPostUFO();
  ASSERT_EQ(CountryPatrol::cur->BusOnDutyQueue.size(), 2u);
  ASSERT_TRUE(runner->RunUntilPanel(15));
  EXPECT_TRUE(runner->Kind("toast").empty()) << "no loss while a vehicle on duty has the head's colour and room";
  EXPECT_GE(runner->TimeOf("panel win"), 0);
  EXPECT_EQ(runner->Vehicle(1)->CurrentMinionNum, 6);
  // The vehicle that came on duty first is filled and leaves first.
  EXPECT_GT(runner->TimeOf("leave 1"), runner->TimeOf("leave 0"));
}

}  // namespace
}  // namespace minigame_test
