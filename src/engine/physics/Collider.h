#pragma once
// Collider: the base of the shapes the physics queries see (BoxCollider, SphereCollider).
//
// A collider answers queries and takes part in trigger contacts while it is enabled and its
// object is active in the hierarchy; otherwise it is invisible to every query. Its world shape
// comes from its object's Transform (position, rotation and lossy scale) and its own values
// (centre, size, radius), read when the collider is enabled and at each sync (Physics.h: every
// query syncs first while autoSyncTransforms is on; every fixed step syncs).
//
// Trigger contacts. Once per fixed step (FramePhase::Physics) every answering pair in which at
// least one collider isTrigger and whose shapes overlap or touch is a contact. When a contact
// starts, OnTriggerEnter(other) goes to the components of each collider's object that implement
// ITriggerHandler; when it ends, OnTriggerExit(other). Each fires once per contact: a contact
// lasting many steps sends nothing in between. Contacts that end because a collider was disabled
// or its object deactivated send OnTriggerExit to the side still active; a contact that ends
// because either collider was destroyed ends silently, and a handler that destroys a collider at
// once (DestroyImmediate) cancels the messages still due about it. Within one step the exits go first, then
// the enters. Colliders of the same object never make a contact. Handlers
// receive the messages whether or not they are enabled themselves, and no rigid body is needed.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Collider;
struct RaycastHit;

/// Implemented by components (usually MonoBehaviours) that want the trigger contacts of the
/// colliders on their own object. `other` is the collider on the far side of the contact.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
};

class Collider : public Behaviour {
 public:
  /// A trigger reports contacts; queries see it only when asked to (QueryTriggerInteraction).
  bool isTrigger = false;

  /// The point of this collider nearest to `position`, from its current pose; `position` itself
  /// when it lies inside or on the surface. Pure geometry: also works while the collider is off.
  Vector3 ClosestPoint(const Vector3& position) const;
  /// World axis-aligned bounds of the current pose.
  Bounds bounds() const;
  /// Casts a ray against this collider alone (it must answer queries), current pose.
  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

  void OnEnable() final;
  void OnDisable() final;

  /// The world shape from the current pose, computed afresh (engine internal).
  virtual detail::WorldShape ComputeWorldShape() const = 0;
  /// The world shape from the current pose (engine internal): the same value as
  /// ComputeWorldShape, kept until the object's world pose or the shape's own values change.
  const detail::WorldShape& worldShape() const;
  /// The world shape as of the last sync (engine internal).
  const detail::WorldShape& syncedShape() const { return shape_; }

 protected:
  Collider() = default;
  /// The shape's own values (centre, then size or radius), compared bit for bit by the cache.
  using ShapeValues = std::array<float, 6>;
  virtual ShapeValues OwnShapeValues() const = 0;

 private:
  friend class PhysicsWorld;
  detail::WorldShape shape_;
  int registryIndex_ = -1;
  mutable detail::WorldShape cached_;
  mutable ShapeValues cachedValues_{};
  /// The transform's world stamp the cached shape was built on (0: none yet). Stamps are never
  /// reused, so a copied collider's cache never matches its new object.
  mutable uint64_t cachedStamp_ = 0;
};

}  // namespace engine
