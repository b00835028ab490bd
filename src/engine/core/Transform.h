#pragma once
// Transform: local position, rotation and scale relative to the parent; world values derived on
// read. Children are kept in sibling order (the drawing order of UI). Every GameObject has one.
//
// World values are cached: the world matrix, rotation, position and lossy scale of a transform are
// computed together on the first read after a change, from the parent's cached values, with the
// same arithmetic as a fresh walk up the hierarchy (reads are exact, bit for bit). A change of the
// local pose or of the parent marks the transform and every descendant stale; a stale mark stops
// at a descendant already stale, so that a stale transform only ever has stale descendants.
// worldStamp() names the cached world values: it changes whenever they are recomputed, so a
// cache built on them (a collider's world shape) knows when to rebuild.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  // Local pose.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    Changed();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Changed();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

  // World pose.
  Vector3 position() const { return World().position; }
  void SetPosition(const Vector3& p);
  Quaternion rotation() const { return World().rotation; }
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  /// World scale, approximated as the product of the local scales (as the engine's lossyScale).
  Vector3 lossyScale() const { return World().lossyScale; }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

  Matrix4x4 localToWorldMatrix() const { return World().matrix; }
  Matrix4x4 worldToLocalMatrix() const { return WorldInverse(); }
  Vector3 TransformPoint(const Vector3& p) const { return World().matrix.MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldInverse().MultiplyPoint3x4(p); }
  /// Direction: rotation only.
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  /// Vector: rotation and scale.
  Vector3 TransformVector(const Vector3& v) const { return World().matrix.MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const { return WorldInverse().MultiplyVector(v); }

  void Translate(const Vector3& d, Space space = Space::Self);
  void Rotate(const Vector3& eulers, Space space = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  // Hierarchy.
  Transform* parent() const;
  /// Reparents (nullptr: to the root of this object's scene). With worldPositionStays the world
  /// pose is kept; otherwise the local pose is. Parenting under a descendant is refused and logged.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Child by name, or by a path of names separated by '/'; inactive children included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  /// Set by any change to the pose; cleared by whoever reads it.
  bool hasChanged = true;

  /// The stamp of the current world values (recomputing them first when stale); never 0.
  uint64_t worldStamp() const { return World().stamp; }
  /// Marks the world values of this transform and its descendants stale (engine internal: the
  /// hierarchy calls it when it moves an object under another owner).
  void MarkWorldStale();

 protected:
  /// Called after every local pose change (RectTransform lays itself out here).
  virtual void OnPoseChanged() {}
  /// Called when the object gets its parent at creation (worldPositionStays false) or is reparented,
  /// after the local pose has been set and before OnPoseChanged.
  virtual void OnParentChanged(bool worldPositionStays) { (void)worldPositionStays; }

 private:
  friend class GameObject;
  void Changed() {
    hasChanged = true;
    MarkWorldStale();
    OnPoseChanged();
  }

  /// The cached world values. A copy (a cloned object) starts stale.
  struct WorldCache {
    WorldCache() = default;
    WorldCache(const WorldCache&) {}
    WorldCache& operator=(const WorldCache&) {
      valid = false;
      inverseValid = false;
      return *this;
    }
    Matrix4x4 matrix;
    Matrix4x4 inverse;
    Quaternion rotation{};
    Vector3 position{0, 0, 0};
    Vector3 lossyScale{1, 1, 1};
    uint64_t stamp = 0;
    bool valid = false;
    bool inverseValid = false;
  };
  const WorldCache& World() const {
    if (!world_.valid) Recompute();
    return world_;
  }
  const Matrix4x4& WorldInverse() const;
  void Recompute() const;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable WorldCache world_;
};

}  // namespace engine
