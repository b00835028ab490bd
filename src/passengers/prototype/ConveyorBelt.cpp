/*
 * Carries items along a line of waypoints with rounded corners. Each belt update draws the path,
 * advances its items by speed times frame time, then drops the references that have become empty.
 * Segments turns the waypoints into measured pieces and Place turns a distance within a piece into
 * a pose; an item walks the pieces until its travelled distance falls inside one. The path drawing
 * uses the same pieces.
 */
#include "passengers/prototype/ConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Time.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

namespace {

// One waypoint-to-waypoint piece. It owns the whole arc around its start corner and leaves the arc
// at its end to the next piece, so no corner is counted twice.
struct Segment {
  Vector3 a, b, dir;
  float d = 0, r = 0;
  bool startCorner = false, endCorner = false;
  Vector3 inDir;         // incoming direction at a (for the start arc)
  float startAngle = 0;  // radians
  float length = 0;
};

// Nearly straight joints and near reversals stay sharp. The angle is written even when the turn is
// rejected, but not when a direction is zero.
bool CornerCounts(const Vector3& in, const Vector3& out, float& radians) {
  if (in.sqrMagnitude() == 0 || out.sqrMagnitude() == 0) return false;
  const float deg = Vector3::Angle(in, out);
  radians = deg * engine::Mathf::PI / 180.0f;
  return deg > 10.0f && deg < 170.0f;
}

// Needs at least one point, since n - 1 is unsigned; the callers return early below two.
std::vector<Segment> Segments(const std::vector<Vector3>& p, bool isLoop, float cornerRadius) {
  std::vector<Segment> out;
  const size_t n = p.size();
  const size_t count = isLoop ? n : n - 1;
  for (size_t i = 0; i < count; ++i) {
    Segment s;
    s.a = p[i];
    s.b = p[(i + 1) % n];
    s.d = (s.b - s.a).magnitude();
    s.dir = s.d > 0 ? (s.b - s.a) / s.d : Vector3{};
    // Capping at 0.4 of the piece leaves at least a fifth of it straight when both ends are cut: a
    // length of 2 with radius 1 gives r = 0.8.
    s.r = std::min(cornerRadius, 0.4f * s.d);
    if (s.r > 0.01f) {
      const bool hasPrev = isLoop || i > 0;
      const bool hasNext = isLoop || i + 2 < n;
      if (hasPrev) {
        const Vector3 prev = p[(i + n - 1) % n];
        s.inDir = (s.a - prev).normalized();
        s.startCorner = CornerCounts(s.inDir, s.dir, s.startAngle);
      }
      if (hasNext) {
        float unused = 0;
        s.endCorner = CornerCounts(s.dir, (p[(i + 2) % n] - s.b).normalized(), unused);
      }
    }
    s.length = s.d;
    // The arc replaces the first r of the straight. With d = 10, r = 1 and right angles at both
    // ends: 10 - 1 + 1.571 - 1 = 9.571.
    if (s.startCorner) s.length += -s.r + s.r * s.startAngle;
    if (s.endCorner) s.length -= s.r;
    // Coincident waypoints would give zero, by which Place divides.
    s.length = std::max(s.length, 0.01f);
    out.push_back(s);
  }
  return out;
}

// Position and direction at `along` into the segment.
void Place(const Segment& s, float along, Vector3& pos, Vector3& dir) {
  const float t = std::clamp(along / s.length, 0.0f, 1.0f);
  const float arc = s.startCorner ? s.r * s.startAngle : 0.0f;
  const float straightStart = s.startCorner ? s.r : 0.0f;
  const float straightEnd = s.d - (s.endCorner ? s.r : 0.0f);
  const float x = t * s.length;
  if (s.startCorner && x < arc && arc > 0) {
    // The arc is measured as a circle's but drawn as a Bezier, so pace along it is approximate. In
    // the example above, x = 0.785 gives u = 0.5, the middle of the curve.
    const float u = x / arc;
    const Vector3 p0 = s.a - s.inDir * s.r, p2 = s.a + s.dir * s.r;
    pos = ItemOnConveyor::QuadraticBezier(p0, s.a, p2, u);
    dir = ItemOnConveyor::QuadraticBezierDerivative(p0, s.a, p2, u);
    return;
  }
  const float rest = s.length - arc;
  // Maps what follows the arc onto the straight between the cuts: x = 5.571 gives f = 4 / 8 = 0.5,
  // which is 5 from a.
  const float f = rest > 0 ? std::clamp((x - arc) / rest, 0.0f, 1.0f) : 1.0f;
  pos = s.a + s.dir * (straightStart + (straightEnd - straightStart) * f);
  dir = s.dir;
}

}  // namespace

Vector3 ItemOnConveyor::QuadraticBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The result is not of unit length; MoveAlongPath normalizes it before turning the item.
Vector3 ItemOnConveyor::QuadraticBezierDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

float ItemOnConveyor::PathLength(const std::vector<Vector3>& points, bool isLoop, float cornerRadius) {
  if (points.size() < 2) return 0;
  float total = 0;
  for (const Segment& s : Segments(points, isLoop, cornerRadius)) total += s.length;
  return total;
}

void ItemOnConveyor::MoveAlongPath(const std::vector<engine::Ref<engine::GameObject>>& waypoints, float distance,
                                   bool isLoop, float cornerRadius) {
  if (waypoints.size() < 2) return;
  std::vector<Vector3> points;
  // An empty waypoint reference counts as the origin, which keeps the other indices in place.
  for (const auto& w : waypoints) points.push_back(w ? w->transform()->position() : Vector3{});
  const std::vector<Segment> segments = Segments(points, isLoop, cornerRadius);
  // The total is measured once per item, on its first move.
  if (!totalPathLength) {
    float total = 0;
    for (const Segment& s : segments) total += s.length;
    totalPathLength = total;
  }
  totalDistanceTraveled += distance;
  if (isLoop) {
    // On a total of 40, 39.5 + 1 wraps to 0.5; the remainder also handles a step longer than a
    // whole lap.
    if (*totalPathLength > 0) totalDistanceTraveled = std::fmod(totalDistanceTraveled, *totalPathLength);
  } else if (totalDistanceTraveled >= *totalPathLength) {
    // On an open path the item is destroyed at the end, so it must not be posed afterwards.
    engine::Object::Destroy(gameObject());
    return;
  }
  float left = totalDistanceTraveled;
  // These defaults hold if the distance outruns the summed pieces, for instance through rounding.
  Vector3 pos = points.back(), dir = Vector3::forward();
  bool placed = false;
  for (const Segment& s : segments) {
    if (left <= s.length) {
      Place(s, left, pos, dir);
      placed = true;
      break;
    }
    // With a first piece of 9.571, a distance of 12 leaves 2.429 for the second.
    left -= s.length;
  }
  if (!placed) dir = Vector3::forward();
  transform()->SetPosition(pos);
  // A zero-length piece has no direction, so the item keeps its rotation.
  if (dir.sqrMagnitude() > 0) {
    const auto target = engine::Quaternion::LookRotation(dir.normalized(), Vector3::up());
    // Turns by a share of the remaining angle: a fifth in a 0.02 s frame.
    transform()->SetRotation(
        engine::Quaternion::Slerp(transform()->rotation(), target, engine::Time::deltaTime * 10.0f));
  }
}

void ConveyorBelt::DrawPath() const {
  if (!showPath || waypoints.size() < 2) return;
  std::vector<Vector3> points;
  for (const auto& w : waypoints) points.push_back(w ? w->transform()->position() : Vector3{});
  for (const Segment& s : Segments(points, isLoop, cornerRadius)) {
    Vector3 from = s.a;
    if (s.startCorner) {
      const Vector3 p0 = s.a - s.inDir * s.r, p2 = s.a + s.dir * s.r;
      from = p0;
      // Ten chords approximate the arc, and the straight then continues from the last chord's end.
      for (int k = 1; k <= 10; ++k) {
        const Vector3 to = ItemOnConveyor::QuadraticBezier(p0, s.a, p2, static_cast<float>(k) / 10.0f);
        engine::DebugDraw::DrawLine(from, to, pathColor);
        from = to;
      }
    }
    engine::DebugDraw::DrawLine(from, s.b - s.dir * (s.endCorner ? s.r : 0.0f), pathColor);
  }
  for (const Vector3& p : points) {
    engine::DebugDraw::DrawLine(p - Vector3{0.2f, 0, 0}, p + Vector3{0.2f, 0, 0}, pathColor);
    engine::DebugDraw::DrawLine(p - Vector3{0, 0, 0.2f}, p + Vector3{0, 0, 0.2f}, pathColor);
  }
}

void ConveyorBelt::Update() {
  DrawPath();
  const float distance = speed * engine::Time::deltaTime;
  for (auto& item : items)
    if (item) item->MoveAlongPath(waypoints, distance, isLoop, cornerRadius);
  // Removal waits until the loop is over, because erasing inside it would invalidate the
  // iteration.
  std::erase_if(items, [](const engine::Ref<ItemOnConveyor>& i) { return !i; });
}

void ConveyorBelt::SpawnItem() {
  if (!itemPrefab) return;
  AddItem(engine::Instantiate(itemPrefab.get(), itemRoot.get()));
}

void ConveyorBelt::AddItem(engine::GameObject* item) {
  if (!item) return;
  auto* rider = item->GetComponent<ItemOnConveyor>();
  if (!rider) rider = item->AddComponent<ItemOnConveyor>();
  // An item listed twice would advance twice per frame.
  if (std::find(items.begin(), items.end(), engine::Ref<ItemOnConveyor>(rider)) == items.end()) items.push_back(rider);
}

}  // namespace Game::Scripts::Bus
