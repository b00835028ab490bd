/*
 * Checks Bezier splines by length, parameter, distance and nearest point, then the container that
 * places them in the world and the fitting of a spline through points. A straight-sided square and
 * an approximate circle supply answers known from geometry. Distance along the curve and the
 * parameter t, which runs from 0 to 1 over the whole spline, are converted into each other and
 * must agree. Closed splines wrap distances round, open ones clamp them.
 */
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Matrix4x4.h"

using namespace engine;

namespace {

// Compares each axis by itself, so tol is an absolute bound per coordinate and not on the distance
// between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// A closed square of side 2 with straight sides (zero tangents).
Spline Square() {
  return Spline({BezierKnot({0, 0, 0}), BezierKnot({2, 0, 0}), BezierKnot({2, 0, 2}), BezierKnot({0, 0, 2})}, true);
}

// A unit circle in the xz plane from four knots (the usual cubic approximation).
Spline Circle() {
  // This is 4/3 * (sqrt(2) - 1), the tangent length that brings a cubic quarter closest to a unit
  // circle. The tangents are offsets from their knot, incoming first, and lead the curve from +x
  // towards +z.
  constexpr float k = 0.5522847f;
  return Spline({BezierKnot({1, 0, 0}, {0, 0, -k}, {0, 0, k}), BezierKnot({0, 0, 1}, {k, 0, 0}, {-k, 0, 0}),
                 BezierKnot({-1, 0, 0}, {0, 0, k}, {0, 0, -k}), BezierKnot({0, 0, -1}, {-k, 0, 0}, {k, 0, 0})},
                true);
}

TEST(Spline, ClosedFourPointLoopLengthAndSamples) {
  Spline square = Square();
  EXPECT_EQ(square.CurveCount(), 4);
  // Each curve gives one sample per step, and one more sample closes the end.
  EXPECT_EQ(square.SampleCount(), 4 * Spline::kDefaultResolution + 1);
  EXPECT_NEAR(square.GetLength(), 8.0f, 1e-4f);
  Spline circle = Circle();
  EXPECT_NEAR(circle.GetLength(), 2.0f * Mathf::PI, 0.01f);
  // Changing the resolution rebuilds the samples: 4 curves * 5 + 1 = 21. The circle keeps this
  // coarse setting for the checks below.
  circle.SetResolution(5);
  EXPECT_EQ(circle.SampleCount(), 21);

  // Distance 0 and the full length are the same point; distances wrap around.
  for (const Spline* s : {&square, &circle}) {
    const float L = s->GetLength();
    ExpectNear(s->PositionAtDistance(0), s->PositionAtDistance(L), 1e-4f);
    ExpectNear(s->PositionAtDistance(L + 0.5f), s->PositionAtDistance(0.5f), 1e-4f);
    ExpectNear(s->PositionAtDistance(-0.5f), s->PositionAtDistance(L - 0.5f), 1e-4f);
  }
  struct Row {
    float distance;
    Vector3 position;
  };
  // The square is 8 round, so distance 7 lies halfway down the last side, -1 wraps to 7, and 9
  // wraps to 1.
  for (Row r : {Row{1, {1, 0, 0}}, Row{3, {2, 0, 1}}, Row{7, {0, 0, 1}}, Row{-1, {0, 0, 1}}, Row{9, {1, 0, 0}}})
    ExpectNear(square.PositionAtDistance(r.distance), r.position, 0.02f, "square");
}

TEST(Spline, TangentAndUpFollowTheCurve) {
  Spline circle = Circle();
  const float L = circle.GetLength();
  ExpectNear(circle.TangentAtDistance(0), {0, 0, 1}, 1e-4f);
  // A quarter of the way round is (0, 0, 1), where the circle heads towards -x.
  ExpectNear(circle.TangentAtDistance(L / 4), {-1, 0, 0}, 1e-3f);
  ExpectNear(circle.UpAtDistance(L / 8), {0, 1, 0}, 1e-4f);
  // Knot rotations turn the up direction; it stays square to the tangent.
  Spline tilted({BezierKnot({0, 0, 0}, {}, {0, 0, 1}, Quaternion::Euler(0, 0, 90)),
                 BezierKnot({0, 0, 3}, {0, 0, -1}, {}, Quaternion::Euler(0, 0, 90))});
  // A quarter turn about z takes up from +y to -x. The tangent lies along z, the axis of that
  // turn, and so does not change.
  ExpectNear(tilted.EvaluateUp(0.5f), {-1, 0, 0}, 1e-4f);
  ExpectNear(tilted.EvaluateTangent(0.5f), {0, 0, 1}, 1e-4f);
}

TEST(Spline, ParameterAndDistanceAgree) {
  Spline open(
      {BezierKnot({0, 0, 0}, {}, {1, 0, 0}), BezierKnot({3, 0, 3}, {0, 0, -1}, {0, 0, 1}), BezierKnot({3, 0, 8})});
  const float L = open.GetLength();
  // Starts below zero because the first distance is 0 and must still count as an increase.
  float previous = -1.0f;
  for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.8f, 1.0f}) {
    const float d = open.ParameterToDistance(t);
    EXPECT_GT(d, previous) << t;
    previous = d;
    ExpectNear(open.PositionAtDistance(d), open.EvaluatePosition(t), 1e-3f, "round trip");
    EXPECT_NEAR(open.DistanceToParameter(d), t, 1e-3f);
  }
  // The last parameter in the loop is 1, so previous now holds the distance at the very end.
  EXPECT_NEAR(previous, L, 1e-4f);
  // Knots sit at the parameter of their share of the length.
  SplinePoint knot = open.GetNearestPoint({3, 0, 3});
  // This middle knot's parameter follows the length before it, and is not simply 0.5 for the first
  // of two curves.
  EXPECT_NEAR(knot.t, knot.distance / L, 1e-3f);
  // Open splines clamp distances.
  ExpectNear(open.PositionAtDistance(-4), {0, 0, 0}, 1e-5f);
  // Without the clamp, a distance past the end would wrap as it does on a closed spline.
  ExpectNear(open.PositionAtDistance(L + 4), {3, 0, 8}, 1e-5f);
}

TEST(Spline, NearestPointAndItsDistanceAlong) {
  Spline circle = Circle();
  const float L = circle.GetLength();
  struct Row {
    Vector3 query;
    Vector3 nearest;
    // The circle runs from +x over +z, -x and -z, so (0, 0, 1) is at 0.25 and the point midway
    // between -z and +x is at 0.875.
    float along;  // fraction of the length
  };
  const Row rows[] = {
      {{3, 0, 0}, {1, 0, 0}, 0.0f},
      {{0, 0, 0.5f}, {0, 0, 1}, 0.25f},
      {{-2, 5, 0}, {-1, 0, 0}, 0.5f},
      {{1, 0, -1}, {0.70710678f, 0, -0.70710678f}, 0.875f},
  };
  for (const Row& r : rows) {
    SplinePoint p = circle.GetNearestPoint(r.query);
    ExpectNear(p.position, r.nearest, 2e-3f, "nearest");
    const float along = std::fmod(p.distance / L + 1.0f, 1.0f);
    // On a closed loop the start may be reported as distance 0 or as nearly the full length.
    // Fractions within 0.001 of either end count as 0, so 0.9995 matches the first row's 0.
    EXPECT_NEAR(std::min(along, 1.0f - along) < 1e-3f ? 0.0f : along, r.along, 2e-3f);
    EXPECT_NEAR(p.separation, Vector3::Distance(r.query, r.nearest), 2e-3f);
  }
}

TEST(Spline, EditingKnots) {
  Spline s;
  EXPECT_EQ(s.CurveCount(), 0);
  // Without knots there is nothing to evaluate, and the result is the zero vector; a single knot,
  // below, gives its own position for any parameter.
  EXPECT_EQ(s.EvaluatePosition(0.5f), Vector3::zero());
  s.Add(BezierKnot({1, 2, 3}));
  EXPECT_EQ(s.EvaluatePosition(0.7f), Vector3(1, 2, 3));
  s.Add(BezierKnot({5, 2, 3}));
  EXPECT_NEAR(s.GetLength(), 4.0f, 1e-4f);
  s.Insert(1, BezierKnot({1, 2, 6}));
  // The detour through the new knot measures 3 + 5 = 8, as the sides of a 3-4-5 triangle.
  EXPECT_NEAR(s.GetLength(), 8.0f, 1e-3f);
  s.SetClosed(true);
  EXPECT_EQ(s.CurveCount(), 3);
  // Closing adds the straight way back, 4 long.
  EXPECT_NEAR(s.GetLength(), 12.0f, 1e-3f);
  s.RemoveAt(1);
  // There is no knot 9, and the call must leave the spline as it is.
  s.RemoveAt(9);
  s.SetClosed(false);
  EXPECT_NEAR(s.GetLength(), 4.0f, 1e-4f);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.GetLength(), 0.0f);
}

TEST(SplineContainer, QueriesAreInWorldSpace) {
  SplineContainer c;
  c.spline = Circle();
  c.localToWorld = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // The uniform scale of 2 doubles the circle's length from 2 * PI to 4 * PI.
  EXPECT_NEAR(c.GetLength(), 4.0f * Mathf::PI, 0.02f);
  ExpectNear(c.EvaluatePosition(0), {10, 0, -2}, 1e-4f);  // (1, 0, 0) turned 90 degrees, doubled, moved
  ExpectNear(c.PositionAtDistance(c.GetLength()), c.PositionAtDistance(0), 1e-4f);
  // The local tangent +z is turned to +x, and its length stays 1 despite the scale.
  ExpectNear(c.EvaluateTangent(0), {1, 0, 0}, 1e-4f);
  SplinePoint p = c.GetNearestPoint({10, 0, -5});
  ExpectNear(p.position, {10, 0, -2}, 5e-3f);
  // The separation is in world units: from z = -5 to z = -2 is 3.
  EXPECT_NEAR(p.separation, 3.0f, 5e-3f);
}

TEST(FitSpline, PassesWithinTheThresholdOfEveryControlPoint) {
  struct Row {
    const char* name;
    std::vector<Vector3> points;
    bool closed;
    float threshold;
  };
  const std::vector<Row> rows = {
      {"closed square", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true, 0.01f},
      {"open zigzag", {{0, 0, 0}, {1, 0, 2}, {2, 0, 0}, {3, 0, 2}, {4, 0, 0}}, false, 0.01f},
      {"conveyor loop",
       {{-3, 0, -1}, {-2, 0, -2}, {2, 0, -2}, {3, 0, -1}, {3, 0, 1}, {2, 0, 2}, {-2, 0, 2}, {-3, 0, 1}},
       true,
       0.01f},
      {"dense arc", {}, false, 0.001f},
      {"two points", {{0, 0, 0}, {0, 0, 5}}, false, 0.01f},
  };
  // The rows are const, so a copy is made in which the arc's points can be filled in. Index 3 must
  // stay the "dense arc" row.
  std::vector<Row> table = rows;
  for (int i = 0; i <= 30; ++i) {
    // 31 points spread over half a turn of radius 3, with y rising by 0.2 per radian, so the fit
    // cannot stay in one plane.
    const float a = static_cast<float>(i) / 30.0f * Mathf::PI;
    table[3].points.push_back({std::cos(a) * 3, 0.2f * a, std::sin(a) * 3});
  }
  for (const Row& row : table) {
    std::optional<Spline> fit = FitSpline(row.points, row.threshold, row.closed);
    // Ends the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(fit.has_value()) << row.name;
    EXPECT_EQ(fit->closed(), row.closed) << row.name;
    for (const Vector3& p : row.points)
      EXPECT_LE(fit->GetNearestPoint(p).separation, row.threshold) << row.name << " at " << p.ToString();
    ExpectNear(fit->EvaluatePosition(0), row.points.front(), row.threshold, row.name);
    // A closed fit must end where it began, an open one at its last control point.
    ExpectNear(fit->EvaluatePosition(1), row.closed ? row.points.front() : row.points.back(), row.threshold, row.name);
  }
}

// Failure is reported as an empty optional. Repeated points count as one, and a closed spline
// needs more than the two points with which an open one succeeds above.
TEST(FitSpline, ReportsFailureForUnusableInput) {
  // A single NaN coordinate must make the whole fit fail, even with usable points on both sides of
  // it.
  const float nan = std::nanf("");
  struct Row {
    const char* name;
    std::vector<Vector3> points;
    bool closed;
    float threshold;
  };
  const Row rows[] = {
      {"no points", {}, false, 0.01f},
      {"one point", {{1, 1, 1}}, false, 0.01f},
      {"one point repeated", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, false, 0.01f},
      {"closed with two points", {{0, 0, 0}, {1, 0, 0}}, true, 0.01f},
      {"not a number", {{0, 0, 0}, {nan, 0, 0}, {2, 0, 0}}, false, 0.01f},
      {"zero threshold", {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}}, false, 0.0f},
  };
  for (const Row& row : rows) EXPECT_FALSE(FitSpline(row.points, row.threshold, row.closed).has_value()) << row.name;
}

}  // namespace
