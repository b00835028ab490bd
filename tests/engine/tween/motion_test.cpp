// Transform shortcuts: speed-based and relative moves, rotations, punch, shake, jump, paths, and the
// templated UI shortcuts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "support/Harness.h"

using namespace engine;
using velorim::test::Harness;

namespace {

// The harness member exists before a test body runs, so Make can create objects at once. Tests
// that loop over rows build a further Harness per row, so that each row starts its own run.
class MotionTest : public ::testing::Test {
 protected:
  Harness h;
  Transform* Make(Vector3 pos = {}) {
    GameObject* g = GameObject::Create("mover");
    g->transform()->SetPosition(pos);
    return g->transform();
  }
};

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(MotionTest, SpeedBasedAndRelativeMoves) {
  Transform* t = Make({1, 0, 0});
  // With SetSpeedBased the third argument is read as units per second instead of seconds.
  Tween bySpeed = Tweens::Move(t, {1, 0, 10}, 4).SetSpeedBased().SetEase(Ease::Linear);
  // The length depends on where the move starts, so the duration is read after the tween has had
  // its first frame.
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.5f);  // 10 units at 4 per second
  // About 2.42 s have passed after this, short of 2.5; the next 0.1 s carries the tween over its
  // end.
  h.RunFor(2.4);
  EXPECT_TRUE(bySpeed.IsPlaying());
  h.RunFor(0.1);
  EXPECT_EQ(t->position(), Vector3(1, 0, 10));

  // The target is an offset from the start: (1, 0, 10) plus (0, 2, -1) gives (1, 2, 9).
  Tweens::Move(t, {0, 2, -1}, 0.5f).SetRelative();
  h.RunFor(0.6);
  EXPECT_EQ(t->position(), Vector3(1, 2, 9));
}

// Fast takes the shorter arc: 350 to 10 turns +20 and is at 0 half way, 10 to 300 turns -70 and is
// at -25, which is 335. FastBeyond360 keeps the full 540 degrees, so half way is 270.
TEST_F(MotionTest, RotateShortestWayOrBeyond360) {
  struct Row {
    const char* name;
    float fromYaw, toYaw;
    RotateMode mode;
    float yawAtHalf;
  };
  const Row rows[] = {
      {"shortest across zero", 350, 10, RotateMode::Fast, 0},
      {"shortest the other way", 10, 300, RotateMode::Fast, 335},
      {"beyond 360 turns the long way", 0, 540, RotateMode::FastBeyond360, 270},
  };
  for (const Row& row : rows) {
    Harness fresh;
    GameObject* g = GameObject::Create("r");
    g->transform()->SetEulerAngles({0, row.fromYaw, 0});
    Tweens::Rotate(g->transform(), {0, row.toYaw, 0}, 1, row.mode).SetEase(Ease::Linear);
    fresh.RunFor(0.5);
    // Comparing quaternions by angle makes 335 and -25 equal. The 540 degree row turns 9 degrees
    // per frame, so a slip of a single frame exceeds the tolerance.
    EXPECT_LT(Quaternion::Angle(g->transform()->rotation(), Quaternion::Euler(0, row.yawAtHalf, 0)), 1.0f) << row.name;
    fresh.RunFor(0.6);
    EXPECT_LT(Quaternion::Angle(g->transform()->rotation(), Quaternion::Euler(0, row.toYaw, 0)), 0.01f) << row.name;
  }
}

TEST_F(MotionTest, LookAtTurnsTowardsThePoint) {
  Transform* t = Make({0, 0, 0});
  Tweens::LookAt(t, {5, 0, 0}, 0.3f);
  h.RunFor(0.4);
  ExpectNear(t->forward(), {1, 0, 0}, 1e-4f);
}

TEST_F(MotionTest, PunchAndShakeEndWhereTheyStarted) {
  enum Kind { PunchPos, PunchRot, PunchScale, ShakePos, ShakeRot, ShakeScale };
  for (Kind kind : {PunchPos, PunchRot, PunchScale, ShakePos, ShakeRot, ShakeScale}) {
    Harness fresh;
    GameObject* g = GameObject::Create("p");
    Transform* t = g->transform();
    // The start pose is neither zero nor identity, so an effect that ended by resetting the
    // transform, rather than returning to its start, would fail.
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalEulerAngles({0, 30, 0});
    t->SetLocalScale({2, 2, 2});
    const Vector3 p0 = t->localPosition(), s0 = t->localScale();
    const Quaternion r0 = t->localRotation();
    switch (kind) {
      case PunchPos:
        Tweens::PunchPosition(t, {0, 0, -1}, 0.24f, 1, 1).SetEase(Ease::OutSine);
        break;
      case PunchRot:
        Tweens::PunchRotation(t, {0, 0, 6.8f}, 0.28f, 10, 1).SetEase(Ease::OutSine);
        break;
      case PunchScale:
        Tweens::PunchScale(t, {0.24f, 0.24f, 0.24f}, 0.18f, 1, 0);
        break;
      case ShakePos:
        Tweens::ShakePosition(t, 0.5f, {0.3f, 0.3f, 0.3f});
        break;
      case ShakeRot:
        Tweens::ShakeRotation(t, 0.5f, {0, 0, 20});
        break;
      case ShakeScale:
        Tweens::ShakeScale(t, 0.5f, {0.2f, 0.2f, 0.2f}, 10, 90, false);
        break;
    }
    // Four frames are about 0.07 s, well inside the shortest effect of 0.18 s, so the object must
    // be off its start pose by now.
    fresh.RunFrames(4);
    const bool moved =
        t->localPosition() != p0 || t->localScale() != s0 || Quaternion::Angle(t->localRotation(), r0) > 0.01f;
    EXPECT_TRUE(moved) << "kind " << kind;
    fresh.RunFor(0.6);
    // Position and scale must return exactly, not just closely. Rotation is compared by angle,
    // which leaves room for quaternion rounding.
    EXPECT_EQ(t->localPosition(), p0) << "kind " << kind;
    EXPECT_EQ(t->localScale(), s0) << "kind " << kind;
    EXPECT_LT(Quaternion::Angle(t->localRotation(), r0), 1e-3f) << "kind " << kind;
  }
}

TEST_F(MotionTest, PunchGoesOutAlongThePunchAndBackPastTheStartWithElasticity) {
  struct Row {
    float elasticity;
    bool crossesStart;
  };
  for (Row row : {Row{1, true}, Row{0, false}}) {
    Harness fresh;
    GameObject* g = GameObject::Create("p");
    Transform* t = g->transform();
    // Both extremes begin at the start height of z = 0, so minZ stays 0 unless the object swings
    // behind its start.
    float maxZ = 0, minZ = 0;
    Tweens::PunchPosition(t, {0, 0, 1}, 1, 2, row.elasticity).SetEase(Ease::Linear).OnUpdate([&] {
      maxZ = std::max(maxZ, t->localPosition().z);
      minZ = std::min(minZ, t->localPosition().z);
    });
    fresh.RunFor(1.1);
    EXPECT_GT(maxZ, 0.5f);
    EXPECT_EQ(minZ < -0.05f, row.crossesStart) << "elasticity " << row.elasticity;
  }
}

TEST_F(MotionTest, JumpHopsAndLands) {
  Transform* t = Make({0, 0, 0});
  float peak = 0;
  // Two hops share one second, so each lasts 0.5 s and peaks at 0.25 s, while x advances evenly
  // over the whole time.
  Tweens::Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear).OnUpdate([&] { peak = std::max(peak, t->position().y); });
  h.RunFor(0.25);  // top of the first hop
  EXPECT_NEAR(t->position().y, 2.0f, 0.05f);
  h.RunFor(0.25);  // between hops: on the ground, half way
  // The hop is steepest near the ground, where one frame changes the height a lot; hence the wider
  // tolerance.
  EXPECT_NEAR(t->position().y, 0.0f, 0.3f);
  EXPECT_NEAR(t->position().x, 2.0f, 0.1f);
  h.RunFor(0.6);
  EXPECT_EQ(t->position(), Vector3(4, 0, 0));
  EXPECT_NEAR(peak, 2.0f, 0.01f);
}

TEST_F(MotionTest, PathBySpeedLastsLengthOverSpeed) {
  Transform* t = Make({0, 0, 0});
  // From the current position: 3 along x, then 4 along z: length 7.
  Tween tw = Tweens::Path(t, {{3, 0, 0}, {3, 0, 4}}, 2, PathType::Linear, PathMode::Full3D, 10)
                 .SetSpeedBased()
                 .SetEase(Ease::Linear);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(tw.Duration(), 3.5f);
  h.RunFor(1.5 - 1.0 / 60);  // 1.5 s: 3 units along, at the corner
  ExpectNear(t->position(), {3, 0, 0}, 0.01f);
  // This brings the total to 3.4 s of the 3.5 s, so the tween must still be running.
  h.RunFor(1.9);
  EXPECT_TRUE(tw.IsPlaying());
  h.RunFor(0.1);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(t->position(), Vector3(3, 0, 4));
}

TEST_F(MotionTest, PathLookAheadFacesTheNextSegment) {
  struct Row {
    const char* name;
    bool backAxis;
    Vector3 forwardAtCorner;
  };
  // When the back axis is the one that faces the route, forward points the opposite way: the
  // second leg runs along +x and forward reads -x.
  const Row rows[] = {{"look ahead, stable z", false, {1, 0, 0}}, {"back as forward", true, {-1, 0, 0}}};
  for (const Row& row : rows) {
    Harness fresh;
    GameObject* g = GameObject::Create("vehicle");
    Transform* t = g->transform();
    // 10 along z, then 10 along x; at the corner a look-ahead of 10% (2 units) sees only the second leg.
    Tween tw = Tweens::Path(t, {{0, 0, 10}, {10, 0, 10}}, 2).SetEase(Ease::Linear);
    if (row.backAxis) {
      tw.SetLookAt(0.1f, Vector3::back(), Vector3::up());
    } else {
      tw.SetLookAt(0.1f, true);
    }
    // After two frames the object is about 0.33 units along. Looking 2 units ahead still lands on
    // the first leg, so the direction is purely along z.
    fresh.RunFrames(2);
    ExpectNear(t->forward(), row.backAxis ? Vector3(0, 0, -1) : Vector3(0, 0, 1), 1e-3f);
    fresh.RunFrames(58);  // one second: at the corner
    ExpectNear(t->position(), {0, 0, 10}, 0.01f);
    ExpectNear(t->forward(), row.forwardAtCorner, 1e-3f);
    // The turn must be pure yaw, with no roll picked up at the corner.
    EXPECT_NEAR(t->eulerAngles().z, 0.0f, 1e-3f) << row.name;
  }
}

TEST_F(MotionTest, PathPlayedBackwardsReturnsAlongTheRoute) {
  Transform* t = Make({0, 0, 0});
  bool back = false;
  Tween tw = Tweens::Path(t, {{0, 0, 4}, {4, 0, 4}}, 2).SetEase(Ease::Linear).OnRewind([&] { back = true; });
  h.RunFor(1.5);  // 6 of 8 units: on the second leg
  ExpectNear(t->position(), {2, 0, 4}, 0.05f);
  // Reversal continues from the current point at the same pace of 4 units per second: from 6 units
  // along, one second leads back to 2.
  tw.PlayBackwards();
  h.RunFor(1.0);  // back 4 units: on the first leg
  ExpectNear(t->position(), {0, 0, 2}, 0.05f);
  // The last 2 units need 0.5 s; on reaching the start the rewind callback fires.
  h.RunFor(0.6);
  EXPECT_TRUE(back);
  EXPECT_EQ(t->position(), Vector3(0, 0, 0));
}

// Probes for the templated UI shortcuts: one type with accessor pairs, one with public members.
class AccessorPanel : public Component {
 public:
  // The base Component offers no such members here, so the shortcuts depend on these exact getter
  // and setter names.
  Vector2 anchoredPosition() const { return pos_; }
  void SetAnchoredPosition(Vector2 v) { pos_ = v; }
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

 private:
  Vector2 pos_;
  Color color_ = Color::white();
};
class FieldPanel : public Component {
 public:
  Vector2 sizeDelta{10, 10};
  float alpha = 1;
};

TEST_F(MotionTest, UiShortcutsWorkOnAccessorsAndMembers) {
  GameObject* g = GameObject::Create("panel");
  auto* a = g->AddComponent<AccessorPanel>();
  auto* f = g->AddComponent<FieldPanel>();
  // A colour other than the default white shows whether the fade leaves red, green and blue alone.
  a->SetColor(Color(1, 0, 0, 1));
  Tweens::AnchorPos(a, {4, 8}, 0.5f);
  Tweens::ImageFade(a, 0.0f, 0.5f);
  Tweens::SizeDelta(f, {20, 30}, 0.5f);
  Tweens::GroupFade(f, 0.25f, 0.5f);
  h.RunFor(0.6);
  EXPECT_EQ(a->anchoredPosition(), Vector2(4, 8));
  EXPECT_EQ(a->color(), Color(1, 0, 0, 0));  // red kept, alpha faded
  EXPECT_EQ(f->sizeDelta, Vector2(20, 30));
  EXPECT_FLOAT_EQ(f->alpha, 0.25f);
  // Kill returns how many tweens it ended; 0 means both finished tweens on this target are already
  // gone.
  EXPECT_EQ(Tweens::Kill(a), 0);
}

}  // namespace
