// Lot paths: from a vehicle's place out of the lot and along its edges to a park slot, from a slot
// out of the city, and from the passenger line into a parked vehicle. Corners of the drive paths
// are rounded with quadratic curves; every point carries a flag telling whether the segment
// ending there belongs to a rounded corner (vehicles slow down there).
#include <cmath>
#include <limits>

#include "board/level/Config.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

// Finds where a ray meets a plane strictly ahead of its start. With normal (0, 0, 1) and distance
// -10, a start at z = 4 heading along +z gives t = (-4 + 10) / 1 = 6, a hit at z = 10. A parallel
// ray or a plane behind returns false and leaves hit unchanged.
bool ParkingLot::RayHit(const engine::Plane& plane, const Vector3& o, const Vector3& u, Vector3& hit) {
  float nu = Vector3::Dot(plane.normal, u);
  if (std::fabs(nu) < 8 * std::numeric_limits<float>::min()) return false;
  float t = (-Vector3::Dot(plane.normal, o) - plane.distance) / nu;
  if (!(t > 0)) return false;
  hit = o + u * t;
  return true;
}

// The up or down edge is tried first and counts if the hit lies strictly between the side edges.
// With edges at 10 and -10 and a heading of (0.6, 0, 0.8), a start at the centre meets z = 10 at x
// = 7.5 and leaves Up; from x = 5 that hit is at 12.5, so the right edge is used.
std::pair<Vector3, ExitDirection> ParkingLot::FirstEdgePoint(const Vector3& p, const Vector3& f) const {
  Vector3 u = f.normalized();
  Vector3 hit;
  bool up = Vector3::Dot(u, Vector3::forward()) > 0;
  if (RayHit(up ? upPlane : downPlane, p, u, hit) && hit.x > minPoint.x && hit.x < maxPoint.x)
    return {hit, up ? ExitDirection::Up : ExitDirection::Down};
  bool right = Vector3::Dot(u, Vector3::right()) > 0;
  if (RayHit(right ? rightPlane : leftPlane, p, u, hit) && hit.z > minPoint.z && hit.z < maxPoint.z)
    return {hit, right ? ExitDirection::Right : ExitDirection::Left};
  // Reached when neither edge gives an inner hit, for instance exactly on a corner; a point ahead
  // of the vehicle stands in for the edge.
  return {p + f * 2.0f, right ? ExitDirection::Right : ExitDirection::Left};
}

Vector3 ParkingLot::GetEnterPoint(const ParkSlot& slot) const { return slot.GetEnterAndRestPoint(upPlane).first; }

namespace {
float PathLength(const Vector3& start, const std::vector<Vector3>& pts) {
  if (pts.empty()) return 0;
  float len = Vector3::Distance(start, pts.front());
  for (size_t i = 1; i < pts.size(); ++i) len += Vector3::Distance(pts[i - 1], pts[i]);
  return len;
}
std::pair<float, int> CornerSettings() {
  if (Config::cur) return {Config::cur->pathCornerRadius, Config::cur->pathCornerSegments};
  return {1.5f, 4};
}
}  // namespace

LotPath ParkingLot::GeneratePath(const ParkSlot& slot, const Bus& bus) const {
  return GeneratePath(slot, bus.transform()->position(), bus.transform()->forward());
}

LotPath ParkingLot::GeneratePath(const ParkSlot& slot, const Vector3& position, const Vector3& forward) const {
  auto [e, dir] = FirstEdgePoint(position, forward);
  std::vector<Vector3> pts{position, e};
  switch (dir) {
    case ExitDirection::Up:
      break;
    case ExitDirection::Right:
      pts.push_back({maxPoint.x, 0, maxPoint.z});
      break;
    case ExitDirection::Left:
      pts.push_back({minPoint.x, 0, maxPoint.z});
      break;
    case ExitDirection::Down:
      // From the bottom edge the path has to go round one side. The sign of x picks it, with x = 0
      // taken as the middle of the lot.
      if (e.x > 0) {
        pts.push_back({maxPoint.x, 0, minPoint.z});
        pts.push_back({maxPoint.x, 0, maxPoint.z});
      } else {
        pts.push_back({minPoint.x, 0, minPoint.z});
        pts.push_back({minPoint.x, 0, maxPoint.z});
      }
      break;
  }
  auto [enter, rest] = slot.GetEnterAndRestPoint(upPlane);
  pts.push_back(enter);
  pts.push_back(rest);
  auto [r, segments] = CornerSettings();
  auto [rounded, flags] = RoundPathCorners(pts, r, segments);
  LotPath out;
  // The vehicle already stands on the first point, so it is dropped. RoundPathCorners returns one
  // flag fewer than points, so points and flags now pair up index by index, as CreateParkPathTween
  // expects.
  out.points.assign(rounded.begin() + 1, rounded.end());
  out.curveFlags = flags;
  out.length = PathLength(position, out.points);
  return out;
}

LotPath ParkingLot::GenerateExitPath(const ParkSlot& slot) const {
  auto [enter, rest] = slot.GetEnterAndRestPoint(upPlane);
  std::vector<Vector3> pts{rest, enter, enter + Vector3::left() * 2.0f};
  auto [r, segments] = CornerSettings();
  auto [rounded, flags] = RoundPathCorners(pts, r, segments);
  LotPath out;
  out.points.assign(rounded.begin() + 1, rounded.end());
  // Marking the whole way out of the slot as curve makes leave mode drive it as one reversing run;
  // the stretch to BusExitPoint is then driven forwards.
  out.curveFlags.assign(flags.size(), true);
  out.points.push_back(BusExitPoint);
  out.curveFlags.push_back(false);
  out.length = PathLength(rest, out.points);
  return out;
}

std::pair<std::vector<Vector3>, std::vector<bool>> ParkingLot::RoundPathCorners(const std::vector<Vector3>& points,
                                                                                float r0, int segments) {
  if (points.size() < 3) return {points, std::vector<bool>(points.empty() ? 0 : points.size() - 1, false)};
  std::vector<Vector3> out{points.front()};
  std::vector<bool> flags;
  auto plain = [&](const Vector3& p) {
    out.push_back(p);
    flags.push_back(false);
  };
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vector3& a = points[i - 1];
    const Vector3& p = points[i];
    const Vector3& b = points[i + 1];
    float lin = Vector3::Distance(p, a), lout = Vector3::Distance(b, p);
    if (lin < 0.001f || lout < 0.001f) {
      plain(p);
      continue;
    }
    Vector3 din = (p - a) / lin, dout = (b - p) / lout;
    // 0.985 is the cosine of about ten degrees; flatter bends stay plain points.
    if (Vector3::Dot(din, dout) > 0.985f) {
      plain(p);
      continue;
    }
    // At most 0.45 of either side is used, so the roundings at both ends of one side cannot meet.
    // Sides of 2 and 10 with r0 = 1.5 give r = 0.9.
    float r = std::min({r0, 0.45f * lin, 0.45f * lout});
    if (r < 0.05f) {
      plain(p);
      continue;
    }
    Vector3 s = p - din * r, e = p + dout * r;
    if ((s - out.back()).sqrMagnitude() > 0.0001f) plain(s);
    // Counting starts at 1 because t = 0 is s itself, and t = 1 lands on e. With four segments the
    // second point has t = 0.5 and weighs s, p and e by 0.25, 0.5 and 0.25.
    for (int k = 1; k <= segments; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(segments);
      out.push_back(s * ((1 - t) * (1 - t)) + p * (2 * t * (1 - t)) + e * (t * t));
      flags.push_back(true);
    }
  }
  plain(points.back());
  return {out, flags};
}

// The passenger goes straight to MinionPlane, along it to the point ahead of the vehicle, then to
// the seat. Subtracting the normal times the signed distance off lands on the plane. If the
// vehicle's heading misses the plane, the seat takes the crossing's place and the last leg has no
// length.
std::array<Vector3, 4> ParkingLot::GetMinionPath(const Vector3& busPosition, const Vector3& busForward,
                                                 const Vector3& exitPoint) const {
  Vector3 seat = GetSeatPos(busPosition);
  float off = Vector3::Dot(MinionPlane.normal, exitPoint) + MinionPlane.distance;
  Vector3 onLine = exitPoint - MinionPlane.normal * off;
  onLine.y = seat.y;
  Vector3 hit;
  Vector3 cross = RayHit(MinionPlane, seat, busForward.normalized(), hit) ? hit : seat;
  return {exitPoint, onLine, cross, seat};
}

std::array<Vector3, 4> ParkingLot::GetMinionPath(const Bus& bus, const Vector3& exitPoint, int /*flag*/,
                                                 int /*indexOffsetForLeader*/) const {
  return GetMinionPath(bus.transform()->position(), bus.transform()->forward(), exitPoint);
}

// Gives the place at index and the one after it. With five points, a limit of 39 and index 4, both
// results are the last point.
std::pair<Vector3, Vector3> ParkingLot::GetStandPointPair(int index, int flag) const {
  const std::vector<Vector3>* stand = &minionsStandPos;
  int last = minionStandPosMaxIndex;
  if (!isSingleLine) {
    stand = flag == 0 ? &firstStandPosLine : flag == 1 ? &secondStandPosLine : &thirdStandPosLine;
    last = maxMinionLineIndex;
  }
  if (stand->empty()) return {};
  last = std::min(last, static_cast<int>(stand->size()) - 1);
  int i = std::max(index, 0);
  return {(*stand)[static_cast<size_t>(std::min(i, last))], (*stand)[static_cast<size_t>(std::min(i + 1, last))]};
}

}  // namespace Game::Scripts::Bus
