/*
 * Holds the geometry behind the physics queries: nearest points, overlap tests, ray casts and box
 * sweeps over world-space boxes and spheres. Box work is mostly done in the box's own frame, where
 * it becomes per-axis arithmetic on half extents, and results are rotated back to world space. Two
 * boxes are compared along separating axes instead. Rays and sweeps expect a unit direction,
 * because their parameter t is used directly as the distance. The functions keep no state, and an
 * output structure is meaningful only when the call returns true.
 */
#include "engine/physics/Geometry.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

float Tolerance(float size) { return kTouchTolerance + 1e-6f * size; }

// Rotates only; for a point the caller subtracts the box centre first. The axes must be unit and
// perpendicular, which keeps lengths unchanged and makes ToWorldDir the exact inverse.
Vector3 ToLocal(const WorldBox& b, const Vector3& v) {
  return {Vector3::Dot(v, b.axis[0]), Vector3::Dot(v, b.axis[1]), Vector3::Dot(v, b.axis[2])};
}

Vector3 ToWorldDir(const WorldBox& b, const Vector3& v) { return b.axis[0] * v.x + b.axis[1] * v.y + b.axis[2] * v.z; }

// Half the length of the box's shadow on a unit axis. For half extents (1, 2, 3) the shadow along
// axis[0] has radius 1.
float ProjectedRadius(const WorldBox& b, const Vector3& axis) {
  return b.half.x * std::fabs(Vector3::Dot(b.axis[0], axis)) + b.half.y * std::fabs(Vector3::Dot(b.axis[1], axis)) +
         b.half.z * std::fabs(Vector3::Dot(b.axis[2], axis));
}

float MaxComponent(const Vector3& v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }

/// The separating-axis candidates of two boxes, as unit vectors; near-parallel edge pairs give
/// no cross axis (their face axes already cover them).
int SeparatingAxes(const WorldBox& a, const WorldBox& b, Vector3 (&out)[15]) {
  int n = 0;
  for (const Vector3& u : a.axis) out[n++] = u;
  for (const Vector3& u : b.axis) out[n++] = u;
  for (const Vector3& u : a.axis) {
    for (const Vector3& w : b.axis) {
      Vector3 c = Vector3::Cross(u, w);
      float m2 = c.sqrMagnitude();
      // Scaled to unit length because callers compare projections on it with distances and
      // tolerances.
      if (m2 > 1e-10f) out[n++] = c / std::sqrt(m2);
    }
  }
  return n;
}

/// Signed distance from a local point to a box centred at the origin with half extents e.
float SignedDistanceLocal(const Vector3& p, const Vector3& e) {
  // Each q component is the signed distance to a face pair. With e = (1, 1, 1), the point (3, 0,
  // 0) gives q = (2, -1, -1) and distance 2, while (0.5, 0, 0) gives -0.5, the depth below the
  // nearest face.
  Vector3 q{std::fabs(p.x) - e.x, std::fabs(p.y) - e.y, std::fabs(p.z) - e.z};
  Vector3 outside{std::fmax(q.x, 0.0f), std::fmax(q.y, 0.0f), std::fmax(q.z, 0.0f)};
  return outside.magnitude() + std::fmin(MaxComponent(q), 0.0f);
}

Vector3 ClampLocal(const Vector3& p, const Vector3& e) {
  return {Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
}

/// Entry of a local ray into a centred box; false when it misses, starts inside or enters
/// behind the origin. `axis` is the axis of the entered face.
bool RaySlab(const Vector3& o, const Vector3& w, const Vector3& e, float& tEnter, int& axis) {
  float tmin = -kInf, tmax = kInf;
  axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(w[i]) < 1e-12f) {
      // A ray parallel to a slab can hit only if it already lies between the two faces; lying
      // exactly on one counts.
      if (std::fabs(o[i]) > e[i]) return false;
      continue;
    }
    // From (-3, 0, 0) along +x into half extents of 1, t runs from 2 to 4. The ray is inside the
    // box while it is inside all three slabs, so the latest entry and the earliest exit decide.
    float t1 = (-e[i] - o[i]) / w[i];
    float t2 = (e[i] - o[i]) / w[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
    }
    tmax = std::fmin(tmax, t2);
  }
  // The axis stays -1 when no component of the direction was usable. An entry at exactly 0, from a
  // start on the face, is accepted.
  if (axis < 0 || tmin > tmax || tmin < 0.0f) return false;
  tEnter = tmin;
  return true;
}

/// Entry of a ray into a sphere at the origin's offset m (= origin − centre); false from inside.
bool RaySphereLocal(const Vector3& m, const Vector3& w, float r, float& t) {
  // Solves t² + 2bt + c = 0, which holds only for a unit w. With m = (-3, 0, 0), w = +x and r = 1:
  // b = -3, c = 8, disc = 1, so t = 2.
  float b = Vector3::Dot(m, w);
  float c = Vector3::Dot(m, m) - r * r;
  if (c < 0.0f) return false;
  // Outside and heading away. A start exactly on the surface (c = 0) passes and hits at 0 whatever
  // the direction.
  if (c > 0.0f && b > 0.0f) return false;
  float disc = b * b - c;
  if (disc < 0.0f) return false;
  t = std::fmax(-b - std::sqrt(disc), 0.0f);
  return true;
}

/// A point common to two touching convex shapes, by alternating projection.
Vector3 ContactPoint(const WorldBox& moved, const WorldShape& target) {
  Vector3 p = moved.center;
  Vector3 q = ClosestPoint(target, p);
  for (int i = 0; i < 16; ++i) {
    Vector3 p2 = ClosestPointOnBox(moved, q);
    // Stops once the point on the moved box shifts by less than 1e-7; sixteen rounds bound the
    // cost. The result is the point on the target.
    if ((p2 - p).sqrMagnitude() < 1e-14f) break;
    p = p2;
    q = ClosestPoint(target, p);
  }
  return q;
}

// Sweeps box a along d. Each axis gives a time window in which the shadows overlap, and the boxes
// meet only while all windows are open together. The exact window supplies distance and normal;
// the tolerant one decides whether there is a hit, so grazing contacts do not count.
bool CastBoxBox(const WorldBox& a, const Vector3& d, float maxDistance, const WorldBox& b, CastResult& out) {
  Vector3 axes[15];
  int n = SeparatingAxes(a, b, axes);
  Vector3 offset = b.center - a.center;
  float enterExact = -kInf, enterTol = -kInf, exitTol = kInf;
  Vector3 enterAxis;
  float enterSpeed = 0;
  for (int i = 0; i < n; ++i) {
    const Vector3& L = axes[i];
    float s = Vector3::Dot(offset, L);
    float r = ProjectedRadius(a, L) + ProjectedRadius(b, L);
    float v = Vector3::Dot(d, L);
    float tol = Tolerance(r + std::fabs(s));
    if (std::fabs(v) < 1e-7f) {
      if (std::fabs(s) >= r - tol) return false;  // apart or only touching, and never closer
      continue;
    }
    // Along L the gap is s − v·t: the exact window where |s − v·t| < r, and the window where
    // the overlap is deeper than the tolerance.
    float lo = (s - r) / v, hi = (s + r) / v;
    float loTol = (s - r + tol) / v, hiTol = (s + r - tol) / v;
    if (v < 0) {
      std::swap(lo, hi);
      std::swap(loTol, hiTol);
    }
    // The axis that closes last is the one the boxes meet on. On a tie the earlier axis stays, so
    // face normals win over edge pairs.
    if (lo > enterExact) {
      enterExact = lo;
      enterAxis = L;
      enterSpeed = v;
    }
    enterTol = std::fmax(enterTol, loTol);
    exitTol = std::fmin(exitTol, hiTol);
  }
  // No hit if the windows never overlap, if the boxes are already parting, or if contact lies
  // beyond the range.
  if (!(enterTol < exitTol) || exitTol <= 0.0f || enterExact > maxDistance) return false;
  // Already deeper than the tolerance at the start, so no axis of entry is meaningful and the
  // normal just opposes the motion.
  if (enterTol < 0.0f) {
    out.startOverlap = true;
    out.distance = 0;
    out.normal = -d;
    out.point = ClosestPointOnBox(b, a.center);
    return true;
  }
  out.startOverlap = false;
  // Boxes that touch at the start may overlap by less than the tolerance, which makes the exact
  // entry slightly negative.
  out.distance = std::fmax(enterExact, 0.0f);
  // Points from the target back towards the cast box.
  out.normal = enterSpeed > 0 ? -enterAxis : enterAxis;
  WorldBox moved = a;
  moved.center = a.center + d * out.distance;
  out.point = ContactPoint(moved, BoxShape(b));
  return true;
}

bool CastBoxSphere(const WorldBox& a, const Vector3& d, float maxDistance, const WorldSphere& s, CastResult& out) {
  // In the box's frame the sphere's centre moves by −d: a ray against the box grown by the
  // radius (three slabs, twelve edge cylinders, eight corner spheres).
  const Vector3 e = a.half;
  const float r = s.radius;
  Vector3 o = ToLocal(a, s.center - a.center);
  Vector3 w = ToLocal(a, -d);
  float tol = Tolerance(r + MaxComponent(e));
  // Gap between the surfaces at the start, negative when they overlap. Beyond the tolerance either
  // way it means overlap or a real sweep; in between, the shapes are touching.
  float sd0 = SignedDistanceLocal(o, e) - r;
  if (sd0 < -tol) {
    out.startOverlap = true;
    out.distance = 0;
    out.normal = -d;
    Vector3 toBox = a.center - s.center;
    float m = toBox.magnitude();
    // The box centre if the sphere contains it, otherwise the sphere's surface point facing it.
    // The first case also covers m = 0.
    out.point = m <= r ? a.center : s.center + toBox * (r / m);
    return true;
  }
  out.startOverlap = false;
  float t = kInf;
  if (sd0 <= tol) {
    Vector3 g = o - ClampLocal(o, e);  // from the box towards the sphere's centre
    if (g.sqrMagnitude() < 1e-20f || Vector3::Dot(g, w) >= 0.0f) return false;  // moving away or sliding
    t = 0;
  } else {
    // Flat faces of the rounded box: the box lengthened by the radius along one axis at a time.
    // Growing all axes at once would add square corners the sphere never reaches.
    for (int k = 0; k < 3; ++k) {
      Vector3 grown = e;
      grown[k] += r;
      float tk;
      int axis;
      if (RaySlab(o, w, grown, tk, axis)) t = std::fmin(t, tk);
    }
    for (int k = 0; k < 3; ++k) {
      int i = (k + 1) % 3, j = (k + 2) % 3;
      float A = w[i] * w[i] + w[j] * w[j];
      // Moving along the edge's own direction, the centre cannot enter the cylinder through its
      // side; faces and corner spheres cover that case.
      if (A < 1e-12f) continue;
      for (float si : {-1.0f, 1.0f}) {
        for (float sj : {-1.0f, 1.0f}) {
          float oi = o[i] - si * e[i], oj = o[j] - sj * e[j];
          float B = oi * w[i] + oj * w[j];
          float C = oi * oi + oj * oj - r * r;
          float disc = B * B - A * C;
          if (disc < 0.0f) continue;
          float tk = (-B - std::sqrt(disc)) / A;
          if (tk < 0.0f || tk >= t) continue;
          // The cylinder is endless but the edge is not, so hits past its ends are dropped and
          // left to the corner spheres.
          float along = o[k] + w[k] * tk;
          if (along >= -e[k] && along <= e[k]) t = tk;
        }
      }
    }
    for (int c = 0; c < 8; ++c) {
      // The bits of c pick the signs: c = 5 is the corner (+x, -y, +z).
      Vector3 corner{(c & 1) ? e.x : -e.x, (c & 2) ? e.y : -e.y, (c & 4) ? e.z : -e.z};
      float tk;
      if (RaySphereLocal(o - corner, w, r, tk)) t = std::fmin(t, tk);
    }
    if (!(t <= maxDistance)) return false;
  }
  Vector3 p = o + w * t;
  // p is the sphere's centre at contact, in the box's frame. When the centre lies on the box, as
  // with a zero radius, there is no direction to take and -d stands in.
  Vector3 n = ClampLocal(p, e) - p;  // sphere centre towards the box
  float m = n.magnitude();
  Vector3 nw = m > 1e-12f ? ToWorldDir(a, n / m) : -d;
  out.distance = t;
  out.normal = nw;
  // The sphere does not move in the world, so the contact is on its surface at its original place.
  out.point = s.center + nw * r;
  return true;
}

}  // namespace

WorldBox MakeBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
  WorldBox b;
  b.center = center;
  b.axis[0] = rotation * Vector3::right();
  b.axis[1] = rotation * Vector3::up();
  b.axis[2] = rotation * Vector3::forward();
  b.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return b;
}

WorldShape BoxShape(const WorldBox& box) {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.box = box;
  Vector3 ext;
  // Adds up how far each box axis reaches along one world axis. A cube of half size 1 turned 45°
  // about z reaches about 1.414 in x and y, and 1 in z.
  for (int i = 0; i < 3; ++i)
    ext[i] = std::fabs(box.axis[0][i]) * box.half.x + std::fabs(box.axis[1][i]) * box.half.y +
             std::fabs(box.axis[2][i]) * box.half.z;
  s.lo = box.center - ext;
  s.hi = box.center + ext;
  return s;
}

WorldShape SphereShape(const Vector3& center, float radius) {
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.sphere = {center, std::fabs(radius)};
  Vector3 ext{s.sphere.radius, s.sphere.radius, s.sphere.radius};
  s.lo = center - ext;
  s.hi = center + ext;
  return s;
}

Vector3 ClosestPointOnBox(const WorldBox& box, const Vector3& p) {
  Vector3 local = ClampLocal(ToLocal(box, p - box.center), box.half);
  Vector3 q = box.center + ToWorldDir(box, local);
  // A point inside (or on) the box is its own nearest point, without rounding.
  return SignedDistanceLocal(ToLocal(box, p - box.center), box.half) <= 0.0f ? p : q;
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p) {
  if (shape.kind == WorldShape::Kind::Box) return ClosestPointOnBox(shape.box, p);
  Vector3 d = p - shape.sphere.center;
  float m = d.magnitude();
  if (m <= shape.sphere.radius) return p;
  // Here m exceeds a radius that is never negative, so the division cannot be by zero.
  return shape.sphere.center + d * (shape.sphere.radius / m);
}

// Touching counts as overlapping, within the tolerance. This differs from BoxCast, which reports
// startOverlap only for overlaps deeper than it.
bool Overlap(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) {
    float r = a.sphere.radius + b.sphere.radius;
    return Vector3::Distance(a.sphere.center, b.sphere.center) <= r + Tolerance(r);
  }
  if (a.kind == K::Sphere || b.kind == K::Sphere) {
    const WorldSphere& s = a.kind == K::Sphere ? a.sphere : b.sphere;
    const WorldBox& box = a.kind == K::Box ? a.box : b.box;
    float gap = SignedDistanceLocal(ToLocal(box, s.center - box.center), box.half) - s.radius;
    return gap <= Tolerance(s.radius + MaxComponent(box.half));
  }
  Vector3 axes[15];
  int n = SeparatingAxes(a.box, b.box, axes);
  Vector3 offset = b.box.center - a.box.center;
  for (int i = 0; i < n; ++i) {
    float s = std::fabs(Vector3::Dot(offset, axes[i]));
    float r = ProjectedRadius(a.box, axes[i]) + ProjectedRadius(b.box, axes[i]);
    // One axis with a gap proves the boxes apart; only when none has one do they overlap.
    if (s > r + Tolerance(r + s)) return false;
  }
  return true;
}

// A ray that starts inside the shape does not hit it.
bool RayCast(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
             RayResult& out) {
  if (shape.kind == WorldShape::Kind::Sphere) {
    float t;
    if (!RaySphereLocal(origin - shape.sphere.center, direction, shape.sphere.radius, t) || t > maxDistance)
      return false;
    out.distance = t;
    Vector3 n = origin + direction * t - shape.sphere.center;
    // A sphere of zero radius is hit at its centre, which has no outward direction.
    out.normal = n.sqrMagnitude() > 0.0f ? n.normalized() : -direction;
    out.uv = Vector2::zero();
    return true;
  }
  const WorldBox& b = shape.box;
  Vector3 o = ToLocal(b, origin - b.center);
  Vector3 w = ToLocal(b, direction);
  // Strict comparisons leave out a start on a face, which can still hit at distance 0 when the ray
  // heads inward.
  if (std::fabs(o.x) < b.half.x && std::fabs(o.y) < b.half.y && std::fabs(o.z) < b.half.z) return false;
  float t;
  int axis;
  if (!RaySlab(o, w, b.half, t, axis) || t > maxDistance) return false;
  out.distance = t;
  Vector3 n;
  n[axis] = w[axis] > 0 ? -1.0f : 1.0f;
  out.normal = ToWorldDir(b, n);
  Vector3 h = o + w * t;
  // Maps -half..half to 0..1: with half 2, h = 1 gives 0.75. The clamp absorbs rounding at the
  // edges, and a flat axis gives the middle.
  auto unit = [&](int i) { return b.half[i] > 0 ? Mathf::Clamp01((h[i] / b.half[i] + 1.0f) * 0.5f) : 0.5f; };
  if (axis == 0)
    out.uv = {unit(2), unit(1)};
  else if (axis == 1)
    out.uv = {unit(0), unit(2)};
  else
    out.uv = {unit(0), unit(1)};
  return true;
}

bool BoxCast(const WorldBox& box, const Vector3& direction, float maxDistance, const WorldShape& target,
             CastResult& out) {
  if (target.kind == WorldShape::Kind::Sphere) return CastBoxSphere(box, direction, maxDistance, target.sphere, out);
  return CastBoxBox(box, direction, maxDistance, target.box, out);
}

// Merges the bounds at the start and the end, which enclose everything between because the motion
// is straight. Bounds of -1..1 in x moved 5 along +x become -1..6.
void SweptBounds(const WorldBox& box, const Vector3& direction, float distance, Vector3& lo, Vector3& hi) {
  WorldShape s = BoxShape(box);
  Vector3 move = direction * distance;
  lo = Vector3::Min(s.lo, s.lo + move);
  hi = Vector3::Max(s.hi, s.hi + move);
}

}  // namespace engine::detail
