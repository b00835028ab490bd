/*
 * Checks how a conveyor path is baked into samples and then queried by distance, on a square of
 * control points, a line with repeated points and sets too small to bake. PathFixture builds the
 * points and bakes once; a test that moves or destroys a point or changes a setting has to bake
 * again before it queries. A zero fit threshold turns the curve into straight stretches, so
 * expected positions can be worked out by hand. The later tests compare the index look-up with a
 * plain binary search, and the combined pose with separately fetched position and rotation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "passengers/ConveyorPath.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Vector3;
using Game::Scripts::Bus::ConveyorPath;

namespace {

// Owns a harness, which is the first member because the constructor already creates game objects.
// The point objects are kept so a test can move or destroy them and bake again.
struct PathFixture {
  velorim::test::Harness h;
  ConveyorPath* path = nullptr;
  std::vector<GameObject*> points;
  PathFixture(std::vector<Vector3> at, bool loop, float threshold = 0.01f) {
    auto* g = GameObject::Create("Path");
    path = g->AddComponent<ConveyorPath>();
    path->isLoop = loop;
    path->splineFitErrorThreshold = threshold;
    for (size_t k = 0; k < at.size(); ++k) {
      auto* cp = GameObject::Create("CP_" + std::to_string(k), g->transform());
      cp->transform()->SetPosition(at[k]);
      points.push_back(cp);
      path->controlPoints.push_back(cp->transform());
    }
    // Baking comes last: it reads the control points and the settings made above.
    path->BakePath();
  }
};

// Sides of 2.5: the closed path is 10 long on straight stretches, the open one, without the side
// back to the start, 7.5.
const std::vector<Vector3> kSquare{{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 0, 2.5f}, {0, 0, 2.5f}};

// Each stretch between control points yields 20 samples. The closed square has 4 stretches, 4 * 20
// = 80; the open one has 3 plus a final sample on the last point, 3 * 20 + 1 = 61.
TEST(ConveyorPath, SampleCountsClosedAndOpen) {
  for (float threshold : {0.01f, 0.0f}) {  // a fitted curve and the straight fallback
    PathFixture closed(kSquare, true, threshold);
    EXPECT_EQ(closed.path->PointCount(), 80) << threshold;
    const auto& d = closed.path->BakedDistances();
    // The last sample of a loop is one step short of the start. On straight stretches the step is
    // 2.5 / 20 = 0.125, so the last distance is 9.875 while the total is 10.
    EXPECT_GT(closed.path->TotalLength(), d.back()) << "the closing stretch counts";
    EXPECT_NEAR(closed.path->TotalLength() - d.back(),
                Vector3::Distance(closed.path->BakedPoints().back(), closed.path->BakedPoints().front()), 1e-4f);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));

    PathFixture open(kSquare, false, threshold);
    ASSERT_EQ(open.path->PointCount(), 61) << threshold;
    EXPECT_NEAR(Vector3::Distance(open.path->BakedPoints().back(), kSquare.back()), 0, 1e-3f)
        << "the open path ends on its last control point";
    EXPECT_FLOAT_EQ(open.path->TotalLength(), open.path->BakedDistances().back());
  }
}

TEST(ConveyorPath, StraightFallbackIsExact) {
  PathFixture closed(kSquare, true, 0.0f);  // a non-positive threshold: the fit returns nothing
  EXPECT_FLOAT_EQ(closed.path->TotalLength(), 10.0f);
  Vector3 p = closed.path->GetPositionAtDistance(-0.5f);
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_NEAR(p.z, 0.5f, 1e-5f) << "-0.5 wraps to 9.5, on the closing stretch back toward sample 0";
  p = closed.path->GetPositionAtDistance(10.5f);
  // A closed path wraps, so 10.5 is 0.5 along the first side.
  EXPECT_NEAR(p.x, 0.5f, 1e-5f);
  // The answer is the distance of the nearest sample, not of the exact foot of the perpendicular:
  // samples lie 0.125 apart, so z 1.26 gives 1.25 on the second side, 3.75 in all.
  EXPECT_NEAR(closed.path->GetClosestDistanceOnPath({2.6f, 0, 1.26f}), 2.5f + 1.25f, 1e-4f);

  PathFixture open(kSquare, false, 0.0f);
  EXPECT_FLOAT_EQ(open.path->TotalLength(), 7.5f);
  // An open path clamps instead of wrapping: -0.5 gives the first point and 10.5 the last.
  EXPECT_NEAR(open.path->GetPositionAtDistance(-0.5f).x, 0, 1e-5f);
  Vector3 end = open.path->GetPositionAtDistance(10.5f);
  EXPECT_NEAR(end.x, 0, 1e-5f);
  EXPECT_NEAR(end.z, 2.5f, 1e-5f);
  // There is no path beyond 7.5 to step to, so looking ahead would give a zero direction. The last
  // side runs toward negative x.
  Vector3 dir = open.path->GetDirectionAtDistance(7.5f);
  EXPECT_NEAR(dir.x, -1, 1e-4f) << "at the very end the direction comes from the last 0.05";
  engine::Quaternion r = open.path->GetRotationAtDistance(0);
  EXPECT_NEAR((r * Vector3::forward()).x, 1, 1e-4f);
  // A distance below the first sample still gives a valid index.
  EXPECT_EQ(open.path->FindDistanceIndex(-1), 0);
}

TEST(ConveyorPath, MissingPointsAndEmptyPaths) {
  PathFixture gap(kSquare, false, 0.0f);
  // The destroyed point stays in the list as a dead reference. Three live points remain, so two
  // stretches: 2 * 20 + 1 = 41 samples and a length of 5.
  engine::Object::DestroyImmediate(gap.points[3]);
  gap.path->BakePath();
  EXPECT_EQ(gap.path->PointCount(), 41) << "a missing entry is skipped";
  EXPECT_FLOAT_EQ(gap.path->TotalLength(), 5.0f);

  // A single point spans no stretch, so nothing is baked even for a loop. Queries then fall back
  // to the path object's own position and to forward, without dividing by the zero length.
  PathFixture one({{1, 0, 1}}, true);
  EXPECT_EQ(one.path->PointCount(), 0);
  EXPECT_EQ(one.path->TotalLength(), 0.0f);
  // Moved after baking: the fallback reads the transform at the time of the query.
  one.path->transform()->SetPosition({3, 0, 4});
  EXPECT_EQ(one.path->GetPositionAtDistance(2).x, 3.0f);
  EXPECT_EQ(one.path->GetDirectionAtDistance(2).z, 1.0f);
  EXPECT_EQ(one.path->GetClosestDistanceOnPath({0, 0, 0}), 0.0f);
}

}  // namespace

namespace {

TEST(ConveyorPath, ACorruptResolutionLeavesThePathEmpty) {
  PathFixture p(kSquare, true, 0.0f);
  // The capture starts after the fixture's own bake, so the single error counted comes from the
  // bake below.
  engine::LogCapture log;
  // Four stretches of this many samples make 8,000,000,000, more than a 32-bit int can hold. The
  // bake has to refuse with one error and also drop the 80 samples baked before.
  p.path->resolution = 2000000000;
  p.path->BakePath();
  EXPECT_EQ(p.path->PointCount(), 0);
  EXPECT_EQ(p.path->TotalLength(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace

namespace {

/// The last sample whose distance is <= d (0 below every distance): the look-up's contract.
int LastAtOrBefore(const std::vector<float>& dist, float d) {
  // Among equal distances this picks the last one: for {0, 1, 1, 3} and d = 1, upper_bound stops
  // at index 3 and the result is 2.
  auto it = std::upper_bound(dist.begin(), dist.end(), d);
  return it == dist.begin() ? 0 : static_cast<int>(it - dist.begin()) - 1;
}

TEST(ConveyorPath, DistanceLookUpMatchesTheContractEverywhere) {
  // A fitted loop, an open straight path, and one with repeated control points (zero-length
  // stretches, so runs of equal distances).
  PathFixture loop(kSquare, true);
  PathFixture open(kSquare, false, 0.0f);
  PathFixture repeats({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 2}}, false, 0.0f);
  for (PathFixture* f : {&loop, &open, &repeats}) {
    const auto& dist = f->path->BakedDistances();
    ASSERT_GT(dist.size(), 2u);
    const float length = f->path->TotalLength();
    std::vector<float> probes{-1.0f, 0.0f, length, length + 3.0f, std::numeric_limits<float>::infinity()};
    // Each sample distance is probed together with its nearest float on either side, where an
    // index that is off by one would show.
    for (float d : dist) probes.insert(probes.end(), {d, std::nextafter(d, -1e9f), std::nextafter(d, 1e9f)});
    for (int k = 0; k <= 997; ++k) probes.push_back(length * static_cast<float>(k) / 997.0f);
    for (float d : probes) EXPECT_EQ(f->path->FindDistanceIndex(d), LastAtOrBefore(dist, d)) << d;
    // Tested apart from the reference: comparisons with NaN are false, so upper_bound would run to
    // the end and give the last index, while the path has to answer 0.
    EXPECT_EQ(f->path->FindDistanceIndex(std::numeric_limits<float>::quiet_NaN()), 0);
  }
  // Rebaking after the points moved indexes the new samples.
  loop.points[1]->transform()->SetPosition({6, 0, 0});
  loop.path->BakePath();
  const auto& dist = loop.path->BakedDistances();
  for (int k = 0; k <= 200; ++k) {
    float d = loop.path->TotalLength() * static_cast<float>(k) / 200.0f;
    EXPECT_EQ(loop.path->FindDistanceIndex(d), LastAtOrBefore(dist, d)) << d;
  }
}

// Stricter than ==, since it tells 0 from -0, and no tolerance can hide a different order of
// calculation. T has to be trivially copyable.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(ConveyorPath, APoseIsThePositionAndTheRotationToTheLastBit) {
  PathFixture loop(kSquare, true);
  PathFixture open(kSquare, false, 0.0f);
  PathFixture repeats({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 2}}, false, 0.0f);
  // One point bakes to nothing, so the pose must agree with the fallback answers too.
  PathFixture empty({{1, 0, 0}}, true);
  for (PathFixture* f : {&loop, &open, &repeats, &empty}) {
    const float length = f->path->TotalLength();
    std::vector<float> probes{-1.0f, 0.0f, 0.00005f, length, length - 0.00005f, length + 3.0f};
    // Sweeps from -0.5 to length + 0.5, past both ends, so wrapping and clamping are compared as
    // well.
    for (int k = 0; k <= 499; ++k) probes.push_back((length + 1.0f) * static_cast<float>(k) / 499.0f - 0.5f);
    for (float d : probes) {
      Vector3 position;
      engine::Quaternion rotation;
      f->path->GetPoseAtDistance(d, position, rotation);
      EXPECT_TRUE(SameBits(position, f->path->GetPositionAtDistance(d))) << d;
      EXPECT_TRUE(SameBits(rotation, f->path->GetRotationAtDistance(d))) << d;
    }
  }
  // On a closed path the direction is the normalised step to 0.05 further on.
  for (int k = 0; k <= 499; ++k) {
    const float d = loop.path->TotalLength() * static_cast<float>(k) / 499.0f;
    // At the last k, d is the full length and d + 0.05 wraps, so the step across the seam is
    // covered.
    const Vector3 step = loop.path->GetPositionAtDistance(d + 0.05f) - loop.path->GetPositionAtDistance(d);
    EXPECT_TRUE(SameBits(loop.path->GetDirectionAtDistance(d), step.normalized())) << d;
  }
}

}  // namespace
