/*
 * Finds where a ray meets a lane in two stages: it first picks the crossed segment in the ground
 * plane, then intersects the ray with the vertical plane through that segment. The index found can
 * be handed to GetPointsUpToIndex, which lists the rest of the lane down to point 0.
 */
#include "minigame/MapMainLine.h"

#include <algorithm>

#include "engine/math/Mathf.h"

using engine::Vector3;

Vector3 MapMainLine::ExitPoint() const {
  const Vector3 end = points.empty() ? Vector3::zero() : points[0];
  return end + Vector3::forward() * 12.0f;
}

void MapMainLine::SetActive(bool on) {
  if (gameObject() != nullptr) gameObject()->SetActive(on);
}

namespace {
// Which side of the ray's line p lies on, in the ground plane.
float Side(const Vector3& o, const Vector3& d, const Vector3& p) { return d.z * (p.x - o.x) - d.x * (p.z - o.z); }
}  // namespace

bool MapMainLine::IsIntersectThenGetIntersectPointAndPointIndex(Vector3 origin, Vector3 direction, Vector3& point,
                                                                int32_t& index) const {
  return HitTest(points, origin, direction, point, index);
}

bool MapMainLine::HitTest(const std::vector<Vector3>& points, Vector3 origin, Vector3 direction, Vector3& point,
                          int32_t& index) {
  point = points.empty() ? Vector3::zero() : points[0];
  index = 0;
  int32_t best = -1;
  float bestDistance = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vector3& a = points[i - 1];
    const Vector3& b = points[i];
    // Opposite sides give a negative product: 2 and -3 give -6 and pass, while an end exactly on
    // the ray's line gives 0 and is skipped.
    if (Side(origin, direction, a) * Side(origin, direction, b) >= 0) continue;
    // The side test treats the ray as an endless line, so crossings behind the origin are sorted
    // out here.
    if (Vector3::Dot(direction, b - origin) <= 0) continue;
    const float distance = Vector3::Distance(b, origin);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = distance;
    }
  }
  if (best < 0) return false;
  index = best - 1;
  const Vector3& from = points[static_cast<size_t>(index)];
  // Crossing with the up axis makes the normal horizontal, so a height difference between ray and
  // lane does not prevent a hit.
  const Vector3 normal = Vector3::Cross(points[static_cast<size_t>(best)] - from, Vector3::up()).normalized();
  const Vector3 u = direction.normalized();
  const float nu = Vector3::Dot(normal, u);
  if (engine::Mathf::Approximately(nu, 0.0f)) return false;
  const float t = (Vector3::Dot(normal, from) - Vector3::Dot(normal, origin)) / nu;
  // Written as a negation so that a NaN distance is rejected too.
  if (!(t > 0)) return false;
  point = origin + u * t;
  return true;
}

std::vector<Vector3> MapMainLine::GetPointsUpToIndex(int32_t index) const {
  std::vector<Vector3> out;
  if (points.empty() || index < 0) return out;
  const size_t top = std::min(static_cast<size_t>(index), points.size() - 1);
  // The test runs before the decrement, so index 2 yields points 2, 1, 0 and the unsigned counter
  // never wraps inside the body.
  for (size_t k = top + 1; k-- > 0;) out.push_back(points[k]);
  return out;
}
