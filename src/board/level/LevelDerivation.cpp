/*
 * Turns vehicle poses into rectangles on the ground, finds where each vehicle leaves the lot, and
 * builds the blocking graph from the footprints that lie in each way out. Derive takes the plain
 * geometry first, then enlarges the tunnel fronts, and only then collects blockers, because those
 * tests read the enlarged footprints. A depth-first pass over the blockers gives the weights and
 * reverse lists, and WriteDerived stores them in the level. Per-vehicle lists are indexed like
 * busPosDatas, and the y of a Vector2 holds the world z.
 */
#include "board/level/LevelDerivation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "board/level/BusBodies.h"

namespace Game::Scripts::Bus {

using engine::Vector2;
using engine::Vector3;

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

/// Projection radius of a rectangle on an axis.
float Radius(const GroundRect& r, Vector2 axis) {
  return r.halfWidth * std::fabs(Dot(r.right, axis)) + r.halfLength * std::fabs(Dot(r.forward, axis));
}

// The angle is atan2(x, z), so (sin, cos) of it gives a unit direction on the ground even when the
// rotation is tilted.
float Yaw(const engine::Quaternion& q) {
  Vector3 f = q * Vector3::forward();
  return std::atan2(f.x, f.z);
}

}  // namespace

// Separating axis test: two rectangles are apart as soon as their projections are apart on one of
// the four side directions. Touching counts as apart: half widths 1 and 1 with centres 2 apart
// along right give 2 >= 2, so false.
bool GroundRect::Overlaps(const GroundRect& o) const {
  const Vector2 d{o.center.x - center.x, o.center.y - center.y};
  for (Vector2 axis : {right, forward, o.right, o.forward})
    if (std::fabs(Dot(d, axis)) >= Radius(*this, axis) + Radius(o, axis)) return false;
  return true;
}

// Measures how far the point lies beyond each half size in the rectangle's own axes. With half
// sizes 1 and 2, a point 4 to the right and 6 ahead gives a = 3, b = 4 and distance 5.
float GroundRect::DistanceTo(Vector2 p) const {
  Vector2 d{p.x - center.x, p.y - center.y};
  float a = std::max(std::fabs(Dot(d, right)) - halfWidth, 0.0f);
  float b = std::max(std::fabs(Dot(d, forward)) - halfLength, 0.0f);
  return std::sqrt(a * a + b * b);
}

GroundRect GroundRect::Shrunk(float by) const {
  GroundRect r = *this;
  r.halfWidth = std::max(halfWidth - by, 0.0f);
  r.halfLength = std::max(halfLength - by, 0.0f);
  return r;
}

// Adding half the sweep to the half length and moving the centre by the same amount keeps the rear
// edge in place and pushes the front by the whole sweep. With length 4, half length 2 and exit
// distance 10, the sweep is 12: the half length becomes 8, the centre moves 6.
GroundRect VehicleGeometry::Corridor() const {
  const float sweep = exitDistance + length / 2;
  GroundRect c = footprint;
  c.halfLength += sweep / 2;
  c.center.x += forward.x * sweep / 2;
  c.center.y += forward.y * sweep / 2;
  return c;
}

FitResult LevelDerivation::EffectiveFit(const BusLevelSO& level) {
  // The scale is given explicitly because FitResult defaults to 0, which would shrink every body
  // and position to nothing.
  return BusLevelSO::HasFit(level.scaleSetting) ? level.scaleSetting : FitResult{{0, 0, 0}, 1};
}

std::vector<VehicleGeometry> LevelDerivation::Geometry(const BusLevelSO& level, const LotGeometry& lot) {
  const FitResult fit = EffectiveFit(level);
  const float s = fit.scale;
  std::vector<VehicleGeometry> out;
  for (const BusPosData& b : level.busPosDatas) {
    VehicleGeometry g;
    Vector3 p = BusLevelSO::ApplyFitTo(fit, b.position);
    float yaw = Yaw(b.rotation);
    g.pivot = {p.x, p.z};
    g.forward = {std::sin(yaw), std::cos(yaw)};
    Vector2 right{std::cos(yaw), -std::sin(yaw)};
    if (auto body = BusBody(b.type)) {
      g.length = body->size.z * s;
      Vector2 c = g.pivot;
      // The pivot need not be the middle of the body, so the scaled centre offset is laid along
      // forward.
      c.x += g.forward.x * body->center.z * s;
      c.y += g.forward.y * body->center.z * s;
      g.footprint = {c, right, g.forward, body->size.x * s / 2, body->size.z * s / 2};
    } else {
      // A rectangle of no size still blocks a corridor that its pivot lies in.
      g.footprint = {g.pivot, right, g.forward, 0, 0};
    }
    // First edge point along the forward direction, as the lot paths compute it.
    const float minX = lot.minPoint.x, maxX = lot.maxPoint.x, minZ = lot.minPoint.z, maxZ = lot.maxPoint.z;
    // min() is the smallest positive normal float, so this only rules out a direction component
    // that is practically zero before it is used as a divisor.
    const float eps = 8 * std::numeric_limits<float>::min();
    auto hit = [&](float n, float o, float edge) -> std::optional<float> {
      if (std::fabs(n) < eps) return std::nullopt;
      float t = (edge - o) / n;
      if (t > 0) return t;
      return std::nullopt;
    };
    bool up = g.forward.y > 0;
    // On a lot from -5 to 5 both ways with the pivot at 0, forward (0.6, 0.8) reaches the upper
    // edge at t = 6.25 with x = 3.75, so it leaves there. Forward (0.8, 0.6) gets x = 6.67,
    // outside, and falls through to the right edge at z = 3.75.
    if (auto t = hit(g.forward.y, g.pivot.y, up ? maxZ : minZ)) {
      float x = g.pivot.x + g.forward.x * *t;
      if (x > minX && x < maxX) {
        g.exitFound = true;
        g.exitDistance = *t;
        g.exitPoint = {x, up ? maxZ : minZ};
        g.exitEdge = up ? 0 : 1;
      }
    }
    if (!g.exitFound) {
      bool toRight = g.forward.x > 0;
      if (auto t = hit(g.forward.x, g.pivot.x, toRight ? maxX : minX)) {
        float z = g.pivot.y + g.forward.y * *t;
        if (z > minZ && z < maxZ) {
          g.exitFound = true;
          g.exitDistance = *t;
          g.exitPoint = {toRight ? maxX : minX, z};
          g.exitEdge = toRight ? 3 : 2;
        }
      }
    }
    // Added even without an exit, so that positions keep matching busPosDatas.
    out.push_back(g);
  }
  return out;
}

DerivedBlocking LevelDerivation::Derive(const BusLevelSO& level, const LotGeometry& lot) {
  DerivedBlocking d;
  d.geometry = Geometry(level, lot);
  const int n = static_cast<int>(d.geometry.size());
  // A tunnel's front stands for every vehicle that comes out after it: the largest body of them.
  const float s = EffectiveFit(level).scale;
  for (const TunnelDataPack& t : level.tunnelDataPacks) {
    if (t.lockBusIndex < 0 || t.lockBusIndex >= n) continue;
    BusType largest = level.busPosDatas[static_cast<size_t>(t.lockBusIndex)].type;
    // Largest means the highest BusType number among types with a body, so the enum's order has to
    // follow body size.
    for (const TunnelBusData& b : t.datas)
      if (BusBody(b.busType) && static_cast<int32_t>(b.busType) > static_cast<int32_t>(largest)) largest = b.busType;
    auto body = BusBody(largest);
    if (!body) continue;
    // Only length and footprint change; the exit depends on pivot and direction alone and stays
    // valid.
    VehicleGeometry& g = d.geometry[static_cast<size_t>(t.lockBusIndex)];
    g.length = body->size.z * s;
    g.footprint.center = {g.pivot.x + g.forward.x * body->center.z * s, g.pivot.y + g.forward.y * body->center.z * s};
    g.footprint.halfWidth = body->size.x * s / 2;
    g.footprint.halfLength = body->size.z * s / 2;
  }
  d.nodeIndexList.assign(static_cast<size_t>(n), {});
  d.backTrackList.assign(static_cast<size_t>(n), {});
  d.weight.assign(static_cast<size_t>(n), 0);
  for (int v = 0; v < n; ++v) {
    const VehicleGeometry& g = d.geometry[static_cast<size_t>(v)];
    // Without an exit the blocker list stays empty, so a weight of 0 means a free way out only
    // when exitFound is set. The vehicle can still block others.
    if (!g.exitFound) continue;
    const GroundRect corridor = g.Corridor();
    std::vector<std::pair<float, int>> blockers;
    for (int u = 0; u < n; ++u) {
      if (u == v) continue;
      const GroundRect fu = d.geometry[static_cast<size_t>(u)].footprint;
      if (fu.Shrunk(0.01f).Overlaps(corridor)) blockers.emplace_back(fu.DistanceTo(g.pivot), u);
    }
    // std::sort does not keep equal elements in order, so the index settles ties and the result is
    // repeatable.
    std::sort(blockers.begin(), blockers.end(), [](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first > b.first;
      return a.second < b.second;
    });
    for (auto& [dist, u] : blockers) d.nodeIndexList[static_cast<size_t>(v)].push_back(u);
  }
  // Closure and cycle detection (depth-first, colours 0 new, 1 on the stack, 2 done).
  std::vector<int> state(static_cast<size_t>(n), 0);
  // reach[v][u] is 1 when u must leave before v, directly or through other vehicles.
  std::vector<std::vector<char>> reach(static_cast<size_t>(n), std::vector<char>(static_cast<size_t>(n), 0));
  std::vector<int> stack;
  std::function<void(int)> visit = [&](int v) {
    state[static_cast<size_t>(v)] = 1;
    stack.push_back(v);
    for (int u : d.nodeIndexList[static_cast<size_t>(v)]) {
      // A blocker still on the stack closes a cycle, which runs from it to the top of the stack;
      // only the first one found is kept. The edge is then skipped, so reach, weights and reverse
      // lists are complete only for an acyclic graph.
      if (state[static_cast<size_t>(u)] == 1) {
        if (d.cycle.empty()) {
          auto it = std::find(stack.begin(), stack.end(), u);
          d.cycle.assign(it, stack.end());
        }
        continue;
      }
      if (state[static_cast<size_t>(u)] == 0) visit(u);
      // The blocker's row is finished by now and can be merged. If 1 blocks 0 and 2 blocks 1, row
      // 1 holds 2 and row 0 holds 1 and 2, giving weights 2, 1, 0.
      reach[static_cast<size_t>(v)][static_cast<size_t>(u)] = 1;
      for (int w = 0; w < n; ++w)
        if (reach[static_cast<size_t>(u)][static_cast<size_t>(w)])
          reach[static_cast<size_t>(v)][static_cast<size_t>(w)] = 1;
    }
    stack.pop_back();
    state[static_cast<size_t>(v)] = 2;
  };
  for (int v = 0; v < n; ++v)
    if (state[static_cast<size_t>(v)] == 0) visit(v);
  // Going through v in rising order is what leaves each backTrackList ascending.
  for (int v = 0; v < n; ++v) {
    int w = 0;
    for (int u = 0; u < n; ++u)
      if (u != v && reach[static_cast<size_t>(v)][static_cast<size_t>(u)]) {
        ++w;
        d.backTrackList[static_cast<size_t>(u)].push_back(v);
      }
    d.weight[static_cast<size_t>(v)] = w;
  }
  // Done after the weights are counted, so these still include the front. Only directly blocked
  // vehicles are taken out; those blocked through others stay in the list.
  for (const TunnelDataPack& t : level.tunnelDataPacks) {
    if (t.lockBusIndex < 0 || t.lockBusIndex >= n) continue;
    const std::vector<int32_t> blocked = TunnelBlocked(d, t.lockBusIndex);
    std::erase_if(d.backTrackList[static_cast<size_t>(t.lockBusIndex)],
                  [&blocked](int32_t v) { return std::find(blocked.begin(), blocked.end(), v) != blocked.end(); });
  }
  return d;
}

// Looks at direct blockers only, not at the closure.
std::vector<int32_t> LevelDerivation::TunnelBlocked(const DerivedBlocking& d, int32_t front) {
  std::vector<int32_t> out;
  for (size_t v = 0; v < d.nodeIndexList.size(); ++v) {
    const auto& list = d.nodeIndexList[v];
    if (std::find(list.begin(), list.end(), front) != list.end()) out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// A type without a row count adds nothing. A Car, a double-decker on its Bus entry and a Van in a
// tunnel give 4 + 10 + 2 + 6 = 22.
int32_t LevelDerivation::TotalMinionNum(const BusLevelSO& level) {
  int32_t rows = 0;
  for (const BusPosData& b : level.busPosDatas) rows += BusTypeRows(b.type).value_or(0);
  // A double-decker stands on a Bus entry (10 rows) and carries 12.
  rows += 2 * static_cast<int32_t>(level.doubleDeckDataList.size());
  for (const TunnelDataPack& t : level.tunnelDataPacks)
    for (const TunnelBusData& b : t.datas) rows += BusTypeRows(b.busType).value_or(0);
  for (const SlideBusData& b : level.busSlideDataList) rows += BusTypeRows(b.busType).value_or(0);
  return rows;
}

// A cycle is not reported here; a caller that needs to know has to look at the result of Derive.
void LevelDerivation::WriteDerived(BusLevelSO& level, const LotGeometry& lot, int assetIndex) {
  DerivedBlocking d = Derive(level, lot);
  for (size_t i = 0; i < level.busPosDatas.size(); ++i) {
    level.busPosDatas[i].nodeIndexList = d.nodeIndexList[i];
    level.busPosDatas[i].backTrackList = d.backTrackList[i];
    level.busPosDatas[i].weight = d.weight[i];
  }
  // A tunnel whose front index is out of range keeps the list it had.
  for (TunnelDataPack& t : level.tunnelDataPacks)
    if (t.lockBusIndex >= 0 && t.lockBusIndex < static_cast<int32_t>(level.busPosDatas.size()))
      t.blockBusIndexList = TunnelBlocked(d, t.lockBusIndex);
  level.totalMinionNum = TotalMinionNum(level);
  level.busMapHardness = HardnessOfAssetIndex(assetIndex);
}

}  // namespace Game::Scripts::Bus
