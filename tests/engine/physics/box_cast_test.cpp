#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"

using namespace engine;

namespace velorim::test {
namespace {

constexpr float kHalfDiagonal = 0.70710678f;  // half the diagonal of a unit square

enum class State { Answering, Inactive, Disabled, Trigger };

struct CastCase {
  explicit CastCase(std::string n) : name(std::move(n)) {}
  // Setters for the table below.
  CastCase& At(Pose p) { return target = p, *this; }
  CastCase& Size(Vector3 s) { return size = s, *this; }
  CastCase& Ball() { return sphere = true, *this; }
  CastCase& OnLayer(int l) { return layer = l, *this; }
  CastCase& In(State s) { return state = s, *this; }
  CastCase& Towards(Vector3 d) { return direction = d, *this; }
  CastCase& Turned(Vector3 e) { return orientationEuler = e, *this; }
  CastCase& Max(float d) { return maxDistance = d, *this; }
  CastCase& Mask(int m) { return mask = m, *this; }
  CastCase& Triggers(QueryTriggerInteraction q) { return triggers = q, *this; }
  CastCase& Hits(float d) { return distance = d, *this; }
  CastCase& Hits(float d, Vector3 n) { return distance = d, normal = n, *this; }

  std::string name;
  // The collider in the way.
  bool sphere = false;
  Pose target;
  Vector3 size{1, 1, 1};  // box size, or (diameter, -, -) for a sphere
  int layer = 0;
  State state = State::Answering;
  // The cast: a unit box from the origin.
  Vector3 direction{1, 0, 0};
  Vector3 orientationEuler;
  float maxDistance = 20;
  int mask = Physics::DefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  // Expected: no hit, or a hit at this distance with this normal.
  std::optional<float> distance;
  std::optional<Vector3> normal;  // unset where two faces meet the cast at once
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

class BoxCastCases : public PhysicsTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(BoxCastCases, NearestHit) {
  const CastCase& c = GetParam();
  Collider* col = c.sphere ? static_cast<Collider*>(Sphere(c.target, c.size.x * 0.5f, c.layer))
                           : static_cast<Collider*>(Box(c.target, c.size, c.layer));
  if (c.state == State::Inactive) col->gameObject()->SetActive(false);
  if (c.state == State::Disabled) col->SetEnabled(false);
  if (c.state == State::Trigger) col->isTrigger = true;

  Quaternion orientation = Quaternion::Euler(c.orientationEuler);
  RaycastHit hit;
  bool found = Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, c.direction, hit, orientation, c.maxDistance,
                                c.mask, c.triggers);
  std::vector<RaycastHit> all = Physics::BoxCastAll(Vector3::zero(), {0.5f, 0.5f, 0.5f}, c.direction, orientation,
                                                    c.maxDistance, c.mask, c.triggers);
  ASSERT_EQ(found, c.distance.has_value());
  ASSERT_EQ(all.size(), found ? 1u : 0u);
  if (!found) return;
  EXPECT_EQ(hit.collider.get(), col);
  EXPECT_NEAR(hit.distance, *c.distance, 1e-4f);
  EXPECT_NEAR(all[0].distance, *c.distance, 1e-4f);
  if (c.normal) ExpectNear(hit.normal, *c.normal);
  // The reported point lies on the collider's surface (or inside it for a start overlap).
  ExpectNear(col->ClosestPoint(hit.point), hit.point, 1e-3f);
}

const Vector3 kLeft{-1, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Physics, BoxCastCases,
    ::testing::Values(
        CastCase("Gap").At({{3, 0, 0}}).Hits(2, kLeft), CastCase("TouchingMovingInto").At({{1, 0, 0}}).Hits(0, kLeft),
        CastCase("TouchingMovingAway").At({{1, 0, 0}}).Towards({-1, 0, 0}),
        CastCase("TouchingSlidingAlong").At({{1, 0, 0}}).Towards({0, 0, 1}),
        CastCase("TouchingEdgeMovingInto").At({{1, 1, 0}}).Towards({1, 1, 0}).Hits(0),
        CastCase("TouchingEdgeMovingPast").At({{1, 1, 0}}).Towards({1, -1, 0}),
        CastCase("TargetRotated45").At({{3, 0, 0}, {0, 45, 0}}).Hits(2.5f - kHalfDiagonal, kLeft),
        CastCase("CasterRotated45").At({{3, 0, 0}}).Turned({0, 45, 0}).Hits(2.5f - kHalfDiagonal, kLeft),
        CastCase("BothRotated45").At({{3, 0, 0}, {0, 45, 0}}).Turned({0, 45, 0}).Hits(3 - 2 * kHalfDiagonal),
        // Edge against edge: only the cross axis of the two edges tells the true distance.
        CastCase("CrossedEdges")
            .At({{0, 3, 0}, {45, 0, 0}})
            .Turned({0, 0, 45})
            .Towards({0, 1, 0})
            .Hits(3 - 2 * kHalfDiagonal, {0, -1, 0}),
        // Rotated 45 degrees, the target's corner passes just beside the cast's side faces.
        CastCase("Rotated45Misses").At({{3, 0, 0.5f + kHalfDiagonal + 0.01f}, {0, 45, 0}}),
        // Overlapping the path by 0.01, its slanted face meets the cast's edge 0.01 behind its
        // corner.
        CastCase("Rotated45Grazes")
            .At({{3, 0, 0.5f + kHalfDiagonal - 0.01f}, {0, 45, 0}})
            .Hits(2.49f, Vector3(-kHalfDiagonal, 0, -kHalfDiagonal)),
        CastCase("StartOverlapMovingAway").At({{0.5f, 0, 0}}).Towards({-1, 0, 0}).Hits(0, {1, 0, 0}),
        CastCase("StartOverlapInside").At({{0, 0, 0}}).Size({4, 4, 4}).Hits(0, kLeft),
        CastCase("BeyondMaxDistance").At({{3, 0, 0}}).Max(1.99f),
        CastCase("ReachedAtMaxDistance").At({{3, 0, 0}}).Max(2).Hits(2, kLeft), CastCase("Behind").At({{-3, 0, 0}}),
        CastCase("ScaledTarget").At({{4, 0, 0}, {}, {2, 1, 1}}).Hits(2.5f, kLeft),
        CastCase("DiagonalDirection").At({{3, 3, 0}}).Towards({1, 1, 0}).Hits(2 * std::sqrt(2.0f)),
        CastCase("LayerInMask").At({{3, 0, 0}}).OnLayer(8).Mask(1 << 8).Hits(2, kLeft),
        CastCase("MaskedLayer").At({{3, 0, 0}}).OnLayer(8).Mask(1 << 9),
        CastCase("IgnoreRaycastLayerByDefault").At({{3, 0, 0}}).OnLayer(2),
        CastCase("InactiveObject").At({{3, 0, 0}}).In(State::Inactive),
        CastCase("DisabledCollider").At({{3, 0, 0}}).In(State::Disabled),
        CastCase("TriggerSeenByDefault").At({{3, 0, 0}}).In(State::Trigger).Hits(2, kLeft),
        CastCase("TriggerIgnored").At({{3, 0, 0}}).In(State::Trigger).Triggers(QueryTriggerInteraction::Ignore),
        CastCase("SphereFace").Ball().At({{3, 0, 0}}).Hits(2, kLeft),
        // The sphere sits 0.4 above the cast's top face: the cast's top front edge reaches it
        // where the edge is 0.3 from the centre horizontally.
        CastCase("SphereEdge").Ball().At({{3, 0.9f, 0}}).Hits(2.2f, Vector3(-0.3f, -0.4f, 0) / 0.5f),
        // Beside the end of that edge: only the cast's corner could reach it, and it passes.
        CastCase("SphereBeyondEdgeEnd").Ball().At({{3, 0.9f, 1.2f}}),
        // 0.3 above and beside: the top front corner reaches it.
        CastCase("SphereCorner")
            .Ball()
            .At({{3, 0.8f, 0.8f}})
            .Hits(2.5f - std::sqrt(0.07f), Vector3(-std::sqrt(0.07f), -0.3f, -0.3f) / 0.5f),
        CastCase("SphereTouchingMovingAway").Ball().At({{1, 0, 0}}).Towards({-1, 0, 0}),
        CastCase("SphereTouchingMovingInto").Ball().At({{1, 0, 0}}).Hits(0, kLeft),
        CastCase("SphereMisses").Ball().At({{3, 1.01f, 0}})),
    [](const ::testing::TestParamInfo<CastCase>& info) { return info.param.name; });

TEST_F(PhysicsTest, BoxCastAllReportsEveryHitNearestFirstWithTheCasterAtZero) {
  // As a vehicle looking for what stands in front of it: its own collider is hit at 0.
  BoxCollider* self = Box({{0, 0, 0}}, {1, 1, 1}, 8);
  BoxCollider* far = Box({{0, 0, 9}}, {1, 1, 1}, 8);
  BoxCollider* near = Box({{0.8f, 0, 4}, {0, 30, 0}}, {1, 1, 1}, 8);
  Box({{0, 0, 4}}, {1, 1, 1}, 0);   // other layer
  Box({{5, 0, 4}}, {1, 1, 1}, 8);   // beside the path
  Box({{0, 0, 25}}, {1, 1, 1}, 8);  // beyond the distance

  std::vector<RaycastHit> hits = Physics::BoxCastAll(Vector3::zero(), {0.41f, 0.41f, 0.41f}, Vector3::forward(),
                                                     Quaternion::identity(), 20, 1 << 8);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider.get(), self);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider.get(), near);
  EXPECT_EQ(hits[2].collider.get(), far);
  EXPECT_NEAR(hits[2].distance, 9 - 0.5f - 0.41f, 1e-4f);
  EXPECT_GT(hits[1].distance, 0.0f);
  EXPECT_LT(hits[1].distance, hits[2].distance);
}

TEST_F(PhysicsTest, CastsFollowTheTransformOfParentsAndMoves) {
  GameObject* board = GameObject::Create("Board");
  board->transform()->SetPosition({10, 0, 0});
  board->transform()->SetLocalScale({2, 2, 2});
  BoxCollider* box = Box({});
  box->center = {0, 0, 1};  // local: one unit ahead of its object
  box->transform()->SetParent(board->transform(), false);
  box->transform()->SetLocalPosition({0, 0, 2});

  // World box: centre (10, 0, 6), size 2.
  RaycastHit hit;
  ASSERT_TRUE(Physics::BoxCast({10, 0, 0}, {0.5f, 0.5f, 0.5f}, Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  board->transform()->SetPosition({10, 0, -2});
  ASSERT_TRUE(Physics::BoxCast({10, 0, 0}, {0.5f, 0.5f, 0.5f}, Vector3::forward(), hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsTest, WithoutAutoSyncMovesAreSeenAfterSyncOrAFixedStep) {
  Physics::SetAutoSyncTransforms(false);
  BoxCollider* box = Box({{3, 0, 0}});
  box->transform()->SetPosition({6, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right(), hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);  // the pose it was enabled with
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right(), hit));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);

  box->transform()->SetPosition({4, 0, 0});
  h.RunFor(0.05);  // at least one fixed step
  ASSERT_TRUE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right(), hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, CollidersStopAnsweringWhenDeactivatedOrDestroyedAndComeBack) {
  BoxCollider* box = Box({{3, 0, 0}});
  GameObject* g = box->gameObject();
  auto hits = [] { return Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right()); };
  ASSERT_TRUE(hits());
  g->SetActive(false);
  EXPECT_FALSE(hits());
  g->SetActive(true);
  EXPECT_TRUE(hits());
  box->SetEnabled(false);
  EXPECT_FALSE(hits());
  box->SetEnabled(true);
  EXPECT_TRUE(hits());
  Object::DestroyImmediate(g);
  EXPECT_FALSE(hits());
}

TEST_F(PhysicsTest, DegenerateCastsFindNothing) {
  Box({{0, 0, 0}}, {4, 4, 4});
  EXPECT_FALSE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::zero()));
  EXPECT_FALSE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right(), Quaternion::identity(), -1));
  EXPECT_FALSE(Physics::BoxCast(Vector3::zero(), {0.5f, 0.5f, 0.5f}, Vector3::right(), Quaternion::identity(), NAN));
  EXPECT_FALSE(Physics::Raycast(Vector3{-5, 0, 0}, Vector3::zero()));
}

}  // namespace
}  // namespace velorim::test
