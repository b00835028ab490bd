#pragma once
// Cubic Bezier splines.
//
// - BezierKnot: a point with its in and out tangents (offsets from the point, in the knot's own
//   frame, turned by `rotation`) and a rotation that also gives the up direction there.
// - Spline: knots joined by cubic Bezier curves, open (n - 1 curves) or closed (n curves, the last
//   joining the last knot to the first), in local space. Add, insert, remove, clear, replace.
//   * Parameter t in [0, 1]: curve i covers the share of t equal to its share of the length, and its
//     own Bezier parameter runs linearly inside it. t = 1 is the end (the start again when closed).
//   * Distance d along the spline, through an arc-length table of `resolution` samples per curve
//     (SampleCount() = curves x resolution + 1; on a closed spline the last equals the first).
//     Distances outside [0, length] wrap on a closed spline and clamp on an open one.
//   * GetNearestPoint: the closest point (to the table's polyline, refined on the curve), with its
//     parameter and its distance along the spline.
//   Derived data is rebuilt lazily after an edit. An empty spline evaluates to the origin; one knot
//   to that knot.
// - SplineContainer: a spline with a local-to-world transform (a matrix, or a Transform when set);
//   its queries are in world space. Distances are scaled by the transform's mean axis scale, exact
//   for uniform scale.
// - FitSpline: a smooth spline through control points (least-squares cubic pieces, split where the
//   error is too large, parameters refined by Newton steps), passing within `errorThreshold` of every
//   point. Empty when the points cannot be fitted (fewer than 2 usable points, 3 for a closed
//   spline, non-finite values, a non-positive threshold, or a result outside the threshold); callers
//   fall back to straight segments.
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct BezierKnot {
  Vector3 position;
  Vector3 tangentIn;
  Vector3 tangentOut;
  Quaternion rotation = Quaternion::identity();
  BezierKnot() = default;
  explicit BezierKnot(const Vector3& p) : position(p) {}
  BezierKnot(const Vector3& p, const Vector3& in, const Vector3& out, const Quaternion& rot = Quaternion::identity())
      : position(p), tangentIn(in), tangentOut(out), rotation(rot) {}
};

struct BezierCurve {
  Vector3 p0, p1, p2, p3;
  static BezierCurve FromKnots(const BezierKnot& a, const BezierKnot& b);
  Vector3 Position(float t) const;
  /// First derivative (not normalised).
  Vector3 Derivative(float t) const;
};

struct SplinePoint {
  Vector3 position;
  float t = 0;           // spline parameter
  float distance = 0;    // along the spline
  float separation = 0;  // from the query point
};

class Spline {
 public:
  static constexpr int kDefaultResolution = 20;

  Spline() = default;
  explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

  bool closed() const { return closed_; }
  void SetClosed(bool closed);
  int resolution() const { return resolution_; }
  void SetResolution(int samplesPerCurve);

  int Count() const { return static_cast<int>(knots_.size()); }
  const std::vector<BezierKnot>& knots() const { return knots_; }
  const BezierKnot& operator[](int i) const { return knots_[static_cast<size_t>(i)]; }
  void Add(const BezierKnot& knot);
  void Insert(int index, const BezierKnot& knot);
  void RemoveAt(int index);
  void SetKnot(int index, const BezierKnot& knot);
  void Clear();

  int CurveCount() const;
  BezierCurve GetCurve(int index) const;

  float GetLength() const;
  int SampleCount() const;

  Vector3 EvaluatePosition(float t) const;
  /// Unit direction of travel.
  Vector3 EvaluateTangent(float t) const;
  /// Unit up, from the knots' rotations, square to the tangent.
  Vector3 EvaluateUp(float t) const;

  float DistanceToParameter(float distance) const;
  float ParameterToDistance(float t) const;
  Vector3 PositionAtDistance(float distance) const { return EvaluatePosition(DistanceToParameter(distance)); }
  Vector3 TangentAtDistance(float distance) const { return EvaluateTangent(DistanceToParameter(distance)); }
  Vector3 UpAtDistance(float distance) const { return EvaluateUp(DistanceToParameter(distance)); }

  SplinePoint GetNearestPoint(const Vector3& point) const;

 private:
  struct Sample {
    float distance;
    int curve;
    float u;
    Vector3 position;
  };
  void Dirty() { dirty_ = true; }
  void Rebuild() const;
  /// Curve index and Bezier parameter for spline parameter t.
  void Locate(float t, int& curve, float& u) const;
  float ToParameter(int curve, float u) const;
  float WrapDistance(float d) const;

  std::vector<BezierKnot> knots_;
  bool closed_ = false;
  int resolution_ = kDefaultResolution;

  mutable bool dirty_ = true;
  mutable std::vector<BezierCurve> curves_;
  mutable std::vector<float> curveStart_;  // cumulative length at each curve's start; last = total
  mutable std::vector<Sample> samples_;
};

class SplineContainer {
 public:
  Spline spline;
  /// Used when no transform is set.
  Matrix4x4 localToWorld = Matrix4x4::identity();
  Ref<Transform> transform;

  Matrix4x4 matrix() const;
  Vector3 EvaluatePosition(float t) const;
  Vector3 EvaluateTangent(float t) const;
  Vector3 EvaluateUp(float t) const;
  float GetLength() const;
  Vector3 PositionAtDistance(float distance) const;
  Vector3 TangentAtDistance(float distance) const;
  Vector3 UpAtDistance(float distance) const;
  SplinePoint GetNearestPoint(const Vector3& worldPoint) const;

 private:
  float Scale(const Matrix4x4& m) const;
};

std::optional<Spline> FitSpline(const std::vector<Vector3>& points, float errorThreshold, bool closed);

}  // namespace engine
