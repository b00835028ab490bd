// The designers' aids: the spline store round-trips a map's splines through its asset text, the
// guide grid draws while toggled on, and the lineup's slots can be cleared.
#include <gtest/gtest.h>

#include "board/level/AuthoringTools.h"
#include "board/level/MapConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/render/DebugDraw.h"
#include "passengers/Lineup.h"
#include "passengers/Tray.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

TEST(AuthoringTools, TheSplineStoreRoundTripsAMapsSplines) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* map = engine::Resources::Load<MapConfig>("maps/Stadium");
  ASSERT_TRUE(map);
  // The map's belt and lineup paths as splines (knots at their control points) on a moved,
  // turned container.
  auto* source = engine::GameObject::Create("Source")->AddComponent<engine::SplineContainerComponent>();
  source->transform()->SetPositionAndRotation({1, 0, -3}, engine::Quaternion::Euler(0, 30, 0));
  // Only the control points' positions go into the knots, with no tangents given, and the loop
  // flag is kept so that a closed path stays closed.
  auto add = [source](const ConveyorPathData& path) {
    std::vector<engine::BezierKnot> knots;
    for (const auto& p : path.controlPoints) knots.emplace_back(p);
    source->splines.emplace_back(knots, path.isLoop);
  };
  add(map->conveyor.pathData);
  for (const auto& lineup : map->lineups) add(lineup.pathData);
  // At least the belt and one lineup, so the store is tested with more than one spline.
  ASSERT_GE(source->splines.size(), 2u);
  SplineDataAsset asset;
  asset.name = "StadiumSplines";
  engine::LogCapture log;
  // Apply has two preconditions, a container and captured data. This call lacks both and reports
  // the container; the one after the container is set reports the missing capture.
  asset.Apply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "targetContainer")) << "no container: an error, nothing done";
  asset.targetContainer = source;
  asset.Apply();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "capture data first"));
  asset.Capture();
  ASSERT_EQ(asset.storedSplines.size(), source->splines.size());

  // Through the asset's text into a new asset, applied to a new container.
  SplineDataAsset reread;
  reread.name = "StadiumSplines";
  ASSERT_TRUE(reread.FromJson(nlohmann::json::parse(engine::JsonConvert::SerializeObject(asset))));
  // The reread asset is given no container by the test, so it has to create one, named after the
  // asset with _Instance added.
  reread.CreateAndApply();
  ASSERT_TRUE(reread.targetContainer);
  EXPECT_EQ(reread.targetContainer->gameObject()->name, "StadiumSplines_Instance");
  // The new container takes the source's pose and the splines are applied again, so the knots
  // compared below belong to two containers that stand alike.
  reread.targetContainer->transform()->SetPositionAndRotation({1, 0, -3}, engine::Quaternion::Euler(0, 30, 0));
  reread.Apply();
  const auto& got = reread.targetContainer->splines;
  ASSERT_EQ(got.size(), source->splines.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // Checked with an assertion before the knots are indexed, since a shorter spline would be read
    // past its end.
    ASSERT_EQ(got[i].Count(), source->splines[i].Count());
    for (int k = 0; k < got[i].Count(); ++k)
      EXPECT_LT((got[i][k].position - source->splines[i][k].position).magnitude(), 1e-4f) << i << "/" << k;
  }
}

TEST(AuthoringTools, TheGuideGridDrawsOnlyWhileOn) {
  velorim::test::Harness h;
  auto* grid = engine::GameObject::Create("Grid")->AddComponent<MapBaseLine>();
  // The debug lines are shared static state, so leftovers have to go before lines are counted.
  engine::DebugDraw::Clear();
  grid->isDraw = true;
  grid->Draw();
  EXPECT_TRUE(engine::DebugDraw::Lines().empty()) << "no root";
  grid->root = grid->transform();
  grid->res = 3;
  grid->Draw();
  // The number of lines grows with res: 3 steps of 4 lines are 12.
  ASSERT_EQ(engine::DebugDraw::Lines().size(), 12u) << "four lines per step";
  const auto& first = engine::DebugDraw::Lines().front();
  EXPECT_NEAR((first.end - first.start).magnitude(), 40.0f, 1e-3f);
  // Cleared before the grid is switched off, so an empty list afterwards means that Draw added
  // nothing.
  engine::DebugDraw::Clear();
  grid->isDraw = false;
  grid->Draw();
  EXPECT_TRUE(engine::DebugDraw::Lines().empty());
}

TEST(AuthoringTools, ClearingALineupsSlotsDestroysThemAtOnce) {
  velorim::test::Harness h;
  auto* go = engine::GameObject::Create("Lineup");
  auto* lineup = go->AddComponent<Lineup>();
  // The creator sits on the same object as the lineup and is handed no other link to it.
  auto* creator = go->AddComponent<LineupCreator>();
  engine::Ref<Tray> slot = engine::GameObject::Create("Slot")->AddComponent<Tray>();
  // The null entry stands for a slot that is already gone; clearing has to get past it and still
  // empty the list.
  lineup->cachedTrays = {slot, nullptr};
  creator->ClearAgentSlot();
  EXPECT_TRUE(lineup->cachedTrays.empty());
  // No frame runs between the call and this check, so a destruction put off to the end of the
  // frame would fail here.
  EXPECT_FALSE(slot) << "destroyed in the same frame";
}

}  // namespace
