#pragma once
// SphereCollider: a sphere of `radius` around `center` (local space). The world radius is the
// radius times the largest magnitude of the object's lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  float radius = 0.5f;

  detail::WorldShape ComputeWorldShape() const override;

 protected:
  ShapeValues OwnShapeValues() const override;
};

}  // namespace engine
