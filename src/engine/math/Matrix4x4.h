#pragma once
// 4x4 matrix, column vectors (p' = M * p), stored row-major as m[row][col].
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4x4 {
  float m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

  static Matrix4x4 identity();
  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 Translate(const Vector3& t);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& s);
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  /// OpenGL-style perspective projection (clip z in [-1, 1]); fov is vertical, in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int r, int c) const { return m[r][c]; }
  float& operator()(int r, int c) { return m[r][c]; }
  Vector4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
  Vector4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
  void SetColumn(int c, const Vector4& v) {
    m[0][c] = v.x;
    m[1][c] = v.y;
    m[2][c] = v.z;
    m[3][c] = v.w;
  }

  Matrix4x4 transpose() const;
  /// General inverse; a singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;
  /// Full projective transform of a point (divides by w).
  Vector3 MultiplyPoint(const Vector3& p) const;
  /// Affine transform of a point (ignores the bottom row).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  Vector3 MultiplyVector(const Vector3& v) const;
  Vector4 operator*(const Vector4& v) const;
  Matrix4x4 operator*(const Matrix4x4& o) const;
};

}  // namespace engine
