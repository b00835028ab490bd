// Cached world values of transforms and collider shapes: every read equals, bit for bit, a fresh
// walk up the hierarchy, after pose changes anywhere above, reparenting and copying.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The parent's matrix stands on the left and the walk recurses up to the root. Float products
// depend on grouping, so this order has to match the engine's for the results to agree bit for
// bit.
Matrix4x4 FreshMatrix(const Transform* t) {
  Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  return t->parent() ? FreshMatrix(t->parent()) * local : local;
}
// Normalizes after each product, going down from the root; a root's own rotation is returned as
// stored, without normalizing.
Quaternion FreshRotation(const Transform* t) {
  return t->parent() ? (FreshRotation(t->parent()) * t->localRotation()).normalized() : t->localRotation();
}
// Sends the local position through the parent's matrix, not the transform's own, so a root gives
// back its stored position untouched.
Vector3 FreshPosition(const Transform* t) {
  return t->parent() ? FreshMatrix(t->parent()).MultiplyPoint3x4(t->localPosition()) : t->localPosition();
}
// Multiplies scales per axis and ignores rotation. With Chain's first values, mid gets (2, 2, 2)
// times (1, 0.5, 3), which is (2, 1, 6).
Vector3 FreshLossyScale(const Transform* t) {
  return t->parent() ? Vector3::Scale(FreshLossyScale(t->parent()), t->localScale()) : t->localScale();
}

// Stricter than ==: 0 and -0.0 differ here, and a NaN matches an identical NaN. T must be plain
// data without padding, since padding bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Every world read of t against the fresh walk.
void ExpectFresh(const Transform* t, const char* where) {
  SCOPED_TRACE(std::string(where) + " / " + t->name());
  EXPECT_TRUE(SameBits(t->localToWorldMatrix(), FreshMatrix(t)));
  EXPECT_TRUE(SameBits(t->worldToLocalMatrix(), FreshMatrix(t).inverse()));
  EXPECT_TRUE(SameBits(t->rotation(), FreshRotation(t)));
  EXPECT_TRUE(SameBits(t->position(), FreshPosition(t)));
  EXPECT_TRUE(SameBits(t->lossyScale(), FreshLossyScale(t)));
}

// A three-level hierarchy plus a separate root to move it under. The harness is declared first
// because the objects are created by the initializers that follow it.
struct Chain {
  velorim::test::Harness h;
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  GameObject* other = GameObject::Create("Other");
  Chain() {
    root->transform()->SetLocalPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 30, 0}));
    root->transform()->SetLocalScale({2, 2, 2});
    mid->transform()->SetLocalPositionAndRotation({0.5f, 0, -1}, Quaternion::Euler({10, 0, 45}));
    mid->transform()->SetLocalScale({1, 0.5f, 3});
    leaf->transform()->SetLocalPosition({0.25f, 1, 0.75f});
    other->transform()->SetPositionAndRotation({-4, 0, 7}, Quaternion::Euler({0, -60, 0}));
  }
  // Reading a value also fills its cache, so a call to this before a change is what gives that
  // change something stale to expose.
  void ExpectAllFresh(const char* where) const {
    for (const GameObject* g : {root, mid, leaf, other}) ExpectFresh(g->transform(), where);
  }
};

TEST(TransformCache, ReadsFollowEveryChangeAbove) {
  Chain c;
  c.ExpectAllFresh("first read");
  // Each change, after every value was read (cached), shows in every descendant.
  c.root->transform()->SetPosition({5, -1, 2});
  c.ExpectAllFresh("root moved");
  c.mid->transform()->Rotate({0, 90, 0});
  c.ExpectAllFresh("mid rotated");
  c.root->transform()->SetLocalScale({1, 3, 1});
  c.ExpectAllFresh("root scaled");
  c.leaf->transform()->SetPosition({0, 0, 0});  // a world write goes through the parent's inverse
  c.ExpectAllFresh("leaf placed in world space");
  // A change above a descendant never read since still shows when it is read.
  c.root->transform()->Translate({1, 1, 1}, Space::World);
  // Neither this write nor the one before it is followed by a read, so the leaf still holds values
  // from before both.
  c.mid->transform()->SetLocalPosition({2, 0, 0});
  ExpectFresh(c.leaf->transform(), "two changes, one read");
}

TEST(TransformCache, ReparentingAndCopiesStartFromTheirOwnHierarchy) {
  Chain c;
  c.ExpectAllFresh("first read");
  c.mid->transform()->SetParent(c.other->transform(), false);  // the local pose stays: the world moves
  c.ExpectAllFresh("under another parent");
  c.mid->transform()->SetParent(nullptr, true);
  c.ExpectAllFresh("to the root, world kept");
  // Back under root, so that the copy made next contains Mid and Leaf and the path lookup can
  // succeed.
  c.mid->transform()->SetParent(c.root->transform(), true);

  GameObject* copy = Instantiate(c.root);
  Transform* copyLeaf = copy->transform()->Find("Mid/Leaf");
  ASSERT_NE(copyLeaf, nullptr);
  ExpectFresh(copyLeaf, "copy");
  // Moving the copy must reach its own leaf and leave the original chain alone, which the two
  // checks below test separately.
  copy->transform()->SetPosition({-9, 0, 0});
  ExpectFresh(copyLeaf, "copy moved");
  c.ExpectAllFresh("original after its copy moved");
  EXPECT_NE(copyLeaf->worldStamp(), c.leaf->transform()->worldStamp());

  // The stamp tells a reader whether a world pose changed: it holds while nothing moves and
  // differs after a turn two levels up.
  const uint64_t stamp = c.leaf->transform()->worldStamp();
  EXPECT_EQ(c.leaf->transform()->worldStamp(), stamp) << "unchanged while nothing moves";
  c.root->transform()->SetLocalRotation(Quaternion::Euler({0, 5, 0}));
  EXPECT_NE(c.leaf->transform()->worldStamp(), stamp);
}

TEST(TransformCache, ColliderShapesFollowThePoseAndTheirOwnValues) {
  Chain c;
  auto* box = c.leaf->AddComponent<BoxCollider>();
  // ComputeWorldShape gives the reference for what bounds() and ClosestPoint() return. The
  // expected corners pass through SetMinMax too, so any rounding inside Bounds affects both sides
  // alike.
  auto expectFresh = [box](const char* where) {
    SCOPED_TRACE(where);
    detail::WorldShape s = box->ComputeWorldShape();
    Bounds b;
    b.SetMinMax(s.lo, s.hi);
    EXPECT_TRUE(SameBits(box->bounds().min(), b.min()));
    EXPECT_TRUE(SameBits(box->bounds().max(), b.max()));
    EXPECT_TRUE(SameBits(box->ClosestPoint({9, 9, 9}), detail::ClosestPoint(s, {9, 9, 9})));
  };
  expectFresh("first read");
  c.root->transform()->SetPosition({0, 4, 0});
  expectFresh("grandparent moved");
  // Assigned with no further call on the collider, so the next read has to notice the new size by
  // itself.
  box->size = {3, 1, 0.5f};
  expectFresh("size changed");
  box->center = {0, -0.0f, 1};
  expectFresh("centre changed");
  // The physics queries see the moved box after their sync.
  const Vector3 before = box->bounds().center;
  // The box is about 6 by 1 by 3 in world units (its size times the scale 2, 1, 6), so a shift of
  // 20 clears the old place entirely. No sync is requested before the queries.
  c.root->transform()->Translate({20, 0, 0}, Space::World);
  EXPECT_EQ(Physics::OverlapBox(box->bounds().center, {0.01f, 0.01f, 0.01f}).size(), 1u);
  EXPECT_TRUE(Physics::OverlapBox(before, {0.01f, 0.01f, 0.01f}).empty());
}

}  // namespace
