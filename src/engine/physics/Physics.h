#pragma once
// Physics: the scene queries over the colliders of the current engine (brute force over every
// answering collider; a board's few hundred are cheap).
//
// Every query sees only colliders that are enabled, on objects active in the hierarchy, whose
// object's layer is in `layerMask`; trigger colliders only as `queryTriggerInteraction` says
// (UseGlobal: as queriesHitTriggers, on by default). Directions need not be unit length; a zero
// direction, a negative or NaN maximum distance finds nothing.
//
// Poses. A query reads the collider shapes as of the last sync. Colliders sync when enabled, at
// every fixed step, on SyncTransforms, and, while autoSyncTransforms is on (the default), at the
// start of every query, so moved objects are seen at once. With it off, moves made since the last
// fixed step are seen only after SyncTransforms.
// Both settings are per engine.
//
// Raycast: nearest entry of the ray into a collider within maxDistance; a ray starting inside a
// collider does not see that collider. BoxCast: a box of halfExtents and orientation moved from
// `center` along `direction`; the first distance at which it overlaps each collider. Boxes that
// only touch follow the touching rule (engine/physics/Geometry.h): a cast moving into a touching
// collider hits it at distance 0; one moving away from it or sliding along it does not. A
// collider that already overlaps the box at the start is hit at distance 0 with normal
// −direction and, as point, the collider's point nearest the cast centre, whatever the direction
// (callers exclude their own collider). RaycastAll and
// BoxCastAll return every hit, nearest first (equal distances in collider order). OverlapBox and
// OverlapSphere return every collider that overlaps or touches the volume, in collider order.
//
// Picking: Raycast(ray, hit) gives the nearest collider's object and distance
// (hit.gameObject(), hit.distance).
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  /// Whether queries with QueryTriggerInteraction::UseGlobal see triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  /// Whether every query syncs the collider poses first (default true).
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool value);
  /// Takes the current pose of every answering collider now.
  static void SyncTransforms();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hitInfo,
                      const Quaternion& orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(
      const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
      const Quaternion& orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  static std::vector<Collider*> OverlapBox(
      const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = Quaternion::identity(),
      int layerMask = AllLayers, QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation = Quaternion::identity(), int layerMask = AllLayers,
                       QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
