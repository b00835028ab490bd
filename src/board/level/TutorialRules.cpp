#include "board/level/TutorialRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/level/Config.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapConfig.h"

namespace Game::Scripts::Bus::TutorialRules {

namespace {

constexpr int kHandTutorialLevel = 0;
constexpr int kRefreshVehicle = 29;  // the station's ground list entry the refresh tutorial paints

bool FacesUp(const engine::Quaternion& q) {
  // Yaw only: forward z = cos(theta) = 1 - 2 y^2.
  return 1 - 2 * q.y * q.y > 0.999f;
}

void HandTutorial(const BusLevelSO& level, LevelReport& r) {
  const auto& v = level.busPosDatas;
  if (v.size() > 8) r.Error("hand tutorial: more than 8 vehicles");
  if (v.size() < 4) r.Error("hand tutorial: fewer than 4 vehicles");
  for (size_t i = 0; i < v.size(); ++i) {
    if (!FacesUp(v[i].rotation)) r.Error("hand tutorial: vehicle " + std::to_string(i) + " does not face up");
    if (v[i].weight > 1) r.Error("hand tutorial: vehicle " + std::to_string(i) + " weighs more than 1");
  }
  for (size_t k = 0; k < std::min<size_t>(4, v.size()); ++k) {
    if (!IsNormalColor(v[k].color)) r.Error("hand tutorial: vehicle " + std::to_string(k) + " is not plain");
    for (int32_t u : v[k].nodeIndexList)
      if (u < 0 || static_cast<size_t>(u) >= k)
        r.Error("hand tutorial: vehicle " + std::to_string(k) + " is blocked by a later vehicle");
  }
  bool alternates = true;
  for (size_t k = 1; k < std::min<size_t>(4, v.size()); ++k)
    alternates &= v[k].color != v[k - 1].color && (k < 2 || v[k].color == v[k - 2].color);
  if (!alternates) r.Error("hand tutorial: vehicles 0-3 do not alternate two colours");
}

void RefreshTutorial(const BusLevelSO& level, LevelReport& r) {
  const auto& v = level.busPosDatas;
  if (v.size() < 32) r.Error("refresh tutorial: fewer than 32 vehicles");
  for (size_t i = 0; i < v.size(); ++i) {
    if (!IsNormalColor(v[i].color)) r.Error("refresh tutorial: vehicle " + std::to_string(i) + " is not plain");
    if (v[i].color == JunkColor::Brown) r.Error("refresh tutorial: vehicle " + std::to_string(i) + " is Brown");
  }
  // A gray vehicle stays off the station's ground list until it is free, which would shift entry 29.
  if (!level.grayBusIndexes.empty()) r.Error("refresh tutorial: the level has gray vehicles");
  if (v.size() <= kRefreshVehicle) return;
  const BusPosData& painted = v[kRefreshVehicle];
  if (painted.type != BusType::Car && painted.type != BusType::Van)
    r.Error("refresh tutorial: vehicle 29 is not a Car or Van");
  if (painted.weight < 2) r.Error("refresh tutorial: vehicle 29 weighs under 2");
  const bool freeTwin = std::any_of(v.begin(), v.end(), [&](const BusPosData& b) {
    return b.type == painted.type && b.nodeIndexList.empty() && &b != &painted;
  });
  if (!freeTwin) r.Error("refresh tutorial: no free vehicle of vehicle 29's body");
}

void ClearTutorial(const BusLevelSO& level, LevelReport& r) {
  for (size_t i = 0; i < level.busPosDatas.size(); ++i)
    if (level.busPosDatas[i].color == JunkColor::Pink)
      r.Error("clear tutorial: vehicle " + std::to_string(i) + " is Pink");
  if (!level.anchorPoints.empty()) r.Error("clear tutorial: the level has anchors");
}

void SortTutorial(const BusLevelSO& level, const MapConfig* map, LevelReport& r) {
  for (size_t i = 0; i < level.busPosDatas.size(); ++i)
    if (level.busPosDatas[i].color == JunkColor::FireTruck)
      r.Error("sort tutorial: vehicle " + std::to_string(i) + " is a fire truck");
  if (!map) return;
  int rows = map->conveyor.trayCount;
  for (const LineupMapData& l : map->lineups) rows += l.slotCount;
  if (rows < 16) r.Error("sort tutorial: the map holds under 16 rows");
}

}  // namespace

void Check(const BusLevelSO& level, int playerLevel, const MapConfig* map, LevelReport& report) {
  if (playerLevel == kHandTutorialLevel)
    HandTutorial(level, report);
  else if (playerLevel == Config::SwapCarTutLevel())
    RefreshTutorial(level, report);
  else if (playerLevel == Config::VipBusTutLevel())
    ClearTutorial(level, report);
  else if (playerLevel == Config::SwapMinionTutLevel())
    SortTutorial(level, map, report);
}

}  // namespace Game::Scripts::Bus::TutorialRules
