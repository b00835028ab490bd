#pragma once
// A ray: origin and unit direction.
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A plane n.x + distance = 0 (the engine's form).
struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;
  Plane() = default;
  Plane(const Vector3& n, const Vector3& point) : normal(n.normalized()), distance(-Vector3::Dot(normal, point)) {}
  /// Distance along the ray to the plane; false when parallel or behind the origin.
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
  }
  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
};

}  // namespace engine
