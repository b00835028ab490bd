/*
 * Checks that the component places its spline in the world by its transform, here 10 + 2 = 12
 * along x.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/spline/SplineContainerComponent.h"
#include "support/Harness.h"

namespace {

TEST(SplineContainerComponent, PlacesItsSplinesWithItsTransform) {
  velorim::test::Harness h;
  auto* g = engine::GameObject::Create("Splines");
  g->transform()->SetPosition({10, 0, 0});
  auto* c = g->AddComponent<engine::SplineContainerComponent>();
  c->splines.emplace_back(
      std::vector<engine::BezierKnot>{engine::BezierKnot({0, 0, 0}), engine::BezierKnot({2, 0, 0})});
  EXPECT_NEAR(c->AsContainer(0).EvaluatePosition(1).x, 12, 1e-4f);
  // An index past the last spline gives an empty one instead of failing.
  EXPECT_EQ(c->AsContainer(5).spline.Count(), 0);
}

}  // namespace
