/*
 * Intersects rays with the plane of a turn line whose position and forward axis are captured once,
 * while its right axis is read again at each test.
 */
#include "minigame/MapTurnLine.h"

#include "engine/math/Mathf.h"

using engine::Vector3;

void MapTurnLine::Capture() {
  if (captured_) return;
  captured_ = true;
  Origin = transform()->position();
  Direction = transform()->forward();
}

bool MapTurnLine::IsIntersectWithLine(Vector3 origin, Vector3 direction, Vector3& point) {
  // Covers a test that runs before Start.
  Capture();
  return HitTest(Origin, transform()->right(), distance, origin, direction, point);
}

bool MapTurnLine::HitTest(Vector3 lineOrigin, Vector3 lineRight, float halfLength, Vector3 origin, Vector3 direction,
                          Vector3& point) {
  point = Vector3::zero();
  const Vector3 normal = lineRight.normalized();
  const Vector3 u = direction.normalized();
  const float nu = Vector3::Dot(normal, u);
  if (engine::Mathf::Approximately(nu, 0.0f)) return false;
  // Since u has unit length, t is a distance: a plane at x = 10 and a ray from x = 4 along +x give
  // 6.
  const float t = (Vector3::Dot(normal, lineOrigin) - Vector3::Dot(normal, origin)) / nu;
  if (t <= 0) return false;
  point = origin + u * t;
  return Vector3::Distance(point, lineOrigin) < halfLength;
}
