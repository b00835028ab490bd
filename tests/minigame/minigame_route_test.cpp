// Route finding on the mini-game board: lanes hit by a vehicle's forward ray, turn lines, the
// three-turn limit and the loading spot, plus the map switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "minigame/HighwayPort.h"
#include "minigame/MapMainLine.h"
#include "minigame/MapTurnLine.h"
#include "monetisation/AdsManager.h"
#include "support/Harness.h"

namespace {

using engine::Vector3;

// Components are compared one by one with a small tolerance, because directions that come from a
// yaw in degrees pass through sine and cosine and need not land exactly on 0 or 1.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Order matters as well as content. The fatal size check returns from this helper before got is
// indexed, so a short route cannot be read past its end; the calling test still goes on
// afterwards.
void ExpectRoute(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(got[i], want[i]);
  }
}

// A board on the ground plane. Lanes and turn lines are added per test; the map's loading spot is
// at (0, 0, -50).
struct Route : ::testing::Test {
  // Built with the fixture, so it exists before SetUp creates the first object. The two pointers
  // below own nothing.
  velorim::test::Harness h;
  HighwayPort* port = nullptr;
  engine::Transform* rest = nullptr;

  void SetUp() override {
    port = engine::GameObject::Create("HighwayPort")->AddComponent<HighwayPort>();
    rest = engine::GameObject::Create("Rest")->transform();
    rest->SetPosition({0, 0, -50});
    port->restTrans = rest;
  }
  // Lanes enter the map's list in call order, and tests rely on that: the first one listed stands
  // in when no lane is hit. Point 0 is the end a route runs towards, so the order of the points
  // sets the driving direction.
  MapMainLine* Lane(std::vector<Vector3> points) {
    auto* lane = engine::GameObject::Create("Lane")->AddComponent<MapMainLine>();
    lane->points = std::move(points);
    port->mapMainLines.push_back(lane);
    return lane;
  }
  // A turn line at `at` whose forward axis is yawed `yaw` degrees from world forward.
  MapTurnLine* Turn(Vector3 at, float yaw, float distance = 5) {
    // Position and yaw are set before the component is added, so the turn line is in its final
    // pose from the moment it exists.
    auto* g = engine::GameObject::Create("Turn");
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles({0, yaw, 0});
    auto* line = g->AddComponent<MapTurnLine>();
    line->distance = distance;
    port->mapTurnLines.push_back(line);
    return line;
  }
};

// The ray runs from (0, 0, -5) towards +x and crosses both lanes, x = 5 after 5 units and x = 8
// after 8. The farther lane is listed first, so taking the first hit in the list would fail here.
TEST_F(Route, TheNearestCrossedLaneWinsWhicheverIsListedFirst) {
  MapMainLine* far = Lane({{8, 0, 10}, {8, 0, 0}, {8, 0, -10}});
  MapMainLine* near = Lane({{5, 0, 10}, {5, 0, 0}, {5, 0, -10}});
  const HighwayPort::WayToExit way = port->GetWayToExit({0, 0, -5}, Vector3::right());
  EXPECT_EQ(way.lane.get(), near);
  EXPECT_NE(way.lane.get(), far);
  // Hit point, the hit segment's lower point down to point 0, the loading spot.
  ExpectRoute(way.points, {{5, 0, -5}, {5, 0, 0}, {5, 0, 10}, {0, 0, -50}});
  // The length includes the leg from the vehicle to the hit point, although the vehicle's own
  // position is not among the route's points.
  EXPECT_NEAR(way.length, 5 + 5 + 10 + Vector3::Distance({5, 0, 10}, {0, 0, -50}), 1e-3f);
}

TEST_F(Route, ALanesOwnLoadingSpotEndsTheRoute) {
  MapMainLine* lane = Lane({{5, 0, 10}, {5, 0, -10}});
  auto* own = engine::GameObject::Create("LaneRest")->transform();
  own->SetPosition({5, 0, 20});
  // A loading spot set on the lane takes the place of the map's one, so the route ends at (5, 0,
  // 20) and never goes to (0, 0, -50).
  lane->restTrans = own;
  const auto way = port->GetWayToExit({0, 0, -5}, Vector3::right());
  ExpectRoute(way.points, {{5, 0, -5}, {5, 0, 10}, {5, 0, 20}});
  EXPECT_NEAR(way.length, 5 + 15 + 10, 1e-3f);
}

// Three ways to miss a lane. The route still gets its last point, the map's loading spot, so a
// caller receives a non-empty route in each of them.
TEST_F(Route, ARayThroughALanePointOrBehindASegmentFindsNoLane) {
  MapMainLine* first = Lane({{5, 0, 10}, {5, 0, 0}, {5, 0, -10}});
  // Through point 1 exactly: neither neighbouring segment is crossed; the map's first lane and the
  // map's loading spot stand in.
  auto way = port->GetWayToExit({0, 0, 0}, Vector3::right());
  EXPECT_EQ(way.lane.get(), first);
  ExpectRoute(way.points, {{0, 0, -50}});
  // With no hit, the length is the straight distance from the vehicle at the origin to the loading
  // spot.
  EXPECT_NEAR(way.length, 50, 1e-3f);
  // The lane lies behind the vehicle: its line is crossed but its far point is not ahead.
  MapMainLine* ahead = Lane({{8, 0, 10}, {8, 0, -10}});
  way = port->GetWayToExit({6, 0, -5}, Vector3::right());
  // From x = 6 the first lane is 1 unit behind and the new one 2 units ahead. A search that
  // ignored the ray's direction would pick the first lane, as it is both nearer and listed
  // earlier.
  EXPECT_EQ(way.lane.get(), ahead);
  // No lanes at all: the route is the loading spot and names no lane.
  port->mapMainLines.clear();
  way = port->GetWayToExit({6, 0, -5}, Vector3::right());
  EXPECT_FALSE(way.lane);
  ExpectRoute(way.points, {{0, 0, -50}});
}

// The ray passes the turn point sideways at x = 4.99 and then at x = 5, with a distance of 5. Only
// the first is strictly less, so equality does not count as a hit.
TEST_F(Route, ATurnLineCountsOnlyStrictlyWithinItsDistance) {
  Turn({0, 0, 20}, 90);  // bends a ray to +x
  MapMainLine* lane = Lane({{10, 0, 40}, {10, 0, 0}});
  const float epsilon = 0.01f;
  auto way = port->GetWayToExit({5 - epsilon, 0, 0}, Vector3::forward());
  EXPECT_EQ(way.lane.get(), lane);
  // The bend is placed on the vehicle's own ray, at x = 4.99, and not at the turn line's position
  // x = 0. From there the ray runs along z = 20 and meets the lane at (10, 0, 20).
  ExpectRoute(way.points, {{5 - epsilon, 0, 20}, {10, 0, 20}, {10, 0, 40}, {0, 0, -50}});
  way = port->GetWayToExit({5, 0, 0}, Vector3::forward());
  // Without the bend the ray goes straight on at x = 5, parallel to the lane at x = 10, and hits
  // nothing.
  ExpectRoute(way.points, {{0, 0, -50}});
}

// The lane at z = 40 spans x = 10 to 40, so the first ray at x = 0 misses it and the second runs
// parallel to it. Only the third ray, going up x = 20 after both bends, crosses it.
TEST_F(Route, TwoTurnsReachALaneAndAThirdEndsTheSearch) {
  Turn({0, 0, 20}, 90);  // to +x
  Turn({20, 0, 20}, 0);  // to +z
  MapMainLine* across = Lane({{40, 0, 40}, {10, 0, 40}});
  auto way = port->GetWayToExit({0, 0, 0}, Vector3::forward());
  EXPECT_EQ(way.lane.get(), across);
  ExpectRoute(way.points, {{0, 0, 20}, {20, 0, 20}, {20, 0, 40}, {40, 0, 40}, {0, 0, -50}});
  EXPECT_NEAR(way.length, 20 + 20 + 20 + 20 + Vector3::Distance({40, 0, 40}, {0, 0, -50}), 1e-3f);

  // A lane reachable only after a third turn is never tested.
  port->mapMainLines.clear();
  Turn({20, 0, 40}, -90);  // to -x
  MapMainLine* third = Lane({{10, 0, 50}, {10, 0, 30}});
  way = port->GetWayToExit({0, 0, 0}, Vector3::forward());
  EXPECT_EQ(way.lane.get(), third);  // the map's first lane stands in
  // The third bend's point (20, 0, 40) is still part of the route, but the ray leaving it is not
  // followed. That ray would have met the lane at (10, 0, 40).
  ExpectRoute(way.points, {{0, 0, 20}, {20, 0, 20}, {20, 0, 40}, {0, 0, -50}});
}

// The nearer turn line is added second, so list order cannot produce the right answer by accident.
TEST_F(Route, TheNearestTurnLineWinsAndNoneGivesZero) {
  Turn({0, 0, 30}, 90);
  MapTurnLine* nearer = Turn({0, 0, 10}, -90);
  Vector3 at, dir;
  ASSERT_TRUE(port->GetClosetTurnPoint({0, 0, 0}, Vector3::forward(), at, dir));
  ExpectNear(at, {0, 0, 10});
  ExpectNear(dir, nearer->Direction);
  ExpectNear(dir, Vector3::left());
  // Both outputs still hold the previous hit here, so the zero checks below prove that a miss
  // overwrites them and does not leave old values behind.
  EXPECT_FALSE(port->GetClosetTurnPoint({0, 0, 0}, Vector3::back(), at, dir));
  ExpectNear(at, Vector3::zero());
  ExpectNear(dir, Vector3::zero());
}

TEST(MapMainLinePoints, UpToAnIndexCountsDownToPointZero) {
  velorim::test::Harness h;
  auto* lane = engine::GameObject::Create("Lane")->AddComponent<MapMainLine>();
  lane->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
  ExpectRoute(lane->GetPointsUpToIndex(1), {{0, 0, 1}, {0, 0, 0}});
  // An index past the end is cut to the last point: 9 acts like 2 for these three points.
  ExpectRoute(lane->GetPointsUpToIndex(9), {{0, 0, 2}, {0, 0, 1}, {0, 0, 0}});
  // For this lane the exit point lies 10 units beyond the last point, at z = 2 + 10.
  ExpectNear(lane->ExitPoint(), {0, 0, 12});
}

TEST_F(Route, SetupMapShowsOnlyTheChosenMap) {
  // The lists run in parallel and one map index selects from them all, so each map needs an entry
  // in every list. The values differ by k so that a mix-up of maps shows.
  for (int k = 0; k < 2; ++k) {
    port->mapModelList.push_back(engine::GameObject::Create("Scenery"));
    MapMainLineListHolder lanes;
    lanes.list.push_back(engine::GameObject::Create("Lane")->AddComponent<MapMainLine>());
    port->mapMainLineListHolders.push_back(lanes);
    MapTunLineListHolder turns;
    turns.list.push_back(engine::GameObject::Create("Turn")->AddComponent<MapTurnLine>());
    port->mapTunLineListHolders.push_back(turns);
    port->minionExitPointList.push_back({static_cast<float>(k), 0, 0});
    // Map 0 gets 3 standing places and map 1 gets 4, which makes the highest index 3 after map 1
    // is chosen.
    port->minionStandPosHolderList.push_back({std::vector<Vector3>(3 + k)});
    port->restTransList.push_back(engine::GameObject::Create("Rest")->transform());
  }
  port->subMinionsStandPos.resize(4);
  port->SetupMap(1);
  EXPECT_FALSE(port->mapModelList[0]->activeSelf());
  EXPECT_TRUE(port->mapModelList[1]->activeSelf());
  EXPECT_FALSE(port->mapMainLineListHolders[0].list[0]->gameObject()->activeSelf());
  EXPECT_TRUE(port->mapMainLineListHolders[1].list[0]->gameObject()->activeSelf());
  EXPECT_FALSE(port->mapTunLineListHolders[0].list[0]->gameObject()->activeSelf());
  EXPECT_EQ(port->mapMainLines, port->mapMainLineListHolders[1].list);
  EXPECT_EQ(port->restTrans.get(), port->restTransList[1].get());
  ExpectNear(port->minionExitPoint, {1, 0, 0});
  EXPECT_EQ(port->minionStandPosMaxIndex, 3);
  EXPECT_EQ(port->subMinionStandPosMaxIndex, 3);

  MapTurnLine* added = engine::GameObject::Create("Added")->AddComponent<MapTurnLine>();
  // Added lines go in front of the chosen map's own turn lines, which stay in the list.
  port->FetchMapTurnLines({added});
  ASSERT_EQ(port->mapTurnLines.size(), 2u);
  EXPECT_EQ(port->mapTurnLines[0].get(), added);
  EXPECT_EQ(port->mapTurnLines[1].get(), port->mapTunLineListHolders[1].list[0].get());
  // This is a copy, and the call below edits the list it is handed: it drops the map's own turn
  // line and keeps the added one.
  auto list = port->mapTurnLines;
  port->DisposeDefaultTurnLine(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].get(), added);
}

TEST(HighwayPortCamera, TabletShapedScreensUseTheTabletPoint) {
  struct Case {
    const char* what;
    bool checkTablet;
    int w, h;
    bool tablet;
  };
  const Case cases[] = {
      {"16:9 screen with the check on", true, 1080, 1920, true},
      {"tall phone with the check on", true, 1080, 2400, false},
      {"tablet with the check off", false, 1536, 2048, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case keeps the screen size and objects of one case out of the next.
    velorim::test::Harness h;
    engine::Screen::SetResolution(c.w, c.h);
    // The screen size and this flag are set before the port is added, because isTablet is read
    // straight afterwards without running a frame.
    engine::GameObject::Create("Ads")->AddComponent<AdsManager>()->isCheckTablet = c.checkTablet;
    auto* port = engine::GameObject::Create("HighwayPort")->AddComponent<HighwayPort>();
    port->playCamRestPoint = engine::GameObject::Create("Rest")->transform();
    port->playCamTabletPoint = engine::GameObject::Create("TabletRest")->transform();
    EXPECT_EQ(port->isTablet, c.tablet);
    EXPECT_EQ(port->GetCamRestPoint().get(), c.tablet ? port->playCamTabletPoint.get() : port->playCamRestPoint.get());
  }
}

// The size is the half width divided by the aspect, but at least playCamOrthoSize. At 540 by 1170
// this gives 14 / 0.4615 = 30.33, above 24; at 0.75 it gives 18.67, so 24 is used. An aspect of
// zero gives 24 too, with no division result leaking out.
TEST(MinigameCamera, TheOrthographicSizeFramesTheBoardsWidthAndNeverFallsBelowItsDepth) {
  velorim::test::Harness h;
  auto* port = engine::GameObject::Create("HighwayPort")->AddComponent<HighwayPort>();
  port->playCamOrthoSize = 24;
  port->playCamHalfWidth = 14;
  EXPECT_FLOAT_EQ(port->GetCamOrthoSize(540.0f / 1170), 14 * 1170.0f / 540) << "a phone: the width decides";
  EXPECT_FLOAT_EQ(port->GetCamOrthoSize(0.75f), 24) << "a 3:4 tablet: the depth decides";
  EXPECT_FLOAT_EQ(port->GetCamOrthoSize(0), 24) << "no screen size";
  port->playCamHalfWidth = 0;
  EXPECT_FLOAT_EQ(port->GetCamOrthoSize(0.4f), 24) << "no width to frame";
}

}  // namespace
