/*
 * Checks a level against plain layout data, before any scene object is built. Validate collects
 * every refusal it finds instead of stopping at the first, except for a bad mapFlag, which leaves
 * no map to check against. Reachability is traced as a ray that looks for a lane, and failing that
 * is bent by the nearest turn line and tried again.
 */
#include "minigame/MiniBusLevelValidator.h"

#include <fmt/format.h>

#include "engine/math/Quaternion.h"
#include "minigame/MapMainLine.h"
#include "minigame/MapTurnLine.h"

using engine::Vector3;
using Game::Scripts::Bus::BusType;
using Game::Scripts::Bus::JunkColor;

namespace {

// HitTest also reports the point and index of the hit; both are dropped, since only reaching some
// lane matters.
bool HitsLane(const MiniMapLayout& map, Vector3 origin, Vector3 direction) {
  for (const MiniMapLane& lane : map.lanes) {
    Vector3 point;
    int32_t index = 0;
    if (MapMainLine::HitTest(lane.points, origin, direction, point, index)) return true;
  }
  return false;
}

// Nearest is measured from the ray's origin to the hit point. The comparison is strict, so at
// equal distance the earlier entry of `turns` wins. On false, `at` and `towards` keep their old
// values.
bool NearestTurn(const std::vector<MiniMapTurn>& turns, Vector3 origin, Vector3 direction, Vector3& at,
                 Vector3& towards) {
  bool found = false;
  float best = 0;
  for (const MiniMapTurn& turn : turns) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(turn.rotation);
    Vector3 hit;
    if (!MapTurnLine::HitTest(turn.position, rotation * Vector3::right(), turn.distance, origin, direction, hit))
      continue;
    const float d = Vector3::Distance(hit, origin);
    if (!found || d < best) {
      found = true;
      best = d;
      at = hit;
      towards = rotation * Vector3::forward();
    }
  }
  return found;
}

// A range test on the enum's numbers: it holds only while the normal colours are numbered without
// gaps from Blue to White.
bool NormalColour(JunkColor c) {
  const auto v = static_cast<int32_t>(c);
  return v >= static_cast<int32_t>(JunkColor::Blue) && v <= static_cast<int32_t>(JunkColor::White);
}

bool KnownType(BusType t) { return t == BusType::Car || t == BusType::Van || t == BusType::Bus; }

}  // namespace

// Tests for a lane up to three times: on the first ray, after one turn and after two. The lane
// test comes first, so a lane anywhere on the ray ends the search even when a turn line is nearer.
bool MiniBusLevelValidator::ReachesLane(const MiniMapLayout& map, const std::vector<MiniMapTurn>& turns, Vector3 origin,
                                        Vector3 direction) {
  for (int turn = 0;; ++turn) {
    if (HitsLane(map, origin, direction)) return true;
    if (turn == 2) return false;
    Vector3 at, towards;
    if (!NearestTurn(turns, origin, direction, at, towards)) return false;
    origin = at;
    direction = towards;
  }
}

std::vector<std::string> MiniBusLevelValidator::Validate(const MiniBusLevelSo& level, const MiniMapLayouts& layouts) {
  std::vector<std::string> refusals;
  auto refuse = [&](std::string what) { refusals.push_back(fmt::format("mini-game level {}: {}", level.name, what)); };
  // The negative test must come before the cast, which would turn -1 into a huge index. Returning
  // here keeps the lookup below in range.
  if (level.mapFlag < 0 || static_cast<size_t>(level.mapFlag) >= layouts.maps.size()) {
    refuse(fmt::format("mapFlag {} is not one of the {} maps", level.mapFlag, layouts.maps.size()));
    return refusals;
  }
  const MiniMapLayout& map = layouts.maps[static_cast<size_t>(level.mapFlag)];
  if (map.standPoints.size() < 2) refuse(fmt::format("map {} has fewer than two stand points", level.mapFlag));
  if (!level.subMiniBusPosDatas.empty()) {
    if (level.mapFlag != MiniBusLevelSo::kSubLineMap) refuse(fmt::format("sub-line vehicles on map {}", level.mapFlag));
    if (layouts.subStandPoints.size() < 2) refuse("the sub queue has fewer than two stand points");
  }
  // The turn lines in use: the level's added ones first, then the map's own.
  std::vector<MiniMapTurn> turns;
  // A level's turn line carries no length of its own, so all of them take the shared one from the
  // layouts.
  for (const MapTurnLineDataPack& pack : level.mapTurnLineDatas)
    turns.push_back(MiniMapTurn{pack.position, pack.rotation, layouts.addedTurnLineDistance});
  turns.insert(turns.end(), map.turnLines.begin(), map.turnLines.end());
  std::vector<const MiniBusPosData*> all;
  for (const auto& d : level.miniBusPosDatas) all.push_back(&d);
  for (const auto& d : level.subMiniBusPosDatas) all.push_back(&d);
  for (size_t i = 0; i < all.size(); ++i) {
    const MiniBusPosData& d = *all[i];
    if (!KnownType(d.type)) refuse(fmt::format("vehicle {} has type {}", i, static_cast<int32_t>(d.type)));
    if (!NormalColour(d.color)) refuse(fmt::format("vehicle {} has colour {}", i, static_cast<int32_t>(d.color)));
    // With 5 vehicles, vehicle 2 may name 0, 1, 3 or 4; the values -1, 2 and 5 are each refused.
    for (int32_t b : d.blockedIndex) {
      if (b < 0 || static_cast<size_t>(b) >= all.size() || static_cast<size_t>(b) == i)
        refuse(fmt::format("vehicle {} has blockedIndex {} (of {} vehicles)", i, b, all.size()));
    }
    if (!ReachesLane(map, turns, d.position, d.rotation * Vector3::forward()))
      refuse(fmt::format("vehicle {} does not reach a lane within two turns", i));
  }
  return refusals;
}
