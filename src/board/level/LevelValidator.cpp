/*
 * Checks a level in stages and collects the findings in one LevelReport. Validate first checks the
 * format and the vehicles, which need no geometry, and returns early on an error there. Otherwise
 * it derives geometry and blocking once, then compares placement and the stored lists with that
 * result before it checks counts, items, map and play rules. The stages append to the same report,
 * and some later checks depend on what earlier ones have already put in it, so their order
 * matters.
 */
#include "board/level/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/level/BusBodies.h"
#include "board/level/Config.h"
#include "board/level/LevelDerivation.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "board/level/TutorialRules.h"
#include "board/lot/ParkingLot.h"
#include "passengers/ConveyorPath.h"

namespace Game::Scripts::Bus {

using engine::Vector2;
using engine::Vector3;

// Warnings do not count: a report that holds nothing else, or is empty, is still ok.
bool LevelReport::ok() const {
  for (const LevelIssue& i : issues)
    if (i.error) return false;
  return true;
}

std::string LevelReport::Errors() const {
  std::string out;
  for (const LevelIssue& i : issues)
    if (i.error) out += (out.empty() ? "" : "; ") + i.what;
  return out;
}

namespace {

std::string V(int i) { return "vehicle " + std::to_string(i); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Accepts a unit quaternion that turns about the y axis alone, so x and z must be near 0. Just the
// square sum and absolute values are tested, so q and -q, which are the same rotation, both pass.
bool IsYaw(const engine::Quaternion& q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
  float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return std::fabs(n - 1) < 1e-3f && std::fabs(q.x) < 1e-3f && std::fabs(q.z) < 1e-3f;
}

/// The four corners of a rectangle.
std::vector<Vector2> Corners(const GroundRect& r) {
  // The order is (-,-), (-,+), (+,-), (+,+) in width and length. That suits testing each point by
  // itself, but it is not a walk around the outline.
  std::vector<Vector2> c;
  for (float a : {-1.0f, 1.0f})
    for (float b : {-1.0f, 1.0f})
      c.push_back({r.center.x + r.right.x * r.halfWidth * a + r.forward.x * r.halfLength * b,
                   r.center.y + r.right.y * r.halfWidth * a + r.forward.y * r.halfLength * b});
  return c;
}

/// Baked length of a path record (a path is built and removed again).
float BakedLength(const ConveyorPathData& data) {
  auto* g = engine::GameObject::Create("ValidatorPath");
  auto* path = g->AddComponent<ConveyorPath>();
  data.ApplyTo(path);
  float len = path->TotalLength();
  // Destroyed at once, after the length has been read, so that the calls ValidateMap makes for the
  // belt and for each lineup leave no helper objects behind.
  engine::Object::DestroyImmediate(g);
  return len;
}

// Valid indexes are 0 to n - 1. Each extra occurrence gets its own error, so the list 3, 3, 3
// reports two repeats.
void CheckIndexList(const std::vector<int32_t>& list, int n, const std::string& what, LevelReport& r) {
  std::set<int32_t> seen;
  for (int32_t i : list) {
    if (i < 0 || i >= n)
      r.Error(what + ": index " + std::to_string(i) + " is not a vehicle");
    else if (!seen.insert(i).second)
      r.Error(what + ": index " + std::to_string(i) + " repeated");
  }
}

/// The vehicles a greedy elimination over the file's own lists never takes out (empty when the
/// board empties). A vehicle is free once every entry of its nodeIndexList has left; the lists
/// hold valid indexes.
std::vector<int> NeverLeaving(const BusLevelSO& level) {
  const size_t n = level.busPosDatas.size();
  std::vector<char> gone(n, 0);
  // Sweeps until a pass removes nothing. If 0 waits for 1 and 1 waits for 2, the passes remove 2,
  // then 1, then 0, and a fourth ends the loop. A removal can only free other vehicles, so the
  // order within a pass does not change who is left. An entry outside the vehicle range would read
  // past gone.
  for (bool progress = true; progress;) {
    progress = false;
    for (size_t v = 0; v < n; ++v) {
      if (gone[v]) continue;
      const std::vector<int32_t>& blockers = level.busPosDatas[v].nodeIndexList;
      if (std::all_of(blockers.begin(), blockers.end(), [&](int32_t u) { return gone[static_cast<size_t>(u)]; })) {
        gone[v] = 1;
        progress = true;
      }
    }
  }
  std::vector<int> left;
  for (size_t v = 0; v < n; ++v)
    if (!gone[v]) left.push_back(static_cast<int>(v));
  return left;
}

// Ground rectangles keep world z in the y of their Vector2. For x -0.68 to 1.12 and z -17.85 to
// -16.81 the centre is (0.22, -17.33), the half width 0.9 and the half length 0.52.
GroundRect RegionRect(const ReservedRegion& r) {
  GroundRect g;
  g.center = {(r.minX + r.maxX) / 2, (r.minZ + r.maxZ) / 2};
  g.right = {1, 0};
  g.forward = {0, 1};
  g.halfWidth = (r.maxX - r.minX) / 2;
  g.halfLength = (r.maxZ - r.minZ) / 2;
  return g;
}

}  // namespace

std::vector<ReservedRegion> LevelValidator::ReservedRegions(int playerLevel) {
  std::vector<ReservedRegion> out;
  if (playerLevel >= 0 && playerLevel == Config::VipBusTutLevel())
    out.push_back({"the clear tutorial's car", -0.68f, 1.12f, -17.85f, -16.81f});
  return out;
}

namespace {

/// Format: map kind and layout, the fit, the weight settings, the hardness class.
void CheckFormat(const BusLevelSO& level, const ValidationContext& ctx, LevelReport& r) {
  if (level.mapType != MapType::SingleLine) r.Error("mapType is not SingleLine");
  if (ctx.dictionary && !ctx.dictionary->levelMapping.count(level.loopType))
    r.Error("loopType " + std::to_string(static_cast<int32_t>(level.loopType)) + " has no map layout");
  const float s = level.scaleSetting.scale;
  // The finite test is needed for NaN, for which both range comparisons are false.
  if (!std::isfinite(s) || s < 0.5f || s > 1.22f) r.Error("fit scale outside [0.5, 1.22]");
  if (!Finite(level.scaleSetting.offset)) r.Error("fit offset not finite");
  if (std::fabs(level.scaleFactor - s) > 1e-5f) r.Error("scaleFactor differs from the fit scale");
  const HighWeightConfig& hw = level.highWeightConfig;
  if (hw.anchorPoint < 1 || hw.busCount < 1 || hw.minWeight < 0) r.Error("highWeightConfig out of range");
  if (ctx.assetIndex >= 0 && level.busMapHardness != HardnessOfAssetIndex(ctx.assetIndex))
    r.Warn("busMapHardness is not the class of its position");
}

/// Vehicles: bodies, colours, positions, yaws. False when the geometry cannot be derived.
bool CheckVehicles(const BusLevelSO& level, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  if (n == 0) r.Error("no vehicles");
  bool geometryUsable = true;
  for (int i = 0; i < n; ++i) {
    const BusPosData& b = level.busPosDatas[static_cast<size_t>(i)];
    // Zero rows is how an unknown body type shows. Without a body there is no footprint to derive,
    // so geometryUsable goes false, while a bad colour below leaves it true.
    if (!BusTypeRows(b.type)) {
      r.Error(V(i) + ": type " + std::to_string(static_cast<int32_t>(b.type)) + " is not a body");
      geometryUsable = false;
    }
    auto c = static_cast<int32_t>(b.color);
    if (c < 0 || c > 16) r.Error(V(i) + ": colour " + std::to_string(c) + " out of 0..16");
    if (!Finite(b.position) || b.position.y != 0) {
      r.Error(V(i) + ": position not finite or off the ground");
      geometryUsable = false;
    }
    if (!IsYaw(b.rotation)) {
      r.Error(V(i) + ": rotation is not a unit yaw");
      geometryUsable = false;
    }
  }
  return geometryUsable;
}

/// Placement on the derived geometry: inside the inset lot, off the reserved regions, apart from
/// each other, with an exit away from the corners.
void CheckPlacement(const BusLevelSO& level, const ValidationContext& ctx, const DerivedBlocking& d, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  const FitResult fit = LevelDerivation::EffectiveFit(level);
  const LotGeometry& lot = ctx.lot;
  // The margins shrink with the fit: at scale 0.5 the inset is 0.225, the gap 0.04 and the corner
  // gap 0.15.
  const float inset = 0.45f * fit.scale, gap = 0.08f * fit.scale, cornerGap = 0.3f * fit.scale;
  const std::vector<ReservedRegion> reserved =
      LevelValidator::ReservedRegions(ctx.playerLevel >= 0 ? ctx.playerLevel : ctx.assetIndex);
  for (int i = 0; i < n; ++i) {
    const VehicleGeometry& g = d.geometry[static_cast<size_t>(i)];
    for (Vector2 c : Corners(g.footprint))
      if (c.x < lot.minPoint.x + inset || c.x > lot.maxPoint.x - inset || c.y < lot.minPoint.z + inset ||
          c.y > lot.maxPoint.z - inset) {
        // One corner outside is enough, and the break keeps it to one error per vehicle.
        r.Error(V(i) + ": outside the inset lot");
        break;
      }
    for (const ReservedRegion& region : reserved)
      if (g.footprint.Overlaps(RegionRect(region))) r.Error(V(i) + ": on a reserved region (" + region.what + ")");
    for (int j = i + 1; j < n; ++j) {
      // Copies, so the derived footprints stay unchanged. Each is grown by half the gap on all
      // sides, so at scale 1 two parallel vehicles side by side begin to overlap when less than
      // 0.04 + 0.04 = 0.08 lies between them.
      GroundRect a = g.footprint, b = d.geometry[static_cast<size_t>(j)].footprint;
      a.halfWidth += gap / 2;
      a.halfLength += gap / 2;
      b.halfWidth += gap / 2;
      b.halfLength += gap / 2;
      if (a.Overlaps(b)) r.Error(V(i) + " and " + std::to_string(j) + ": under 0.08 s apart");
    }
    if (!g.exitFound) {
      r.Error(V(i) + ": no way out of the lot");
    } else {
      // Edges 0 and 1 are measured along x, the others along z, and the nearer corner counts. With
      // a lot from x -5 to 5 and an exit at x 4.8, the distance is 0.2, which is under the 0.3
      // required at scale 1.
      float along = (g.exitEdge <= 1) ? std::min(g.exitPoint.x - lot.minPoint.x, lot.maxPoint.x - g.exitPoint.x)
                                      : std::min(g.exitPoint.y - lot.minPoint.z, lot.maxPoint.z - g.exitPoint.y);
      if (along < cornerGap) r.Error(V(i) + ": exit within 0.3 s of a corner");
    }
  }
}

/// Blocking: the stored lists are valid and the derived ones, the graph is acyclic and the
/// greedy elimination empties the board.
void CheckBlocking(const BusLevelSO& level, const DerivedBlocking& d, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  bool indexesValid = true;
  for (int i = 0; i < n; ++i) {
    const BusPosData& b = level.busPosDatas[static_cast<size_t>(i)];
    for (const auto* list : {&b.nodeIndexList, &b.backTrackList}) {
      // A fresh set for each list, so an index repeated within one list is an error, but one
      // present in both lists is not reported here.
      std::set<int32_t> seen;
      for (int32_t k : *list) {
        if (k < 0 || k >= n) {
          r.Error(V(i) + ": blocking index " + std::to_string(k) + " is not a vehicle");
          indexesValid = false;
        } else if (k == i)
          r.Error(V(i) + ": blocks itself");
        else if (!seen.insert(k).second)
          r.Error(V(i) + ": blocking index " + std::to_string(k) + " repeated");
      }
    }
    if (b.nodeIndexList != d.nodeIndexList[static_cast<size_t>(i)]) r.Error(V(i) + ": nodeIndexList is not derived");
    if (b.backTrackList != d.backTrackList[static_cast<size_t>(i)]) r.Error(V(i) + ": backTrackList is not derived");
    if (b.weight != d.weight[static_cast<size_t>(i)]) r.Error(V(i) + ": weight is not derived");
  }
  if (!d.acyclic()) r.Error("the blocking graph has a cycle through " + V(d.cycle.front()));
  // NeverLeaving uses the stored entries as array indexes without checking them, so it runs only
  // when all of them are in range.
  if (indexesValid) {
    std::vector<int> stuck = NeverLeaving(level);
    if (!stuck.empty())
      r.Error("elimination fails: " + std::to_string(stuck.size()) + " vehicles never get out, first " +
              V(stuck.front()));
  }
}

/// Counts and items: the passenger total, the item groups, the anchors, the map layout.
void CheckCountsAndItems(const BusLevelSO& level, const ValidationContext& ctx, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  if (level.totalMinionNum != LevelDerivation::TotalMinionNum(level))
    r.Error("totalMinionNum " + std::to_string(level.totalMinionNum) + " is not the rows of the vehicles (" +
            std::to_string(LevelDerivation::TotalMinionNum(level)) + ")");
  CheckIndexList(level.grayBusIndexes, n, "grayBusIndexes", r);
  LevelValidator::ValidateSpecialKinds(level, r);
  // Its elimination runs only while the whole report is free of errors, so the blocking and count
  // checks have to come before it.
  LevelValidator::ValidateMoldsKeysRopes(level, r);
  LevelValidator::ValidateLinksTunnelsSlide(level, ctx, r);
  // Gathered into a plain list so that the shared index check also catches a vehicle named by two
  // anchors.
  std::vector<int32_t> anchors;
  for (const AnchorPointData& a : level.anchorPoints) {
    anchors.push_back(a.busIndex);
    if (a.anchorPoint < 1) r.Error("anchor point below 1");
  }
  CheckIndexList(anchors, n, "anchorPoints", r);

  if (ctx.dictionary) {
    auto it = ctx.dictionary->levelMapping.find(level.loopType);
    if (it != ctx.dictionary->levelMapping.end()) {
      if (MapConfig* map = it->second.get())
        LevelValidator::ValidateMap(*map, r);
      else
        r.Error("map layout " + it->second.name() + " does not load");
    }
  }
}

/// Play rules: the tutorial rules of the level's position, when asked for.
void CheckPlayRules(const BusLevelSO& level, const ValidationContext& ctx, LevelReport& r) {
  if (!ctx.playRules) return;
  // Stays null without a dictionary or a matching layout, and is passed on to the tutorial rules
  // that way.
  const MapConfig* map = nullptr;
  if (ctx.dictionary) {
    auto it = ctx.dictionary->levelMapping.find(level.loopType);
    if (it != ctx.dictionary->levelMapping.end()) map = it->second.get();
  }
  TutorialRules::Check(level, ctx.playerLevel >= 0 ? ctx.playerLevel : ctx.assetIndex, map, r);
}

}  // namespace

LevelReport LevelValidator::Validate(const BusLevelSO& level, const ValidationContext& ctx) {
  LevelReport r;
  CheckFormat(level, ctx, r);
  const bool geometryUsable = CheckVehicles(level, r);
  // An error so far ends the validation, so such a file gets no placement or blocking findings
  // until it is corrected. Warnings alone let it continue. The other two conditions name what the
  // derivation needs: usable vehicles and a finite scale.
  if (!r.ok() || !geometryUsable || !std::isfinite(level.scaleSetting.scale)) return r;

  DerivedBlocking d = LevelDerivation::Derive(level, ctx.lot);
  CheckPlacement(level, ctx, d, r);
  CheckBlocking(level, d, r);
  CheckCountsAndItems(level, ctx, r);
  CheckPlayRules(level, ctx, r);
  return r;
}

void LevelValidator::ValidateMap(const MapConfig& map, LevelReport& r) {
  const ConveyorMapData& belt = map.conveyor;
  if (!belt.pathData.isLoop || belt.pathData.controlPoints.size() < 3) r.Error("map: belt open or under 3 points");
  if (belt.trayCount < 4) r.Error("map: trayCount under 4");
  if (belt.zones.empty()) r.Error("map: no output zone");
  float baked = BakedLength(belt.pathData);
  float trays = static_cast<float>(belt.trayCount) * belt.spacing;
  // For a belt of length 20 the trays must cover 19.6 to 20: 40 trays at spacing 0.5 pass, 39 give
  // 19.5 and fail. The negated form also refuses NaN.
  if (!(trays >= 0.98f * baked && trays <= 1.0f * baked)) r.Error("map: trayCount x spacing is not the belt length");
  int slots = 0;
  for (const LineupMapData& l : map.lineups) {
    // A lineup must be open, unlike the belt. Its slots need one gap fewer than their number: 5
    // slots take 4 x 0.3127 = 1.2508, less a small tolerance for rounding.
    if (l.pathData.isLoop) r.Error("map: lineup " + l.name + " path closed");
    if (BakedLength(l.pathData) < static_cast<float>(l.slotCount - 1) * 0.3127f - 1e-4f)
      r.Error("map: lineup " + l.name + " path shorter than its slots");
    // Summed over the lineups, so two of 4 slots together meet the minimum of 8.
    slots += l.slotCount;
  }
  if (map.lineups.empty() || slots < 8) r.Error("map: under 8 lineup slots");
  // The scene the map is played on, when it is built: eight park slots and a stand point per
  // passenger the belt can hold.
  if (ParkingLot* lot = ParkingLot::cur.get()) {
    if (lot->parkSlots.size() < 8) r.Error("scene: under 8 park slots");
    // Widened before multiplying, so a huge trayCount cannot overflow. A belt of 30 trays needs
    // 120 stand points.
    if (static_cast<int64_t>(lot->minionsStandPos.size()) < static_cast<int64_t>(belt.trayCount) * 4)
      r.Error("scene: fewer passenger stand points than the belt holds");
  }
}

}  // namespace Game::Scripts::Bus
