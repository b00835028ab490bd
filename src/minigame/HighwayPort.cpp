/*
 * Turns a map index into the scenery on show and the current set of points and lanes, and answers
 * route queries against that set. SetupMap must run first, because it records the index that the
 * turn-line methods use to find the map's own lines. FetchMapTurnLines then completes the set with
 * the level's turn lines, and GetWayToExit reads it all without changing anything.
 */
#include "minigame/HighwayPort.h"

#include <algorithm>

#include "minigame/MiniBusLevelSo.h"
#include "minigame/PoppingMinionNumNoti.h"
#include "monetisation/AdsManager.h"

using engine::Vector3;

void HighwayPort::Awake() {
  cur = this;
  isTablet = AdsManager::Ins && AdsManager::Ins->IsTabletOrSame();
}

// An orthographic size s shows s * aspect on either side of the centre, so the width needs
// playCamHalfWidth / aspect. With a size of 10 and a half width of 9, an aspect of 0.5 needs 18
// and gets it, while an aspect of 1.5 needs only 6 and stays at 10.
float HighwayPort::GetCamOrthoSize(float aspect) const {
  if (aspect <= 0 || playCamHalfWidth <= 0) return playCamOrthoSize;
  return std::max(playCamOrthoSize, playCamHalfWidth / aspect);
}

void HighwayPort::SetupMap() { SetupMap(MiniBusLevelSo::active ? MiniBusLevelSo::active->mapFlag : 0); }

void HighwayPort::SetupMap(int32_t mapFlag) {
  currentMap_ = mapFlag;
  for (size_t k = 0; k < mapModelList.size(); ++k) {
    if (mapModelList[k]) mapModelList[k]->SetActive(static_cast<int32_t>(k) == mapFlag);
  }
  for (size_t k = 0; k < mapMainLineListHolders.size(); ++k) {
    mapMainLineListHolders[k].SetActive(static_cast<int32_t>(k) == mapFlag);
  }
  for (size_t k = 0; k < mapTunLineListHolders.size(); ++k) {
    mapTunLineListHolders[k].SetActive(static_cast<int32_t>(k) == mapFlag);
  }
  const auto i = static_cast<size_t>(mapFlag);
  // A negative index hides every map and leaves the current points, lanes and loading spot as they
  // were. Below, a list too short for the index likewise keeps its old value.
  if (mapFlag < 0) return;
  if (i < minionExitPointList.size()) minionExitPoint = minionExitPointList[i];
  if (i < minionStandPosHolderList.size()) minionsStandPos = minionStandPosHolderList[i].posList;
  // Follows the list just copied: 10 points give 9, and an empty list gives -1, which makes
  // GetStandPosNum return 0.
  minionStandPosMaxIndex = static_cast<int32_t>(minionsStandPos.size()) - 1;
  subMinionStandPosMaxIndex = static_cast<int32_t>(subMinionsStandPos.size()) - 1;
  if (i < restTransList.size()) restTrans = restTransList[i];
  if (i < mapMainLineListHolders.size()) mapMainLines = mapMainLineListHolders[i].list;
  if (PoppingMinionNumNoti* bubble = PoppingMinionNumNoti::cur.get()) {
    if (bubble->mainTransform && i < poppingMinionNumRefList.size() && poppingMinionNumRefList[i])
      bubble->mainTransform->SetPosition(poppingMinionNumRefList[i]->position());
    if (bubble->subTransform && subPoppingMinionNumRef)
      bubble->subTransform->SetPosition(subPoppingMinionNumRef->position());
  }
}

void HighwayPort::HideMaps() {
  for (const auto& model : mapModelList) {
    if (model) model->SetActive(false);
  }
  for (const auto& holder : mapMainLineListHolders) holder.SetActive(false);
  for (const auto& holder : mapTunLineListHolders) holder.SetActive(false);
}

// The level's lines go in first, so they win over the map's own when both are hit at the same
// distance. If the map has no entry, the given list is still taken over.
void HighwayPort::FetchMapTurnLines(const std::vector<engine::Ref<MapTurnLine>>& list) {
  mapTurnLines = list;
  const auto i = static_cast<size_t>(currentMap_);
  if (currentMap_ < 0 || i >= mapTunLineListHolders.size()) return;
  for (const auto& own : mapTunLineListHolders[i].list) mapTurnLines.push_back(own);
}

void HighwayPort::DisposeDefaultTurnLine(std::vector<engine::Ref<MapTurnLine>>& list) const {
  const auto i = static_cast<size_t>(currentMap_);
  if (currentMap_ < 0 || i >= mapTunLineListHolders.size()) return;
  const auto& own = mapTunLineListHolders[i].list;
  std::erase_if(list,
                [&](const engine::Ref<MapTurnLine>& t) { return std::find(own.begin(), own.end(), t) != own.end(); });
}

bool HighwayPort::GetClosetTurnPoint(Vector3 origin, Vector3 direction, Vector3& turnOrigin,
                                     Vector3& turnDirection) const {
  turnOrigin = Vector3::zero();
  turnDirection = Vector3::zero();
  bool found = false;
  float best = 0;
  for (const auto& line : mapTurnLines) {
    if (!line) continue;
    Vector3 hit;
    if (!line->IsIntersectWithLine(origin, direction, hit)) continue;
    const float d = Vector3::Distance(hit, origin);
    // The found flag lets the first hit in whatever its distance, since best starts at 0; the
    // strict comparison keeps the earlier line on a tie.
    if (!found || d < best) {
      found = true;
      best = d;
      turnOrigin = hit;
      turnDirection = line->Direction;
    }
  }
  return found;
}

namespace {
// Bounds the search: a ray bouncing between two facing turn lines would otherwise never end.
constexpr int kMaxTurns = 3;
}  // namespace

HighwayPort::WayToExit HighwayPort::GetWayToExit(Vector3 origin, Vector3 direction) const {
  WayToExit way;
  Vector3 rayOrigin = origin;
  Vector3 rayDirection = direction;
  Vector3 laneHit;
  int32_t laneIndex = 0;
  for (int turns = 0;;) {
    // Starts afresh for each ray, because distances are measured from that ray's own origin.
    float best = 0;
    for (const auto& lane : mapMainLines) {
      Vector3 p;
      int32_t index = 0;
      if (!lane || !lane->IsIntersectThenGetIntersectPointAndPointIndex(rayOrigin, rayDirection, p, index)) continue;
      const float d = Vector3::Distance(p, rayOrigin);
      if (!way.lane || d < best) {
        way.lane = lane;
        best = d;
        laneHit = p;
        laneIndex = index;
      }
    }
    if (way.lane) break;
    Vector3 turnPoint, turnDirection;
    if (!GetClosetTurnPoint(rayOrigin, rayDirection, turnPoint, turnDirection)) break;
    way.points.push_back(turnPoint);
    rayOrigin = turnPoint;
    rayDirection = turnDirection;
    if (++turns == kMaxTurns) break;
  }
  if (way.lane) {
    way.points.push_back(laneHit);
    for (const Vector3& p : way.lane->GetPointsUpToIndex(laneIndex)) way.points.push_back(p);
  }
  // Without a lane on the ray, the map's loading spot is used.
  engine::Ref<engine::Transform> spot = way.lane && way.lane->restTrans ? way.lane->restTrans : restTrans;
  if (spot) way.points.push_back(spot->position());
  // Sums the legs starting from the vehicle: from (0,0,0) through (0,0,3) to (4,0,3) the length is
  // 3 + 4 = 7.
  Vector3 previous = origin;
  for (const Vector3& p : way.points) {
    way.length += Vector3::Distance(previous, p);
    previous = p;
  }
  // Has to stay last. Set earlier, this stand-by lane would pass for one the ray had hit, adding
  // its points to the route and replacing the map's loading spot with its own.
  if (!way.lane && !mapMainLines.empty()) way.lane = mapMainLines.front();
  return way;
}
