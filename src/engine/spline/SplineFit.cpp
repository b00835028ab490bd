// Curve fitting: cubic Bezier pieces through a list of points, each piece fitted by least squares
// with fixed end tangent directions over chord-length parameters, refined by Newton steps, and split
// at the worst point when it stays out of tolerance.
#include <algorithm>
#include <cmath>

#include "engine/spline/Spline.h"

namespace engine {
namespace {

// Caps the recursion of splitting; going past it makes the whole fit fail.
constexpr int kMaxDepth = 64;
constexpr int kRefineSteps = 20;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Collects the fitted pieces in out_, in order along the points. It keeps a reference to the point
// list, which must outlive it and stay unchanged while fitting.
class Fitter {
 public:
  Fitter(const std::vector<Vector3>& pts, float error) : p_(pts), error_(error) {}

  // Fits points first to last, both included. t1 points forward from the first point and t2 points
  // backward from the last, so both aim into the piece. On false, out_ may already hold some
  // pieces and must be discarded.
  bool Fit(size_t first, size_t last, const Vector3& t1, const Vector3& t2, int depth) {
    if (depth > kMaxDepth) return false;
    const size_t n = last - first + 1;
    if (n == 2) {
      // Two points leave nothing to fit, so the handles get a third of the chord along the given
      // directions.
      const float d = Vector3::Distance(p_[first], p_[last]) / 3.0f;
      out_.push_back({p_[first], p_[first] + t1 * d, p_[last] + t2 * d, p_[last]});
      return true;
    }
    std::vector<float> u = ChordParameters(first, last);
    BezierCurve b = Generate(first, last, u, t1, t2);
    size_t split = first + 1;
    float err = MaxError(first, last, b, u, split);
    if (err < error_) {
      out_.push_back(b);
      return true;
    }
    // Refinement is tried only when the error is already near. With a threshold of 0.1, an error
    // of 0.3 gets up to twenty refinements, while 0.5 splits at once.
    if (err < error_ * 4.0f) {
      for (int i = 0; i < kRefineSteps; ++i) {
        Reparameterize(first, last, b, u);
        b = Generate(first, last, u, t1, t2);
        err = MaxError(first, last, b, u, split);
        if (err < error_) {
          out_.push_back(b);
          return true;
        }
      }
    }
    // The direction at the split points back towards the earlier points. The left piece ends with
    // it and the right piece starts with its negation, so both share one line at the joint. With
    // three or more points the split is interior, so both neighbours exist.
    Vector3 center = (p_[split - 1] - p_[split + 1]).normalized();
    // Used when the two neighbours coincide and give no direction.
    if (center.sqrMagnitude() == 0.0f) center = (p_[split - 1] - p_[split]).normalized();
    return Fit(first, split, t1, center, depth + 1) && Fit(split, last, -center, t2, depth + 1);
  }

  std::vector<BezierCurve> out_;

 private:
  // Spaces parameters by travelled distance: points at 0, 1 and 4 along the path get 0, 0.25 and
  // 1.
  std::vector<float> ChordParameters(size_t first, size_t last) const {
    std::vector<float> u(last - first + 1, 0.0f);
    for (size_t i = first + 1; i <= last; ++i) u[i - first] = u[i - first - 1] + Vector3::Distance(p_[i], p_[i - 1]);
    const float total = u.back();
    for (float& v : u) v = total > 0.0f ? v / total : 0.0f;
    return u;
  }

  // The end points and tangent directions are fixed, so the only unknowns are the two handle
  // lengths. They come from a 2 x 2 least-squares system solved by Cramer's rule.
  BezierCurve Generate(size_t first, size_t last, const std::vector<float>& u, const Vector3& t1,
                       const Vector3& t2) const {
    const Vector3 a = p_[first], d = p_[last];
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (size_t i = 0; i < u.size(); ++i) {
      const float s = u[i], r = 1.0f - s;
      const float b0 = r * r * r, b1 = 3 * s * r * r, b2 = 3 * s * s * r, b3 = s * s * s;
      const Vector3 a1 = t1 * b1, a2 = t2 * b2;
      c00 += Vector3::Dot(a1, a1);
      c01 += Vector3::Dot(a1, a2);
      c11 += Vector3::Dot(a2, a2);
      // What remains of the point once both handles have zero length; the handles have to account
      // for it.
      const Vector3 tmp = p_[first + i] - (a * (b0 + b1) + d * (b2 + b3));
      x0 += Vector3::Dot(a1, tmp);
      x1 += Vector3::Dot(a2, tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    double al = 0, ar = 0;
    if (std::fabs(det) > 1e-12) {
      al = (x0 * c11 - c01 * x1) / det;
      ar = (c00 * x1 - c01 * x0) / det;
    }
    const float segment = Vector3::Distance(a, d);
    const double tiny = 1e-6 * segment;
    // A negative or vanishing handle would reverse or flatten the end direction. Both lengths then
    // fall back to a third of the chord, which also covers a near-singular system, where they are
    // still 0.
    if (al < tiny || ar < tiny || !std::isfinite(al) || !std::isfinite(ar)) al = ar = segment / 3.0;
    return {a, a + t1 * static_cast<float>(al), d + t2 * static_cast<float>(ar), d};
  }

  float MaxError(size_t first, size_t last, const BezierCurve& b, const std::vector<float>& u, size_t& split) const {
    float worst = 0.0f;
    split = first + (last - first + 1) / 2;
    for (size_t i = first + 1; i < last; ++i) {
      const float e = Vector3::Distance(b.Position(u[i - first]), p_[i]);
      // With equal errors the later point is chosen. End points are skipped because the curve
      // passes through them.
      if (e >= worst) {
        worst = e;
        split = i;
      }
    }
    return worst;
  }

  // Moves each parameter one Newton step towards the place where the curve is nearest to its
  // point, meaning that the offset is perpendicular to the derivative. It edits u in place, so the
  // curve has to be generated again afterwards.
  void Reparameterize(size_t first, size_t last, const BezierCurve& b, std::vector<float>& u) const {
    for (size_t i = first; i <= last; ++i) {
      float& s = u[i - first];
      const Vector3 diff = b.Position(s) - p_[i];
      const Vector3 d1 = b.Derivative(s);
      const float r = 1.0f - s;
      const Vector3 d2 = (b.p2 - b.p1 * 2.0f + b.p0) * (6.0f * r) + (b.p3 - b.p2 * 2.0f + b.p1) * (6.0f * s);
      const float num = Vector3::Dot(diff, d1);
      const float den = Vector3::Dot(d1, d1) + Vector3::Dot(diff, d2);
      if (std::fabs(den) > 1e-12f) s = std::clamp(s - num / den, 0.0f, 1.0f);
    }
  }

  const std::vector<Vector3>& p_;
  float error_;
};

}  // namespace

std::optional<Spline> FitSpline(const std::vector<Vector3>& input, float errorThreshold, bool closed) {
  // The negated comparison rejects NaN along with zero and negative thresholds.
  if (!(errorThreshold > 0.0f) || !std::isfinite(errorThreshold)) return std::nullopt;
  std::vector<Vector3> pts;
  pts.reserve(input.size() + 1);
  for (const Vector3& p : input) {
    if (!Finite(p)) return std::nullopt;
    // Drops consecutive repeats, which would give zero chords and no tangent direction.
    if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(p);
  }
  // A closed input may repeat its first point at the end; the loop is closed again below.
  if (closed && pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= 1e-12f) pts.pop_back();
  if (pts.size() < (closed ? 3u : 2u)) return std::nullopt;

  const size_t n = pts.size();
  Vector3 t1, t2;
  if (closed) {
    // Both ends of the loop use the direction between the seam's neighbours, so the curve passes
    // through the seam without a corner.
    const Vector3 through = (pts[1] - pts[n - 1]).normalized();
    t1 = through;
    t2 = -through;
    pts.push_back(pts.front());
  } else {
    t1 = (pts[1] - pts[0]).normalized();
    t2 = (pts[n - 2] - pts[n - 1]).normalized();
  }
  Fitter fitter(pts, errorThreshold);
  if (!fitter.Fit(0, pts.size() - 1, t1, t2, 0) || fitter.out_.empty()) return std::nullopt;

  const auto& segs = fitter.out_;
  std::vector<BezierKnot> knots;
  knots.reserve(segs.size() + 1);
  for (size_t i = 0; i < segs.size(); ++i) {
    // Knots keep the identity rotation, so tangents are plain offsets from the position.
    BezierKnot k(segs[i].p0);
    k.tangentOut = segs[i].p1 - segs[i].p0;
    if (i > 0) {
      k.tangentIn = segs[i - 1].p2 - segs[i].p0;
    } else if (closed) {
      // The first knot of a closed spline takes its incoming handle from the last piece, so no
      // extra end knot is needed.
      k.tangentIn = segs.back().p2 - segs[0].p0;
    } else {
      k.tangentIn = -k.tangentOut;
    }
    knots.push_back(k);
  }
  if (!closed) {
    BezierKnot end(segs.back().p3);
    end.tangentIn = segs.back().p2 - segs.back().p3;
    end.tangentOut = -end.tangentIn;
    knots.push_back(end);
  }
  for (const BezierKnot& k : knots)
    if (!Finite(k.position) || !Finite(k.tangentIn) || !Finite(k.tangentOut)) return std::nullopt;

  Spline spline(std::move(knots), closed);
  // Every control point must lie within the threshold of the result.
  for (const Vector3& p : input)
    if (spline.GetNearestPoint(p).separation > errorThreshold) return std::nullopt;
  return spline;
}

}  // namespace engine
