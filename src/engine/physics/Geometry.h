#pragma once
// Exact geometry of the physics queries, in world space (used by Physics and the colliders; not
// by game code).
//
// Shapes: oriented boxes (centre, three unit axes, half extents along them) and spheres.
// Box against box uses the separating-axis test over the 15 axes (the 3 + 3 face normals and the
// 9 edge cross products); a cast moves the first box along a unit direction and finds the first
// distance at which the two overlap.
//
// Touching rule. Two shapes whose surfaces meet without overlapping (within kTouchTolerance):
// - count as overlapping for Overlap (and so for OverlapBox, OverlapSphere and trigger contacts);
// - are a cast hit at distance 0 when the cast moves INTO the other shape, and not a hit when it
//   moves away from it or slides along the touching faces;
// - a shape first reached exactly at the cast's maximum distance is hit.
// Shapes that overlap (deeper than the tolerance) when a cast starts are hit at distance 0,
// whatever the direction.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine::detail {

/// Distances below this (plus 1e-6 of the sizes involved) count as touching, not overlapping.
inline constexpr float kTouchTolerance = 1e-5f;

struct WorldBox {
  Vector3 center;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;  // non-negative
};

struct WorldSphere {
  Vector3 center;
  float radius = 0;
};

struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  WorldBox box;
  WorldSphere sphere;
  Vector3 lo, hi;  // world axis-aligned bounds
};

WorldBox MakeBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
WorldShape BoxShape(const WorldBox& box);
WorldShape SphereShape(const Vector3& center, float radius);

Vector3 ClosestPointOnBox(const WorldBox& box, const Vector3& p);
/// The point of the shape nearest to p; p itself when p is inside or on the surface.
Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p);

/// True when the shapes overlap or touch.
bool Overlap(const WorldShape& a, const WorldShape& b);

struct RayResult {
  float distance = 0;
  Vector3 normal;
  Vector2 uv;  // box faces only: see BoxCollider.h
};
/// First entry of a ray (unit direction) into the shape within maxDistance. A ray that starts
/// inside the shape does not hit it; one that starts on its surface and enters hits at 0; one
/// that grazes a face or an edge hits.
bool RayCast(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
             RayResult& out);

struct CastResult {
  float distance = 0;
  Vector3 point;   // a point where the moved box touches the shape
  Vector3 normal;  // the shape's surface normal there, facing the box
  bool startOverlap = false;
};
/// Casts `box` along the unit `direction` up to maxDistance against `target` (touching rule
/// above). On a start overlap: distance 0, normal −direction, point = the target's point nearest
/// to the box centre.
bool BoxCast(const WorldBox& box, const Vector3& direction, float maxDistance, const WorldShape& target,
             CastResult& out);

/// World bounds of a box swept from its place along direction × distance.
void SweptBounds(const WorldBox& box, const Vector3& direction, float distance, Vector3& lo, Vector3& hi);

}  // namespace engine::detail
