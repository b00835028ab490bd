/*
 * Checks the geometry that vehicles and passengers follow around the lot: where a heading meets
 * the lot's edge, the ways into and out of a slot, the rounding of corners and the walk to a
 * vehicle. Movement is planned in x and z, with "up" meaning growing z. The expected numbers come
 * from edges at x = 4.4 and -4.4 and at z = -6.4 and -18.4. The slot used here lies above the
 * upper edge, so a way in has to leave the lot first.
 */
#include <gtest/gtest.h>

#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::Vector3;

namespace {

struct Lot {
  velorim::test::Harness h;
  ParkingLot* lot = nullptr;
  ParkSlot* slot = nullptr;
  Lot() {
    lot = engine::GameObject::Create("ParkingLot")->AddComponent<ParkingLot>();
    auto* g = engine::GameObject::Create("Slot1");
    g->transform()->SetPosition({-2.75f, 0, -5.2f});
    slot = g->AddComponent<ParkSlot>();
  }
};

TEST(LotPaths, FirstEdgePointTable) {
  Lot s;
  struct Case {
    const char* what;
    Vector3 p, f;
    Vector3 hit;
    ExitDirection dir;
  };
  // A diagonal heading takes the nearer edge. From (4, -7) the right edge is 0.4 away in x and the
  // upper edge 0.6 away in z, so the right edge wins at z = -7 + 0.4 = -6.6. The last case starts
  // beyond both edges and adds twice the heading as given, without normalising it: 5 + 2 = 7 and
  // -5 + 2 = -3.
  const Case cases[] = {
      {"straight up", {1, 0, -12}, {0, 0, 1}, {1, 0, -6.4f}, ExitDirection::Up},
      {"down, left half", {-1, 0, -12}, {0, 0, -1}, {-1, 0, -18.4f}, ExitDirection::Down},
      {"to the right", {1, 0, -12}, {1, 0, 0}, {4.4f, 0, -12}, ExitDirection::Right},
      {"to the left", {1, 0, -12}, {-1, 0, 0}, {-4.4f, 0, -12}, ExitDirection::Left},
      {"up and right past the corner", {4, 0, -7}, {0.7071f, 0, 0.7071f}, {4.4f, 0, -6.6f}, ExitDirection::Right},
      {"outside both bands: 2 forward", {5, 0, -5}, {1, 0, 1}, {7, 0, -3}, ExitDirection::Right},
  };
  for (const Case& c : cases) {
    auto [hit, dir] = s.lot->FirstEdgePoint(c.p, c.f);
    EXPECT_EQ(dir, c.dir) << c.what;
    EXPECT_NEAR(hit.x, c.hit.x, 1e-3f) << c.what;
    EXPECT_NEAR(hit.z, c.hit.z, 1e-3f) << c.what;
  }
}

TEST(LotPaths, DrivePathsToTheSlotAndOut) {
  Lot s;
  // Facing up: edge point, then the slot's enter and rest points (the slot is above the lot).
  LotPath up = s.lot->GeneratePath(*s.slot, {-2.75f, 0, -12}, {0, 0, 1});
  ASSERT_FALSE(up.points.empty());
  EXPECT_NEAR(up.points.back().z, -5.2f, 1e-4f) << "ends on the slot";
  // A LotPath holds one flag per point, unlike RoundPathCorners below, which returns one flag per
  // segment.
  EXPECT_EQ(up.points.size(), up.curveFlags.size());
  EXPECT_NEAR(up.length, 12 - 5.2f, 1e-3f) << "a straight way up";

  // Facing down with x > 0: the lower-right corner, then up the right side.
  LotPath down = s.lot->GeneratePath(*s.slot, {1, 0, -12}, {0, 0, -1});
  bool passedRight = false;
  // The bounds are looser than the corner at (4.4, -18.4), so a rounded corner still counts as
  // passed.
  for (const Vector3& p : down.points) passedRight |= p.x > 4.3f && p.z < -17;
  EXPECT_TRUE(passedRight);
  LotPath downLeft = s.lot->GeneratePath(*s.slot, {0, 0, -12}, {0, 0, -1});
  bool passedLeft = false;
  for (const Vector3& p : downLeft.points) passedLeft |= p.x < -4.3f && p.z < -17;
  EXPECT_TRUE(passedLeft) << "x = 0 takes the lower-left corner";

  auto* car = engine::GameObject::Create("Car")->AddComponent<Bus>();
  // The identity rotation faces +z, so this is the pose of the first call and the path must have
  // as many points.
  car->transform()->SetPositionAndRotation({-2.75f, 0, -12}, engine::Quaternion::identity());
  EXPECT_EQ(s.lot->GeneratePath(*s.slot, *car).points.size(), up.points.size()) << "the vehicle's own pose";

  LotPath out = s.lot->GenerateExitPath(*s.slot);
  EXPECT_EQ(out.points.back().x, s.lot->BusExitPoint.x);
  EXPECT_FALSE(out.curveFlags.back());
  for (size_t i = 0; i + 1 < out.curveFlags.size(); ++i) EXPECT_TRUE(out.curveFlags[i]);
}

TEST(LotPaths, RoundCorners) {
  using P = std::vector<Vector3>;
  // The arguments after the points are the wanted radius and the number of curve points for a
  // corner. Three points make two segments, hence two flags.
  auto [straight, f1] = ParkingLot::RoundPathCorners(P{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.5f, 4);
  EXPECT_EQ(straight.size(), 3u) << "collinear: the middle point stays";
  EXPECT_EQ(f1, (std::vector<bool>{false, false}));
  // The legs are 0.1 long, so the radius shrinks from 1.5 to 0.45 * 0.1 = 0.045.
  auto [sharp, f2] = ParkingLot::RoundPathCorners(P{{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0, 0.1f}}, 1.5f, 4);
  EXPECT_EQ(sharp.size(), 3u) << "r = 0.045 < 0.05: the corner stays sharp";
  // Legs of 10 leave room for the full radius: the curve starts at x = 10 - 1.5 = 8.5 and ends at
  // z = 1.5. Of the six segments, the four between those points are flagged as curved.
  auto [round, f3] = ParkingLot::RoundPathCorners(P{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 1.5f, 4);
  ASSERT_EQ(round.size(), 7u) << "start, s, 4 curve points ending at e, end";
  EXPECT_EQ(f3, (std::vector<bool>{false, true, true, true, true, false}));
  EXPECT_NEAR(round[1].x, 8.5f, 1e-5f);
  EXPECT_NEAR(round[5].z, 1.5f, 1e-5f);
  auto [two, f4] = ParkingLot::RoundPathCorners(P{{0, 0, 0}, {1, 0, 0}}, 1.5f, 4);
  EXPECT_EQ(f4.size(), 1u);
}

TEST(LotPaths, PassengerPathAndStandPoints) {
  Lot s;
  // The walk starts at z = -1.3, drops to the line at z = -3.6, follows it to x = 1 and then turns
  // in to the vehicle at z = -5.2.
  auto path = s.lot->GetMinionPath({1, 0, -5.2f}, {0, 0, 1}, {3, 0, -1.3f});
  EXPECT_NEAR(path[1].z, -3.6f, 1e-5f) << "onto the passenger line";
  EXPECT_NEAR(path[1].y, ParkingLot::MINION_GROUND_OFFSET, 1e-6f);
  EXPECT_NEAR(path[2].z, -3.6f, 1e-5f);
  EXPECT_NEAR(path[2].x, 1, 1e-5f);
  EXPECT_NEAR(path[3].z, -5.2f, 1e-5f);
  s.lot->isSingleLine = true;
  s.lot->minionsStandPos = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  s.lot->minionStandPosMaxIndex = 2;
  // An index outside the line is clamped. -3 becomes 0 and gives points 0 and 1; 5 becomes 2, and
  // since no point follows the last one, both halves of the pair are that point.
  auto [a, b] = s.lot->GetStandPointPair(-3, 0);
  EXPECT_EQ(a.x, 0.0f);
  EXPECT_EQ(b.x, 1.0f);
  auto [c, d] = s.lot->GetStandPointPair(5, 0);
  EXPECT_EQ(c.x, 2.0f);
  EXPECT_EQ(d.x, 2.0f);
}

}  // namespace
