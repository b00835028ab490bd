#pragma once
// LevelDerivation: the blocking data of a level computed from its geometry, one code for the
// loader's validator, CI and the level tools. On fitted geometry (position x s, sizes x s), for
// vehicle v (pivot p, forward f from its yaw, body length l):
// - footprint F(v): its body rectangle;
// - exit: along f, the upper (f.z > 0) or lower edge of the lot hit at t > 0 strictly inside x,
//   else the right (f.x > 0) or left edge strictly inside z, else refused; t_e its distance;
// - corridor: F(v) swept along f by t_e + l s / 2; blockers B(v): every other u whose footprint,
//   shrunk by 0.01 on each side, meets the corridor;
// - nodeIndexList = B(v) by distance from p to F(u), farthest first (ties by index);
// - front*(v): the vehicles reachable through nodeIndexList (acyclic); weight = |front*(v)|;
//   backTrackList(u) = {v : u in front*(v)}, ascending.
// Tunnels: the front vehicle (lockBusIndex) takes the footprint of the largest body among it and
// the vehicles inside (they stop where it stands); TunnelBlocked = {v : front in B(v)}, ascending,
// is the tunnel's blockBusIndexList and is kept out of the front's backTrackList (the game adds the
// vehicles inside to their weights and lowers them per departure).
// totalMinionNum is the rows of every board vehicle, tunnel entry and slide entry (Car 4, Van 6,
// Bus 10; a double-decker 12).
#include <optional>
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"

namespace Game::Scripts::Bus {

/// A rectangle on the ground: centre (x, z), unit axes along its width (r) and length (f), half
/// sizes.
struct GroundRect {
  engine::Vector2 center;
  engine::Vector2 right;
  engine::Vector2 forward;
  float halfWidth = 0;
  float halfLength = 0;
  bool Overlaps(const GroundRect& o) const;
  /// Distance from a point to the rectangle (0 inside).
  float DistanceTo(engine::Vector2 p) const;
  GroundRect Shrunk(float by) const;
};

struct VehicleGeometry {
  engine::Vector2 pivot;
  engine::Vector2 forward;
  GroundRect footprint;
  float length = 0;  // fitted body length
  bool exitFound = false;
  engine::Vector2 exitPoint;
  float exitDistance = 0;
  int exitEdge = 0;  // 0 up, 1 down, 2 left, 3 right (the lot path's ExitDirection)
  /// The way out: the footprint swept forward to the lot edge (meaningful when exitFound).
  GroundRect Corridor() const;
};

struct DerivedBlocking {
  std::vector<std::vector<int32_t>> nodeIndexList;
  std::vector<std::vector<int32_t>> backTrackList;
  std::vector<int32_t> weight;
  std::vector<VehicleGeometry> geometry;
  /// Vehicles on a cycle of the blocking graph (empty when acyclic).
  std::vector<int32_t> cycle;
  bool acyclic() const { return cycle.empty(); }
};

class LevelDerivation {
 public:
  /// The fit the derivation uses: the level's own when it has one, else scale 1.
  static FitResult EffectiveFit(const BusLevelSO& level);
  /// Geometry of every vehicle (vehicles with an unknown body get an empty footprint).
  static std::vector<VehicleGeometry> Geometry(const BusLevelSO& level, const LotGeometry& lot);
  static DerivedBlocking Derive(const BusLevelSO& level, const LotGeometry& lot);
  static int32_t TotalMinionNum(const BusLevelSO& level);
  /// The vehicles whose derived blockers hold `front` (a tunnel's blockBusIndexList), ascending.
  static std::vector<int32_t> TunnelBlocked(const DerivedBlocking& d, int32_t front);
  /// Writes the derived blocking lists, weights, totalMinionNum and busMapHardness of `assetIndex`
  /// into the level (the tools' "derive").
  static void WriteDerived(BusLevelSO& level, const LotGeometry& lot, int assetIndex);
};

}  // namespace Game::Scripts::Bus
