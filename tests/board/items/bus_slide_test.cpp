// The bus slide on the game scene: the carriers' placement, taps only inside the window while the
// platform moves and no other attempt runs, a blocked vehicle back on its carrier, the counter.
#include <gtest/gtest.h>

#include "board/items/BusSlide.h"
#include "board/items/ItemsBoard.h"

using namespace itemstest;

namespace {

// Only the fourth entry takes the given colour, so a test can put one special vehicle at index 3
// among five blue ones.
std::vector<SlideBusData> SixCars(JunkColor special = JunkColor::Blue) {
  std::vector<SlideBusData> list(6, SlideBusData{BusType::Car, JunkColor::Blue});
  list[3].color = special;
  return list;
}

// The Board base is constructed before the members, so the scene exists when BusSlide::cur is
// read. The constructor then activates the slide, fills it and starts the platform, in that order.
struct SlideBoard : Board {
  BusSlide* slide = BusSlide::cur.get();
  explicit SlideBoard(std::vector<SlideBusData> list = SixCars()) {
    slide->SetActive(true);
    slide->FetchData(list);
    slide->Running();
  }
  /// Runs until slide vehicle i stands inside the window (x within 1 of the middle).
  void UntilCentred(size_t i) {
    // Waits up to 60 s of game time for the belt to bring the vehicle round, since its starting
    // place depends on its index.
    Bus* b = slide->busList[i].get();
    ASSERT_TRUE(h.RunUntil([b] { return std::fabs(b->transform()->position().x) < 1.0f; }, 60));
  }
};

TEST(BusSlide, CarriersFollowTheAnchors) {
  velorim::test::Harness h;
  auto* g = engine::GameObject::Create("Slide");
  auto* slide = g->AddComponent<BusSlide>();
  // Four anchors 4 apart make three segments, one for each carrier.
  slide->anchorPosList = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}};
  for (int i = 0; i < 3; ++i)
    slide->movingTransList.emplace_back(engine::GameObject::Create("Carrier", g->transform())->transform());
  slide->ActiveMovingCount = 3;
  // Carriers travel towards the lower anchor. At 0.25, carrier 1 has gone 1 of the 4 units from 8
  // down towards 4 and stands at 7, which is 4 * 1 + 3.
  slide->PlaceCarriers(0.25f);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(slide->movingTransList[static_cast<size_t>(i)]->position().x, 4.0f * static_cast<float>(i) + 3, 1e-4f)
        << "carrier " << i << " at 75 % of its segment";
  // One whole segment further, carrier 1 goes from 7 to 3. Carrier 0 would pass the first anchor,
  // so it re-enters on the last segment at 12 - 1 = 11.
  slide->PlaceCarriers(1.25f);
  EXPECT_NEAR(slide->movingTransList[1]->position().x, 3, 1e-4f) << "each carrier moved on one segment down";
  EXPECT_NEAR(slide->movingTransList[0]->position().x, 11, 1e-4f) << "and the first wrapped round";
}

TEST(BusSlide, FetchDataPlacesItsVehicles) {
  SlideBoard s(SixCars(JunkColor::PoliceCar));
  ASSERT_EQ(s.slide->busList.size(), 6u);
  EXPECT_EQ(s.slide->countText->text, "6");
  // Six Cars of 4 rows each.
  EXPECT_EQ(s.slide->GetMinionNum(), 24);
  const auto& active = BusStation::cur->activeBus;
  EXPECT_EQ(active.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    Bus* b = s.slide->busList[i].get();
    EXPECT_TRUE(b->IsSlideBus);
    EXPECT_EQ(b->Weight, 999);
    EXPECT_EQ(b->transform()->parent(), s.slide->movingTransList[i].get());
    EXPECT_EQ(Board::InGround(b), i != 3) << "a special slide vehicle stays off the ground list";
  }
  // Clearing returns the vehicles to the pool at once. The pile's own list still holds them here,
  // marked as pushed.
  s.slide->ClearSlideOnEdit();
  EXPECT_TRUE(s.slide->busList.empty());
  EXPECT_FALSE(s.slide->IsPlatformMoving);
  EXPECT_TRUE(JunkPile::ins->activeBuses.front()->IsPushed);
}

TEST(BusSlide, TapsAreRefusedOutsideTheWindowMidAttemptAndWhenStopped) {
  SlideBoard s;
  // Vehicle 2 in the middle leaves others of the six far out on the belt, so one board offers a
  // tap inside the window and one outside it.
  s.UntilCentred(2);
  Bus* centred = s.slide->busList[2].get();
  Bus* outside = nullptr;
  for (const auto& b : s.slide->busList)
    if (std::fabs(b->transform()->position().x) > 4.5f) outside = b.get();
  ASSERT_TRUE(outside);
  s.Press(outside);
  EXPECT_TRUE(outside->IsTouchable) << "outside the window: refused";
  EXPECT_TRUE(s.slide->IsPlatformMoving);

  // The centred vehicle would be accepted by its place alone, so the refusal here comes from the
  // stopped platform.
  s.slide->PauseRunning(true);
  s.Press(centred);
  EXPECT_TRUE(centred->IsStayOnBusZone) << "the platform is stopped: refused";
  s.slide->PauseRunning(false);

  // An accepted attempt stops the platform itself and holds the slide until it ends, so a second
  // vehicle is refused whatever its position.
  ASSERT_TRUE(s.slide->WantToMove(centred));
  EXPECT_FALSE(s.slide->IsPlatformMoving);
  EXPECT_FALSE(s.slide->WantToMove(s.slide->busList[1].get())) << "another attempt runs";
}

TEST(BusSlide, ABlockedVehicleReturnsToItsCarrierAndADriveOutLowersTheCounter) {
  SlideBoard s;
  s.UntilCentred(2);
  Bus* tapped = s.slide->busList[2].get();
  // The blocker is placed at the x the vehicle has at this moment. No frame runs before the press,
  // so it stands straight in the way.
  const float x = tapped->transform()->position().x;
  Bus* blocker = s.Car({x, 0, -12});
  s.Press(tapped);
  EXPECT_FALSE(s.slide->IsBusDone);
  // What blocks a slide vehicle is found at the tap, because its position changes all the time;
  // the blocker was added long after the slide was filled.
  ASSERT_EQ(tapped->nextNodeList.size(), 1u);
  EXPECT_EQ(tapped->nextNodeList.front().get(), blocker);
  // The vehicle is detached for its attempt, otherwise it would go on moving with its carrier.
  EXPECT_EQ(tapped->transform()->parent(), nullptr);
  // Three seconds cover the bump and the way back. A failed attempt leaves the counter at 6.
  s.h.RunFor(3);
  EXPECT_TRUE(s.slide->IsBusDone);
  EXPECT_TRUE(s.slide->IsPlatformMoving);
  EXPECT_EQ(tapped->transform()->parent(), s.slide->movingTransList[2].get()) << "back on its carrier";
  EXPECT_EQ(s.slide->remainNum, 6);

  s.SendOff(blocker);
  Bus* next = nullptr;
  // With the blocker gone, whichever vehicle next comes within 3 of the middle will do; it need
  // not be the one that bumped.
  ASSERT_TRUE(s.h.RunUntil(
      [&] {
        for (const auto& b : s.slide->busList)
          if (b->IsStayOnBusZone && std::fabs(b->transform()->position().x) < 3.0f) next = b.get();
        return next != nullptr;
      },
      30));
  s.Press(next);
  EXPECT_FALSE(next->IsStayOnBusZone) << "nothing in its way: it drives out";
  // The counter and the platform are checked two frames after the tap, long before the vehicle has
  // parked.
  s.h.RunFrames(2);
  EXPECT_EQ(s.slide->remainNum, 5);
  EXPECT_EQ(s.slide->countText->text, "5");
  EXPECT_TRUE(s.slide->IsPlatformMoving);
}

}  // namespace
