#pragma once
// An axis-aligned box: centre and extents (half the size). A collider's world bounds enclose
// its rotated and scaled shape.
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  /// From centre and full size.
  constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& lo, const Vector3& hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  /// Grows to include the point.
  void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) { SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max())); }
  /// Boundary included.
  bool Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Touching boxes intersect.
  bool Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
  }
  Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
};

}  // namespace engine
