// The special vehicle kinds on the game scene: looks, the ambulance countdown, the fire truck's
// light, auto-move and multi-direction vehicles, the double-decker and the leader tag. Vehicles
// come from the factory, taps go through the input driver, time runs on the harness clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardScene.h"
#include "board/level/Config.h"
#include "board/vehicles/BusAmbulance.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusBlocker.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "board/vehicles/BusFireTruck.h"
#include "board/vehicles/BusHiddenLook.h"
#include "board/vehicles/BusHollow.h"
#include "board/vehicles/BusMultiDirection.h"
#include "board/vehicles/LeaderBusTag.h"
#include "engine/physics/Physics.h"
#include "framework/ExtensionMethodUltimate.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "shell/CanvasLose.h"
#include "support/InputDriver.h"

using namespace boardtest;
using engine::Quaternion;
using engine::Vector3;

namespace {

struct Board : BoardScene {
  // The driver works on the base scene's harness, which exists by the time this member is built.
  velorim::test::InputDriver in{h};
  Board() {
    TransportCenter::cur->IsGamePlaying = true;
    // The text is static and outlives a board, so one left by an earlier loss would break the
    // checks for an empty text.
    CanvasLose::LoseType.clear();
  }
  template <class T = Bus>
  T* Add(Bus* b) {
    // The factory's vehicle is entered in the station's lists by hand here, which a level load
    // would otherwise do.
    BusStation::cur->activeBus.emplace_back(b);
    BusStation::cur->groundBus.emplace_back(b);
    // A vehicle of another kind comes back as null, so callers assert on the result before using
    // it.
    return dynamic_cast<T*>(b);
  }
  Bus* Car(Vector3 pos, JunkColor color = JunkColor::Blue, Quaternion rot = Quaternion::identity()) {
    return Add(JunkPile::ins->GetBus(BusType::Car, color, pos, rot));
  }
  template <class T>
  T* Special(JunkColor color, Vector3 pos) {
    return Add<T>(JunkPile::ins->GetSpecialBus(color, pos, Quaternion::identity()));
  }
  bool Press(Bus* b) { return in.PressWorld(b->gameObject()); }
  /// Drives `b` off the board with a tap and lets it arrive; with `release` its slot is freed
  /// again afterwards (the vehicle stands aside), so a test can send off more than four.
  void SendOff(Bus* b, bool release = true) {
    // A failed assertion here returns from this helper only; the calling test carries on, so its
    // own checks must still make sense.
    ASSERT_TRUE(Press(b));
    // The flag falls as soon as the vehicle sets off. A blocked or refused one keeps it, so this
    // tells a real departure from a mere press.
    ASSERT_FALSE(b->IsStayOnBusZone);
    h.RunFor(3);
    if (release && b->CurrentParkSlot) b->CurrentParkSlot->ReleaseBus();
  }
  /// Counts the raises of the scene's channel of `type`.
  static void Raises(VoidEventType type, int& counter) {
    auto& dict = VoidEventChannelSO::dictionary();
    auto it = dict.find(type);
    ASSERT_TRUE(it != dict.end() && it->second);
    // The listener holds a reference to `counter` and is not taken off again, so the caller's
    // variable has to live as long as the channel can be raised.
    it->second->onEventRaised.Add([&counter] { ++counter; });
  }
};

bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

TEST(SpecialVehicles, KindsLooksAndTakenAtSetUp) {
  struct Case {
    JunkColor color;
    bool taken;
    bool hiddenLook;
  };
  // Being taken at set-up and having the hidden look are separate traits. The police car and the
  // military vehicle have both, the fire truck only the look, the ambulance and the school bus
  // only the first, and VipProMax neither.
  const Case cases[] = {{JunkColor::Ambulance, true, false}, {JunkColor::PoliceCar, true, true},
                        {JunkColor::FireTruck, false, true}, {JunkColor::VipProMax, false, false},
                        {JunkColor::Military, true, true},   {JunkColor::School, true, false}};
  Board s;
  float x = -3;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.color)));
    Bus* b = s.Special<Bus>(c.color, {x, 0, -12});
    // A step of 1.2 spreads the six from x -3 to 3, so none stands on another.
    x += 1.2f;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->IsBusTaken, c.taken);
    // The cast doubles as the check of the kind: null is the right answer for half of the cases.
    auto* look = dynamic_cast<BusHiddenLook*>(b);
    ASSERT_EQ(look != nullptr, c.hiddenLook);
    if (!look) {
      // The plain looks: the gray material, and back.
      b->TurnToGray();
      EXPECT_TRUE(b->IsGrayBus);
      EXPECT_NE(b->CurrentGrayMat.get(), nullptr);
      continue;
    }
    EXPECT_TRUE(look->normalRenderer->enabled);
    EXPECT_FALSE(Shown(look->hiddenObject));
    look->TurnToGray();
    EXPECT_TRUE(look->IsGrayBus);
    EXPECT_TRUE(Shown(look->hiddenObject) && Shown(look->hiddenQuesObject));
    EXPECT_FALSE(look->normalRenderer->enabled || Shown(look->arrowObject));
    // This is where the two families differ: a plain vehicle gets a gray material, while the
    // hidden look swaps objects and leaves `CurrentGrayMat` null.
    EXPECT_EQ(look->CurrentGrayMat.get(), nullptr) << "the hidden look leaves the materials alone";
    look->TurnBackNormalFromGray();
    EXPECT_FALSE(look->IsGrayBus);
    EXPECT_TRUE(look->normalRenderer->enabled && Shown(look->arrowObject));
    EXPECT_FALSE(Shown(look->hiddenObject));
    EXPECT_GE(look->showEffect->playCount, 1);
    // The lock variant hides the body in the same way, but shows no question mark and leaves
    // `IsGrayBus` false, so code looking for gray vehicles does not take it for one.
    look->TurnToGrayForLock();
    EXPECT_TRUE(Shown(look->hiddenObject));
    EXPECT_FALSE(Shown(look->hiddenQuesObject) || look->normalRenderer->enabled || Shown(look->arrowObject));
    EXPECT_FALSE(look->IsGrayBus);
  }
}

TEST(SpecialVehicles, AmbulanceCountsOtherMoveOuts) {
  Board s;
  s.lot->IsAmbulancePresent = true;
  auto* amb = s.Special<BusAmbulance>(JunkColor::Ambulance, {0, 0, -16});
  ASSERT_NE(amb, nullptr);
  amb->TargetNum = 3;
  // The target and the running count are set apart: `SetCount` also brings the shown text into
  // line.
  amb->SetCount(3);
  EXPECT_TRUE(amb->isCounting);
  EXPECT_TRUE(Shown(amb->lightObject) && Shown(amb->countObject));
  Bus* a = s.Car({-3, 0, -12});
  Bus* b = s.Car({-1.5f, 0, -12});
  // Each send-off frees its slot again, so parking never limits the number of moves; the count
  // goes 3, 2, 1, 0.
  s.SendOff(a);
  EXPECT_EQ(amb->currentNum, 2);
  EXPECT_EQ(amb->countText->text, "2");
  EXPECT_TRUE(CanvasLose::LoseType.empty());
  s.SendOff(b);
  EXPECT_EQ(amb->currentNum, 1);
  // The next move-out spends it: the level is lost.
  Bus* c = s.Car({1.5f, 0, -12});
  s.SendOff(c);
  // The level is lost on reaching 0, not on the move after it: a count of 3 allows two moves and
  // the third one loses.
  EXPECT_EQ(amb->currentNum, 0);
  EXPECT_EQ(CanvasLose::LoseType, BusAmbulance::kLoseText);
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  // A revive gives a spent count the revive moves; the shown count never goes below 0.
  amb->SetCount(-2);
  // Only the text is held at 0. The count itself may be negative, and the revive below has to
  // treat that as spent as well.
  EXPECT_EQ(amb->countText->text, "0");
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnRevive);
  // The revive sets the count instead of adding to it; adding to -2 would leave it two short of
  // the configured number.
  EXPECT_EQ(amb->currentNum, Config::cur->ambulanceMoveCountOnRevive);
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnRevive);
  EXPECT_EQ(amb->currentNum, Config::cur->ambulanceMoveCountOnRevive) << "a live count stays";
}

TEST(SpecialVehicles, AmbulanceWithoutPresenceFlagOrStoppedNeverLoses) {
  Board s;
  auto* amb = s.Special<BusAmbulance>(JunkColor::Ambulance, {0, 0, -16});
  // A count of 1 is spent by a single move-out, so the presence flag alone decides whether the
  // level is lost.
  amb->SetCount(1);
  s.SendOff(s.Car({-3, 0, -12}));
  EXPECT_EQ(amb->currentNum, 0);
  EXPECT_TRUE(CanvasLose::LoseType.empty()) << "no ambulance marked present";
  // Stopped on the board (the clear booster's pick): the counter shrinks away, the count stays.
  s.lot->IsAmbulancePresent = true;
  // With the flag set and a fresh count, a further move-out would be counted if the ambulance were
  // still counting.
  amb->SetCount(4);
  // With `false` the light goes out at once, but the counter object stays on until it has shrunk
  // to scale 0, which takes less than 0.4 seconds.
  amb->StopCounting(false);
  EXPECT_FALSE(amb->isCounting);
  EXPECT_FALSE(Shown(amb->lightObject));
  EXPECT_TRUE(Shown(amb->countObject)) << "shrinking first";
  s.h.RunFor(0.4);
  EXPECT_FALSE(Shown(amb->countObject));
  EXPECT_NEAR(amb->countTrans->localScale().x, 0, 1e-4f);
  s.SendOff(s.Car({-1.5f, 0, -12}));
  // Stopping keeps the number as it was; later move-outs just no longer lower it.
  EXPECT_EQ(amb->currentNum, 4);
}

TEST(SpecialVehicles, TheClearBoosterLiftingTheAmbulanceStopsItsCount) {
  Board s;
  s.lot->IsAmbulancePresent = true;
  auto* amb = s.Special<BusAmbulance>(JunkColor::Ambulance, {0, 0, -16});
  // One counted move would be enough to lose, so the untouched 1 at the end proves that the count
  // was stopped in time.
  amb->SetCount(1);
  ASSERT_TRUE(amb->isCounting);
  // The booster goes into pick mode first; the press that follows chooses the ambulance instead of
  // driving it off.
  BusStation::cur->BoosterVipBus();
  ASSERT_TRUE(s.Press(amb));
  s.h.RunFor(0.1);
  ASSERT_EQ(BusStation::cur->CurrentVipBus.get(), amb) << "the pick";
  EXPECT_FALSE(amb->isCounting);
  s.SendOff(s.Car({-3, 0, -12}));
  EXPECT_EQ(amb->currentNum, 1);
  EXPECT_TRUE(CanvasLose::LoseType.empty()) << "a lifted ambulance cannot run out of moves";
}

TEST(SpecialVehicles, AmbulanceLeavingStopsItsOwnCount) {
  Board s;
  s.lot->IsAmbulancePresent = true;
  auto* amb = s.Special<BusAmbulance>(JunkColor::Ambulance, {0, 0, -12});
  // Were the ambulance to count its own departure, this 1 would drop to 0 and lose the level.
  amb->SetCount(1);
  s.SendOff(amb);
  EXPECT_FALSE(amb->isCounting);
  EXPECT_FALSE(Shown(amb->countObject)) << "hidden at once once it has left";
  EXPECT_EQ(amb->currentNum, 1);
  EXPECT_TRUE(CanvasLose::LoseType.empty());
}

TEST(SpecialVehicles, FireTruckLightFollowsTriggerBoardingAndLeave) {
  Board s;
  auto* truck = s.Special<BusFireTruck>(JunkColor::FireTruck, {0, 0, -12});
  ASSERT_NE(truck, nullptr);
  // The light is dark after set-up; a row of fire-truck passengers has to turn up before it is
  // switched on.
  EXPECT_FALSE(Shown(truck->lightObject));
  int shutDowns = 0;
  Board::Raises(VoidEventType::ShutDownFiretruck, shutDowns);
  s.lot->IsSpecialCarPresent = true;
  s.lot->CheckNewSpecialRowAdded(JunkColor::FireTruck);  // a fire-truck row joins the stream
  EXPECT_TRUE(s.lot->IsFireTruckPresent);
  EXPECT_TRUE(Shown(truck->lightObject));
  // The truck keeps its slot here because passengers still have to board it.
  s.SendOff(truck, false);
  Minion* first = JunkPile::ins->GetMinion(JunkColor::FireTruck);
  // The first passenger starting to board puts the light out and raises the event; the second must
  // not raise it again.
  truck->MinionOnBoard(first, nullptr);
  EXPECT_FALSE(Shown(truck->lightObject));
  EXPECT_EQ(shutDowns, 1);
  truck->MinionOnBoard(JunkPile::ins->GetMinion(JunkColor::FireTruck), nullptr);
  EXPECT_EQ(shutDowns, 1) << "shut down once";
  EXPECT_TRUE(s.lot->IsFireTruckHaveBeenShutDown);
  // Leaving is called directly, with two passengers on board, since only the reset of the
  // shut-down flag matters here.
  truck->LeaveTheCity();
  EXPECT_FALSE(s.lot->IsFireTruckHaveBeenShutDown) << "re-armed for a later fire-truck row";
  s.lot->CheckNewSpecialRowAdded(JunkColor::FireTruck);
  EXPECT_TRUE(s.lot->IsFireTruckPresent);
}

// ---- auto-move ----

struct FreshBoard : Board {
  BusAutoMove* Auto(Vector3 pos, JunkColor color = JunkColor::Red) {
    BusAutoMove* b = JunkPile::ins->GetBusAutoMove(BusType::Car, color, pos, Quaternion::identity());
    Add(b);
    // The vehicle is listed before it turns aggressive. The tests below then expect it to rev,
    // seen as an active `moveTween`, with no further set-up.
    b->BeAggressive();
    return b;
  }
};

TEST(AutoMove, IgnoresTapsRevsAndLeavesOnceWhenFree) {
  FreshBoard s;
  BusAutoMove* a = s.Auto({0, 0, -14});
  Bus* blocker = s.Car({0, 0, -11});
  // The way is blocked by hand after the vehicle was made. This has to come before the first
  // move-out event, since such an event sends an auto-move vehicle with a clear way off.
  a->nextNodeList = {blocker};
  ASSERT_TRUE(a->IsPushed) << "never pooled";
  ASSERT_TRUE(s.Press(a));
  s.h.RunFor(0.2);
  EXPECT_TRUE(a->IsStayOnBusZone) << "an ordinary tap does nothing";
  EXPECT_TRUE(a->moveTween.IsActive()) << "revving";
  // Another vehicle leaves while the blocker still stands: it stays.
  s.SendOff(s.Car({-3, 0, -12}));
  // The other car's move-out did make the vehicle look at its way again, but the blocker is still
  // in the list and on the board.
  EXPECT_TRUE(a->IsStayOnBusZone);
  EXPECT_FALSE(a->IsMoveOut);
  // The blocker leaves: the raise sends it off, once, and its own move-out is a nested raise.
  int moveOuts = 0;
  // Counting starts only now, so the move-out of the unrelated car above is not included.
  Board::Raises(VoidEventType::OnBusMoveOutParkZone, moveOuts);
  s.SendOff(blocker);
  s.h.RunFor(3);
  EXPECT_FALSE(a->IsStayOnBusZone);
  EXPECT_TRUE(a->IsMoveOut);
  EXPECT_EQ(moveOuts, 2) << "the blocker's and the auto-move vehicle's own";
  // The unrelated car, the blocker and the auto-move vehicle make three.
  EXPECT_EQ(BusStation::cur->MovedBus, 3);
  // The auto-move vehicle sets off inside the blocker's raise. The blocker must therefore be noted
  // as last moved before it raises; noted afterwards, it would overwrite `a` here.
  EXPECT_EQ(BusStation::cur->LastMovedBus.get(), a);
  ParkSlot* slot = a->CurrentParkSlot.get();
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->IsBusArrive);
  // One more move-out event must not send the vehicle off a second time and give it another slot.
  s.SendOff(s.Car({3, 0, -12}));
  EXPECT_EQ(a->CurrentParkSlot.get(), slot) << "sent once";
}

TEST(AutoMove, WaitsForAFreeSlotAndClearPickStopsIt) {
  FreshBoard s;
  // The four ordinary slots are filled, so the empty way alone is not enough to set off.
  for (int i = 1; i <= 4; ++i) s.Occupy(i);
  BusAutoMove* a = s.Auto({0, 0, -14});
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
  EXPECT_TRUE(a->IsStayOnBusZone) << "no free slot";
  // Nothing but the slot changes between the two raises, so the second one shows that a free slot
  // is looked for each time.
  s.Slot(2)->ReleaseBus();
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
  EXPECT_FALSE(a->IsStayOnBusZone);
  EXPECT_EQ(a->CurrentParkSlot.get(), s.Slot(2));
}

TEST(AutoMove, TheClearPickStopsItForGood) {
  FreshBoard t;
  BusAutoMove* b = t.Auto({0, 0, -14});
  // The blocker in front keeps the vehicle from setting off before it can be picked.
  b->nextNodeList = {t.Car({0, 0, -11})};
  // Setting the flag by hand gives pick mode without the booster's own sequence, so the pick stays
  // on the board for the checks.
  BusStation::cur->IsVipBus = true;
  ASSERT_TRUE(t.Press(b));
  EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), b);
  EXPECT_FALSE(b->moveTween.IsActive()) << "revving stopped";
  // The pick is marked as moved out although it still stands there; the mark keeps later events
  // from sending it off.
  EXPECT_TRUE(b->IsMoveOut);
  // Now the way is clear and all slots are free, so being the pick is all that holds the vehicle
  // back.
  b->nextNodeList.clear();
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
  EXPECT_TRUE(b->IsStayOnBusZone) << "the pick never drives by itself";
}

TEST(AutoMove, ReplacingTheClearPickGivesTheEarlierPickBack) {
  // A plain pick replaced: touchable again, and it drives on an ordinary tap once the pick is over.
  {
    // This board lives in an inner scope and is gone before the next one is set up, because both
    // work through the same static `cur` objects.
    FreshBoard t;
    Bus* car = t.Car({-2, 0, -12});
    BusAutoMove* b = t.Auto({1, 0, -14});
    b->nextNodeList = {t.Car({1, 0, -11})};
    BusStation::cur->IsVipBus = true;
    ASSERT_TRUE(t.Press(car));
    ASSERT_EQ(BusStation::cur->CurrentVipBus.get(), car);
    ASSERT_TRUE(t.Press(b));
    EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), b) << "the auto-move vehicle replaces the pick";
    EXPECT_TRUE(car->IsTouchable);
    // Leaving pick mode by hand makes the next press an ordinary tap.
    BusStation::cur->IsVipBus = false;
    ASSERT_TRUE(t.Press(car));
    EXPECT_FALSE(car->IsStayOnBusZone);
  }
  // An auto-move pick replaced: it revs again and drives by itself once its way is free.
  FreshBoard t;
  BusAutoMove* first = t.Auto({-2, 0, -14});
  Bus* blocker = t.Car({-2, 0, -11});
  first->nextNodeList = {blocker};
  BusAutoMove* second = t.Auto({1, 0, -14});
  second->nextNodeList = {t.Car({1, 0, -11})};
  BusStation::cur->IsVipBus = true;
  ASSERT_TRUE(t.Press(first));
  ASSERT_TRUE(t.Press(second));
  EXPECT_EQ(BusStation::cur->CurrentVipBus.get(), second);
  // Losing the pick must undo the mark set when it was picked, or the vehicle would never react to
  // an event again.
  EXPECT_FALSE(first->IsMoveOut);
  EXPECT_TRUE(first->moveTween.IsActive()) << "revving again";
  BusStation::cur->IsVipBus = false;
  // Only the first vehicle's blocker leaves. The second one is still the pick and still blocked.
  t.SendOff(blocker);
  EXPECT_FALSE(first->IsStayOnBusZone) << "it drives by itself";
  EXPECT_TRUE(second->IsStayOnBusZone);
}

// ---- multi-direction ----

TEST(MultiDirection, BackwardListFlipsAndBackwardExit) {
  FreshBoard s;
  // Facing +z at z -12; behind it (towards -z): a car, a blocker and a farther car.
  BusMultiDirection* m =
      JunkPile::ins->GetBusMultiDirection(BusType::Car, JunkColor::Green, {0, 0, -12}, Quaternion::identity());
  s.Add(m);
  Bus* near = s.Car({0, 0, -14});
  Bus* far = s.Car({0.2f, 0, -17});
  auto* blocker = engine::Instantiate(engine::Templates::Prefab<BusBlocker>("Bus_Blocker"));
  blocker->transform()->SetPosition({-0.2f, 0, -15.5f});
  Bus* front = s.Car({0, 0, -9});
  m->nextNodeList = {front};
  // The vehicles were placed without a frame in between, so physics is brought up to date by hand
  // before the search for what stands behind.
  ExtensionMethodUltimate::SimulatePhysics();
  m->GetAdditionalList();
  ASSERT_EQ(m->additionalNextNodeList.size(), 2u) << "the blocker and itself left out";
  // The farthest comes first because `GetNextNode` reads a list from its end; the last entry has
  // to be the vehicle that would be hit first.
  EXPECT_EQ(m->additionalNextNodeList[0].get(), far);
  EXPECT_EQ(m->additionalNextNodeList[1].get(), near) << "the nearest last";
  EXPECT_NEAR(m->transform()->position().z, -12, 1e-4f) << "back on its place";
  EXPECT_NEAR(m->transform()->forward().z, 1, 1e-4f);

  // One flip per move-out while touchable.
  s.SendOff(front);
  // The front vehicle's departure does two things: it clears the forward way and flips `m` to face
  // backwards.
  EXPECT_FALSE(m->isRootDirection);
  EXPECT_NEAR(m->transform()->forward().z, -1, 1e-4f);
  // A flip changes the place as well as the heading: the backward stance has its own root
  // position.
  EXPECT_NEAR(m->transform()->position().z, m->additionalRootPos.z, 1e-4f);
  // Facing backwards, the next vehicle comes from the additional list, whose last entry is `near`.
  EXPECT_EQ(m->GetNextNode(), near);
  s.SendOff(s.Car({-3, 0, -12}));
  EXPECT_TRUE(m->isRootDirection);
  EXPECT_EQ(m->GetNextNode(), nullptr) << "the forward way is free now";
  m->IsTouchable = false;
  s.SendOff(s.Car({3, 0, -12}));
  // The flag guards the flip only for as long as it is false; flipping resumes once it is true
  // again.
  EXPECT_TRUE(m->isRootDirection) << "untouchable: no flip";
  m->IsTouchable = true;
  // Backward: clear its backward blockers, flip, tap: it leaves by the backward way.
  s.SendOff(near);
  EXPECT_FALSE(m->isRootDirection);
  s.SendOff(far);
  EXPECT_TRUE(m->isRootDirection);
  // Two departures have turned the vehicle backwards and forwards again. A third, unrelated one is
  // needed to face backwards now that both blockers there are gone.
  s.SendOff(s.Car({3, 0, -16}));
  ASSERT_FALSE(m->isRootDirection);
  EXPECT_EQ(m->GetNextNode(), nullptr);
  ASSERT_TRUE(s.Press(m));
  EXPECT_FALSE(m->IsStayOnBusZone);
  s.h.RunFor(4);
  ASSERT_NE(m->CurrentParkSlot.get(), nullptr);
  EXPECT_TRUE(m->CurrentParkSlot->IsBusArrive);
}

// ---- double-decker ----

TEST(DoubleDecker, DecksSwitchAtTheTwentyFourthPassenger) {
  // With one colour the change of deck cannot be seen in `color`, so this round checks that the
  // switch goes by the number of passengers.
  for (bool sameColour : {false, true}) {
    SCOPED_TRACE(sameColour ? "one colour" : "two colours");
    FreshBoard s;
    const JunkColor second = sameColour ? JunkColor::Blue : JunkColor::Yellow;
    BusDoubleDecker* dd =
        JunkPile::ins->GetBusDoubleDecker(JunkColor::Blue, second, {0, 0, -12}, Quaternion::identity());
    s.Add(dd);
    EXPECT_EQ(dd->color, JunkColor::Blue);
    // Six rows of four make the 24 passengers of one deck, although the vehicle holds 48.
    EXPECT_EQ(dd->GetTrueMinionNum(), 6);
    // The list is emptied before each count so that only the entries of the calls below are in it.
    BusStation::cur->AwaitForFetchDataBus.clear();
    BusColorData first = dd->GetColorData();
    // The call returns the lower deck and, as a side effect, appends the upper deck to the
    // station's list. Calling it twice for one vehicle would therefore owe the second deck twice.
    EXPECT_EQ(first.num, 6);
    EXPECT_EQ(first.color, JunkColor::Blue);
    ASSERT_EQ(BusStation::cur->AwaitForFetchDataBus.size(), 1u) << "one second-deck entry per call";
    EXPECT_EQ(BusStation::cur->AwaitForFetchDataBus[0].color, second);
    dd->GetColorData();
    EXPECT_EQ(BusStation::cur->AwaitForFetchDataBus.size(), 2u);
    BusStation::cur->AwaitForFetchDataBus.clear();

    s.SendOff(dd, false);  // the hand-over owes both decks: the second deck's entry first
    // The upper deck is appended inside `GetColorData`, before the caller can append the value it
    // gets back. That is why the second colour comes first.
    ASSERT_EQ(BusStation::cur->AwaitForFetchDataBus.size(), 2u);
    EXPECT_EQ(BusStation::cur->AwaitForFetchDataBus[0].color, second);
    EXPECT_EQ(BusStation::cur->AwaitForFetchDataBus[1].color, JunkColor::Blue);
    EXPECT_TRUE(dd->swapObject->activeSelf()) << "marker shown while the lower deck boards";
    EXPECT_FLOAT_EQ(dd->secondOpenMats[0]->GetFloat(BusDoubleDecker::ALPHA()), 0);
    EXPECT_EQ(dd->GetRequireColorData().num, 6);

    std::vector<Minion*> riders;
    // Twenty-three is one short of a full deck, so nothing may have changed yet.
    for (int i = 0; i < 23; ++i) {
      riders.push_back(JunkPile::ins->GetMinion(JunkColor::Blue));
      dd->MinionOnBoard(riders.back(), nullptr);
    }
    EXPECT_FALSE(dd->IsColorChanged);
    EXPECT_EQ(dd->color, JunkColor::Blue);
    riders.push_back(JunkPile::ins->GetMinion(JunkColor::Blue));
    dd->MinionOnBoard(riders.back(), nullptr);  // the 24th starts boarding
    EXPECT_TRUE(dd->IsColorChanged);
    // The colour changes when the 24th begins to walk, so the next request already asks for the
    // upper deck, while the marker waits until that passenger has sat down.
    EXPECT_EQ(dd->color, second);
    EXPECT_TRUE(dd->swapObject->activeSelf()) << "until the 24th sits down";
    // Six of the twelve rows have been handed over, which leaves six, all of them in the second
    // deck's colour.
    dd->CurrentRowNum = 6;  // the dispatch counts the rows it handed over
    BusColorData req = dd->GetRequireColorData();
    EXPECT_EQ(req.num, 6);
    EXPECT_EQ(req.color, second);
    // The passengers need this time to walk in and sit; only then is the marker hidden and the
    // upper deck drawn at full alpha.
    s.h.RunFor(6);
    EXPECT_FALSE(dd->swapObject->activeSelf());
    EXPECT_FLOAT_EQ(dd->secondOpenMats[0]->GetFloat(BusDoubleDecker::ALPHA()), 1);
    // Another 24 fill the upper deck and bring the count to 48, after which the vehicle leaves by
    // itself.
    for (int i = 0; i < 24; ++i) dd->MinionOnBoard(JunkPile::ins->GetMinion(second), nullptr);
    EXPECT_EQ(dd->CurrentMinionNum, 48);
    EXPECT_TRUE(s.h.RunUntil([dd] { return !dd->gameObject()->activeSelf(); }, 30)) << "left: hidden, not pooled";
    EXPECT_TRUE(dd->currentMinions.empty());
    // The handle is taken while the vehicle still exists. It turns false on destruction, while the
    // plain pointer `dd` must not be used after the recall.
    engine::Ref<BusDoubleDecker> handle(dd);
    JunkPile::ins->RecallAll();
    s.h.RunFrames(1);
    EXPECT_TRUE(JunkPile::ins->activeBusDoubleDeckers.empty());
    EXPECT_FALSE(handle) << "destroyed by the recall";
  }
}

// ---- leader tag ----

TEST(LeaderTag, FrontAnchorPerBodyBackAfterArrivalGoneWhenSeated) {
  for (BusType type : {BusType::Car, BusType::Van, BusType::Bus}) {
    SCOPED_TRACE(std::string(EnumName(type)));
    Board s;
    Bus* b = s.Add(JunkPile::ins->GetBus(type, JunkColor::Pink, {0, 0, -12}, Quaternion::identity()));
    b->TurnToLeaderBus();
    LeaderBusTag* tag = b->currentLeaderBusTag.get();
    ASSERT_NE(tag, nullptr);
    // The tag's anchor lists are indexed by the number of the body type, so their order has to
    // match the enum.
    const size_t i = static_cast<size_t>(type);
    EXPECT_EQ(tag->curRefTrans.get(), tag->refTrans[i].get());
    EXPECT_TRUE(tag->tagObject->activeSelf());
    EXPECT_FALSE(tag->backTagObject->activeSelf());
    s.h.RunFrames(1);
    // The tag stands 0.24 from its anchor against the camera's viewing direction, which brings it
    // closer to the viewer than the body.
    Vector3 want = tag->refTrans[i]->position() - tag->camForward * 0.24f;
    EXPECT_NEAR((tag->tagTrans->position() - want).magnitude(), 0, 1e-4f);
    s.SendOff(b, false);
    // On arrival the tag moves to the back anchor of the same body and swaps its two objects.
    EXPECT_EQ(tag->curRefTrans.get(), tag->backRefTrans[i].get());
    EXPECT_TRUE(tag->backTagObject->activeSelf());
    EXPECT_FALSE(tag->tagObject->activeSelf());
    Minion* leader = JunkPile::ins->GetMinion(JunkColor::Pink);
    // The passenger is marked as leader before boarding starts; the tag belongs to the leader and
    // goes once this one is seated.
    leader->IsLeaderForBus = true;
    b->MinionOnBoard(leader, nullptr);
    s.h.RunFor(5);
    EXPECT_FALSE(b->currentLeaderBusTag);
  }
}

}  // namespace

namespace {

// ---- tunnel mouth ----

TEST(TunnelHollow, StandsForTheVehicleInTheMouth) {
  Board s;
  auto* tunnelObj = engine::GameObject::Create("Tunnel");
  auto* tunnel = tunnelObj->AddComponent<BusTunnel>();
  // The three entries stay empty, as only their number matters for the weight below.
  tunnel->awaitBuses.resize(3);
  auto* mouth = engine::GameObject::Create("Mouth");
  mouth->transform()->SetPosition({0, 0, -10});
  mouth->layer = 8;
  auto* col = mouth->AddComponent<engine::BoxCollider>();
  auto* hollow = mouth->AddComponent<BusHollow>();
  hollow->busTunnel = tunnel;
  // One collider serves all three bodies, so the check shows that one was chosen, not which.
  hollow->busCollider = {col, col, col};
  hollow->SetCollider(BusType::Van);
  EXPECT_EQ(hollow->boxCollider.get(), col);

  Bus* waiting = s.Car({0, 0, -14});
  Bus* far = s.Car({0, 0, -7});
  waiting->nextNodeList = {far};
  waiting->Weight = 1;
  // The hollow puts itself into the vehicle's list of blockers and adds the number of vehicles
  // waiting in the tunnel to its weight.
  hollow->SneakInBus(waiting);
  ASSERT_EQ(waiting->nextNodeList.size(), 2u);
  EXPECT_EQ(waiting->nextNodeList.back().get(), hollow) << "the nearest last";
  // The vehicle's own 1 plus the 3 in the tunnel.
  EXPECT_EQ(waiting->Weight, 4) << "plus the vehicles inside";
  EXPECT_EQ(waiting->GetNextNode(), hollow);

  // A hit goes on to the vehicle in the mouth; none there, nothing happens.
  hollow->GetHit(waiting->transform(), {0, 0, -10});
  Bus* front = s.Car({2, 0, -10});
  tunnel->CurrentLockBus = front;
  hollow->GetHit(waiting->transform(), {0, 0, -10});
  EXPECT_TRUE(front->shakeTween.IsActive());
  // The hollow stays where it is but no longer counts as standing in the way, so the search goes
  // on to the next entry.
  hollow->SetDetectableByBus(false);
  EXPECT_EQ(waiting->GetNextNode(), far) << "an empty tunnel blocks no more";
}

}  // namespace
