// The mini-game's passenger queues, the tap and the departures, in the booted game: queue order
// from the level's vehicles, passengers on the stand points, stepping after a boarding, the sub
// line, which taps drive, and the gap between departures.
#include <gtest/gtest.h>

#include <cmath>

#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniUFO.h"
#include "minigame/MinigameGame.h"
#include "minigame/PoppingMinionNumNoti.h"

namespace minigame_test {
namespace {

using Queues = MinigameGame;

// The colours of a line: standing passengers head first, then the waiting colours.
std::string Colours(const std::deque<engine::Ref<MiniMinion>>& queue, const std::deque<JunkColor>& waiting) {
  // The bar separates the two groups, so "RRRR|" means four standing and nobody waiting. Colours
  // other than red and blue become a question mark.
  std::string out;
  auto letter = [](JunkColor c) { return c == JunkColor::Red ? 'R' : c == JunkColor::Blue ? 'B' : '?'; };
  for (const auto& m : queue) out += letter(m->Color);
  out += '|';
  for (JunkColor c : waiting) out += letter(c);
  return out;
}

TEST_F(Queues, VehiclesInLevelOrderGiveRunsOfTheirSeatsOnEightStandPoints) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  HighwayPort& port = *HighwayPort::cur;
  // Fatal, because the expected texts below split the twenty passengers after the eighth.
  ASSERT_EQ(port.GetStandPosNum(), 8);
  // Red car, blue van, red bus: R4 B6 R10; eight stand, twelve wait.
  EXPECT_EQ(Colours(port.MinionsQueue, port.AwaitMinions), "RRRRBBBB|BBRRRRRRRRRR");
  // A passenger's index must equal its place in the queue, since that index decides which stand
  // point it walks to.
  for (size_t i = 0; i < port.MinionsQueue.size(); ++i) {
    EXPECT_EQ(port.MinionsQueue[i]->QueueIndex, static_cast<int32_t>(i));
    EXPECT_LT((port.MinionsQueue[i]->transform()->position() - port.minionsStandPos[i]).magnitude(), 1e-3f);
  }
  // Counts only the unbroken run at the head: the four red, not the ten further back.
  EXPECT_EQ(MiniBusStation::cur->GetNumAndColorOfMinion(), (std::pair<int32_t, JunkColor>{4, JunkColor::Red}));
  // One boarding: the line steps forward and the first waiting colour comes on at the tail.
  runner->Play({{0.1, 0}}, 0.2);
  ASSERT_TRUE(h->RunUntil([&] { return runner->Vehicle(0)->CurrentMinionNum >= 1; }, 5));
  // One red has gone from the head and one blue has crossed the bar, so eight still stand and
  // eleven wait.
  EXPECT_EQ(Colours(port.MinionsQueue, port.AwaitMinions), "RRRBBBBB|BRRRRRRRRRR");
  EXPECT_TRUE(port.IsMinionQueueMoving);
  port.JustMoveMinion(1);
  EXPECT_EQ(port.MinionsQueue.front()->QueueIndex, 0) << "a step asked for while the line steps does nothing";
  ASSERT_TRUE(h->RunUntil([&] { return !port.IsMinionQueueMoving; }, 1));
  // The passenger who came on last must end on the eighth stand point, index 7.
  EXPECT_LT((port.MinionsQueue.back()->transform()->position() - port.minionsStandPos[7]).magnitude(), 1e-3f);
}

TEST_F(Queues, TheBubbleCountsTheHeadRunAndPassengersStayWithinTheirLine) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  PoppingMinionNumNoti& bubble = *PoppingMinionNumNoti::cur;
  // Gives the bubble time to grow to its full scale of 0.42.
  runner->RunFor(0.4);
  EXPECT_EQ(bubble.numText->text, "4");
  EXPECT_EQ(bubble.renderer->color, bubble.colorList[static_cast<size_t>(JunkColor::Red)]);
  EXPECT_NEAR(bubble.mainTransform->localScale().x, 0.42f, 1e-3f);
  EXPECT_NEAR(bubble.subTransform->localScale().x, 0, 1e-6f) << "no sub line on this map";
  // Beyond the last stand point a passenger stands on the last one, facing backward.
  HighwayPort& port = *HighwayPort::cur;
  MiniMinion* tail = port.MinionsQueue.back().get();
  // Stand points end at index 7, so 20 has to be held to the last one.
  tail->QueueIndex = 20;
  tail->MoveQueueSegment(0.5f);
  EXPECT_LT((tail->transform()->position() - port.minionsStandPos.back()).magnitude(), 1e-4f);
  const engine::Quaternion backward =
      MiniMinion::onWaitLineQuaternion() * engine::Quaternion::LookRotation(engine::Vector3::back());
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_GT(std::abs(engine::Quaternion::Dot(tail->transform()->rotation(), backward)), 0.9999f);
  // Puts back the true index of the eighth passenger, because the same line is played on below.
  tail->QueueIndex = 7;
  // A full vehicle takes nobody more.
  MiniBus* car = runner->Vehicle(0);
  ASSERT_FALSE(MiniBusPool::cur->busMats.empty());
  EXPECT_EQ(car->mainColorRend[0]->sharedMaterial(),
            MiniBusPool::cur->busMats[static_cast<size_t>(JunkColor::Red)].get())
      << "the pool colours its vehicles";
  // Setting the count to the limit makes the car full without anybody in currentMinions, so a
  // passenger added by mistake would show up there.
  car->CurrentMinionNum = car->maxMinions;
  const engine::Vector3 stands = port.MinionsQueue.front()->transform()->position();
  car->MinionOnBoard(port.MinionsQueue.front().get(), nullptr);
  runner->RunFor(0.5);
  EXPECT_TRUE(car->currentMinions.empty());
  EXPECT_LT((port.MinionsQueue.front()->transform()->position() - stands).magnitude(), 1e-4f);
  // While a vehicle boards the bubble shrinks away.
  car->CurrentMinionNum = 0;
  // The count was set back to zero first; the car has to have free seats again to go and board.
  runner->Play({{runner->Now(), 0}}, runner->Now() + 0.1);
  ASSERT_TRUE(h->RunUntil([&] { return !runner->Vehicle(0)->IsStayOnBusZone; }, 5));
  runner->RunFor(0.1);
  EXPECT_LT(bubble.mainTransform->localScale().x, 0.42f);
}

TEST_F(Queues, OnlyAPlayingTouchableVehicleOfTheHeadsColourDrives) {
  struct TapCase {
    const char* behaviour;
    int vehicle;
    // Runs after Enter, because it changes the state of an attempt already open, such as the
    // playing flag or the first vehicle.
    void (*prepare)();
    bool drives;
    // Only a colour mismatch shows the wrong effect. A tap that is shut out by the game's state is
    // ignored without any sign.
    bool wrongTap;
  };
  const TapCase cases[] = {
      {"the red car matches the red head", 0, [] {}, true, false},
      {"the blue van does not match", 1, [] {}, false, true},
      {"nothing drives before play opens", 0, [] { CountryPatrol::cur->IsGamePlaying = false; }, false, false},
      {"nothing drives while the saucer works", 0, [] { MiniUFO::IsHandling = true; }, false, false},
      {"an untouchable vehicle stays", 0, [] { MiniBusStation::cur->activeBus[0]->IsTouchable = false; }, false, false},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.behaviour);
    MiniBusLevelSo level = ThreeVehicles();
    ASSERT_TRUE(runner->Enter(level));
    c.prepare();
    MiniBus* bus = runner->Vehicle(c.vehicle);
    const engine::Vector3 parked = bus->transform()->position();
    runner->Press(c.vehicle);
    runner->RunFor(0.1);
    // More than 0.1 units within 0.1 s counts as driving; the two sides must agree, so a parked
    // vehicle that moves fails as well.
    EXPECT_EQ((bus->transform()->position() - parked).magnitude() > 0.1f, c.drives);
    EXPECT_EQ(CanvasGameplayMinigame::cur->movingCount, c.drives ? 1 : 0);
    EXPECT_EQ(CanvasGameplayMinigame::cur->wrongEffect->isPlaying(), c.wrongTap);
    // The flag is static and one case sets it, so it is cleared here to keep taps working in the
    // next case.
    MiniUFO::IsHandling = false;
  }
}

TEST_F(Queues, WhileTheLiftWaitsATapPicksAnyVehicle) {
  MiniBusLevelSo level = Blocked();
  // The recoloured blocker makes the queue B4 G4, so vehicle 1 would be a wrong tap without the
  // armed lift.
  level.miniBusPosDatas[1].color = JunkColor::Green;
  ASSERT_TRUE(runner->Enter(level));
  MiniBusStation::cur->BoosterVipBus();
  runner->Press(1);  // green, not the blue head
  EXPECT_TRUE(MiniUFO::IsHandling);
  // The chosen vehicle is locked against further taps and does not enter the moving count, as it
  // is carried and not driven.
  EXPECT_FALSE(runner->Vehicle(1)->IsTouchable);
  EXPECT_EQ(CanvasGameplayMinigame::cur->movingCount, 0);
}

TEST_F(Queues, AVehicleWhoseBlockerLeftItsPlaceCanMove) {
  MiniBusLevelSo level = Blocked();
  ASSERT_TRUE(runner->Enter(level));
  MiniBus* blue = runner->Vehicle(0);
  EXPECT_FALSE(MiniBusStation::cur->IsAnyBusCanMove(false)) << "the blue car's blocker is parked";
  // Called directly, without a drive, so that only the leaving of the place is tested and not the
  // route.
  runner->Vehicle(1)->OnMoveOutOfParkZone();
  EXPECT_TRUE(MiniBusStation::cur->IsAnyBusCanMove(false));
  // The question above also tidies the list: blockers that have left are removed while it is
  // answered.
  EXPECT_TRUE(blue->BlockedBuses.empty()) << "the blocker that left is dropped";
}

TEST_F(Queues, DeparturesOfALineComeApart) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  // Both permits are asked for at this same moment. The car leaves after 0.72 s and the bus
  // another 0.72 s later, at about 1.44 s, well inside the two seconds run below.
  const double asked = runner->Now();
  CountryPatrol::cur->RequireLeavePermit(runner->Vehicle(0));
  CountryPatrol::cur->RequireLeavePermit(runner->Vehicle(2));
  runner->RunFor(2);
  const auto leaves = runner->Kind("leave");
  ASSERT_EQ(leaves.size(), 2u);
  EXPECT_NEAR(leaves[0].time - asked, 0.72, 2.0 / 60);
  EXPECT_NEAR(leaves[1].time - leaves[0].time, 0.72, 2.0 / 60);
  // The flag must fall after the last departure, once nobody is waiting to leave.
  EXPECT_FALSE(CountryPatrol::cur->IsBusLeaving);
}

TEST_F(Queues, TheSubLineHasItsOwnQueueAndBothMustEmpty) {
  MiniBusLevelSo level;
  level.name = "sub";
  level.mapFlag = MiniBusLevelSo::kSubLineMap;
  level.miniBusPosDatas = {At(JunkColor::Red, BusType::Car, -4, 0)};
  // Facing -z, towards the sub lane at z = -20.
  MiniBusPosData sub = At(JunkColor::Blue, BusType::Car, 4, -12);
  // Half a turn about y points the car from +z to -z.
  sub.rotation = engine::Quaternion::Euler(0, 180, 0);
  level.subMiniBusPosDatas = {sub};
  ASSERT_TRUE(runner->Enter(level));
  HighwayPort& port = *HighwayPort::cur;
  EXPECT_TRUE(CountryPatrol::cur->IsSubLineEnable);
  // Each line is built from its own vehicles only, so one car gives four passengers, all of whom
  // find a stand point.
  EXPECT_EQ(Colours(port.MinionsQueue, port.AwaitMinions), "RRRR|");
  EXPECT_EQ(Colours(port.SubMinionsQueue, port.SubAwaitMinions), "BBBB|");
  EXPECT_EQ(port.SubMinionsQueue.front()->QueueIndex, 0) << "both heads walk in together";
  EXPECT_LT((port.SubMinionsQueue.front()->transform()->position() - port.subMinionsStandPos[0]).magnitude(), 1e-3f);
  // Sub-line vehicles are numbered after the main ones: with one main car at index 0, the sub car
  // is vehicle 1.
  EXPECT_TRUE(runner->Vehicle(1)->IsForSubLine);
  // Six seconds are enough for the red car to drive up and take all four of the main line.
  runner->Play({{0.2, 0}}, 6);
  EXPECT_TRUE(port.MinionsQueue.empty());
  EXPECT_TRUE(CountryPatrol::cur->IsGamePlaying) << "the sub queue still waits";
  // The tap on the sub car matches the head of its own line, blue, although the main line is
  // already empty.
  runner->Play({{runner->Now(), 1}}, runner->Now() + 0.1);
  ASSERT_TRUE(runner->RunUntilPanel(15));
  EXPECT_GE(runner->TimeOf("panel win"), 0);
  // The sub car took its full run of four, and the win above came only after that second queue was
  // served.
  EXPECT_EQ(runner->Vehicle(1)->CurrentMinionNum, 4);
}

}  // namespace
}  // namespace minigame_test
