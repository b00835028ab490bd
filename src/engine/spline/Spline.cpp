/*
 * Evaluates cubic Bezier splines by parameter, by distance and by nearest point, in local space or
 * through a transform. Edits to knots, closure or resolution only mark the derived data dirty; the
 * next query that needs it calls Rebuild, which refills the curves, the cumulative curve lengths
 * and the sample table. Locate turns a spline parameter into a curve and its Bezier parameter,
 * ToParameter goes back, and the sample table links both to distance. SplineContainer converts its
 * inputs to local space, asks its spline and converts the answers back.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- BezierCurve ----

BezierCurve BezierCurve::FromKnots(const BezierKnot& a, const BezierKnot& b) {
  // Tangents are offsets in the knot's own frame, so each is turned by its knot's rotation before
  // being added to the position.
  return {a.position, a.position + a.rotation * a.tangentOut, b.position + b.rotation * b.tangentIn, b.position};
}

Vector3 BezierCurve::Position(float t) const {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierCurve::Derivative(float t) const {
  const float u = 1.0f - t;
  return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

// ---- Spline ----

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : knots_(std::move(knots)), closed_(closed) {}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  Dirty();
}

void Spline::SetResolution(int samplesPerCurve) {
  resolution_ = std::max(1, samplesPerCurve);
  Dirty();
}

void Spline::Add(const BezierKnot& knot) {
  knots_.push_back(knot);
  Dirty();
}

void Spline::Insert(int index, const BezierKnot& knot) {
  // Out-of-range indices are clamped here, so a negative index inserts at the front and a large
  // one appends. RemoveAt and SetKnot ignore such indices instead.
  index = std::clamp(index, 0, Count());
  knots_.insert(knots_.begin() + index, knot);
  Dirty();
}

void Spline::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  knots_.erase(knots_.begin() + index);
  Dirty();
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
  if (index < 0 || index >= Count()) return;
  knots_[static_cast<size_t>(index)] = knot;
  Dirty();
}

void Spline::Clear() {
  knots_.clear();
  Dirty();
}

// Fewer than two knots give no curve, even when closed. Two knots give one curve when open and two
// when closed, out and back.
int Spline::CurveCount() const {
  const int n = Count();
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

BezierCurve Spline::GetCurve(int index) const {
  const int n = Count();
  if (n == 0) return {};
  // A single knot yields a curve collapsed onto its position, so evaluating it is still valid.
  if (n == 1) return {knots_[0].position, knots_[0].position, knots_[0].position, knots_[0].position};
  index = std::clamp(index, 0, CurveCount() - 1);
  // The modulo makes the last curve of a closed spline end at knot 0; on an open spline the
  // clamped index never reaches it.
  return BezierCurve::FromKnots(knots_[static_cast<size_t>(index)], knots_[static_cast<size_t>((index + 1) % n)]);
}

// Runs from const queries and fills the mutable caches. Afterwards curveStart_ holds one entry
// more than there are curves and samples_ is never empty, which the queries rely on when they call
// back() or read samples_[0].
void Spline::Rebuild() const {
  if (!dirty_) return;
  dirty_ = false;
  curves_.clear();
  curveStart_.assign(1, 0.0f);
  samples_.clear();
  const int count = CurveCount();
  for (int i = 0; i < count; ++i) curves_.push_back(GetCurve(i));
  if (count == 0) {
    // With no curves, one placeholder sample carries the position to report: the lone knot, or the
    // origin. SampleCount still reports 0 in that case.
    samples_.push_back({0.0f, 0, 0.0f, Count() == 1 ? knots_[0].position : Vector3::zero()});
    return;
  }
  samples_.reserve(static_cast<size_t>(count * resolution_ + 1));
  float d = 0.0f;
  samples_.push_back({0.0f, 0, 0.0f, curves_[0].p0});
  for (int c = 0; c < count; ++c) {
    // j starts at 1 because the end of one curve is also the start of the next. A joint is
    // therefore stored once, under the earlier curve with u = 1. Lengths are sums of straight
    // chords, so a higher resolution brings them closer to the true arc length.
    for (int j = 1; j <= resolution_; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(resolution_);
      const Vector3 p = curves_[static_cast<size_t>(c)].Position(u);
      d += Vector3::Distance(samples_.back().position, p);
      samples_.push_back({d, c, u, p});
    }
    curveStart_.push_back(d);
  }
}

float Spline::GetLength() const {
  Rebuild();
  return curveStart_.back();
}

int Spline::SampleCount() const {
  Rebuild();
  return CurveCount() == 0 ? 0 : static_cast<int>(samples_.size());
}

// Finds the curve whose share of the length contains t. With curves of length 1 and 3, curveStart_
// is {0, 1, 4}; t = 0.5 gives d = 2, the first larger entry is at index 2, so curve = 1 and u = (2
// - 1) / 3.
void Spline::Locate(float t, int& curve, float& u) const {
  Rebuild();
  const int count = static_cast<int>(curves_.size());
  curve = 0;
  u = 0.0f;
  if (count == 0) return;
  // Written as a negated comparison so that NaN also lands on the start.
  if (!(t > 0.0f)) return;
  if (t >= 1.0f) {
    curve = count - 1;
    u = 1.0f;
    return;
  }
  const float total = curveStart_.back();
  if (total <= 0.0f) {  // every curve of no length: split t evenly
    // With three curves, t = 0.5 gives s = 1.5, hence curve 1 at u = 0.5.
    const float s = t * static_cast<float>(count);
    curve = std::min(count - 1, static_cast<int>(s));
    u = s - static_cast<float>(curve);
    return;
  }
  const float d = t * total;
  // upper_bound finds the first start beyond d, so curves of no length that begin exactly at d are
  // passed over.
  auto it = std::upper_bound(curveStart_.begin(), curveStart_.end(), d);
  curve = std::clamp(static_cast<int>(it - curveStart_.begin()) - 1, 0, count - 1);
  const float len = curveStart_[static_cast<size_t>(curve) + 1] - curveStart_[static_cast<size_t>(curve)];
  u = len > 0.0f ? std::clamp((d - curveStart_[static_cast<size_t>(curve)]) / len, 0.0f, 1.0f) : 0.0f;
}

// Inverse of Locate: for lengths 1 and 3, curve 1 at u = 1/3 gives (1 + 3 / 3) / 4 = 0.5. The
// curve index must be valid; it is not clamped here.
float Spline::ToParameter(int curve, float u) const {
  Rebuild();
  const int count = static_cast<int>(curves_.size());
  if (count == 0) return 0.0f;
  const float total = curveStart_.back();
  if (total <= 0.0f) return (static_cast<float>(curve) + u) / static_cast<float>(count);
  const float start = curveStart_[static_cast<size_t>(curve)];
  const float len = curveStart_[static_cast<size_t>(curve) + 1] - start;
  return std::clamp((start + len * u) / total, 0.0f, 1.0f);
}

Vector3 Spline::EvaluatePosition(float t) const {
  int c;
  float u;
  Locate(t, c, u);
  if (curves_.empty()) return samples_[0].position;
  return curves_[static_cast<size_t>(c)].Position(u);
}

Vector3 Spline::EvaluateTangent(float t) const {
  int c;
  float u;
  Locate(t, c, u);
  if (curves_.empty()) return Vector3::forward();
  const BezierCurve& b = curves_[static_cast<size_t>(c)];
  Vector3 d = b.Derivative(u);
  // The derivative vanishes where a handle has no length, for instance at a knot with a zero
  // tangent. A short chord around u then gives the direction, next the whole curve's chord, and
  // finally forward.
  if (d.sqrMagnitude() < 1e-12f) d = b.Position(std::min(1.0f, u + 1e-3f)) - b.Position(std::max(0.0f, u - 1e-3f));
  if (d.sqrMagnitude() < 1e-12f) d = b.p3 - b.p0;
  return d.sqrMagnitude() < 1e-12f ? Vector3::forward() : d.normalized();
}

Vector3 Spline::EvaluateUp(float t) const {
  int c;
  float u;
  Locate(t, c, u);
  if (knots_.empty()) return Vector3::up();
  if (curves_.empty()) return knots_[0].rotation * Vector3::up();
  const int n = Count();
  const Quaternion r =
      Quaternion::Slerp(knots_[static_cast<size_t>(c)].rotation, knots_[static_cast<size_t>((c + 1) % n)].rotation, u);
  const Vector3 up = r * Vector3::up();
  const Vector3 tan = EvaluateTangent(t);
  // Removes the part of up that lies along the tangent. When up is parallel to the tangent nothing
  // usable remains, and the interpolated up is returned without being squared.
  const Vector3 square = up - tan * Vector3::Dot(up, tan);
  return square.sqrMagnitude() < 1e-10f ? up.normalized() : square.normalized();
}

float Spline::WrapDistance(float d) const {
  const float total = GetLength();
  if (total <= 0.0f || !std::isfinite(d)) return 0.0f;
  if (closed_) {
    // fmod keeps the sign of d, hence the correction: on a length of 10, a distance of -3 becomes
    // 7.
    d = std::fmod(d, total);
    if (d < 0.0f) d += total;
    return d;
  }
  return std::clamp(d, 0.0f, total);
}

float Spline::DistanceToParameter(float distance) const {
  Rebuild();
  if (curves_.empty()) return 0.0f;
  const float total = curveStart_.back();
  if (total <= 0.0f) return 0.0f;
  const float raw = distance;
  const float d = WrapDistance(distance);
  // Wrapping turns a full lap into 0, so on a length of 10 the distances 10 and 20 would report
  // the start. They return 1 instead; 0 and negative whole laps stay at 0.
  if (closed_ && d == 0.0f && raw > 0.0f && std::fmod(raw, total) == 0.0f) return 1.0f;  // a whole number of laps
  if (!closed_ && d >= total) return 1.0f;
  auto it =
      std::upper_bound(samples_.begin(), samples_.end(), d, [](float v, const Sample& s) { return v < s.distance; });
  // Clamping to at least 1 and at most the last index keeps both i - 1 and i inside the table.
  const size_t i = static_cast<size_t>(
      std::clamp<std::ptrdiff_t>(it - samples_.begin(), 1, static_cast<std::ptrdiff_t>(samples_.size()) - 1));
  const Sample& a = samples_[i - 1];
  const Sample& b = samples_[i];
  const float seg = b.distance - a.distance;
  const float f = seg > 0.0f ? std::clamp((d - a.distance) / seg, 0.0f, 1.0f) : 0.0f;
  const float ua = a.curve == b.curve ? a.u : 0.0f;  // the first sample of a curve starts at u = 0
  return ToParameter(b.curve, ua + (b.u - ua) * f);
}

float Spline::ParameterToDistance(float t) const {
  Rebuild();
  if (curves_.empty()) return 0.0f;
  int c;
  float u;
  Locate(t, c, u);
  // Samples of curve c: indices c * res .. (c + 1) * res.
  const float s = u * static_cast<float>(resolution_);
  // The min keeps u = 1 in the last interval: at resolution 20, s = 20 gives j = 19 and f = 1. For
  // curve 1 and u = 0.33, s = 6.6 reads between samples 26 and 27.
  const int j = std::min(resolution_ - 1, static_cast<int>(s));
  const size_t base = static_cast<size_t>(c * resolution_ + j);
  const float f = s - static_cast<float>(j);
  return samples_[base].distance + (samples_[base + 1].distance - samples_[base].distance) * f;
}

SplinePoint Spline::GetNearestPoint(const Vector3& point) const {
  Rebuild();
  SplinePoint out;
  if (curves_.empty()) {
    out.position = samples_[0].position;
    out.separation = Vector3::Distance(point, out.position);
    return out;
  }
  // Closest point of the sample polyline.
  size_t best = 1;
  float bestF = 0.0f, bestD2 = Mathf::Infinity;
  // Every segment is tested, so the cost grows with curves times resolution. The projection is
  // clamped to the segment, and a segment of no length is treated as its first point.
  for (size_t i = 1; i < samples_.size(); ++i) {
    const Vector3 a = samples_[i - 1].position, ab = samples_[i].position - a;
    const float len2 = ab.sqrMagnitude();
    const float f = len2 > 0.0f ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const float d2 = (a + ab * f - point).sqrMagnitude();
    if (d2 < bestD2) {
      bestD2 = d2;
      best = i;
      bestF = f;
    }
  }
  // Refine on the curve around that stretch (golden-section search on the Bezier parameter).
  const Sample& b = samples_[best];
  const int c = b.curve;
  const float step = 1.0f / static_cast<float>(resolution_);
  const float ub = b.u, ua = ub - step;
  const BezierCurve& curve = curves_[static_cast<size_t>(c)];
  // The bracket reaches one sample step beyond the best segment on both sides, but stays on the
  // same curve.
  float lo = std::max(0.0f, ua - step), hi = std::min(1.0f, ub + step);
  auto dist2 = [&](float u) { return (curve.Position(u) - point).sqrMagnitude(); };
  constexpr float kGolden = 0.61803398875f;
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = dist2(x1), f2 = dist2(x2);
  // Each pass keeps about 0.618 of the bracket and reuses one of the two earlier evaluations, so
  // it costs a single new one. Forty passes shrink the bracket by a factor of roughly 2e8.
  for (int k = 0; k < 40; ++k) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = dist2(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = dist2(x2);
    }
  }
  float u = 0.5f * (lo + hi);
  const float polyU = ua + (ub - ua) * bestF;
  // The search assumes a single minimum in the bracket; the polyline estimate wins when it is
  // nearer.
  if (dist2(polyU) < dist2(u)) u = polyU;
  out.position = curve.Position(u);
  out.t = ToParameter(c, u);
  out.distance = ParameterToDistance(out.t);
  out.separation = Vector3::Distance(point, out.position);
  return out;
}

// ---- SplineContainer ----

Matrix4x4 SplineContainer::matrix() const {
  if (Transform* t = transform.get()) return t->localToWorldMatrix();
  return localToWorld;
}

// Averages the lengths of the three transformed axes: a scale of (1, 2, 3) gives 2.
float SplineContainer::Scale(const Matrix4x4& m) const {
  const float sx = m.MultiplyVector({1, 0, 0}).magnitude();
  const float sy = m.MultiplyVector({0, 1, 0}).magnitude();
  const float sz = m.MultiplyVector({0, 0, 1}).magnitude();
  return (sx + sy + sz) / 3.0f;
}

Vector3 SplineContainer::EvaluatePosition(float t) const {
  return matrix().MultiplyPoint3x4(spline.EvaluatePosition(t));
}
Vector3 SplineContainer::EvaluateTangent(float t) const {
  return matrix().MultiplyVector(spline.EvaluateTangent(t)).normalized();
}
Vector3 SplineContainer::EvaluateUp(float t) const {
  return matrix().MultiplyVector(spline.EvaluateUp(t)).normalized();
}

float SplineContainer::GetLength() const { return spline.GetLength() * Scale(matrix()); }

Vector3 SplineContainer::PositionAtDistance(float distance) const {
  const Matrix4x4 m = matrix();
  const float s = Scale(m);
  // World distance is divided by the scale before the local lookup, so at scale 2 a distance of 10
  // reads local distance 5. A zero scale reads the start.
  return m.MultiplyPoint3x4(spline.PositionAtDistance(s > 0.0f ? distance / s : 0.0f));
}

Vector3 SplineContainer::TangentAtDistance(float distance) const {
  const Matrix4x4 m = matrix();
  const float s = Scale(m);
  return m.MultiplyVector(spline.TangentAtDistance(s > 0.0f ? distance / s : 0.0f)).normalized();
}

Vector3 SplineContainer::UpAtDistance(float distance) const {
  const Matrix4x4 m = matrix();
  const float s = Scale(m);
  return m.MultiplyVector(spline.UpAtDistance(s > 0.0f ? distance / s : 0.0f)).normalized();
}

SplinePoint SplineContainer::GetNearestPoint(const Vector3& worldPoint) const {
  const Matrix4x4 m = matrix();
  // The search runs in local space. Position, distance and separation are then converted or
  // measured again in world space, while t needs no conversion.
  SplinePoint p = spline.GetNearestPoint(m.inverse().MultiplyPoint3x4(worldPoint));
  p.position = m.MultiplyPoint3x4(p.position);
  p.distance *= Scale(m);
  p.separation = Vector3::Distance(worldPoint, p.position);
  return p;
}

}  // namespace engine
