/*
 * Builds a scene with a conveyor, a lineup area and a MapLoader, then checks what the loader has
 * changed in it. A request goes from a level and loop type to a MapConfig, through the map
 * dictionary or, failing that, the level ranges, and the config then reshapes the trays, output
 * zones and lineups. One callback reports a new layout and the other a layout that is already in
 * place. The path data is tested apart from the loader, by copying splines into a component and
 * back out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "board/level/LevelMapList.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "board/level/MapLoader.h"
#include "engine/core/Debug.h"
#include "engine/spline/SplineContainerComponent.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Tray.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Resources;

namespace {

// A ready scene in which the loader has every asset, prefab and area it uses. The two counters
// record which callback ran, so a case can tell a rebuilt layout from a reused one.
struct MapScene {
  velorim::test::Harness h;
  MapLoader* loader = nullptr;
  Conveyor* conveyor = nullptr;
  LineupArea* area = nullptr;
  std::vector<Lineup*> sceneLineups;
  int newMaps = 0, sameMaps = 0;

  // The number of lineups already in the scene is the variable here: the stadium needs three, so 3
  // matches it exactly and 4 leaves one over.
  explicit MapScene(int lineups) {
    // The root has to be set before the Load calls further down, which look up the map lists under
    // it.
    Resources::SetRoot(VELORIM_ASSETS_DIR);
    engine::Templates::Register("TestTray", [](GameObject& g) { g.AddComponent<Tray>(); });
    engine::Templates::Register("TestLineup", [](GameObject& g) {
      g.AddComponent<ConveyorPath>();
      g.AddComponent<Lineup>();
    });
    auto* belt = GameObject::Create("Conveyor");
    conveyor = belt->AddComponent<Conveyor>();
    conveyor->conveyorPath = belt->AddComponent<ConveyorPath>();
    area = GameObject::Create("LineupArea")->AddComponent<LineupArea>();
    for (int k = 0; k < lineups; ++k) {
      // Scene lineups are created as children of the area, each with a path on the same object, as
      // in the template above.
      auto* g = GameObject::Create("Lineup" + std::to_string(k), area->transform());
      g->AddComponent<ConveyorPath>();
      sceneLineups.push_back(g->AddComponent<Lineup>());
    }
    loader = GameObject::Create("MapLoader")->AddComponent<MapLoader>();
    loader->mapDic = Resources::Load<MapDictionary>("maps/MapDictionary");
    loader->levelMapList = Resources::Load<LevelMapList>("maps/LevelMapList");
    loader->conveyorTrayPrefab = engine::Templates::Prefab<Tray>("TestTray");
    loader->lineupTrayPrefab = engine::Templates::Prefab<Tray>("TestTray");
    loader->baseLineupPrefab = engine::Templates::Prefab<Lineup>("TestLineup");
    loader->lineupArea = area;
  }
  // The callbacks capture this, so they are valid only while the MapScene exists.
  void Load(int level, MapLoopType type) {
    loader->LoadMapByType(
        level, type, [this] { ++newMaps; }, [this] { ++sameMaps; });
  }
};

TEST(MapLoader, StadiumLayoutAndReuse) {
  MapScene s(3);
  s.Load(1, MapLoopType::Ellipse);
  EXPECT_EQ(s.newMaps, 1) << "the first level load applies its layout";
  EXPECT_EQ(s.conveyor->trays.size(), 20u);
  EXPECT_TRUE(s.conveyor->conveyorPath->isLoop);
  ASSERT_EQ(s.area->lineUps.size(), 3u);
  EXPECT_EQ(s.area->lineUps[0]->gameObject()->name, "Lineup_Left") << "highest priority first";
  EXPECT_EQ(s.area->GetMaxStandPos(), 24);
  EXPECT_EQ(s.conveyor->LineupCheckpoints().size(), 3u);
  const float baked = s.conveyor->conveyorPath->TotalLength();
  // The spacing has to spread 20 trays over 98 to 100 percent of the baked path. On a path of
  // length 10 it would lie between 0.49 and 0.5, so the trays never need more room than the loop
  // has and leave a gap of at most 2 percent.
  EXPECT_GE(20 * s.conveyor->traySpacing, 0.98f * baked);
  EXPECT_LE(20 * s.conveyor->traySpacing, 1.0f * baked);

  s.Load(2, MapLoopType::Ellipse);
  EXPECT_EQ(s.newMaps, 1);
  EXPECT_EQ(s.sameMaps, 1) << "the same layout only recalls";

  s.Load(3, MapLoopType::Heart);  // no dictionary entry: the level ranges give the stadium too
  EXPECT_EQ(s.newMaps, 1);
  EXPECT_EQ(s.sameMaps, 2);
}

TEST(MapLoader, LineupsAndZonesFollowTheLayout) {
  MapScene s(4);
  auto* three = Resources::Load<MapConfig>("maps/Stadium");
  ASSERT_NE(three, nullptr);
  // A conveyor with 5 zones meets a layout with 1: the extra zones and their markers go.
  for (int k = 0; k < 5; ++k) {
    Conveyor::OutputZone z;
    z.name = "Z" + std::to_string(k);
    z.checkinTF = GameObject::Create("in", s.conveyor->transform())->transform();
    s.conveyor->outputZones.push_back(z);
  }
  // The marker is taken before the load, because afterwards the list holds one zone and index 4 no
  // longer exists. A Ref is used since it turns false once its object is destroyed, which a raw
  // pointer cannot show.
  engine::Ref<engine::Transform> extraMarker = s.conveyor->outputZones[4].checkinTF;
  s.loader->LoadMap(three);
  EXPECT_EQ(s.conveyor->outputZones.size(), 1u);
  EXPECT_EQ(s.conveyor->outputZones[0].name, "Output");
  // A frame runs before the marker is checked, so a destroy that waits for the end of a frame has
  // happened too.
  s.h.RunFrames(1);
  EXPECT_FALSE(extraMarker) << "the removed zone's marker is destroyed";
  int active = 0;
  for (Lineup* l : s.sceneLineups) active += l->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3) << "the fourth scene lineup is deactivated";

  // The fourth lineup copies the first one's data under a new name, so finding that name proves
  // that the loader handled the extra entry.
  auto four = std::make_unique<MapConfig>();
  four->conveyor = three->conveyor;
  four->lineups = three->lineups;
  four->lineups.push_back(three->lineups[0]);
  four->lineups.back().name = "Lineup_Extra";
  // Keep takes over the config and four is empty after the move, so only the returned pointer may
  // be used from here on.
  MapConfig* fourRaw = Resources::Keep(std::move(four));
  s.loader->LoadMap(fourRaw);
  EXPECT_EQ(s.area->lineUps.size(), 4u);
  EXPECT_NE(GameObject::Find("Lineup_Extra"), nullptr) << "a new fourth lineup comes from the template";
  // The count covers the original scene lineups only. One of them still being inactive means that
  // the spare was not brought back for the new entry.
  int inactive = 0;
  for (Lineup* l : s.sceneLineups) inactive += l->gameObject()->activeSelf() ? 0 : 1;
  EXPECT_EQ(inactive, 1) << "the deactivated lineup stays inactive";
}

TEST(MapLoader, LevelRangesAndMissingAssets) {
  velorim::test::Harness h;
  auto list = std::make_unique<LevelMapList>();
  // The ranges cover 1 to 300. Level 150 falls in the second, while 301 falls in none and gets the
  // first entry's map together with one warning.
  list->levelMapping = {{1, 100, engine::AssetRef<MapConfig>("maps/A")},
                        {101, 300, engine::AssetRef<MapConfig>("maps/B")}};
  struct Case {
    int level;
    const char* name;
    bool warns;
  };
  // The process id keeps test processes running at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("velorim_map_ranges_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "maps");
  std::ofstream(root / "maps" / "A.json") << "{}";
  std::ofstream(root / "maps" / "B.json") << "{}";
  // The references in the list were made before this root was set, so they have to be resolved
  // when a level is asked for, not when they are constructed.
  Resources::SetRoot(root);
  for (const Case& c : {Case{150, "maps/B", false}, Case{1, "maps/A", false}, Case{301, "maps/A", true}}) {
    engine::LogCapture log;
    MapConfig* m = list->GetConfigForLevel(c.level);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, c.name) << c.level;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1 : 0) << c.level;
  }
  std::filesystem::remove_all(root);

  // This loader has nothing assigned. Each call below must log its own message and return without
  // running a callback, because a caller would take either one as a sign that a map is in place.
  auto* loader = GameObject::Create("L")->AddComponent<MapLoader>();
  engine::LogCapture log;
  int calls = 0;
  loader->LoadMapByType(
      1, MapLoopType::Ellipse, [&] { ++calls; }, [&] { ++calls; });
  EXPECT_TRUE(log.Contains("[MapLoader] mapDic is not assigned!"));
  loader->LoadMapForLevel(
      1, [&] { ++calls; }, [&] { ++calls; });
  EXPECT_TRUE(log.Contains("[MapLoader] LevelMapList is not assigned!"));
  loader->LoadMap(nullptr);
  EXPECT_TRUE(log.Contains("[MapLoader] Config is null!"));
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// The object starts with a ConveyorPath only, and a spline container must be found on it or its
// children after ApplyTo. The offset of 0.5 in y is expected on the container's transform, while
// the control points go to the path itself.
TEST(MapLoader, PathSplinesGoIntoTheirContainer) {
  velorim::test::Harness h;
  auto* g = GameObject::Create("Belt");
  auto* path = g->AddComponent<ConveyorPath>();
  ConveyorPathData data;
  data.controlPoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  SerializableSplineData sp;
  sp.closed = true;
  sp.knots = {SerializableKnotData(engine::BezierKnot({0, 0, 0})), SerializableKnotData(engine::BezierKnot({2, 0, 0}))};
  sp.localPosition = {0, 0.5f, 0};
  data.splines = {sp};
  data.ApplyTo(path);
  auto* container = g->GetComponentInChildren<engine::SplineContainerComponent>();
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->splines.size(), 1u);
  EXPECT_TRUE(container->splines[0].closed());
  EXPECT_EQ(container->splines[0].Count(), 2);
  EXPECT_FLOAT_EQ(container->transform()->localPosition().y, 0.5f);
  EXPECT_EQ(path->controlPoints.size(), 3u);

  engine::LogCapture log;
  ConveyorPathData back;
  // The opposite direction: the knots are read back from the container, so the second one must
  // still be at x = 2.
  back.CopyFrom(*path);
  EXPECT_TRUE(log.Contains("Splines found for capturing spline data."));
  ASSERT_EQ(back.splines.size(), 1u);
  EXPECT_EQ(back.splines[0].knots[1].position.x, 2.0f);
  EXPECT_EQ(back.controlPoints.size(), 3u);

  ConveyorPathData none;  // a record without splines leaves the container alone
  none.controlPoints = data.controlPoints;
  none.ApplyTo(path);
  // An empty spline list means no change, not removal, so the spline from the first ApplyTo is
  // still there.
  EXPECT_EQ(container->splines.size(), 1u);
}

}  // namespace
