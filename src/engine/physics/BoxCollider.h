#pragma once
// BoxCollider: a box of `size` around `center`, both in the object's local space, so the world
// box follows the object's position, rotation and lossy scale (negative scale flips nothing: the
// extents are taken as magnitudes).
//
// Texture coordinates of ray hits (RaycastHit::textureCoord): each face is mapped to [0, 1]²
// across its full extent, from the face's low edge to its high edge in local axes: the ±X faces
// by (z, y), the ±Y faces by (x, z), the ±Z faces by (x, y).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  detail::WorldShape ComputeWorldShape() const override;

 protected:
  ShapeValues OwnShapeValues() const override;
};

}  // namespace engine
