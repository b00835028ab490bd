/*
 * Runs plain vehicles through their whole life on the game scene: tap, refusal or bump, drive to a
 * slot, boarding, leaving and return to the pool. Most tests place vehicles by hand, enter them in
 * the station's lists and link blockers through `nextNodeList`; the last one plays shipped levels.
 * Presses go through the input driver, and the harness clock must run before a vehicle arrives,
 * sits its passengers or comes back from a bump. The effects of setting off, such as the reserved
 * slot and the owed passengers, are checked right after the press. State is shared through static
 * objects like `BusStation::cur`, so each case builds a fresh board.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardScene.h"
#include "board/level/Config.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "features/TreasureDataFragment.h"
#include "framework/LocalizeStringFormatter.h"
#include "passengers/Conveyor.h"
#include "passengers/TrafficRecord.h"
#include "shell/CanvasGamePlay.h"
#include "shell/LevelEndScreens.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

using namespace boardtest;
using engine::Vector3;

namespace {

struct Board : BoardScene {
  velorim::test::InputDriver in{h};
  Board() { TransportCenter::cur->IsGamePlaying = true; }
  Bus* Car(Vector3 pos, JunkColor color = JunkColor::Blue) {
    Bus* b = JunkPile::ins->GetBus(BusType::Car, color, pos, engine::Quaternion::identity());
    BusStation::cur->activeBus.emplace_back(b);
    BusStation::cur->groundBus.emplace_back(b);
    return b;
  }
  bool Press(Bus* b) { return in.PressWorld(b->gameObject()); }
  bool Parked(Bus* b) const {
    // Parked means that both sides agree: the vehicle knows its slot, the slot names this vehicle,
    // and the arrival has been noted.
    return b->CurrentParkSlot && b->CurrentParkSlot->IsBusArrive && b->CurrentParkSlot->AssignedBus.get() == b;
  }
};

/// The in-level screen's toast rows without the rest of its template: which toast shows.
struct Toasts {
  CanvasGamePlay* screen = engine::GameObject::Create("CanvasGamePlay")->AddComponent<CanvasGamePlay>();
  Toasts() {
    // The rows are found by `ToastIndex`, so there must be more of them than the highest index
    // asked for. They start hidden, so a visible one was shown by the tap.
    for (int i = 0; i < 8; ++i) {
      auto* row = engine::GameObject::Create("Toast");
      row->SetActive(false);
      screen->outOfSlotNoffTextObjects.emplace_back(row);
    }
  }
  bool Shows(const char* text) const {
    return screen->outOfSlotNoffTextObjects[static_cast<size_t>(CanvasGamePlay::ToastIndex(text))]->activeSelf();
  }
};

/// Sign of the upper body's roll (positive: turned counter-clockwise about z).
float Roll(Bus* b) { return (b->upperModelTrans->localRotation() * Vector3::right()).y; }

TEST(VehicleTap, Refusals) {
  struct Case {
    const char* what;
    // Runs after the vehicle is placed and before the tap. The lambdas capture nothing, which lets
    // them be held as plain function pointers.
    void (*setup)(Board&, Bus*);
    bool moves;
    bool touchableAfter;
    bool cantMoveToast;
  };
  const Case cases[] = {
      {"plain vehicle", [](Board&, Bus*) {}, true, false, false},
      {"lock vehicle: silent", [](Board&, Bus* b) { b->keyType = KeyType::lock_2; }, false, true, false},
      {"untouchable", [](Board&, Bus* b) { b->IsTouchable = false; }, false, false, false},
      {"not playing", [](Board&, Bus*) { TransportCenter::cur->IsGamePlaying = false; }, false, true, false},
      {"clear pick, lock vehicle: touchable again",
       [](Board&, Bus* b) {
         b->keyType = KeyType::lock_1;
         // Starting from false shows that the refused pick makes the vehicle touchable again, not
         // merely that it leaves the flag alone.
         b->IsTouchable = false;
         BusStation::cur->IsVipBus = true;
       },
       false, true, true},
      {"clear pick, towing vehicle: touchable, not picked",
       [](Board& s, Bus* b) {
         BusStation::cur->IsVipBus = true;
         // Only this vehicle's half of the tow link is set; having a follower is already enough to
         // be refused.
         b->xeFollow = s.Car({2, 0, -16});
       },
       false, true, true},
      {"clear pick, towed vehicle: touchable, not picked",
       [](Board& s, Bus* b) {
         BusStation::cur->IsVipBus = true;
         b->xeKeo = s.Car({2, 0, -9});
       },
       false, true, true},
  };
  for (const Case& c : cases) {
    Board s;
    Toasts toasts;
    Bus* b = s.Car({0, 0, -12});
    c.setup(s, b);
    // The press itself lands in every case, even for an untouchable vehicle; the refusal is the
    // vehicle's own decision.
    ASSERT_TRUE(s.Press(b)) << c.what;
    EXPECT_EQ(!b->IsStayOnBusZone, c.moves) << c.what;
    EXPECT_EQ(b->IsTouchable, c.touchableAfter) << c.what;
    // Slot 1 is the first free one, so a vehicle that moves must get it and a refused one must not
    // leave it reserved.
    EXPECT_EQ(s.Slot(1)->AssignedBus.get() == b, c.moves) << c.what;
    EXPECT_FALSE(BusStation::cur->CurrentVipBus) << c.what;
    EXPECT_EQ(toasts.Shows(CanvasGamePlay::CANT_MOVE_THIS_CAR), c.cantMoveToast) << c.what;
  }
  // Clear pick on a free vehicle: it becomes the pick and stays where it is.
  Board s;
  Bus* b = s.Car({0, 0, -12});
  BusStation::cur->IsVipBus = true;
  ASSERT_TRUE(s.Press(b));
  EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), b);
  EXPECT_TRUE(b->IsStayOnBusZone);
  // The pick is locked against further taps although it has not moved.
  EXPECT_FALSE(b->IsTouchable);
}

TEST(VehicleTap, TheClearBoosterTakesAPickTappedByTheMouseOrTheFirstFinger) {
  for (int pointer : {velorim::test::kMouse, velorim::test::kFinger}) {
    Board s;
    Bus* b = s.Car({0, 0, -12});
    BusStation::cur->BoosterVipBus();
    // Without a press the booster has to keep waiting; running some time shows that it does not
    // choose or give up by itself.
    s.h.RunFor(0.5);
    EXPECT_TRUE(BusStation::cur->IsVipBus) << "waiting for a press";
    ASSERT_TRUE(s.in.PressWorld(b->gameObject(), pointer));
    // Pick mode ends with the press, while the lift follows later on the clock.
    EXPECT_FALSE(BusStation::cur->IsVipBus) << "pointer " << pointer;
    EXPECT_TRUE(s.h.RunUntil([b] { return !b->IsStayOnBusZone; }, 10)) << "pointer " << pointer << ": lifted";
  }
}

TEST(VehicleTap, ATapAfterTheClearPickLeavesTheVehicleAsItWas) {
  Board s;
  Bus* first = s.Car({-1, 0, -12});
  Bus* second = s.Car({1, 0, -12});
  // The clear tutorial's car is still out, so the booster holds its pick while more taps come.
  TransportCenter::tempClearBus = s.Car({3, 0, -16});
  BusStation::cur->BoosterVipBus();
  ASSERT_TRUE(s.Press(first));
  // Pick mode is still on here, so this tap goes down the same path as the first but finds the
  // pick already made.
  ASSERT_TRUE(s.Press(second));
  EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), first) << "the first tap is the pick";
  EXPECT_TRUE(second->IsTouchable) << "a tap the pick does not take changes nothing";
  EXPECT_TRUE(second->IsStayOnBusZone);
  EXPECT_FALSE(second->CurrentParkSlot);

  // With the tutorial's car gone the booster can go on: first pick mode ends, then the pick is
  // lifted.
  TransportCenter::tempClearBus = nullptr;
  ASSERT_TRUE(s.h.RunUntil([] { return !BusStation::cur->IsVipBus; }, 2));
  ASSERT_TRUE(s.h.RunUntil([first] { return !first->IsStayOnBusZone; }, 10)) << "the pick is lifted";
  ASSERT_TRUE(s.Press(second));
  EXPECT_FALSE(second->IsStayOnBusZone) << "the second vehicle still drives on an ordinary tap";
  // The lifted pick has not used slot 1, so the first ordinary tap gets it.
  EXPECT_EQ(s.Slot(1)->AssignedBus.get(), second);
}

TEST(VehicleTap, AButtonAboveTheBoardTakesTheTap) {
  Board s;
  Bus* b = s.Car({0, 0, -12});
  auto* canvasObj = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  auto* canvas = canvasObj->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->Refresh();
  auto* cover = engine::GameObject::CreateWith<engine::RectTransform>("Cover", canvasObj->transform());
  auto* rt = static_cast<engine::RectTransform*>(cover->transform());
  // Anchors from corner to corner with no extra size stretch the button over the whole canvas, so
  // a press anywhere on the screen meets it.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  cover->AddComponent<engine::Image>();
  int clicks = 0;
  cover->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
  s.h.RunFrames(1);
  ASSERT_TRUE(s.Press(b));
  EXPECT_TRUE(b->IsStayOnBusZone) << "the vehicle under the button does not move";
  EXPECT_TRUE(b->IsTouchable);
  // The click shows that the button got the tap; without this check a press that reached nothing
  // would pass as well.
  EXPECT_EQ(clicks, 1);
}

TEST(VehicleWayOut, LeaversAndTunnelVehiclesArePruned) {
  Board s;
  Bus* a = s.Car({0, 0, -16});
  Bus* gone = s.Car({0, 0, -12});
  Bus* tunnel = s.Car({0, 0, -9});
  Bus* near = s.Car({1.5f, 0, -14});
  gone->IsStayOnBusZone = false;
  tunnel->IsOutOfTunnel = true;
  // The last entry is the nearest. The search drops entries from the end until one still stands in
  // the way: first `gone`, then `tunnel`, and `near` remains.
  a->nextNodeList = {near, tunnel, gone};
  EXPECT_EQ(a->GetNextNode(), near);
  EXPECT_EQ(a->nextNodeList.size(), 1u) << "the leavers are dropped for good";
  near->IsStayOnBusZone = false;
  // This query prunes as well, so asking whether the way is free also empties the list.
  EXPECT_TRUE(a->IsClearAllNextNode());
  EXPECT_TRUE(a->nextNodeList.empty());
}

TEST(VehicleBump, FarBlockerDriveUpAndReturn) {
  Board s;
  Bus* a = s.Car({-0.2f, 0, -14});
  Bus* b = s.Car({0, 0, -10});
  a->nextNodeList = {b};
  ASSERT_TRUE(s.Press(a));
  EXPECT_FALSE(a->IsTouchable);
  EXPECT_TRUE(a->IsStayOnBusZone);
  // The head reaches the blocker's back: rear of b at -10 - 0.64, head of a 0.64 ahead.
  float contactZ = -10 - 1.27328f;
  float furthest = -100;
  bool shookLeft = false;
  // The bump is watched frame by frame, since its farthest point and the first roll would be
  // missed by looking only at the end.
  for (int i = 0; i < 60; ++i) {
    s.h.RunFrames(1);
    furthest = std::max(furthest, a->transform()->position().z);
    shookLeft |= Roll(b) < -0.01f;
    ASSERT_FALSE(shookLeft && Roll(b) > 0.05f) << "the blocker shakes one way first";
  }
  EXPECT_NEAR(furthest, contactZ, 0.05f);
  EXPECT_TRUE(shookLeft) << "the hitter stands on its left: it rolls that way";
  // The vehicle becomes touchable only when the way back is done, so its position is read after
  // this.
  ASSERT_TRUE(s.h.RunUntil([&] { return a->IsTouchable; }, 3));
  EXPECT_NEAR(a->transform()->position().z, -14, 1e-3f) << "back on its place";
  // A bump is not a departure: no slot may have been reserved for it.
  EXPECT_EQ(s.Slot(1)->AssignedBus.get(), nullptr);
}

TEST(VehicleBump, NearBlockerPunchesBack) {
  Board s;
  Bus* a = s.Car({0.2f, 0, -14});
  // The centres are 1.35 apart, and less 1.27 for the two halves leaves 0.08.
  Bus* b = s.Car({0, 0, -12.65f});  // 0.08 apart, below the close distance
  a->nextNodeList = {b};
  ASSERT_TRUE(s.Press(a));
  EXPECT_FALSE(a->IsTouchable) << "a second tap during the bump is ignored";
  float lowest = 0;
  bool shookRight = false;
  for (int i = 0; i < 20; ++i) {
    s.h.RunFrames(1);
    // Adding 14 turns the position into an offset from the start, so a negative value means pushed
    // backwards.
    lowest = std::min(lowest, a->transform()->position().z + 14);
    shookRight |= Roll(b) > 0.01f;
  }
  EXPECT_LT(lowest, -0.05f) << "pushed backwards";
  // The push never goes farther than the configured distance, apart from rounding.
  EXPECT_GT(lowest, -Config::cur->bounceBackDistance - 1e-3f);
  // The hitter stands at x 0.2, right of the blocker, so the roll goes the other way than in the
  // test above.
  EXPECT_TRUE(shookRight);
  ASSERT_TRUE(s.h.RunUntil([&] { return a->IsTouchable; }, 2));
  EXPECT_NEAR(a->transform()->position().z, -14, 1e-3f);
}

TEST(VehicleDrive, NoFreeSlotShakesAndStays) {
  Board s;
  // Slots 1 to 4 are the ordinary ones. Slot 0 stays empty, and the vehicle must not turn to it.
  for (int i = 1; i <= 4; ++i) s.Occupy(i);
  Bus* a = s.Car({0, 0, -12});
  ASSERT_TRUE(s.Press(a));
  EXPECT_TRUE(a->IsStayOnBusZone);
  // Unlike a bump, this refusal does not lock the vehicle while it shakes, so it can be tapped
  // again as soon as a slot is free.
  EXPECT_TRUE(a->IsTouchable);
  EXPECT_TRUE(a->shakeTween.IsActive());
  EXPECT_FALSE(TransportCenter::cur->xeMacKet) << "a tap never loses the level";
}

TEST(VehicleDrive, SideEffectsOfSettingOff) {
  Board s;
  // The counter listens from before the tap, because the event is raised while the tap is handled.
  EventCounter moved(VoidEventType::OnBusMoveOutParkZone);
  Bus* a = s.Car({0, 0, -12});
  Bus* behind = s.Car({0, 0, -15});
  Bus* gray = s.Car({2, 0, -15});
  a->backTrackNodeList = {behind};
  behind->Weight = 3;
  gray->TurnToGray();
  // The gray vehicle waits only for `a`, so this one departure has to uncover it.
  gray->nextNodeList = {a};
  BusStation::cur->GrayBuses = {gray};
  BusStation::cur->highWeightConfig.anchorPoint = 10;  // no early call after this one move
  ASSERT_TRUE(s.Press(a));

  EXPECT_EQ(s.Slot(1)->AssignedBus.get(), a);
  EXPECT_TRUE(s.Slot(1)->IsSlotTaken);
  // The slot is reserved by the tap, long before the vehicle gets there; arrival is noted apart
  // from that.
  EXPECT_FALSE(s.Slot(1)->IsBusArrive);
  EXPECT_EQ(a->CurrentParkSlot.get(), s.Slot(1));
  EXPECT_FALSE(a->IsStayOnBusZone);
  ASSERT_EQ(BusStation::cur->AwaitForFetchDataBus.size(), 1u) << "its passengers are owed";
  // This is a reference into the station's list, so it is used up before any further frames run,
  // as a new entry could move the list's contents.
  const auto& owed = BusStation::cur->AwaitForFetchDataBus[0];
  EXPECT_EQ(owed.num, 4);
  EXPECT_EQ(owed.color, JunkColor::Blue);
  a->backTrackNodeList.clear();
  EXPECT_EQ(owed.backTrackList.size(), 1u) << "a copy of the back-track list";
  // Compare the next but one check in spirit with the taken vehicle below: here the data are only
  // being handed over now, so the weight of 3 stays.
  EXPECT_EQ(behind->Weight, 3) << "weights fall only for a vehicle whose data were taken";
  EXPECT_EQ(BusStation::cur->MovedBus, 1);
  EXPECT_EQ(BusStation::cur->HighWeightCount, 1);
  EXPECT_EQ(BusStation::cur->LastMovedBus.get(), a);
  EXPECT_EQ(moved.count, 1);
  auto has = [](const std::vector<engine::Ref<Bus>>& l, Bus* b) { return std::find(l.begin(), l.end(), b) != l.end(); };
  EXPECT_FALSE(has(BusStation::cur->activeBus, a));
  EXPECT_FALSE(has(BusStation::cur->groundBus, a));
  EXPECT_FALSE(gray->IsGrayBus) << "the gray vehicle it freed shows its colour";

  ASSERT_TRUE(s.h.RunUntil([&] { return s.Parked(a); }, 5));
  EXPECT_FALSE(a->IsTouchable);
  EXPECT_NEAR(a->transform()->localScale().x, a->RootScale.x * a->onParkScaleFactor, 1e-4f);
  EXPECT_TRUE(a->obj_seatsCount->activeSelf());
  // The label counts seats, 4 rows of 4, while the owed number and the remaining colour count
  // rows.
  EXPECT_EQ(a->txt_seatsCount->text, "16");
  EXPECT_EQ(TransportCenter::cur->BusOnDutyQueue.size(), 1u);
  EXPECT_EQ(TransportCenter::cur->TotalRemainColor(JunkColor::Blue), 4);
  // The freed vehicle loses its gray at once but joins the ground list only after its fade, so the
  // clock has to run on.
  s.h.RunFor(0.7);
  EXPECT_TRUE(has(BusStation::cur->groundBus, gray)) << "back among the ground vehicles after the fade";
  EXPECT_EQ(moved.count, 1);
}

TEST(VehicleDrive, ATakenVehicleLowersTheWeightsBehindIt) {
  Board s;
  Bus* a = s.Car({0, 0, -12});
  Bus* behind = s.Car({0, 0, -15});
  Bus* tunnel = s.Car({1, 0, -15});
  // The passengers of a taken vehicle were called earlier. Setting off therefore owes nothing
  // more, and lowers the weights behind it from 2 to 1.
  a->IsBusTaken = true;
  a->backTrackNodeList = {behind, tunnel};
  behind->Weight = tunnel->Weight = 2;
  tunnel->IsOutOfTunnel = true;
  ASSERT_TRUE(s.Press(a));
  EXPECT_EQ(behind->Weight, 1);
  // A vehicle out of a tunnel is left out of the lowering even though it is in the same list.
  EXPECT_EQ(tunnel->Weight, 2);
  EXPECT_TRUE(BusStation::cur->AwaitForFetchDataBus.empty());
}

TEST(VehicleDrive, LastVehicleOffTheBoardSpeedsTheBeltUp) {
  Board s;
  Bus* a = s.Car({0, 0, -12});
  // The belt is set up first so that the multiplier starts from 1.
  Conveyor::cur->SetUp();
  const float end = Config::cur->speedUpEndGameMultiply;
  // This is the only vehicle on the board, so the tap empties the list of active ones and that
  // starts the speed-up.
  ASSERT_TRUE(s.Press(a));
  EXPECT_TRUE(Conveyor::cur->isSpeedUpEndGame);
  EXPECT_FLOAT_EQ(Conveyor::cur->CurrentSpeedMultiplier(), end);
  EXPECT_FLOAT_EQ(Conveyor::cur->Speed(), Config::cur->conveyorSpeed * end);
  Conveyor::cur->SpeedUpEndGame();
  // A second call sets the same multiplier again; multiplying would give its square.
  EXPECT_FLOAT_EQ(Conveyor::cur->CurrentSpeedMultiplier(), end) << "not compounded";
  Conveyor::cur->RecallAll(false);
  EXPECT_FALSE(Conveyor::cur->isSpeedUpEndGame);
  // The recall clears the flag, and the set-up after it brings the multiplier back.
  Conveyor::cur->SetUp();
  EXPECT_FLOAT_EQ(Conveyor::cur->CurrentSpeedMultiplier(), 1) << "the next level starts at 1x";
}

TEST(VehicleDrive, TowedPairWithOneFreeSlot) {
  for (bool slotFreedMeanwhile : {true, false}) {
    Board s;
    // Only slot 1 is left, which the towing vehicle takes at the tap, so the towed one sets off
    // without a slot.
    for (int i = 2; i <= 4; ++i) s.Occupy(i);
    Bus* tower = s.Car({0, 0, -12});
    Bus* towed = s.Car({0, 0, -14});
    tower->xeFollow = towed;
    // The link is kept on both vehicles, and both halves are needed: one starts the follower, the
    // other tells it that it is being towed.
    towed->xeKeo = tower;
    CanvasLose::LoseType.clear();
    ASSERT_TRUE(s.Press(tower));
    EXPECT_EQ(s.Slot(1)->AssignedBus.get(), tower);
    EXPECT_FALSE(towed->IsStayOnBusZone) << "the towed vehicle sets off too";
    EXPECT_FALSE(s.Slot(0)->AssignedBus) << "it never reserves the VIP slot";
    // The slot is freed after the tap but before the towed vehicle reaches the enter line, so
    // getting it proves that the search happens at the line.
    if (slotFreedMeanwhile) s.Slot(3)->ReleaseBus();
    float enterZ = ParkingLot::cur->GetEnterPoint(*s.Slot(0)).z;
    ASSERT_TRUE(s.h.RunUntil([&] { return towed->checkedCanPark; }, 5));
    // The decision falls at the enter line; the 0.02 allows for stopping slightly short of it.
    EXPECT_GT(towed->transform()->position().z, enterZ - 0.02f);
    EXPECT_TRUE(towed->destroyedRope && tower->destroyedRope);
    if (slotFreedMeanwhile) {
      EXPECT_EQ(s.Slot(3)->AssignedBus.get(), towed);
      ASSERT_TRUE(s.h.RunUntil([&] { return s.Parked(towed); }, 5));
      EXPECT_EQ(TransportCenter::cur->BusOnDutyQueue.size(), 2u);
      EXPECT_FALSE(TransportCenter::cur->xeMacKet);
    } else {
      EXPECT_EQ(TransportCenter::cur->xeMacKet.get(), towed) << "stuck at the enter line";
      // The drive has ended for good: without a slot nothing moves the vehicle until the revive.
      EXPECT_FALSE(towed->moveTween.IsActive());
      EXPECT_FALSE(TransportCenter::cur->IsGamePlaying) << "the level is lost";
      EXPECT_EQ(CanvasLose::LoseType, "OUT OF SLOT");
      // The revive frees a slot and drives it on.
      s.Slot(2)->ReleaseBus();
      towed->StartCoroutine(towed->MoveAfterRevive());
      ASSERT_TRUE(s.h.RunUntil([&] { return s.Parked(towed); }, 5));
      EXPECT_EQ(s.Slot(2)->AssignedBus.get(), towed);
    }
  }
}

TEST(VehicleLeave, AFullVehicleLeavesAndReturnsToThePool) {
  Board s;
  EventCounter left(VoidEventType::OnBusLeaveTheCity);
  Bus* a = s.Car({0, 0, -12});
  ASSERT_TRUE(s.Press(a));
  ASSERT_TRUE(s.h.RunUntil([&] { return s.Parked(a); }, 5));
  ParkSlot* slot = a->CurrentParkSlot.get();
  // The traffic record keeps the last vehicle to leave the board out of the pool; another one
  // has left since.
  TrafficRecord::cur->RecordData(s.Car({3, 0, -17}));

  // Dispatch hands the rows over and the passengers walk in from the belt one by one.
  a->CurrentRowNum = a->maxMinions;
  // These are the numbers dispatch keeps for passengers it has sent. `IsBusFull` goes by them, so
  // the vehicle is full for dispatch before anyone has boarded.
  a->FakeCurrentNum = a->Seats();
  EXPECT_TRUE(a->IsBusFull());
  EXPECT_EQ(a->LeftRowNum(), 0);
  std::vector<Minion*> riders;
  int sat = 0;
  for (int n = 0; n < a->Seats(); ++n) {
    Minion* m = JunkPile::ins->GetMinion(JunkColor::Blue);
    ASSERT_NE(m, nullptr);
    // The passengers start in steps of 0.1 from x -2 to -0.5, so their walks differ in length.
    m->transform()->SetPosition({-2.0f + 0.1f * static_cast<float>(n), 0, -1.3f});
    riders.push_back(m);
    a->MinionOnBoard(m, [&sat] { ++sat; });
    // Two counts run side by side: this one rises when a walk begins, `sat` only when the
    // passenger sits down.
    EXPECT_EQ(a->CurrentMinionNum, n + 1) << "counted when the walk begins";
    EXPECT_EQ(m->targetBus.get(), a);
    EXPECT_EQ(m->currentAnim, Minion::ANIM_RUN);
  }
  Minion* extra = JunkPile::ins->GetMinion(JunkColor::Blue);
  // The 17th passenger finds 16 already counted and must change neither the number nor the list.
  a->MinionOnBoard(extra, {});
  EXPECT_EQ(a->CurrentMinionNum, a->Seats()) << "no seat is counted twice";
  EXPECT_EQ(a->currentMinions.size(), static_cast<size_t>(a->Seats()));
  EXPECT_TRUE(TransportCenter::cur->BusLeaveQueue.empty()) << "it asks to leave once the last one sits";
  // The callback of each passenger marks the end of its walk; all 16 have to report before the
  // vehicle may ask to leave.
  ASSERT_TRUE(s.h.RunUntil([&] { return sat == a->Seats(); }, 10));
  for (Minion* m : riders) {
    EXPECT_TRUE(m->IsOnBoard);
    EXPECT_FALSE(m->gameObject()->activeSelf()) << "hidden in its seat";
  }
  EXPECT_EQ(a->txt_seatsCount->text, "0");
  EXPECT_TRUE(a->obj_done->activeSelf());
  EXPECT_FALSE(a->obj_seatBackground->activeSelf());
  EXPECT_EQ(TransportCenter::cur->BusLeaveQueue.size(), 1u) << "asked to leave once";
  EXPECT_TRUE(TransportCenter::cur->BusOnDutyQueue.empty());
  s.h.RunFor(0.6);
  // The departure falls between 0.6 and 1.6 seconds after the last passenger sat down; a shorter
  // gap would have freed the slot already.
  EXPECT_TRUE(slot->IsSlotTaken) << "leaves after the gap";
  ASSERT_TRUE(s.h.RunUntil([&] { return !slot->IsSlotTaken; }, 1));
  EXPECT_FALSE(a->CurrentParkSlot);
  // The event comes with giving up the slot, while the return to the pool follows only after the
  // drive away.
  EXPECT_EQ(left.count, 1);
  ASSERT_TRUE(s.h.RunUntil([&] { return a->IsPushed; }, 5));
  EXPECT_FALSE(a->gameObject()->activeSelf());
  const auto* pool = JunkPile::ins->PoolOf(JunkColor::Blue, BusType::Car);
  // Pools are kept per colour and body, so the vehicle has to go back to the very one it belongs
  // to.
  EXPECT_NE(std::find(pool->begin(), pool->end(), a), pool->end());
  EXPECT_FALSE(TransportCenter::cur->IsBusLeaving);
  for (Minion* m : riders) EXPECT_TRUE(m->IsPushed) << "its passengers went back to the factory";
  EXPECT_TRUE(a->currentMinions.empty());
}

TEST(VehicleDrive, TheMoveThatReachesTheAnchorCallsAHeavyVehicleEarly) {
  Board s;
  Bus* a = s.Car({0, 0, -12});
  Bus* heavy = s.Car({0, 0, -16}, JunkColor::Red);
  heavy->nextNodeList = {a};
  heavy->Weight = 5;
  // One move reaches this anchor: the count rises from 0 to 1, one vehicle of weight 3 or more is
  // called (the heavy one has 5), and the count starts again at 0.
  BusStation::cur->highWeightConfig.anchorPoint = 1;
  BusStation::cur->highWeightConfig.minWeight = 3;
  BusStation::cur->highWeightConfig.busCount = 1;
  ASSERT_TRUE(s.Press(a));
  EXPECT_TRUE(heavy->IsBusTaken) << "its passengers are called before its way is free";
  EXPECT_EQ(BusStation::cur->HighWeightCount, 0);
  ASSERT_GE(ParkingLot::cur->AwaitMinions.size(), 4u);
  // The four red rows come in ahead of the blue ones owed by `a`, although `a` is the vehicle that
  // moved.
  EXPECT_EQ(ParkingLot::cur->AwaitMinions.front(), JunkColor::Red);
}

TEST(VehicleLeave, ALeavingVehicleRecordsTreasureObjectives) {
  using Type = TreasureDataFragment::TreasureType;
  struct Case {
    const char* what;
    BusType body;
    JunkColor color;
    Type half;
    BusMapHardness hardness;
    int recorded;
  };
  // Red counts passengers and blue counts vehicles, each only in its own half, times 1, 2 or 3 by
  // hardness. A red van on a hard level gives 24 x 2 = 48, while a blue bus on a super hard one
  // gives 1 x 3 = 3 whatever its seats.
  const Case cases[] = {
      {"red car: its 16 passengers", BusType::Car, JunkColor::Red, Type::Minion, BusMapHardness::Easy, 16},
      {"red van on a hard level: 24 x 2", BusType::Van, JunkColor::Red, Type::Minion, BusMapHardness::Hard, 48},
      {"blue bus on a super hard level: one vehicle x 3", BusType::Bus, JunkColor::Blue, Type::Bus,
       BusMapHardness::SuperHard, 3},
      {"red car in the vehicle half", BusType::Car, JunkColor::Red, Type::Bus, BusMapHardness::Easy, 0},
      {"blue car in the passenger half", BusType::Car, JunkColor::Blue, Type::Minion, BusMapHardness::Easy, 0},
      {"green car", BusType::Car, JunkColor::Green, Type::Minion, BusMapHardness::Easy, 0},
  };
  for (const Case& c : cases) {
    Board s;
    EventCounter left(VoidEventType::OnBusLeaveTheCity);
    auto* treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(treasure);
    // The half and the opened flag are set before the vehicle leaves, as the record is made at
    // that moment.
    treasure->gameData.currentTreasureType = c.half;
    treasure->gameData.isTreasureOpened = true;
    ParkingLot::cur->MapHardness = c.hardness;
    Bus* b = JunkPile::ins->GetBus(c.body, c.color, {0, 0, -12}, engine::Quaternion::identity());
    BusStation::cur->activeBus.emplace_back(b);
    ASSERT_TRUE(s.Press(b)) << c.what;
    ASSERT_TRUE(s.h.RunUntil([&] { return s.Parked(b); }, 5)) << c.what;
    // The vehicle leaves without a single passenger on board and a car still records 16: the
    // number comes from the seats, not from who sat down.
    b->LeaveTheCity();
    EXPECT_EQ(treasure->RecordedNum(), c.recorded) << c.what;
    EXPECT_EQ(left.count, 1) << c.what;
  }
}

TEST(VehicleSeats, ColourDataOfLeaderVehicles) {
  Board s;
  Bus* a = s.Car({0, 0, -12}, JunkColor::Red);
  EXPECT_EQ(a->GetColorData().num, 4);
  a->TurnToLeaderBus();
  EXPECT_EQ(a->GetColorData().num, 3) << "one row less: the leader comes alone";
  a->CurrentRowNum = 1;
  // Four rows less one handed over and less one for the missing leader leaves 2.
  EXPECT_EQ(a->GetRequireColorData().num, 2);
  a->IsLeaderOnBoard = true;
  // Once the leader is on board its row is no longer held back, so 4 - 1 = 3 remain.
  EXPECT_EQ(a->GetRequireColorData().num, 3);
  EXPECT_EQ(a->GetRequireColorData().color, JunkColor::Red);
}

TEST(VehicleGraph, UncalledQueries) {
  Board s;
  Bus* a = s.Car({0, 0, -16});
  Bus* b = s.Car({0, 0, -13});
  Bus* c = s.Car({1, 0, -13});
  Bus* d = s.Car({0, 0, -10});
  // The links form a diamond: `a` waits for `b` and `c`, and both wait for `d`.
  a->nextNodeList = {b, c};
  b->nextNodeList = {d};
  c->nextNodeList = {d};
  // The depth counts vehicles along the longest way, `a` itself included: a, b, d.
  EXPECT_EQ(a->GetBranchDepth(), 3);
  // The list collects the vehicles already counted and has to start empty; it is what keeps `d`
  // from being added by both branches.
  std::vector<const Bus*> counted;
  EXPECT_EQ(a->GetBranchWeight(counted), 4) << "d is counted once";
  d->directBackNodeList = {b, c};
  b->directBackNodeList = {a};
  c->directBackNodeList = {a};
  d->BackTrackAllNode();
  // The walk goes from `d` backwards to `b`, `c` and `a`, and `a` is entered once although two
  // ways lead to it.
  EXPECT_EQ(d->backTrackNodeList.size(), 3u);
}

}  // namespace

namespace {

TEST(VehicleShippedLevels, FreeVehiclesParkAndBlockedOnesBump) {
  for (int levelIndex : {0, 4, 9}) {
    BoardScene s;
    velorim::test::InputDriver in(s.h);
    s.store->gameData.level = levelIndex;
    ASSERT_TRUE(s.store->LoadLevel()) << levelIndex;
    ASSERT_TRUE(TransportCenter::cur->IsGamePlaying);
    // A copy is needed, because every departure takes a vehicle out of the station's own list
    // while the loop below runs.
    std::vector<engine::Ref<Bus>> all = BusStation::cur->activeBus;
    Bus* blocked = nullptr;
    for (auto& b : all)
      if (!b->IsClearAllNextNode()) blocked = b.get();
    ASSERT_NE(blocked, nullptr) << levelIndex;
    Vector3 home = blocked->transform()->position();
    ASSERT_TRUE(in.PressWorld(blocked->gameObject())) << levelIndex;
    EXPECT_TRUE(blocked->IsStayOnBusZone) << levelIndex;
    // The bump has to be over before the other vehicles set off, so that the way back can be
    // checked undisturbed.
    ASSERT_TRUE(s.h.RunUntil([&] { return blocked->IsTouchable; }, 3));
    EXPECT_NEAR((blocked->transform()->position() - home).magnitude(), 0, 1e-3f);

    // Free vehicles, tapped one after the other, take slots 1, 2, 3, 4 in order.
    int parked = 0;
    for (auto& b : all) {
      if (parked == 4) break;
      // A vehicle blocked when its turn comes is skipped and not tried again, even if a later
      // departure frees it.
      if (!b->IsStayOnBusZone || !b->IsClearAllNextNode()) continue;
      ASSERT_TRUE(in.PressWorld(b->gameObject()));
      if (b->IsStayOnBusZone) continue;  // another vehicle stood between the camera and this one
      ++parked;
      // The number was raised just before, so the first vehicle to leave is compared with slot 1.
      EXPECT_EQ(s.Slot(parked)->AssignedBus.get(), b.get()) << levelIndex;
    }
    ASSERT_GT(parked, 0);
    ASSERT_TRUE(s.h.RunUntil([&] { return ParkingLot::cur->IsAllBusArrive(); }, 10)) << levelIndex;
    EXPECT_EQ(static_cast<int>(TransportCenter::cur->BusOnDutyQueue.size()), parked);
    // The bumped vehicle and the presses that moved nothing must not be counted as moves.
    EXPECT_EQ(BusStation::cur->MovedBus, parked);
    EXPECT_EQ(BusStation::cur->activeBus.size(), all.size() - static_cast<size_t>(parked));
  }
}

}  // namespace
