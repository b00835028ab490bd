#pragma once
// The tween kinds behind the factory functions of engine/tween/Tweens.h:
// - ValueTween<T>: any value with + - and * float (float, Vector2, Vector3, Vector4, Color) through a
//   getter and a setter;
// - QuaternionTween: a rotation through a getter and a setter, the shortest way (spherical);
// - OffsetTween: punch and shake, an offset from the start pose that is exactly zero at the end;
// - JumpTween: a straight move with hops;
// - PathTween: a move through points (linear or Catmull-Rom), constant speed along the path, with
//   optional look-ahead orientation;
// - CallbackTween: nothing to apply (delayed calls).
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
inline Vector4 Add(const Vector4& a, const Vector4& b) { return a + b; }
inline Color Add(const Color& a, const Color& b) { return a + b; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Distance(float a, float b) { return Mathf::Abs(b - a); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
inline float Distance(const Vector4& a, const Vector4& b) { return (b - a).magnitude(); }
inline float Distance(const Color& a, const Color& b) {
  return Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a).magnitude();
}
}  // namespace tween_math

template <class T>
class ValueTween : public Tweener {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T start{};
  T end{};
  bool hasFrom = false;

 protected:
  void Startup() override {
    if (!hasFrom && getter) start = getter();
    if (relative) end = tween_math::Add(start, end);
  }
  float Distance() const override { return tween_math::Distance(start, end); }
  void ApplyEased(float e, int increments) override {
    if (!setter) return;
    // Unclamped linear: each finished incremental loop adds one full change.
    setter(tween_math::Lerp(start, end, e + static_cast<float>(increments)));
  }
};

class QuaternionTween : public Tweener {
 public:
  std::function<Quaternion()> getter;
  std::function<void(const Quaternion&)> setter;
  /// Computes the end rotation from the start rotation when the tween starts (look-at, relative).
  std::function<Quaternion(const Quaternion&)> resolveEnd;
  Quaternion start, end;

 protected:
  void Startup() override;
  float Distance() const override { return Quaternion::Angle(start, end); }
  void ApplyEased(float e, int increments) override;
};

/// Punch or shake of a transform's local position, local rotation (Euler offset) or local scale.
class OffsetTween : public Tweener {
 public:
  enum class Channel { Position, Rotation, Scale };
  Ref<Transform> transform;
  Channel channel = Channel::Position;
  /// Offset at eased progress e; must be zero at e = 1.
  std::function<Vector3(float)> offset;

 protected:
  void Startup() override;
  void ApplyEased(float e, int increments) override;

 private:
  Vector3 startVector_;
  Quaternion startRotation_;
};

class JumpTween : public Tweener {
 public:
  Ref<Transform> transform;
  bool local = false;
  Vector3 end;
  float power = 1;
  int jumps = 1;

 protected:
  void Startup() override;
  float Distance() const override { return Vector3::Distance(start_, end); }
  void ApplyEased(float e, int increments) override;

 private:
  Vector3 start_;
};

enum class PathType { Linear, CatmullRom };
enum class PathMode { Full3D, TopDown2D };

class PathTween : public Tweener {
 public:
  enum class Look { None, Ahead, AheadWithAxis };
  Ref<Transform> transform;
  bool local = false;
  std::vector<Vector3> waypoints;
  PathType type = PathType::Linear;
  PathMode mode = PathMode::Full3D;
  int resolution = 10;
  Look look = Look::None;
  float lookAhead = 0;
  bool stableZ = true;
  Vector3 forwardAxis{0, 0, 1};
  Vector3 up{0, 1, 0};

  /// Path length (after the start). Point at fraction f of the length.
  float length() const { return length_; }
  Vector3 PointAt(float f) const;

 protected:
  void Startup() override;
  float Distance() const override { return length_; }
  void ApplyEased(float e, int increments) override;

 private:
  Vector3 DirectionAt(float f) const;
  std::vector<Vector3> points_;  // the polyline followed (start first)
  std::vector<float> cumulative_;
  float length_ = 0;
  float startZ_ = 0;
};

class CallbackTween : public Tweener {
 protected:
  void ApplyEased(float, int) override {}
};

}  // namespace engine
