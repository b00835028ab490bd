#pragma once
// RaycastHit: one hit of a ray or box cast. `distance` is along the cast direction from its
// origin (the cast centre for box casts); `normal` is the hit surface's normal, facing the cast.
// `collider` is a weak handle: it reads empty once the collider is destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  /// Position on the hit box face (BoxCollider.h); zero for spheres and box casts.
  Vector2 textureCoord;
  Ref<Collider> collider;

  GameObject* gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
  }
  Transform* transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
  }
};

}  // namespace engine
