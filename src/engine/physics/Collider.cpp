/*
 * Turns a collider's Transform and own values into a world-space shape and answers single-collider
 * questions from it. ClosestPoint, bounds and Raycast go through worldShape(), which rebuilds the
 * shape only when the pose stamp or the values change, so they see the current pose and not the
 * last sync. Enabling and disabling enter the collider in the PhysicsWorld and take it out again.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

const detail::WorldShape& Collider::worldShape() const {
  const uint64_t stamp = transform()->worldStamp();
  const ShapeValues values = OwnShapeValues();
  // Comparing bits lets a NaN value match itself, so it does not force a rebuild on each call.
  if (stamp != cachedStamp_ || std::memcmp(values.data(), cachedValues_.data(), sizeof(ShapeValues)) != 0) {
    cached_ = ComputeWorldShape();
    cachedValues_ = values;
    cachedStamp_ = stamp;
  }
  return cached_;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const { return detail::ClosestPoint(worldShape(), position); }

Bounds Collider::bounds() const {
  const detail::WorldShape& s = worldShape();
  Bounds b;
  b.SetMinMax(s.lo, s.hi);
  return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  // The negated test also turns away a NaN maxDistance. On every miss hitInfo is left untouched.
  if (!isActiveAndEnabled() || !(maxDistance >= 0.0f)) return false;
  Vector3 dir = ray.direction.normalized();
  if (dir.sqrMagnitude() == 0.0f) return false;
  detail::RayResult r;
  if (!detail::RayCast(worldShape(), ray.origin, dir, maxDistance, r)) return false;
  hitInfo.distance = r.distance;
  hitInfo.point = ray.origin + dir * r.distance;
  hitInfo.normal = r.normal;
  hitInfo.textureCoord = r.uv;
  hitInfo.collider = const_cast<Collider*>(this);
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() {
  // A negative index means not registered. The engine or its physics service may already be gone,
  // hence the two null checks below.
  if (registryIndex_ < 0) return;
  if (Engine* e = Engine::Current())
    if (auto* w = e->FindService<PhysicsWorld>()) w->Unregister(this);
}

namespace {

/// The object's world frame from one walk up the hierarchy: unit axes (Gram-Schmidt on the
/// matrix columns, so a skewed hierarchy gives the nearest rectangular frame) and the stretch
/// along each.
struct Frame {
  Matrix4x4 m;
  Vector3 axis[3];
  Vector3 scale;
};

Frame WorldFrame(const Transform* t) {
  Frame f;
  f.m = t->localToWorldMatrix();
  Vector3 c[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = Vector3(f.m(0, i), f.m(1, i), f.m(2, i));
    // Stretch is the raw column length, taken before skew is removed. A mirrored column gives a
    // flipped axis and a positive stretch.
    f.scale[i] = c[i].magnitude();
  }
  for (int i = 0; i < 3; ++i) {
    Vector3 a = c[i];
    for (int j = 0; j < i; ++j) a -= f.axis[j] * Vector3::Dot(a, f.axis[j]);
    float m = a.magnitude();
    if (m > 1e-6f) {
      f.axis[i] = a / m;
    } else {  // a zero scale: the rotation's own axes
      Quaternion r = t->rotation();
      const Vector3 unit[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
      // Replaces all three axes, even those already found, so the frame stays perpendicular. The
      // stretch is kept: scale (2, 0, 1) still gives a flat box.
      for (int k = 0; k < 3; ++k) f.axis[k] = r * unit[k];
      return f;
    }
  }
  return f;
}

}  // namespace

detail::WorldShape BoxCollider::ComputeWorldShape() const {
  Frame f = WorldFrame(transform());
  detail::WorldBox b;
  b.center = f.m.MultiplyPoint3x4(center);
  for (int i = 0; i < 3; ++i) {
    b.axis[i] = f.axis[i];
    // Size -2 with stretch 3 gives a half extent of 3.
    b.half[i] = std::fabs(size[i]) * f.scale[i] * 0.5f;
  }
  return detail::BoxShape(b);
}

Collider::ShapeValues BoxCollider::OwnShapeValues() const {
  return {center.x, center.y, center.z, size.x, size.y, size.z};
}

Collider::ShapeValues SphereCollider::OwnShapeValues() const { return {center.x, center.y, center.z, radius, 0, 0}; }

detail::WorldShape SphereCollider::ComputeWorldShape() const {
  Matrix4x4 m = transform()->localToWorldMatrix();
  float scale = 0;
  // A sphere stays a sphere under uneven scale by taking the largest stretch: radius 0.5 under
  // scale (1, 3, 2) becomes 1.5.
  for (int i = 0; i < 3; ++i) scale = std::fmax(scale, Vector3(m(0, i), m(1, i), m(2, i)).magnitude());
  return detail::SphereShape(m.MultiplyPoint3x4(center), radius * scale);
}

}  // namespace engine
