/*
 * Provides the small value types for points, directions and grid cells that the rest of the maths
 * builds on. Cheap operations are defined inline here, and longer ones such as Slerp and
 * SignedAngle are just declared. Lengths flow from sqrMagnitude through magnitude to normalized,
 * and the clamped Lerp of Vector2 and Vector3 forwards to LerpUnclamped. Float vectors compare
 * with a tolerance, integer vectors exactly. Integer vectors convert implicitly to their float
 * counterparts, while dropping a component takes an explicit conversion.
 */
#pragma once
// Vectors with the engine's conventions: left-handed, y up, z forward. Equality is approximate
// (squared distance below 1e-10), as in the engine; use exact member comparisons where needed.
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// Declared early because Vector2 has a constructor taking a Vector3, while Vector3 holds Vector2
// conversions of its own.
struct Vector3;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Explicit because z is lost. The body follows further down, once Vector3 is a complete type.
  explicit constexpr Vector2(const Vector3& v);

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors no longer than 1e-5 become zero instead of being divided by a tiny length, so callers
  // can detect a missing direction by testing the result for zero.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }
  // Index 0 is x and every other index reads y; there is no range check.
  float operator[](int i) const { return i == 0 ? x : y; }
  float& operator[](int i) { return i == 0 ? x : y; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  // Clamping t keeps the result between a and b; LerpUnclamped extrapolates, so t = 2 goes as far
  // again beyond b.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  /// Unsigned angle in degrees.
  static float Angle(Vector2 from, Vector2 to);
  /// Signed angle in degrees, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Turns v by 90 degrees counter-clockwise: (1, 0) becomes (0, 1). The length is unchanged.
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  std::string ToString() const;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  // z defaults to 0, so a two-number initializer gives a point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // Skips the square root; enough for comparing lengths, provided the other side is squared too.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Uses the same 1e-5 cutoff as Vector2. Quaternion::AngleAxis and LookRotation depend on the
  // zero result to recognise an unusable direction.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }
  void Normalize() { *this = normalized(); }
  // Any index other than 0 or 1 selects z, without a range check.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping a and b flips the sign. Cross(up, forward) is right, which
  // LookRotation uses to build its axes. Parallel inputs give zero.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
  }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // t is used as given. The form a + (b - a) * t returns a exactly at t = 0, while rounding may
  // leave t = 1 marginally off b.
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Component-wise product, written as a named function because the Vector3 operators in this
  // header multiply by a scalar.
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static Vector3 Reflect(const Vector3& dir, const Vector3& normal);
  /// Unsigned angle in degrees.
  static float Angle(const Vector3& from, const Vector3& to);
  /// Angle in degrees, signed by the axis (left-handed: clockwise around the axis is positive).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  std::string ToString() const;
};

// Four components for homogeneous coordinates and matrix rows or columns; w is 1 for a point that
// translation should move and 0 for a direction.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w defaults to 0, so an implicit conversion from Vector3 yields a direction, which the
  // translation column of a matrix leaves alone. Pass 1 for a point.
  constexpr Vector4(const Vector3& v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Returns a reference, which lets Matrix4x4 fill a result row by row. Any index outside 0 to 2
  // selects w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Drops w without dividing by it, so a projected vector has to be divided by w separately.
  explicit operator Vector3() const { return {x, y, z}; }
};

// Integer pair with exact equality, unlike the float vectors, so neighbouring cells cannot compare
// equal.
struct Vector2Int {
  int x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  constexpr bool operator==(const Vector2Int&) const = default;
  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  // Integers beyond 2^24 in magnitude may round, as a float cannot hold all of them exactly.
  operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT
};

// Three-component counterpart of Vector2Int, with the same exact equality and implicit widening to
// floats.
struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3Int&) const = default;
  constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
  operator Vector3() const {  // NOLINT
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
};

// Has to come after Vector3, because reading v.x needs the complete type.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// Vector2 operators
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Multiplies component by component, like Vector2::Scale; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// No zero test here: a zero divisor gives infinities or NaN under IEEE arithmetic, so callers such
// as MoveTowards check first.
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// The compound forms reuse the binary operators and return a itself, so they can be chained.
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
inline Vector2& operator/=(Vector2& a, float s) { return a = a / s; }
// Equal when the points are less than about 1e-5 apart. This is not transitive: a may equal b and
// b equal c while a and c differ, so it does not suit hashing or ordering. NaN components compare
// unequal.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

// Vector3 operators
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
inline Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
// The tolerance is an absolute distance, not scaled by size: (0, 0, 0) equals (0.000005, 0, 0),
// but not (0.00002, 0, 0).
inline bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
// The tolerance covers all four components together, so a difference in w counts as much as one in
// x.
inline bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
