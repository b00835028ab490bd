// Tunnels on the game scene: the hand-out of queued colour data, the release one vehicle per
// departure of the vehicle in the mouth, the mouth blocking its vehicles until the tunnel is empty,
// special vehicles from their pool, the station's call and the traffic record, the board's clear.
#include <gtest/gtest.h>

#include "board/items/ItemsBoard.h"
#include "board/vehicles/BusHollow.h"
#include "board/vehicles/BusPolice.h"
#include "passengers/TrafficRecord.h"

using namespace itemstest;

namespace {

// The third value marks a record whose passengers have been called already.
TunnelBusData Inside(BusType type, JunkColor color, bool taken = false) { return {type, color, taken}; }

// A tunnel at (-2, 0, -16) facing the slots, its front a Car on the park point, and one vehicle
// whose way out (towards +x) the front blocks.
struct TunnelBoard : Board {
  // The order of these members matters: each Make appends to activeBus, so the front gets index 0
  // and the blocked vehicle index 1, the indices the pack below uses.
  Bus* front = Car({-2, 0, -16 + BusTunnel::kParkDistance}, JunkColor::Red);
  Bus* blocked =
      Make(BusType::Car, JunkColor::Green, {-3.2f, 0, -16 + BusTunnel::kParkDistance}, Quaternion::Euler(0, 90, 0));
  BusTunnel* tunnel = JunkPile::ins->GetTunnel();
  explicit TunnelBoard(std::vector<TunnelBusData> datas) {
    // The blocking is written by hand because no level is loaded here. It has to stand before
    // FetchData, which adds the vehicles inside to this weight.
    blocked->nextNodeList = {front};
    blocked->Weight = 1;
    TunnelDataPack pack;
    pack.datas = std::move(datas);
    pack.position = {-2, 0, -16};
    pack.lockBusIndex = 0;
    pack.blockBusIndexList = {1};
    tunnel->FetchData(pack);
    // The station reaches a tunnel through this list, for example when it calls for colours.
    BusStation::cur->activeTunnels = {tunnel};
  }
};

TEST(Tunnels, HandOutData) {
  TunnelBoard s({Inside(BusType::Bus, JunkColor::Blue), Inside(BusType::Van, JunkColor::Pink)});
  // With true, only the record next to leave is considered, here a Bus of 10 rows. With false, the
  // first record not yet taken is searched for, which gives the Van's 6.
  EXPECT_EQ(s.tunnel->HandOutData(true), (BusColorData{10, JunkColor::Blue}));
  EXPECT_EQ(s.tunnel->HandOutData(true).num, 0) << "the first was taken";
  EXPECT_FALSE(s.tunnel->IsOutOfData) << "only the first was looked at";
  EXPECT_EQ(s.tunnel->HandOutData(false), (BusColorData{6, JunkColor::Pink}));
  EXPECT_EQ(s.tunnel->HandOutData(false).num, 0);
  // The tunnel counts as out of data only after a full search finds nothing, not when the look at
  // the first record fails.
  EXPECT_TRUE(s.tunnel->IsOutOfData);
  // Taken records still count, so the total stays 10 + 6.
  EXPECT_EQ(s.tunnel->GetTotalMinionNum(), 16);
}

TEST(Tunnels, ReleaseOnePerDepartureAndFreeTheirVehiclesWhenEmpty) {
  TunnelBoard s({Inside(BusType::Van, JunkColor::Blue), Inside(BusType::Bus, JunkColor::Yellow, true),
                 Inside(BusType::Car, JunkColor::Pink)});
  EXPECT_EQ(s.tunnel->numLeftText->text, "3");
  // The weight starts at 1 for the front and grows by one for each of the three vehicles inside.
  EXPECT_EQ(s.blocked->Weight, 4) << "the front and the three inside";
  EXPECT_EQ(s.blocked->GetNextNode(), s.tunnel->busHollow.get());
  EXPECT_TRUE(BusStation::cur->activeTunnels.front()->CurrentLockBus == s.front);
  EXPECT_TRUE(TrafficRecord::cur->IsBusInFrontOfTunnel(s.front));

  Bus* mouth = s.front;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The departure starts the release, and the three seconds inside SendOff are enough for the
    // next vehicle to come out and be ready for a tap.
    s.SendOff(mouth);
    Bus* next = s.tunnel->CurrentLockBus.get();
    ASSERT_TRUE(next && next != mouth);
    // In the first round the label goes from 3 to 2 and the blocked weight from 4 to 3: two inside
    // and the new front.
    EXPECT_EQ(s.tunnel->numLeftText->text, std::to_string(2 - i));
    EXPECT_TRUE(next->IsOutOfTunnel);
    EXPECT_EQ(next->Weight, 0);
    EXPECT_TRUE(Board::InGround(next));
    EXPECT_NEAR((next->transform()->position() - s.tunnel->busParkTrans->position()).magnitude(), 0, 1e-3f);
    EXPECT_EQ(next->RootPosition, s.tunnel->busParkTrans->position());
    EXPECT_EQ(s.blocked->Weight, 3 - i);
    EXPECT_EQ(s.blocked->GetNextNode(), s.tunnel->busHollow.get()) << "still blocked by the mouth";
    // The second vehicle out is the Bus whose record was marked as taken; the mark must pass to
    // the vehicle or its passengers would be called twice.
    if (i == 1) {
      EXPECT_EQ(next->busType, BusType::Bus);
      EXPECT_TRUE(next->IsBusTaken) << "a taken record does not ask the station again";
    }
    mouth = next;
  }
  // The last front leaves with nothing behind it, so the weight falls from 1 to 0 and the mouth
  // stops blocking.
  s.SendOff(mouth);
  EXPECT_FALSE(s.tunnel->CurrentLockBus);
  EXPECT_EQ(s.blocked->Weight, 0);
  EXPECT_EQ(s.blocked->GetNextNode(), nullptr) << "the empty tunnel blocks no more";
  // SendOff asserts that the vehicle really leaves its place, which proves the way is free.
  s.SendOff(s.blocked);
}

TEST(Tunnels, AReleasedVehicleIsTouchableOnlyOnceGrown) {
  TunnelBoard s({Inside(BusType::Car, JunkColor::Blue)});
  ASSERT_TRUE(s.Press(s.front));
  // At 0.42 s after the tap the next vehicle is already the front, but it is still growing to full
  // size. At 0.62 s it has finished.
  s.h.RunFor(0.32f + 0.1f);
  Bus* next = s.tunnel->CurrentLockBus.get();
  ASSERT_TRUE(next && next != s.front);
  EXPECT_FALSE(next->IsTouchable);
  EXPECT_LT(next->transform()->localScale().y, next->RootScale.y);
  // The label counts vehicles inside, so it drops as soon as the vehicle is brought out, before it
  // can be tapped.
  EXPECT_EQ(s.tunnel->numLeftText->text, "0");
  s.h.RunFor(0.2f);
  EXPECT_TRUE(next->IsTouchable);
  EXPECT_FALSE(TrafficRecord::cur->IsBusInFrontOfTunnel(s.front));
  EXPECT_TRUE(TrafficRecord::cur->IsBusInFrontOfTunnel(next));
}

TEST(Tunnels, ASpecialVehicleInsideComesFromItsPoolAndStaysOffTheGround) {
  TunnelBoard s({Inside(BusType::Car, JunkColor::PoliceCar)});
  s.SendOff(s.front);
  // The cast succeeds only for an object of the special class, so a plain Car painted in that
  // colour would fail here.
  auto* police = dynamic_cast<BusPolice*>(s.tunnel->CurrentLockBus.get());
  ASSERT_TRUE(police);
  EXPECT_FALSE(Board::InGround(police));
  // It is still an active vehicle of the station; only the ground list leaves it out.
  const auto& active = BusStation::cur->activeBus;
  EXPECT_NE(std::find(active.begin(), active.end(), engine::Ref<Bus>(police)), active.end());
}

TEST(Tunnels, TheStationCallsTheVehiclesInside) {
  TunnelBoard s({Inside(BusType::Bus, JunkColor::Blue), Inside(BusType::Bus, JunkColor::Pink),
                 Inside(BusType::Bus, JunkColor::Yellow)});
  BusStation* station = BusStation::cur.get();
  // Without board vehicles, all the colours must come from the tunnel.
  station->activeBus.clear();
  std::vector<JunkColor> colours;
  ASSERT_TRUE(station->CallOfDuty(colours));
  // Two Buses give 20 rows, one short of 21, so the third is taken whole and the call returns 30.
  EXPECT_EQ(colours.size(), 30u) << "three Buses: the sweep stops once 21 rows are reached";
  EXPECT_TRUE(std::all_of(s.tunnel->awaitBuses.begin(), s.tunnel->awaitBuses.end(),
                          [](const TunnelBusData& d) { return d.isTaken; }));
  // This call empties the list it is given and finds no untaken record, which marks the tunnel as
  // out of data. It still returns true; only the call after it reports that nothing is left.
  EXPECT_TRUE(station->CallOfDuty(colours));
  EXPECT_TRUE(colours.empty());
  EXPECT_TRUE(s.tunnel->IsOutOfData);
  EXPECT_FALSE(station->CallOfDuty(colours)) << "nothing left once every tunnel is out of data";
}

TEST(Tunnels, ABoardClearedMidReleaseBringsNothingOut) {
  TunnelBoard s({Inside(BusType::Car, JunkColor::Blue)});
  ASSERT_TRUE(s.Press(s.front));
  // The release has begun but has not yet brought the vehicle out, so the recall falls in between.
  s.h.RunFor(0.1f);
  const size_t handedOut = JunkPile::ins->activeBuses.size();
  JunkPile::ins->RecallAll();
  EXPECT_TRUE(s.tunnel->IsPushed);
  // A release that went on after the recall would take the record and add a vehicle within this
  // second.
  s.h.RunFor(1);
  EXPECT_EQ(s.tunnel->AwaitDataCount(), 1) << "the release stopped with the tunnel";
  EXPECT_LE(JunkPile::ins->activeBuses.size(), handedOut);
  // The pool gives back the same object, so links and the accepted signal of its last use must
  // have been reset.
  BusTunnel* again = JunkPile::ins->GetTunnel();
  EXPECT_EQ(again, s.tunnel) << "pooled";
  EXPECT_TRUE(again->linkedBusList.empty());
  EXPECT_FALSE(again->isSignalAccepted);
}

TEST(Tunnels, ExtractDataPackGivesTheTunnelAsLevelData) {
  TunnelBoard s({Inside(BusType::Van, JunkColor::Blue)});
  // The front's back list is filled by hand before the extract. Vehicles come out as board
  // indices: 0 for the front, 1 for the blocked one.
  s.front->directBackNodeList = {s.blocked};
  TunnelDataPack pack = s.tunnel->ExtractDataPack();
  EXPECT_EQ(pack.lockBusIndex, 0);
  EXPECT_EQ(pack.blockBusIndexList, (std::vector<int32_t>{1}));
  ASSERT_EQ(pack.datas.size(), 1u);
  EXPECT_EQ(pack.datas[0].busType, BusType::Van);
  EXPECT_NEAR(pack.position.z, -16, 1e-4f);
}

}  // namespace
