/*
 * Implements the heavier vector, quaternion, matrix and colour operations that the math headers
 * declare. Rotations can be built from Euler angles, an axis, a view direction or a pair of
 * directions, and are chained with the quaternion product, where the right operand acts first.
 * Matrix4x4 turns a rotation into columns, joins it with scale and translation, and multiplies in
 * the same right-to-left order. The degenerate inputs tested for here, such as a zero axis or a
 * singular matrix, give a fixed fallback. No state is shared between calls.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// ---- Vector2 / Vector3 ----

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  // Steps along the unit direction d / m. From (0, 0) towards (3, 4) with maxDelta 2, m is 5 and
  // the result is (1.2, 1.6).
  Vector2 d = target - current;
  float m = d.magnitude();
  // Returning target itself prevents overshoot and lands on it exactly. The zero test matters for
  // a negative maxDelta, where the first test fails and d / m would divide by zero.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  // One square root of the product replaces two separate magnitudes. A zero vector has no
  // direction, so it reports 0 degrees.
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN, hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2-D cross product gives the turning side: (1, 0) to (0, 1) yields +90, (1, 0) to (0, -1)
  // yields -90. Sign(0) is 1, so exactly opposite vectors yield +180.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float m = d.magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

// Dividing by the squared length of n means n need not be a unit vector. With v = (3, 4, 0) and n
// = (0, 2, 0), s is 4, the dot product 8, and the result (0, 4, 0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& n) {
  float s = Dot(n, n);
  if (s < Mathf::Epsilon) return zero();
  return n * (Dot(v, n) / s);
}

// A zero normal projects to zero, so v then comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& n) { return v - Project(v, n); }

// Needs a unit n, since nothing here divides by its length. (1, -1, 0) against (0, 1, 0) has dot
// -1 and becomes (1, 1, 0).
Vector3 Vector3::Reflect(const Vector3& dir, const Vector3& n) { return dir - n * (2.0f * Dot(dir, n)); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  // The axis contributes just its side, not its length. If it is perpendicular to the cross
  // product, the dot is 0 and the angle stays positive.
  float s = Mathf::Sign(Dot(axis, Cross(from, to)));
  return a * s;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sq = v.sqrMagnitude();
  // Comparing squares avoids a square root for vectors already short enough.
  if (sq > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

// Rotates the direction and interpolates the length separately. Halfway from (2, 0, 0) to (0, 4,
// 0) the direction is at 45 degrees and the length 3, about (2.12, 2.12, 0).
Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float ma = a.magnitude(), mb = b.magnitude();
  // A near-zero vector has no usable direction, and dividing by its length would blow up, so blend
  // linearly.
  if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / ma, nb = b / mb;
  float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na; once normalized, it spans the plane of rotation together
  // with na.
  Vector3 rel = nb - na * dot;
  // Parallel or opposite inputs define no plane of rotation, so fall back to a straight line; for
  // opposite ones that line passes through zero.
  if (rel.sqrMagnitude() < 1e-12f) return LerpUnclamped(a, b, t);
  rel = rel.normalized();
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  return dir * (ma + (mb - ma) * t);
}

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

// ---- Quaternion ----

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  // Hamilton product. Applying a * b to a vector rotates by b first and then by a, so swapping the
  // operands changes the result.
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q into the rows of its rotation matrix, using doubled components to share products. The
// formula assumes a unit q; another length would distort the vector.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 0.999999f; }

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Builds a turn about one coordinate axis. Quaternions hold the sine and cosine of half the
  // angle: 90 degrees about y gives about (0, 0.707, 0, 0.707), which carries forward onto right.
  auto axis = [](float deg, int i) {
    float h = deg * Mathf::Deg2Rad * 0.5f;
    Quaternion q{0, 0, 0, std::cos(h)};
    (i == 0 ? q.x : (i == 1 ? q.y : q.z)) = std::sin(h);
    return q;
  };
  // Z first, then X, then Y: q = qy * qx * qz.
  return axis(yDeg, 1) * axis(xDeg, 0) * axis(zDeg, 2);
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axisIn) {
  Vector3 axis = axisIn.normalized();
  // normalized() returns zero for an axis no longer than 1e-5, which ends here as no rotation.
  if (axis.sqrMagnitude() == 0.0f) return identity();
  float h = deg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

// Converts three orthonormal axes to a quaternion. Each branch takes a square root for one
// component and derives the others by dividing by s, four times that component. Choosing the
// branch by trace and largest diagonal entry keeps s well away from zero. For a half turn about z
// the trace is -1 and m22 is largest, so s is 4 and the result (0, 0, 1, 0).
static Quaternion FromBasis(const Vector3& X, const Vector3& Y, const Vector3& Z) {
  // Columns X, Y, Z of a rotation matrix.
  float m00 = X.x, m01 = Y.x, m02 = Z.x;
  float m10 = X.y, m11 = Y.y, m12 = Z.y;
  float m20 = X.z, m21 = Y.z, m22 = Z.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // With up parallel to forward, or zero, the cross product vanishes and no right axis exists, so
  // use the shortest turn from the z axis instead.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.normalized();
  // Already unit length, because f and r are perpendicular unit vectors. The operand order
  // matters: up x forward is right, and forward x right is up.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromIn, const Vector3& toIn) {
  Vector3 from = fromIn.normalized(), to = toIn.normalized();
  if (from.sqrMagnitude() == 0.0f || to.sqrMagnitude() == 0.0f) return identity();
  float d = Vector3::Dot(from, to);
  if (d >= 1.0f - 1e-6f) return identity();
  // For opposite directions the cross product and 1 + d both vanish, yet a half turn about any
  // perpendicular axis works. Crossing with right supplies one, unless from lies along x, when up
  // is used.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), from);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), from);
    return AngleAxis(180.0f, axis);
  }
  // The cross product has length sin(angle) and w is 1 + cos(angle), which is the wanted
  // half-angle quaternion scaled by 2 cos(angle / 2). Normalizing removes the scale without any
  // trigonometry.
  Vector3 c = Vector3::Cross(from, to);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float d = Dot(a, b);
  // q and -q are the same rotation, so negating b when the dot is negative selects the shorter
  // arc.
  if (d < 0.0f) {
    d = -d;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  // For almost equal rotations sin(theta) nears zero and the division below loses accuracy; a
  // normalized linear blend is practically the same there.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1. Values of t outside that range
  // continue along the same arc.
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Takes the shorter way like SlerpUnclamped but blends components directly, which is cheaper and
// turns at a slightly uneven rate.
Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = Dot(a, bIn) < 0.0f ? Quaternion{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q count as equal, so the result stays within 0 to 180 degrees.
  float d = std::fabs(Dot(a.normalized(), b.normalized()));
  // Differences below roughly 0.16 degrees read as exactly 0, which RotateTowards relies on to
  // finish at its target.
  if (d > 0.999999f) return 0.0f;
  return std::acos(Mathf::Min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The fraction of the arc that maxDegrees covers: 30 of 90 degrees gives t = 1/3. Capping at 1
  // prevents overshoot.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  // Dividing the conjugate by the squared length inverts non-unit quaternions too; for unit ones n
  // is 1.
  float n = Dot(q, q);
  if (n == 0.0f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(Dot(*this, *this));
  if (n < Mathf::Epsilon) return identity();
  return {x / n, y / n, z / n, w / n};
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -90 arrives as -90 and leaves as 270.
  if (r < 0.0f) r += 360.0f;
  // A tiny negative angle plus 360 lands at or just under 360; snapping it to 0 avoids reporting a
  // near-full turn.
  if (r >= 360.0f - 1e-4f && r <= 360.0f) r = 0.0f;
  return r;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Rotation matrix entries for R = Ry * Rx * Rz.
  float r02 = 2.0f * (q.x * q.z + q.w * q.y);
  float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float r20 = 2.0f * (q.x * q.z - q.w * q.y);
  // r12 equals -sin(x). The clamp keeps rounding from giving asin a value outside its domain.
  float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  // Away from the poles cos(x) is a positive common factor in both atan2 pairs and cancels out.
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // With x at +90 or -90, y and z turn about the same line and cannot be told apart. z is set to
    // 0 and y takes the whole turn, so Euler(90, 50, 20) reads back as about (90, 30, 0).
    ey = std::atan2(-r20, r00);
    ez = 0.0f;
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& deg, Vector3& axis) const {
  Quaternion q = normalized();
  // Choosing the sign with non-negative w keeps the angle at 180 degrees or less.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  deg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  // s is the sine of the half angle. Near zero there is no meaningful axis, so right stands in for
  // it.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
  Matrix4x4 r = identity();
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  Matrix4x4 r = identity();
  // The columns of a rotation matrix are the images of the coordinate axes.
  Vector3 X = q * Vector3::right(), Y = q * Vector3::up(), Z = q * Vector3::forward();
  r.SetColumn(0, Vector4(X, 0));
  r.SetColumn(1, Vector4(Y, 0));
  r.SetColumn(2, Vector4(Z, 0));
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 r = identity();
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

// Equals Translate(t) * Rotate(q) * Scale(s) without the two matrix products: scaling the columns
// applies s before the rotation.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
  Matrix4x4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= s.x;
    r.m[row][1] *= s.y;
    r.m[row][2] *= s.z;
  }
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
  Matrix4x4 r;
  float c = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  r.m[0][0] = c / aspect;
  r.m[1][1] = c;
  r.m[2][2] = -(f + n) / (f - n);
  r.m[2][3] = -2.0f * f * n / (f - n);
  // Puts -z into w, so the view looks down negative z. With n = 1 and f = 3, z = -1 maps to depth
  // -1 and z = -3 to 3 / 3 = 1.
  r.m[3][2] = -1.0f;
  return r;
}

// Maps each range linearly onto [-1, 1] and leaves w at 1. With l = 0 and rt = 800, x = 800
// becomes 2 - 1 = 1. Each pair of bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r = identity();
  r.m[0][0] = 2.0f / (rt - l);
  r.m[1][1] = 2.0f / (t - b);
  r.m[2][2] = -2.0f / (f - n);
  r.m[0][3] = -(rt + l) / (rt - l);
  r.m[1][3] = -(t + b) / (t - b);
  r.m[2][3] = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double for accuracy.
  double a[4][8];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      // The right half starts as the identity. Row operations that reduce the left half to the
      // identity turn the right half into the inverse.
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  }
  for (int c = 0; c < 4; ++c) {
    int p = c;
    // Taking the largest remaining entry as pivot limits rounding error and avoids dividing by a
    // zero on the diagonal.
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (std::fabs(a[p][c]) < 1e-12) return zero();
    if (p != c)
      for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
    double inv = 1.0 / a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] *= inv;
    // Clears the column above and below the pivot, so no back substitution is needed.
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      double k = a[r][c];
      if (k == 0.0) continue;
      for (int j = 0; j < 8; ++j) a[r][j] -= k * a[c][j];
    }
  }
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  // w = 0 denotes a point at infinity; its coordinates are returned undivided.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Omits the translation column, as directions and offsets have no position.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  Vector4 r;
  for (int i = 0; i < 4; ++i) r[i] = m[i][0] * v.x + m[i][1] * v.y + m[i][2] * v.z + m[i][3] * v.w;
  return r;
}

// (A * B) * v equals A * (B * v), so o is applied first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

// ---- Color ----

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  // Black has no saturation; the test avoids dividing by zero.
  s = mx > 0.0f ? d / mx : 0.0f;
  if (d <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue is measured in sixths of the circle from the dominant channel, then scaled to [0, 1).
  // Adding 6 keeps it from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, or about 0.917.
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2.0f;
  else
    h = (c.r - c.g) / d + 4.0f;
  h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1};
  float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Repeat can return exactly 1 through rounding, making hh 6; the modulo folds that back to
  // sector 0. Hue 0.5 at full s and v gives sector 3 with f = 0, which is cyan.
  int i = static_cast<int>(std::floor(hh)) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  auto hex = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  // Validating every digit first means the decoding below cannot meet the -1 marker.
  for (char ch : text)
    if (hex(ch) < 0) return std::nullopt;
  uint8_t v[4] = {0, 0, 0, 255};
  if (text.size() == 3 || text.size() == 4) {
    // Multiplying by 17 repeats a hex digit, so F becomes FF. "#F80" gives 255, 136, 0 and the
    // default alpha 255.
    for (size_t i = 0; i < text.size(); ++i) v[i] = static_cast<uint8_t>(hex(text[i]) * 17);
  } else if (text.size() == 6 || text.size() == 8) {
    for (size_t i = 0; i < text.size() / 2; ++i)
      v[i] = static_cast<uint8_t>(hex(text[2 * i]) * 16 + hex(text[2 * i + 1]));
  } else {
    return std::nullopt;
  }
  return Color(Color32{v[0], v[1], v[2], v[3]});
}

// Drops alpha and adds no '#'. (1, 0.5, 0) becomes FF8000, since 127.5 rounds to 128.
std::string Color::ToHtmlRGB() const {
  Color32 c(*this);
  return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

// Clamping first keeps each channel within a byte, and rounding picks the nearest level where a
// plain cast would truncate.
Color32::Color32(const Color& c)
    : r(static_cast<uint8_t>(std::lround(Mathf::Clamp01(c.r) * 255.0f))),
      g(static_cast<uint8_t>(std::lround(Mathf::Clamp01(c.g) * 255.0f))),
      b(static_cast<uint8_t>(std::lround(Mathf::Clamp01(c.b) * 255.0f))),
      a(static_cast<uint8_t>(std::lround(Mathf::Clamp01(c.a) * 255.0f))) {}

}  // namespace engine
