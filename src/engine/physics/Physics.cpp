/*
 * Answers ray, box-cast and overlap queries by walking the current engine's collider list. A query
 * first lets the world refresh the shapes, then filters colliders by layer and trigger flag, drops
 * the distant ones by their bounds and runs the exact test from Geometry on the rest. The casts
 * share that path through two templates that hand each hit to a callback, which keeps either the
 * nearest hit or all of them for sorting. The overlap queries loop over the list themselves and so
 * keep its order.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool SeesTriggers(const PhysicsWorld& w, QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// Layer and trigger flag are read from the live objects, not from the synced shape, so changing
// them takes effect in the next query even while autoSyncTransforms is off.
bool Accepts(const Collider* c, int layerMask, bool triggers) {
  return LayerMask::Contains(layerMask, c->gameObject()->layer) && (triggers || !c->isTrigger);
}

/// Whether a ray (unit direction) passes through the box [lo, hi] within [0, maxDistance].
bool RayMeetsBounds(const Vector3& o, const Vector3& d, float maxDistance, const Vector3& lo, const Vector3& hi) {
  // The box is grown by this margin so that rounding does not reject a grazing ray before the
  // exact test can judge it.
  constexpr float m = 1e-4f;
  // [tmin, tmax] is the stretch of the ray still inside every slab checked so far. Starting at 0
  // leaves out whatever lies behind the origin.
  float tmin = 0.0f, tmax = maxDistance;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it passes only if its origin
    // already lies between them. This also avoids dividing by a zero component.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] - m || o[i] > hi[i] + m) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (lo[i] - m - o[i]) * inv, t2 = (hi[i] + m - o[i]) * inv;
    // With a negative direction component the ray meets the high face first, so the two distances
    // trade places.
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::fmax(tmin, t1);
    tmax = std::fmin(tmax, t2);
    // For a ray from the origin along +z and bounds from z = 2 to 3, the z slab gives about 2 to
    // 3. With maxDistance 1 that leaves tmin 2 above tmax 1, a miss; with maxDistance 5 the
    // stretch 2 to 3 remains, a hit.
    if (tmin > tmax) return false;
  }
  return true;
}

/// Bounds pre-check, then the exact test.
bool Overlaps(const detail::WorldShape& volume, const detail::WorldShape& s) {
  // The margin lets shapes that merely touch reach the exact test, which counts them as
  // overlapping.
  constexpr float m = 1e-4f;
  if (volume.lo.x > s.hi.x + m || s.lo.x > volume.hi.x + m || volume.lo.y > s.hi.y + m || s.lo.y > volume.hi.y + m ||
      volume.lo.z > s.hi.z + m || s.lo.z > volume.hi.z + m)
    return false;
  return detail::Overlap(volume, s);
}

bool ValidCast(const Vector3& direction, float maxDistance, Vector3& unit) {
  // Written as a negated comparison so that NaN is refused along with negative values; infinity
  // passes.
  if (!(maxDistance >= 0.0f)) return false;
  unit = direction.normalized();
  // Distances are measured along the unit vector, so direction (0, 0, 5) with maxDistance 2
  // reaches 2 units, not 10.
  return unit.sqrMagnitude() > 0.0f;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
  // The sort must be stable: hits at equal distances, such as several at 0, stay in collider
  // order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

/// Calls fn with every ray hit, in collider order.
template <class Fn>
void ForEachRayHit(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask,
                   QueryTriggerInteraction q, Fn&& fn) {
  PhysicsWorld& w = PhysicsWorld::Get();
  // This has to come before any syncedShape() below, or moved colliders would be tested at their
  // old poses.
  w.PrepareQuery();
  bool triggers = SeesTriggers(w, q);
  for (Collider* c : w.colliders()) {
    if (!Accepts(c, layerMask, triggers)) continue;
    const detail::WorldShape& s = c->syncedShape();
    if (!RayMeetsBounds(origin, dir, maxDistance, s.lo, s.hi)) continue;
    detail::RayResult r;
    if (!detail::RayCast(s, origin, dir, maxDistance, r)) continue;
    RaycastHit hit;
    hit.distance = r.distance;
    hit.point = origin + dir * r.distance;
    hit.normal = r.normal;
    hit.textureCoord = r.uv;
    hit.collider = c;
    // fn runs while the registry's own vector is being iterated, so it must not enable, disable or
    // destroy colliders.
    fn(hit);
  }
}

template <class Fn>
void ForEachBoxHit(const Vector3& center, const Vector3& halfExtents, const Vector3& dir, const Quaternion& orientation,
                   float maxDistance, int layerMask, QueryTriggerInteraction q, Fn&& fn) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  bool triggers = SeesTriggers(w, q);
  // The box axes are taken from this rotation and must be unit length, hence the normalizing.
  detail::WorldBox box = detail::MakeBox(center, orientation.normalized(), halfExtents);
  detail::WorldShape boxShape = detail::BoxShape(box);
  // Growing the collider's bounds by the box's reach turns the sweep into a ray from the centre.
  // With a reach of 0.5, bounds from z = 2 to 3 become 1.5 to 3.5, and a centre starting at z = 0
  // meets them at 1.5, just where the box's front face arrives at z = 2.
  Vector3 reach = boxShape.hi - center;  // the box's own bounds, added to each collider's
  for (Collider* c : w.colliders()) {
    if (!Accepts(c, layerMask, triggers)) continue;
    const detail::WorldShape& s = c->syncedShape();
    if (!RayMeetsBounds(center, dir, maxDistance, s.lo - reach, s.hi + reach)) continue;
    detail::CastResult r;
    if (!detail::BoxCast(box, dir, maxDistance, s, r)) continue;
    RaycastHit hit;
    hit.distance = r.distance;
    hit.point = r.point;
    hit.normal = r.normal;
    hit.collider = c;
    fn(hit);
  }
}

}  // namespace

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }
bool Physics::autoSyncTransforms() { return PhysicsWorld::Get().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool value) { PhysicsWorld::Get().autoSyncTransforms = value; }
// Syncs whatever autoSyncTransforms says, which makes it the way to publish moves while that
// setting is off.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncAll(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
  Vector3 dir;
  if (!ValidCast(direction, maxDistance, dir)) return false;
  bool found = false;
  ForEachRayHit(origin, dir, maxDistance, layerMask, q, [&](const RaycastHit& h) {
    // found guards the first comparison, since hitInfo may still hold a distance from an earlier
    // call. The strict comparison leaves a tie with the collider that comes first in the registry,
    // and on a miss hitInfo stays as the caller passed it.
    if (!found || h.distance < hitInfo.distance) {
      hitInfo = h;
      found = true;
    }
  });
  return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Vector3 dir;
  if (!ValidCast(direction, maxDistance, dir)) return hits;
  ForEachRayHit(origin, dir, maxDistance, layerMask, q, [&](const RaycastHit& h) { hits.push_back(h); });
  SortByDistance(hits);
  return hits;
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  RaycastHit hit;
  return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, q);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hitInfo,
                      const Quaternion& orientation, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  Vector3 dir;
  if (!ValidCast(direction, maxDistance, dir)) return false;
  bool found = false;
  ForEachBoxHit(center, halfExtents, dir, orientation, maxDistance, layerMask, q, [&](const RaycastHit& h) {
    // A box that overlaps several colliders at the start gets distance 0 for each, and the first
    // of them in collider order is reported.
    if (!found || h.distance < hitInfo.distance) {
      hitInfo = h;
      found = true;
    }
  });
  return found;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Vector3 dir;
  if (!ValidCast(direction, maxDistance, dir)) return hits;
  ForEachBoxHit(center, halfExtents, dir, orientation, maxDistance, layerMask, q,
                [&](const RaycastHit& h) { hits.push_back(h); });
  SortByDistance(hits);
  return hits;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  bool triggers = SeesTriggers(w, q);
  detail::WorldShape box = detail::BoxShape(detail::MakeBox(center, orientation.normalized(), halfExtents));
  std::vector<Collider*> out;
  for (Collider* c : w.colliders())
    if (Accepts(c, layerMask, triggers) && Overlaps(box, c->syncedShape())) out.push_back(c);
  return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  bool triggers = SeesTriggers(w, q);
  detail::WorldShape sphere = detail::SphereShape(position, radius);
  std::vector<Collider*> out;
  for (Collider* c : w.colliders())
    if (Accepts(c, layerMask, triggers) && Overlaps(sphere, c->syncedShape())) out.push_back(c);
  return out;
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       QueryTriggerInteraction q) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.PrepareQuery();
  bool triggers = SeesTriggers(w, q);
  detail::WorldShape box = detail::BoxShape(detail::MakeBox(center, orientation.normalized(), halfExtents));
  // Stops at the first match, so it builds no list and is cheaper than testing whether OverlapBox
  // came back empty.
  for (Collider* c : w.colliders())
    if (Accepts(c, layerMask, triggers) && Overlaps(box, c->syncedShape())) return true;
  return false;
}

}  // namespace engine
