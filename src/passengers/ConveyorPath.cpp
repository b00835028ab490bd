/*
 * Turns control points into samples with a running distance each, then answers pose queries by
 * distance. Queries read what BakePath stored, so it has to run again after a change to the
 * control points or resolution. A position query normalises the distance, finds the sample before
 * it and interpolates towards the next one; directions mostly come from the difference of two such
 * positions. The step index only speeds up the look-up: when it is empty, the binary search
 * answers.
 */
#include "passengers/ConveyorPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/spline/Spline.h"

namespace Game::Scripts::Bus {

using engine::Quaternion;
using engine::Vector3;

void ConveyorPath::BakePath() {
  // Old results go first, so an early return below leaves an empty path and not a stale one.
  bakedPoints.clear();
  bakedDistances.clear();
  stepStart.clear();
  stepScale = 0;
  totalLength = 0;
  std::vector<Vector3> pts;
  for (const auto& cp : controlPoints)
    if (cp) pts.push_back(cp->position());
  if (controlPoints.size() < 2 || pts.size() < 2) return;

  const int count = static_cast<int>(pts.size());
  const int res = std::max(resolution, 0);
  const int segments = count + (isLoop ? 1 : 0) - 1;
  // 4 points at resolution 20 give 4 x 20 = 80 samples on a closed path and 3 x 20 + 1 = 61 on an
  // open one. The product is taken in 64 bits so that a huge resolution reaches the limit check
  // without overflowing.
  const int64_t wanted = static_cast<int64_t>(res) * segments + (isLoop ? 0 : 1);
  if (wanted > kMaxSamples) {
    engine::Debug::LogErrorFormat(
        "[ConveyorPath] {}: {} samples asked (resolution {}), more than {}; the path stays empty", gameObject()->name,
        wanted, resolution, kMaxSamples);
    return;
  }
  const int samples = static_cast<int>(wanted);

  auto append = [&](const Vector3& p) {
    float d = bakedPoints.empty() ? 0.0f : bakedDistances.back() + Vector3::Distance(bakedPoints.back(), p);
    bakedPoints.push_back(p);
    bakedDistances.push_back(d);
  };

  std::optional<engine::Spline> fit = engine::FitSpline(pts, splineFitErrorThreshold, isLoop);
  if (fit && samples > 0) {
    for (int i = 0; i < samples; ++i) {
      // A closed path divides by the sample count, so 80 samples end at t = 79/80 and the start is
      // not baked twice; an open path of 61 samples divides by 60 and ends at t = 1.
      float t = isLoop ? static_cast<float>(i) / samples
                       : (samples < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(samples - 1));
      append(fit->EvaluatePosition(t));
    }
  } else {
    for (int k = 0; k < segments; ++k) {
      const Vector3& a = pts[static_cast<size_t>(k)];
      const Vector3& b = pts[static_cast<size_t>((k + 1) % count)];
      // j / res stays below 1, so a joint is baked once, as the start of the next segment; the end
      // of an open path is added after the loop.
      for (int j = 0; j < res; ++j) append(Vector3::Lerp(a, b, std::clamp(static_cast<float>(j) / res, 0.0f, 1.0f)));
    }
    if (!isLoop) append(pts.back());
  }
  if (bakedPoints.empty()) return;
  totalLength = bakedDistances.back();
  if (isLoop) totalLength += Vector3::Distance(bakedPoints.back(), bakedPoints.front());
  BuildStepIndex();
}

void ConveyorPath::BuildStepIndex() {
  const size_t n = bakedDistances.size();
  const float last = bakedDistances.back();
  if (n < 2 || !(last > 0) || !std::isfinite(last)) return;
  for (size_t i = 1; i < n; ++i)
    if (!(bakedDistances[i] >= bakedDistances[i - 1])) return;  // unordered: the binary search stays
  const float step = last / static_cast<float>(n);
  stepScale = 1.0f / step;
  stepStart.resize(n);
  // Needs the binary search: stepStart already has its full size here, so FindDistanceIndex would
  // read entries that are not filled yet.
  for (size_t k = 0; k < n; ++k) stepStart[k] = SearchDistanceIndex(static_cast<float>(k) * step);
}

int ConveyorPath::FindDistanceIndex(float d) const {
  if (stepStart.empty()) return SearchDistanceIndex(d);
  if (!(d >= bakedDistances.front())) return 0;  // below every distance, or not a number
  const float k = d * stepScale;
  const size_t steps = stepStart.size();
  // Capped before the cast, since a float too large for size_t has no defined conversion.
  // Distances in the closing stretch of a closed path land in the last step too.
  const size_t s = k >= static_cast<float>(steps - 1) ? steps - 1 : static_cast<size_t>(k);
  // Distances 0, 1, 2, 3 give steps of 0.75 and stepStart 0, 0, 1, 2. A query for 2 falls in step
  // 2, starts at sample 1 and walks forward to sample 2.
  size_t i = static_cast<size_t>(stepStart[s]);
  while (i > 0 && bakedDistances[i] > d) --i;  // a step rounded past d
  const size_t n = bakedDistances.size();
  while (i + 1 < n && bakedDistances[i + 1] <= d) ++i;
  return static_cast<int>(i);
}

int ConveyorPath::SearchDistanceIndex(float d) const {
  int lo = 0, hi = static_cast<int>(bakedDistances.size());
  while (lo < hi - 1) {
    int mid = (lo + hi) / 2;
    if (d >= bakedDistances[static_cast<size_t>(mid)])
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

float ConveyorPath::Normalise(float d) const {
  if (isLoop) {
    if (!(totalLength > 0)) return 0;
    float r = std::fmod(d, totalLength);
    // fmod keeps the sign of d: on a length of 10, -3 stays -3 and becomes 7 here, while 23 gives
    // 3.
    if (r < 0) r += totalLength;
    return r;
  }
  return std::clamp(d, 0.0f, totalLength);
}

Vector3 ConveyorPath::OwnForward() const { return transform()->forward(); }

Vector3 ConveyorPath::GetPositionAtDistance(float distance) const {
  if (bakedPoints.empty()) return transform()->position();
  float d = Normalise(distance);
  const int n = static_cast<int>(bakedPoints.size());
  int i = FindDistanceIndex(d);
  int next = (i + 1) % n;
  float start = bakedDistances[static_cast<size_t>(i)];
  // The closing stretch ends at totalLength, not at the first sample's distance 0: with samples at
  // 0, 1, 2, 3 and length 4, d = 3.25 gives f = 0.25 from sample 3 towards sample 0.
  float end = (next == 0 && isLoop) ? totalLength : bakedDistances[static_cast<size_t>(next)];
  if (next == 0 && !isLoop) end = start;  // the last sample of an open path
  if (end - start <= std::numeric_limits<float>::min()) return bakedPoints[static_cast<size_t>(i)];
  float f = std::clamp((d - start) / (end - start), 0.0f, 1.0f);
  return Vector3::Lerp(bakedPoints[static_cast<size_t>(i)], bakedPoints[static_cast<size_t>(next)], f);
}

Vector3 ConveyorPath::GetDirectionAtDistance(float d) const {
  if (bakedPoints.size() < 2 || totalLength <= 0) return OwnForward();
  if (isLoop) return LoopDirection(d, GetPositionAtDistance(d));
  d = std::clamp(d, 0.0f, totalLength);
  Vector3 a = GetPositionAtDistance(d);
  // At the end of the path b equals a, and the look-back below supplies the direction.
  Vector3 b = GetPositionAtDistance(std::min(d + 0.05f, totalLength));
  if ((b - a).sqrMagnitude() > 0.000001f) return (b - a).normalized();
  Vector3 c = GetPositionAtDistance(std::max(d - 0.05f, 0.0f));
  if ((a - c).sqrMagnitude() > 0.000001f) return (a - c).normalized();
  return OwnForward();
}

Vector3 ConveyorPath::LoopDirection(float d, const Vector3& at) const {
  const Vector3 delta = GetPositionAtDistance(d + 0.05f) - at;
  const float m = delta.magnitude();
  if (m < 0.00001f) return OwnForward();
  return m > 1e-5f ? Vector3{delta.x / m, delta.y / m, delta.z / m} : Vector3::zero();  // delta.normalized()
}

Quaternion ConveyorPath::GetRotationAtDistance(float d) const {
  Vector3 dir;
  if (bakedPoints.size() < 2 || totalLength <= 0) {
    dir = OwnForward();
  } else if (isLoop) {
    dir = GetDirectionAtDistance(d);
  } else {
    d = std::clamp(d, 0.0f, totalLength);
    size_t n = bakedPoints.size();
    if (d >= totalLength - 0.0001f)
      dir = (bakedPoints[n - 1] - bakedPoints[n - 2]).normalized();
    else if (d <= 0.0001f)
      dir = (bakedPoints[1] - bakedPoints[0]).normalized();
    else
      dir = GetDirectionAtDistance(d);
  }
  return LookAlong(dir);
}

Quaternion ConveyorPath::LookAlong(Vector3 dir) const {
  if (dir.sqrMagnitude() <= 0.000001f) {
    dir = OwnForward().normalized();
    if (dir.sqrMagnitude() <= 0.000001f) dir = Vector3::forward();
  }
  return Quaternion::LookRotation(dir, Vector3::up());
}

void ConveyorPath::GetPoseAtDistance(float d, Vector3& position, Quaternion& rotation) const {
  position = GetPositionAtDistance(d);
  // This condition has to match the closed branch of GetRotationAtDistance, or the two methods
  // stop agreeing.
  if (isLoop && bakedPoints.size() >= 2 && totalLength > 0)
    rotation = LookAlong(LoopDirection(d, position));
  else
    rotation = GetRotationAtDistance(d);
}

float ConveyorPath::GetClosestDistanceOnPath(const Vector3& p) const {
  if (bakedPoints.empty() || bakedDistances.empty()) return 0;
  size_t best = 0;
  float bestSq = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < bakedPoints.size(); ++i) {
    float sq = (bakedPoints[i] - p).sqrMagnitude();
    if (sq < bestSq) {
      bestSq = sq;
      best = i;
    }
  }
  return bakedDistances[std::min(best, bakedDistances.size() - 1)];
}

}  // namespace Game::Scripts::Bus
