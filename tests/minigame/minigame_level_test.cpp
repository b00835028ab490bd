// The mini-game's level files and map layouts: every listed level loads and passes the validator,
// and each kind of unsound level is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusLevelValidator.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniMapLayouts.h"
#include "support/Harness.h"

namespace {

using engine::Vector3;
using Game::Scripts::Bus::BusType;
using Game::Scripts::Bus::JunkColor;

struct MinigameLevels : ::testing::Test {
  velorim::test::Harness h;
  // This is the loaded asset itself, so a test that changes layouts has to work on a copy.
  MiniMapLayouts* layouts = nullptr;
  void SetUp() override {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    layouts = engine::Resources::Load<MiniMapLayouts>("minigame/maps");
    ASSERT_NE(layouts, nullptr);
  }
  // A sound level on map 0: one car facing the lane.
  static MiniBusLevelSo Sound() {
    // Vehicle 0 is the car and vehicle 1 the van four units behind it, which names the car as its
    // blocker. The unsound cases change these two by index, so their order matters.
    MiniBusLevelSo level;
    level.name = "fixture";
    level.miniBusPosDatas.push_back({JunkColor::Red, BusType::Car, {0, 0, 0}, {}, {}});
    level.miniBusPosDatas.push_back({JunkColor::Blue, BusType::Van, {0, 0, -4}, {}, {0}});
    return level;
  }
};

TEST_F(MinigameLevels, EveryListedLevelLoadsAndIsSound) {
  auto* store = engine::Resources::Load<MiniGameLevelDataFragment>("minigame/MiniGameLevelDataFragment");
  ASSERT_NE(store, nullptr);
  std::vector<std::string> listed;
  for (const auto& ref : store->busLevelSoList) listed.push_back(ref.name());
  // The minimum size keeps the loop below from passing on a nearly empty list.
  ASSERT_GE(listed.size(), 5u);
  // The vectors are compared whole, so a missing, doubled or differently ordered name fails.
  EXPECT_EQ(listed, engine::Resources::List("minigame/levels")) << "every level file is listed, once";
  ASSERT_EQ(layouts->maps.size(), 5u);
  bool subLine = false;
  for (const std::string& name : listed) {
    SCOPED_TRACE(name);
    auto* level = engine::Resources::Load<MiniBusLevelSo>(name);
    ASSERT_NE(level, nullptr);
    EXPECT_GE(level->miniBusPosDatas.size(), 3u);
    // Both conditions must hold on the same level: the sub-line map alone, without sub vehicles,
    // does not count.
    subLine |= level->mapFlag == MiniBusLevelSo::kSubLineMap && !level->subMiniBusPosDatas.empty();
    // Comparing with an empty vector, instead of asking for empty(), prints the refusals when a
    // level fails.
    EXPECT_EQ(MiniBusLevelValidator::Validate(*level, *layouts), std::vector<std::string>{});
  }
  EXPECT_TRUE(subLine) << "a level plays the sub line";
}

TEST_F(MinigameLevels, UnsoundLevelsAreRefused) {
  struct Case {
    const char* what;
    // Each change gets the level and the layouts, since a level can also be unsound through its
    // map. The lambdas capture nothing, so they convert to this plain function pointer.
    void (*mutate)(MiniBusLevelSo&, MiniMapLayouts&);
    const char* refusal;
  };
  // With two vehicles, the valid blocker indexes are 0 and 1, less the vehicle's own. For vehicle
  // 1 that leaves only 0, so 2, -1 and 1 are each refused.
  const Case cases[] = {
      {"map beyond the layouts", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.mapFlag = 5; }, "mapFlag 5"},
      {"negative map", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.mapFlag = -1; }, "mapFlag -1"},
      {"one stand point", [](MiniBusLevelSo&, MiniMapLayouts& m) { m.maps[0].standPoints.resize(1); },
       "fewer than two stand points"},
      {"sub vehicles off the sub map",
       [](MiniBusLevelSo& l, MiniMapLayouts&) { l.subMiniBusPosDatas.push_back(l.miniBusPosDatas[0]); },
       "sub-line vehicles on map 0"},
      {"a fourth kind", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.miniBusPosDatas[0].type = static_cast<BusType>(3); },
       "type 3"},
      {"a special colour",
       [](MiniBusLevelSo& l, MiniMapLayouts&) { l.miniBusPosDatas[0].color = JunkColor::Ambulance; }, "colour 11"},
      {"blocker out of range", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.miniBusPosDatas[1].blockedIndex = {2}; },
       "blockedIndex 2"},
      {"negative blocker", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.miniBusPosDatas[1].blockedIndex = {-1}; },
       "blockedIndex -1"},
      {"blocked by itself", [](MiniBusLevelSo& l, MiniMapLayouts&) { l.miniBusPosDatas[1].blockedIndex = {1}; },
       "blockedIndex 1"},
      {"facing away from every lane",
       [](MiniBusLevelSo& l, MiniMapLayouts&) {
         // A turn of -90 degrees about y points the car from +z to -x, parallel to the lane at z =
         // 12, so it never meets it.
         l.miniBusPosDatas[0].rotation = engine::Quaternion::Euler({0, -90, 0});
       },
       "vehicle 0 does not reach a lane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiniBusLevelSo level = Sound();
    // The copy keeps a change such as cutting map 0 to one stand point from reaching the following
    // cases.
    MiniMapLayouts maps = *layouts;
    // The fixture has to pass before the change, so that the refusal below can come only from the
    // change.
    ASSERT_TRUE(MiniBusLevelValidator::Validate(level, maps).empty());
    c.mutate(level, maps);
    const auto refusals = MiniBusLevelValidator::Validate(level, maps);
    // Exactly one refusal is expected: a single fault must not set off further messages.
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find(c.refusal), std::string::npos) << refusals[0];
    // The message must also name the level, which Sound() calls "fixture".
    EXPECT_NE(refusals[0].find("fixture"), std::string::npos);
  }
}

TEST_F(MinigameLevels, ALaneBehindAThirdTurnIsNotReached) {
  // Turns to +x, then +z, then -x; the only lane lies past the third.
  MiniMapLayout map;
  // The lane runs along x = 10 from z = 50 to z = 30, where only a vehicle heading along z = 40 in
  // the -x direction would cross it.
  map.lanes.push_back({false, {{10, 0, 50}, {10, 0, 30}}, false, {}, false, false, {}});
  // From the origin the way goes north to (0, 20), east to (20, 20), then north again along x =
  // 20.
  const std::vector<MiniMapTurn> two = {{{0, 0, 20}, {0, 90, 0}, 5}, {{20, 0, 20}, {0, 0, 0}, 5}};
  std::vector<MiniMapTurn> three = two;
  // At (20, 40) this turn heads west and would cross the lane at (10, 40), but the way is not
  // followed past a third turn.
  three.push_back({{20, 0, 40}, {0, -90, 0}, 5});
  EXPECT_FALSE(MiniBusLevelValidator::ReachesLane(map, three, {0, 0, 0}, Vector3::forward()));
  // The same lane across the second turn's way is reached.
  map.lanes[0].points = {{40, 0, 40}, {10, 0, 40}};
  EXPECT_TRUE(MiniBusLevelValidator::ReachesLane(map, two, {0, 0, 0}, Vector3::forward()));
}

TEST_F(MinigameLevels, ALevelsAddedTurnLineCarriesAVehicleToALane) {
  MiniBusLevelSo level = Sound();
  // The van is dropped so that the count of refusals speaks for the turned car alone.
  level.miniBusPosDatas.resize(1);
  // Facing west at (0, 0, 0): nothing ahead until the level adds a turn line bending it north.
  level.miniBusPosDatas[0].rotation = engine::Quaternion::Euler({0, -90, 0});
  EXPECT_EQ(MiniBusLevelValidator::Validate(level, *layouts).size(), 1u);
  // The car drives west to x = -8, where the zero rotation turns it to +z, and it then meets the
  // lane at z = 12.
  level.mapTurnLineDatas.push_back({{-8, 0, 0}, {0, 0, 0}});
  EXPECT_TRUE(MiniBusLevelValidator::Validate(level, *layouts).empty());
}

}  // namespace

namespace {

// The board placed from the shipped layouts routes every vehicle of every shipped level to a lane
// of its map, the lane of its own line (main or sub), as the validator found.
TEST_F(MinigameLevels, ThePlacedBoardRoutesEveryShippedVehicleToItsLine) {
  auto* port = engine::GameObject::Create("HighwayPort")->AddComponent<HighwayPort>();
  port->BuildFromLayouts(*layouts);
  // Both lists need one entry per map, because a level's mapFlag picks the map by position.
  ASSERT_EQ(port->mapMainLineListHolders.size(), layouts->maps.size());
  ASSERT_EQ(port->restTransList.size(), layouts->maps.size());
  for (const std::string& name : engine::Resources::List("minigame/levels")) {
    SCOPED_TRACE(name);
    auto* level = engine::Resources::Load<MiniBusLevelSo>(name);
    ASSERT_NE(level, nullptr);
    port->SetupMap(level->mapFlag);
    std::vector<engine::Ref<MapTurnLine>> none;
    port->FetchMapTurnLines(none);
    // An ASSERT inside this lambda leaves only the lambda, so the remaining checks of the level
    // still run after a failure.
    auto check = [&](const std::vector<MiniBusPosData>& list, bool sub) {
      for (const MiniBusPosData& d : list) {
        // The vehicle's rotation applied to the forward vector gives the heading from which the
        // route is searched.
        const auto way = port->GetWayToExit(d.position, d.rotation * Vector3::forward());
        ASSERT_TRUE(way.lane);
        EXPECT_EQ(way.lane->isForSubLine, sub);
        // The route ends at the lane's own loading spot, else the map's.
        const Vector3 spot = way.lane->restTrans ? way.lane->restTrans->position() : port->restTrans->position();
        EXPECT_LT(Vector3::Distance(way.points.back(), spot), 1e-4f);
      }
    };
    check(level->miniBusPosDatas, false);
    check(level->subMiniBusPosDatas, true);
    EXPECT_TRUE(port->mapModelList[static_cast<size_t>(level->mapFlag)]->activeSelf());
  }
}

}  // namespace
