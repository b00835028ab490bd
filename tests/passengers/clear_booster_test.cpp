// The clear booster on the game scene: the traffic record's places, the refresh's move into a
// vacated place, and the helicopter carrying a tapped vehicle into the VIP slot.
#include <gtest/gtest.h>

#include "PassengerScene.h"
#include "board/level/Config.h"
#include "passengers/BusStation.h"
#include "passengers/Helicoptar.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "player/ResourcesDataFragment.h"
#include "support/InputDriver.h"

namespace {

using namespace Game::Scripts::Bus;
using engine::Vector3;

// The scene with play switched on and the traffic record emptied, so places left by an earlier
// scene can't satisfy a test. Vehicles are put in by hand through Vehicle.
struct Lot : passtest::PassengerScene {
  velorim::test::InputDriver in{h};
  Lot() {
    TransportCenter::cur->IsGamePlaying = true;
    TrafficRecord::cur->Clear();
  }
  // Registers the vehicle on both the active and the ground list. Who blocks whom is left to the
  // test, which fills nextNodeList: the vehicles in it stand in the way of its owner.
  Bus* Vehicle(BusType type, Vector3 pos, JunkColor color = JunkColor::Blue) {
    Bus* b = JunkPile::ins->GetBus(type, color, pos, engine::Quaternion::identity());
    BusStation::cur->activeBus.emplace_back(b);
    BusStation::cur->groundBus.emplace_back(b);
    return b;
  }
  // Compares by raw pointer, so two vehicles of equal type and colour are still told apart.
  static bool Holds(const std::vector<engine::Ref<Bus>>& list, const Bus* b) {
    for (const auto& x : list)
      if (x.get() == b) return true;
    return false;
  }
};

// Null when no vehicle has left a place of that size.
const TrafficRecord::Place* PlaceOf(BusType t) { return TrafficRecord::cur->Recorded(t); }

}  // namespace

// A vehicle that drives off takes the place of its own size and of the smaller ones, so a van
// fills van and car. A lifted one follows the same order but takes just the places still free:
// after a driven car, a lifted bus gets bus and van and the car place stays with the driven car.
TEST(TrafficRecordPlaces, EachLeaverFillsItsSizeAndTheSmallerPlacesStillFree) {
  enum Owner { None, Driven, Lifted };
  struct Case {
    const char* what;
    BusType first;   // left by driving off
    BusType lifted;  // then lifted by the helicopter
    Owner owner[3];  // who holds the car, van and bus place afterwards
  } cases[] = {
      {"a car, then a lifted car: the driven car stays", BusType::Car, BusType::Car, {Driven, None, None}},
      {"a van fills the car place too; a lifted bus the bus place",
       BusType::Van,
       BusType::Bus,
       {Driven, Driven, Lifted}},
      {"a lifted bus fills the free van place after its own", BusType::Car, BusType::Bus, {Driven, Lifted, Lifted}},
      {"a bus fills all three", BusType::Bus, BusType::Van, {Driven, Driven, Driven}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene per case, whose constructor clears the record; otherwise the places of one case
    // would count as taken in the next.
    Lot s;
    Bus* driven = s.Vehicle(c.first, {-2, 0, -12});
    Bus* lifted = s.Vehicle(c.lifted, {2, 0, -14});
    Bus* blocker = s.Vehicle(BusType::Car, {2, 0, -10});
    // The blocker is given to the lifted vehicle alone, so finding it in a place proves whose
    // blockers were recorded there.
    lifted->nextNodeList = {blocker};
    TrafficRecord::cur->RecordData(driven);
    TrafficRecord::cur->RecordForHelicoptar(lifted);
    // The order matches the owner column: index 0 is the car place, 1 the van place, 2 the bus
    // place.
    const BusType sizes[3] = {BusType::Car, BusType::Van, BusType::Bus};
    for (int k = 0; k < 3; ++k) {
      const TrafficRecord::Place* p = PlaceOf(sizes[k]);
      if (c.owner[k] == None) {
        EXPECT_EQ(p, nullptr) << k;
        continue;
      }
      ASSERT_NE(p, nullptr) << k;
      const Bus* expected = c.owner[k] == Driven ? driven : lifted;
      EXPECT_EQ(p->bus.get(), expected) << k;
      EXPECT_EQ(p->position, expected->transform()->position()) << k;
      EXPECT_EQ(Lot::Holds(p->blockers, blocker), expected == lifted) << "a lifted vehicle's blockers stay " << k;
    }
    EXPECT_TRUE(TrafficRecord::cur->IsBusRecorded(driven));
    // Here the enum value itself is the index, so BusType has to number Car, Van and Bus 0, 1 and
    // 2. In the last case the lifted van finds its place held by the driven bus and is not
    // recorded at all.
    EXPECT_EQ(TrafficRecord::cur->IsBusRecorded(lifted), c.owner[static_cast<int>(c.lifted)] == Lifted);
  }
  // A fresh scene with an empty record: a car has no place to move to, and asking for the move
  // anyway must leave it where it stands.
  Lot s;
  Bus* car = s.Vehicle(BusType::Car, {0, 0, -12});
  EXPECT_FALSE(TrafficRecord::cur->IsSuitableRecord(car));
  TrafficRecord::cur->ReplaceCar(car);  // nothing recorded: nothing moves
  EXPECT_EQ(car->transform()->position(), (Vector3{0, 0, -12}));
}

TEST(TrafficRecordPlaces, ReplaceCarTakesThePlaceAndItsBlockingRelations) {
  Lot s;
  // A left its place at P; C waited behind A. B stands elsewhere with D behind it.
  Bus* a = s.Vehicle(BusType::Car, {-2, 0, -12});
  Bus* c = s.Vehicle(BusType::Car, {-2, 0, -14});
  Bus* b = s.Vehicle(BusType::Car, {2, 0, -12});
  Bus* d = s.Vehicle(BusType::Car, {2, 0, -14});
  Bus* front = s.Vehicle(BusType::Car, {-2, 0, -10});
  // C waits for A and D waits for B, which gives the move one relation to hand over and one to
  // drop.
  c->nextNodeList = {a};
  d->nextNodeList = {b};
  a->nextNodeList = {front, b};  // lifted with these in its way (b among them)
  TrafficRecord::cur->RecordForHelicoptar(a);
  // A is taken off both lists by hand, since Vehicle put it on both; its place at (-2, 0, -12)
  // lives on in the record.
  BusStation::cur->RemoveGround(a);
  std::erase_if(BusStation::cur->activeBus, [a](const engine::Ref<Bus>& x) { return x.get() == a; });

  ASSERT_TRUE(TrafficRecord::cur->IsSuitableRecord(b));
  // The move rewrites three lists: D loses B, which no longer stands before it; C gets B in
  // exchange for A; and B takes over the place's blockers, front and B, minus itself. If B stayed
  // in its own list it could never become free.
  TrafficRecord::cur->ReplaceCar(b);
  EXPECT_EQ(b->transform()->position(), (Vector3{-2, 0, -12}));
  EXPECT_EQ(b->RootPosition, (Vector3{-2, 0, -12})) << "a bump returns it to its new place";
  EXPECT_FALSE(Lot::Holds(d->nextNodeList, b)) << "B no longer blocks D";
  EXPECT_TRUE(Lot::Holds(c->nextNodeList, b)) << "B blocks C where A did";
  EXPECT_FALSE(Lot::Holds(c->nextNodeList, a));
  EXPECT_TRUE(Lot::Holds(b->nextNodeList, front)) << "the place's blockers";
  EXPECT_FALSE(Lot::Holds(b->nextNodeList, b)) << "never its own blocker";
  EXPECT_TRUE(TrafficRecord::cur->popEffect->isPlaying());
}

TEST(RefreshBooster, WithNoFreeVehicleForTheWaitingColourItMovesIntoTheVacatedPlace) {
  Lot s;
  // The waiting row is Red. The only cars: a Red one blocked by a Blue van, so no free car can get
  // Red; the van is alone in its size.
  ParkingLot::cur->AddMinionToQueue(JunkPile::ins->GetMinion(JunkColor::Red));
  ASSERT_FALSE(ParkingLot::cur->MinionRowQueue.empty());
  ASSERT_EQ(ParkingLot::cur->MinionRowQueue.back()->rowColor, JunkColor::Red);
  Bus* gone = s.Vehicle(BusType::Car, {3, 0, -12});
  Bus* red = s.Vehicle(BusType::Car, {-2, 0, -14}, JunkColor::Red);
  Bus* van = s.Vehicle(BusType::Van, {-2, 0, -11});
  // With the van in its way the Red car can't leave, so recolouring free cars offers no answer to
  // the waiting Red row.
  red->nextNodeList = {van};
  // A car that drives off records the car place alone, so (3, 0, -12) is open to the Red car and
  // not to the van.
  TrafficRecord::cur->RecordData(gone);
  BusStation::cur->RemoveGround(gone);
  std::erase_if(BusStation::cur->activeBus, [gone](const engine::Ref<Bus>& x) { return x.get() == gone; });

  BusStation::cur->BoosterUltraRandomColor();
  EXPECT_EQ(red->color, JunkColor::Red) << "alone in its size";
  EXPECT_EQ(red->transform()->position(), (Vector3{3, 0, -12})) << "moved into the vacated car place";
  // The departed car was given no blockers, so its place brings none, and the van that held the
  // Red car back no longer counts.
  EXPECT_TRUE(red->IsClearAllNextNode());
  // Play is suspended while the booster runs and has to come back by itself, here within five
  // seconds.
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  EXPECT_TRUE(s.h.RunUntil([] { return TransportCenter::cur->IsGamePlaying; }, 5.0));
}

// Follows one flight by its visible stages: approach, lift, drop, departure. A second flight is
// then cut short by Reposition.
TEST(Helicopter, CarriesTheVehicleAlongItsFlightIntoTheVipSlot) {
  Lot s;
  Bus* car = s.Vehicle(BusType::Car, {1, 0, -14}, JunkColor::Green);
  Helicoptar& heli = *Helicoptar::cur;
  ParkSlot* vip = ParkingLot::cur->GetVipSlot();
  bool done = false;
  Vector3 atDrop;
  // The callback notes the position at the moment of the drop, so a car that merely slides into
  // the slot later would not pass.
  heli.PickupBus(car, [&] {
    done = true;
    atDrop = car->transform()->position();
  });
  // No frame has run yet: PickupBus itself shows the model and puts it at the start of the
  // approach.
  ASSERT_TRUE(heli.model->activeSelf());
  // The approach starts outSideDistance behind the vehicle at the fly height.
  EXPECT_NEAR(heli.transform()->position().y, heli.flyHeight, 0.05f);
  EXPECT_NEAR(heli.transform()->position().z, -14 - heli.outSideDistance, 0.05f);
  ASSERT_TRUE(s.h.RunUntil([car] { return !car->IsStayOnBusZone; }, 5.0)) << "lifted";
  // Once lifted, the car hangs under the helicopter as a child and moves with it. By then it is
  // also off the ground list and its place is recorded.
  EXPECT_EQ(car->transform()->parent(), heli.transform());
  EXPECT_NEAR(heli.transform()->position().y, Config::cur->carHeight, 0.05f) << "above the vehicle";
  EXPECT_FALSE(Lot::Holds(BusStation::cur->groundBus, car));
  EXPECT_TRUE(TrafficRecord::cur->IsBusRecorded(car));
  ASSERT_TRUE(s.h.RunUntil([&] { return done; }, 10.0));
  EXPECT_NEAR((atDrop - vip->transform()->position()).magnitude(), 0.0f, 0.05f) << "set down in the slot";
  EXPECT_NE(car->transform()->parent(), heli.transform()) << "let go";
  ASSERT_TRUE(s.h.RunUntil([&] { return !heli.model->activeSelf(); }, 5.0)) << "flies off and hides";
  // Checked again after the helicopter has gone, as a car still attached would have been carried
  // out of the slot.
  EXPECT_NEAR((car->transform()->position() - vip->transform()->position()).magnitude(), 0.0f, 0.05f);

  // Reposition mid-flight lets go of the vehicle where it hangs.
  Bus* van = s.Vehicle(BusType::Van, {-1, 0, -13});
  heli.PickupBus(van, [] {});
  ASSERT_TRUE(s.h.RunUntil([van] { return !van->IsStayOnBusZone; }, 5.0));
  // Lets the van travel a little, so that it hangs between the ground and the slot when the flight
  // is broken off.
  s.h.RunFor(0.2);
  heli.Reposition();
  EXPECT_FALSE(heli.IsFlying());
  EXPECT_FALSE(heli.model->activeSelf());
  // The van must be detached as well; as a child it would follow the helicopter's next flight.
  EXPECT_NE(van->transform()->parent(), heli.transform());
}
