/*
 * Builds small scenes of boxes and spheres and checks what closest-point, ray and overlap queries
 * answer about them. Two tables drive parameterized tests, one row per test, and the remaining
 * tests each set up a scene of their own through the fixture's Box and Sphere helpers. Most
 * expected values are worked out by hand from the poses; the closest-point test also recomputes
 * each answer through the object's transform. Some tests change global query settings, which
 * belong to the current engine and so do not carry over to a newer one.
 */
#include <optional>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"

using namespace engine;

namespace velorim::test {
namespace {

// ---- closest point ----

struct ClosestCase {
  std::string name;
  Pose pose;
  Vector3 size;
  // The centre is given in the object's local space, so the pose scales, turns and moves it along
  // with the box.
  Vector3 center;
  Vector3 query;
  Vector3 expected;
  bool known = true;  // false: only the local-space route below knows the answer
};

// GoogleTest finds this function by the type's namespace and prints the name for a failing case;
// without it the struct would appear as raw bytes.
void PrintTo(const ClosestCase& c, std::ostream* os) { *os << c.name; }

class ClosestPointCases : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointCases, Box) {
  const ClosestCase& c = GetParam();
  BoxCollider* box = Box(c.pose, c.size);
  // The centre is changed after the collider was made, so the queries below must work with the
  // field's present value.
  box->center = c.center;
  // Rows with known = false leave expected empty, so comparing against it would be meaningless;
  // they rely on the second check alone.
  if (c.known) ExpectNear(box->ClosestPoint(c.query), c.expected);
  // The same answer through the object's own matrices: clamp in local space.
  Transform* t = box->transform();
  // Taking the centre off makes the box symmetric about zero, so one half extent per axis is
  // enough for the clamp. In RotatedScaledAlongItsLength the query z = 5 becomes local x = -2.5,
  // is clamped to -0.5, and returns to the world as z = 1.
  Vector3 local = t->InverseTransformPoint(c.query) - c.center;
  // The size stays unscaled here because InverseTransformPoint has already divided the scale out
  // of the query.
  Vector3 half = c.size * 0.5f;
  Vector3 clamped{Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
                  Mathf::Clamp(local.z, -half.z, half.z)};
  // Clamping each axis by itself also gives the nearest world point, since the scale acts along
  // the box's own axes. The tolerance leaves room for rounding on the way in and out of local
  // space.
  ExpectNear(box->ClosestPoint(c.query), t->TransformPoint(clamped + c.center), 1e-3f);
}

// The lambda at the end turns each row's name into a test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Physics, ClosestPointCases,
    ::testing::Values(
        ClosestCase{"OutsideFace", {}, {1, 1, 1}, {}, {2, 0.2f, -0.1f}, {0.5f, 0.2f, -0.1f}},
        ClosestCase{"OutsideEdge", {}, {1, 1, 1}, {}, {2, 2, 0.3f}, {0.5f, 0.5f, 0.3f}},
        ClosestCase{"OutsideCorner", {}, {1, 1, 1}, {}, {-2, 2, 3}, {-0.5f, 0.5f, 0.5f}},
        ClosestCase{"InsideReturnsItself", {}, {1, 1, 1}, {}, {0.1f, -0.2f, 0.3f}, {0.1f, -0.2f, 0.3f}, true},
        ClosestCase{"OnFaceReturnsItself", {}, {1, 1, 1}, {}, {0.5f, 0.1f, 0.1f}, {0.5f, 0.1f, 0.1f}},
        ClosestCase{"OnEdgeReturnsItself", {}, {1, 1, 1}, {}, {0.5f, 0.5f, 0.1f}, {0.5f, 0.5f, 0.1f}},
        // Turned 90 degrees about y and stretched twice along its own x: the world box spans
        // x in [-0.5, 0.5] and z in [-1, 1].
        ClosestCase{"RotatedScaledAlongItsLength", {{}, {0, 90, 0}, {2, 1, 1}}, {1, 1, 1}, {}, {0, 0, 5}, {0, 0, 1}},
        ClosestCase{"RotatedScaledAcross", {{}, {0, 90, 0}, {2, 1, 1}}, {1, 1, 1}, {}, {5, 0, 0.7f}, {0.5f, 0, 0.7f}},
        ClosestCase{
            "RotatedScaledInside", {{}, {0, 90, 0}, {2, 1, 1}}, {1, 1, 1}, {}, {0.4f, 0, 0.9f}, {0.4f, 0, 0.9f}},
        // Offset, turned 30 degrees about y, scaled, with a shifted centre: only the local-space
        // route above knows the answer.
        ClosestCase{"Rotated30ScaledOffsetCentre",
                    {{2, 1, -1}, {0, 30, 0}, {2, 0.5f, 3}},
                    {1, 2, 0.5f},
                    {0.2f, 0, 0.1f},
                    {4, 3, 2},
                    {},
                    false},
        ClosestCase{"TiltedCorner", {{0, 0, 0}, {20, 45, 10}, {1, 2, 1}}, {1, 1, 1}, {}, {3, 3, 3}, {}, false}),
    [](const ::testing::TestParamInfo<ClosestCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, SphereClosestPoint) {
  // A sphere stays round under uneven scale by taking the largest factor: 0.5 * max(1, 3, 2) =
  // 1.5.
  SphereCollider* s = Sphere({{1, 0, 0}, {}, {1, 3, 2}}, 0.5f);  // world radius 1.5
  ExpectNear(s->ClosestPoint({1, 5, 0}), {1, 1.5f, 0});
  // This point is about 0.71 from the centre (1, 0, 0), inside the radius of 1.5, so it comes back
  // unchanged.
  ExpectNear(s->ClosestPoint({1.5f, 0.5f, 0}), {1.5f, 0.5f, 0});
}

// ---- ray casts ----

TEST_F(PhysicsTest, RaycastFindsTheNearestWithPointNormalAndFaceCoordinate) {
  // The top faces lie at y = 0.5 and y = -2.5, so a ray falling from y = 10 meets them after 9.5
  // and 12.5.
  BoxCollider* top = Box({{0, 0, 0}}, {2, 1, 4}, 0, "Top");
  Box({{0, -3, 0}}, {2, 1, 2}, 0, "Below");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 10, 1}, Vector3::down()), hit));
  EXPECT_EQ(hit.collider.get(), top);
  EXPECT_EQ(hit.gameObject(), top->gameObject());
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  ExpectNear(hit.point, {0.5f, 0.5f, 1});
  ExpectNear(hit.normal, Vector3::up());
  // Texture coordinates run from 0 to 1 over the face that was hit: x gives (0.5 + 1) / 2 and z
  // gives (1 + 2) / 4, both 0.75.
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);  // x across [-1, 1]
  EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);  // z across [-2, 2]

  std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0.5f, 10, 1}, Vector3::down()));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider.get(), top);
  EXPECT_NEAR(all[1].distance, 12.5f, 1e-4f);
  // The maximum distance ends the ray 0.1 short of the upper box.
  EXPECT_FALSE(Physics::Raycast(Ray({0.5f, 10, 1}, Vector3::down()), 9.4f));
}

TEST_F(PhysicsTest, RaycastHitsRotatedBoxesAndSpheresAndNotFromInside) {
  BoxCollider* diamond = Box({{5, 0, 0}, {0, 45, 0}});
  SphereCollider* ball = Sphere({{0, 0, 5}}, 1);
  RaycastHit hit;
  // Beside its corner, the ray meets the slanted face turned towards +z.
  ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0.2f}, Vector3::right(), hit));
  EXPECT_EQ(hit.collider.get(), diamond);
  // The corner stands half a unit square's diagonal, 0.7071, in front of the centre at x = 5. The
  // face slants by 45 degrees, so moving 0.2 aside in z puts the hit 0.2 further on, at about
  // 4.493.
  EXPECT_NEAR(hit.distance, 5 - 0.70710678f + 0.2f, 1e-4f);
  ExpectNear(hit.normal, Vector3(-0.70710678f, 0, 0.70710678f));
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward() * 3, hit));  // direction need not be unit
  EXPECT_EQ(hit.collider.get(), ball);
  // The distance is in world units and not in multiples of the direction: with a direction of
  // length 3 the result is 4, not 4 / 3.
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  ExpectNear(hit.normal, Vector3::back());
  // Nothing else stands in the way of this ray or the next, so a hit could come only from the
  // collider that holds the origin.
  EXPECT_FALSE(Physics::Raycast(Vector3{5, 0, 0}, Vector3::right()));  // starts inside the box
  EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, 5}, Vector3::right()));  // starts inside the sphere
}

TEST_F(PhysicsTest, TriggersAnswerQueriesAsAskedAndAsTheGlobalSetting) {
  BoxCollider* trigger = Box({{3, 0, 0}});
  trigger->isTrigger = true;
  Ray ray(Vector3::zero(), Vector3::right());
  // A call that names no interaction follows the global setting, which starts out letting queries
  // hit triggers.
  EXPECT_TRUE(Physics::Raycast(ray));
  EXPECT_FALSE(Physics::Raycast(ray, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  // From here the default is reversed, and the calls that pass Collide must still find the
  // trigger: an explicit argument wins over the global setting, for rays and overlaps alike.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_TRUE(Physics::Raycast(ray, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size());
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0.1f).empty());
}

TEST_F(PhysicsTest, QuerySettingsBelongToOneEngine) {
  // Both settings are switched off in the fixture's engine first, so the true values read below
  // can come only from the new engine's own defaults.
  Physics::SetQueriesHitTriggers(false);
  Physics::SetAutoSyncTransforms(false);
  Harness other;  // a newer engine is the current one until it ends
  EXPECT_TRUE(Physics::queriesHitTriggers());
  EXPECT_TRUE(Physics::autoSyncTransforms());
}

// ---- overlaps ----

struct OverlapCase {
  std::string name;
  bool sphereTarget;
  Pose target;
  bool sphereQuery;
  // Turns the query box; sphere queries ignore it.
  Vector3 queryEuler;
  bool expected;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class OverlapCases : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

// The query volume is fixed at the origin, a unit box or a sphere of radius 0.5, and the table
// moves the target around it. Touching counts as overlapping.
TEST_P(OverlapCases, UnitVolumeAtTheOrigin) {
  const OverlapCase& c = GetParam();
  // The casts give both branches the same type, which the conditional operator needs.
  Collider* target =
      c.sphereTarget ? static_cast<Collider*>(Sphere(c.target, 0.5f)) : static_cast<Collider*>(Box(c.target));
  std::vector<Collider*> found =
      c.sphereQuery ? Physics::OverlapSphere(Vector3::zero(), 0.5f)
                    : Physics::OverlapBox(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Quaternion::Euler(c.queryEuler));
  // This must be an ASSERT, because found[0] is read next and an empty result would make that
  // invalid.
  ASSERT_EQ(found.size(), c.expected ? 1u : 0u);
  if (c.expected) {
    EXPECT_EQ(found[0], target);
  }
  if (!c.sphereQuery) {
    // CheckBox answers yes or no for the same volume, so it has to agree with OverlapBox in every
    // box row.
    EXPECT_EQ(Physics::CheckBox(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Quaternion::Euler(c.queryEuler)), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapCases,
    ::testing::Values(OverlapCase{"BoxOverlapping", false, {{0.9f, 0, 0}}, false, {}, true},
                      OverlapCase{"BoxTouchingCounts", false, {{1, 0, 0}}, false, {}, true},
                      OverlapCase{"BoxApart", false, {{1.01f, 0, 0}}, false, {}, false},
                      // Turned 45 degrees about z at (0.9, 0.9): the bounds overlap, the boxes do not (their
                      // slanted face is at x + y = 1.09, the query's corner at x + y = 1).
                      OverlapCase{"Rotated45BoundsOnly", false, {{0.9f, 0.9f, 0}, {0, 0, 45}}, false, {}, false},
                      OverlapCase{"Rotated45Overlapping", false, {{0.8f, 0.8f, 0}, {0, 0, 45}}, false, {}, true},
                      // Edge against edge: both turned about different axes, separated only by a cross axis.
                      OverlapCase{"CrossedEdgesApart", false, {{0, 1.45f, 0}, {45, 0, 0}}, false, {0, 0, 45}, false},
                      OverlapCase{
                          "CrossedEdgesOverlapping", false, {{0, 1.38f, 0}, {45, 0, 0}}, false, {0, 0, 45}, true},
                      OverlapCase{"SphereQueryNearCorner", false, {{0.85f, 0.85f, 0}}, true, {}, true},
                      OverlapCase{"SphereQueryBesideCorner", false, {{0.9f, 0.9f, 0}}, true, {}, false},
                      OverlapCase{"SphereTargetInBox", true, {{0.9f, 0, 0}}, false, {}, true},
                      OverlapCase{"SphereTargetApart", true, {{0.9f, 0.9f, 0}}, false, {}, false},
                      OverlapCase{"SpheresTouching", true, {{1, 0, 0}}, true, {}, true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, OverlapBoxSelectsByLayerInColliderOrder) {
  // The slide's search: one box, the vehicles' layer only.
  LayerMask::SetLayerName(8, "Bus");
  int busMask = LayerMask::GetMask({"Bus"});
  // The mask has one bit per layer, so layer 8 alone gives 1 << 8 = 256.
  ASSERT_EQ(busMask, 256);
  EXPECT_EQ(LayerMask::NameToLayer("Bus"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  BoxCollider* a = Box({{-1, 0, 0}}, {1, 1, 1}, 8);
  // This box lies in the middle of the query, so only its layer keeps it out of the result.
  Box({{0, 0, 0}}, {1, 1, 1}, 0);
  BoxCollider* b = Box({{1, 0, 0}}, {1, 1, 1}, 8);
  // A disabled twin in the same place and on the same layer as b must not be found.
  Box({{1, 0, 0}}, {1, 1, 1}, 8)->SetEnabled(false);
  // The half extents reach from x = -2 to 2, over all four boxes; the mask and the enabled state
  // leave a and b, in the order they were made.
  std::vector<Collider*> found = Physics::OverlapBox(Vector3::zero(), {2, 0.5f, 0.5f}, Quaternion::identity(), busMask);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], a);
  EXPECT_EQ(found[1], b);
  // Layer 31 is the sign bit, so the mask is a negative int and must still be read as plain bits.
  // The shift is done unsigned to stay clear of the sign.
  EXPECT_TRUE(Physics::OverlapBox(Vector3::zero(), {2, 0.5f, 0.5f}, Quaternion::identity(), static_cast<int>(1u << 31))
                  .empty());
}

}  // namespace
}  // namespace velorim::test
