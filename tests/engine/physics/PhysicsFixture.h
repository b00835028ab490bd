/*
 * Builds an object with a collider from a pose, a size and a layer, so that a test reads as a
 * scene followed by its queries. Both collider helpers place the object first and add the collider
 * to it afterwards. They return plain pointers that the tests use but do not delete.
 */
#pragma once
// Shared fixture of the physics tests: a fresh engine and helpers that place colliders.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/Harness.h"

namespace velorim::test {

// The defaults let a braced list stop early: {{3, 0, 0}} is a position alone, unrotated and at
// scale 1. Angles are in degrees.
struct Pose {
  Pose(engine::Vector3 p = {}, engine::Vector3 e = {}, engine::Vector3 s = {1, 1, 1})
      : position(p), euler(e), scale(s) {}
  engine::Vector3 position;
  engine::Vector3 euler;
  engine::Vector3 scale;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The size is local and the pose's scale multiplies it.
  engine::BoxCollider* Box(const Pose& pose, engine::Vector3 size = {1, 1, 1}, int layer = 0,
                           const char* name = "Box") {
    engine::GameObject* g = Place(pose, layer, name);
    auto* c = g->AddComponent<engine::BoxCollider>();
    c->size = size;
    return c;
  }
  engine::SphereCollider* Sphere(const Pose& pose, float radius, int layer = 0, const char* name = "Sphere") {
    engine::GameObject* g = Place(pose, layer, name);
    auto* c = g->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    return c;
  }
  // The pose is complete before a collider exists, which matters while automatic syncing is off: a
  // collider then answers from the pose it was enabled with.
  static engine::GameObject* Place(const Pose& pose, int layer, const char* name) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(pose.position);
    g->transform()->SetEulerAngles(pose.euler);
    g->transform()->SetLocalScale(pose.scale);
    return g;
  }

  // gtest builds a new fixture for each test, so no collider carries over.
  Harness h;
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << "x of " << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.y, expected.y, tol) << "y of " << actual.ToString() << " vs " << expected.ToString();
  EXPECT_NEAR(actual.z, expected.z, tol) << "z of " << actual.ToString() << " vs " << expected.ToString();
}

}  // namespace velorim::test
