// HighwayPort: the maps placed from their layout data.
#include <string>

#include "engine/math/Quaternion.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniMapLayouts.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Serves as a bare marker: callers keep the transform just for its position.
Transform* Point(const std::string& name, Transform* parent, Vector3 at) {
  Transform* t = GameObject::Create(name, parent)->transform();
  t->SetPosition(at);
  return t;
}

// Lanes keep the order of map.lanes, and each sits on its own object, so the holder can switch
// them one by one.
MapMainLineListHolder PlaceLanes(const MiniMapLayout& map, Transform* parent) {
  MapMainLineListHolder holder;
  for (const MiniMapLane& data : map.lanes) {
    auto* lane = GameObject::Create("MapMainLine", parent)->AddComponent<MapMainLine>();
    lane->isForSubLine = data.isForSubLine;
    lane->points = data.points;
    lane->isSpecialExit = data.isSpecialExit;
    lane->exitPoints = data.exitPoints;
    // Sums the gaps between neighbouring exit points: gaps of 3 and 4 give 7, while an empty or
    // single-point list leaves 0. MiniBus::LeaveTheCity divides by this length to scale its
    // look-ahead.
    float length = 0;
    for (size_t i = 1; i < data.exitPoints.size(); ++i)
      length += Vector3::Distance(data.exitPoints[i - 1], data.exitPoints[i]);
    lane->exitPathLength = length;
    lane->isMinionOnRight = data.isMinionOnRight;
    if (data.hasRestPoint) lane->restTrans = Point("LaneRest", lane->transform(), data.restPoint);
    holder.list.push_back(lane);
  }
  return holder;
}

MapTunLineListHolder PlaceTurnLines(const MiniMapLayout& map, Transform* parent) {
  MapTunLineListHolder holder;
  for (const MiniMapTurn& data : map.turnLines) {
    GameObject* g = GameObject::Create("MapTurnLine", parent);
    // The pose has to be set before the turn line first captures its origin and direction, because
    // that capture happens once and ignores later moves.
    g->transform()->SetPositionAndRotation(data.position, engine::Quaternion::Euler(data.rotation));
    auto* line = g->AddComponent<MapTurnLine>();
    line->distance = data.distance;
    holder.list.push_back(line);
  }
  return holder;
}

}  // namespace

// Rebuilds the per-map lists in parallel: entry k of each belongs to map k. Every pass of the loop
// must therefore push exactly one entry to each list; skipping one would shift all later maps in
// that list.
void HighwayPort::BuildFromLayouts(const MiniMapLayouts& layouts) {
  mapModelList.clear();
  mapMainLineListHolders.clear();
  mapTunLineListHolders.clear();
  poppingMinionNumRefList.clear();
  minionExitPointList.clear();
  minionStandPosHolderList.clear();
  restTransList.clear();
  Transform* root = transform();
  for (size_t k = 0; k < layouts.maps.size(); ++k) {
    const MiniMapLayout& map = layouts.maps[k];
    mapModelList.push_back(GameObject::Create("Map " + std::to_string(k), root));
    mapMainLineListHolders.push_back(PlaceLanes(map, root));
    mapTunLineListHolders.push_back(PlaceTurnLines(map, root));
    poppingMinionNumRefList.push_back(Point("MinionNumRef", root, map.bubblePoint));
    minionExitPointList.push_back(map.exitPoint);
    minionStandPosHolderList.push_back({map.standPoints});
    restTransList.push_back(Point("RestTrans", root, map.restPoint));
  }
  // The sub line's stand points, exit and number marker exist once for all maps, so they are set
  // outside the loop.
  subMinionsStandPos = layouts.subStandPoints;
  subMinionExitPoint = layouts.subExitPoint;
  subPoppingMinionNumRef = Point("SubMinionNumRef", root, layouts.subBubblePoint);
}
