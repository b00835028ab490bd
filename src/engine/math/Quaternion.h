#pragma once
// Rotations. Euler angles are in degrees and apply Z first, then X, then Y (the engine's order);
// eulerAngles() returns each angle in [0, 360).
#include <string>

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float deg, const Vector3& axis);
  /// Rotation whose forward (z) looks along `forward` with y as close to `up` as possible.
  /// A zero forward gives the identity.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Inverse(const Quaternion& q);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);

  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  void ToAngleAxis(float& deg, Vector3& axis) const;
  std::string ToString() const;
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& q, const Vector3& v);
/// Same rotation (the dot product's magnitude is within tolerance of 1), as the engine compares.
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
