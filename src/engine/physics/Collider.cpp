#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  return detail::ClosestPoint(ComputeWorldShape(), position);
}

Bounds Collider::bounds() const {
  detail::WorldShape s = ComputeWorldShape();
  Bounds b;
  b.SetMinMax(s.lo, s.hi);
  return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  if (!isActiveAndEnabled() || !(maxDistance >= 0.0f)) return false;
  Vector3 dir = ray.direction.normalized();
  if (dir.sqrMagnitude() == 0.0f) return false;
  detail::RayResult r;
  if (!detail::RayCast(ComputeWorldShape(), ray.origin, dir, maxDistance, r)) return false;
  hitInfo.distance = r.distance;
  hitInfo.point = ray.origin + dir * r.distance;
  hitInfo.normal = r.normal;
  hitInfo.textureCoord = r.uv;
  hitInfo.collider = const_cast<Collider*>(this);
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() {
  if (registryIndex_ < 0) return;
  if (Engine* e = Engine::Current())
    if (auto* w = e->FindService<PhysicsWorld>()) w->Unregister(this);
}

detail::WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform* t = transform();
  Vector3 half = Vector3::Scale(size, t->lossyScale()) * 0.5f;
  return detail::BoxShape(detail::MakeBox(t->TransformPoint(center), t->rotation(), half));
}

detail::WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform* t = transform();
  Vector3 s = t->lossyScale();
  float scale = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
  return detail::SphereShape(t->TransformPoint(center), radius * scale);
}

}  // namespace engine
