#pragma once
// HighwayPort: the mini-game board (one scene object; static cur, set when it is created). This
// unit is the map half: the per-map lists (one entry per map index; a level's mapFlag must index
// every one of them, which the level validator checks before a level is built), the switch to the
// current level's map, the turn lines in use and the route from a parked vehicle to the loading
// spot.
//
// A route follows the vehicle's forward ray: the nearest lane the ray crosses (the first on a tie)
// ends the search; otherwise the ray bends at the nearest turn line it meets and the search goes
// on from there. At most three turns are taken, and after the third no lane is tested, so a ray
// reaches a lane within two turns or not at all. A found lane contributes its hit point and its
// points down to point 0; the route always ends at the loading spot (the lane's own, else the
// map's). With no lane the route holds its turn points and the map's loading spot, and the
// result names the map's first lane.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "minigame/MapMainLineListHolder.h"
#include "minigame/MapTunLineListHolder.h"
#include "minigame/MinionStandPosHolder.h"

class MiniMapLayouts;

class HighwayPort : public engine::MonoBehaviour {
 public:
  /// A route: its points, its length from the vehicle's position, and its lane (may be empty when
  /// the map has no lanes).
  struct WayToExit {
    std::vector<engine::Vector3> points;
    float length = 0;
    engine::Ref<MapMainLine> lane;
  };

  static inline engine::Ref<HighwayPort> cur;

  std::vector<engine::Ref<engine::GameObject>> mapModelList;
  std::vector<MapMainLineListHolder> mapMainLineListHolders;
  std::vector<MapTunLineListHolder> mapTunLineListHolders;
  std::vector<engine::Ref<engine::Transform>> poppingMinionNumRefList;
  engine::Ref<engine::Transform> subPoppingMinionNumRef;
  engine::Ref<engine::Transform> playCamRestPoint;
  engine::Ref<engine::Transform> playCamTabletPoint;
  bool isTablet = false;
  std::vector<engine::Vector3> minionExitPointList;
  engine::Vector3 minionExitPoint;
  engine::Vector3 subMinionExitPoint;
  std::vector<MinionStandPosHolder> minionStandPosHolderList;
  std::vector<engine::Vector3> minionsStandPos;
  int32_t minionStandPosMaxIndex = -1;
  std::vector<engine::Vector3> subMinionsStandPos;
  int32_t subMinionStandPosMaxIndex = -1;
  std::vector<engine::Ref<engine::Transform>> restTransList;
  engine::Ref<engine::Transform> restTrans;
  std::vector<engine::Ref<MapMainLine>> mapMainLines;
  std::vector<engine::Ref<MapTurnLine>> mapTurnLines;
  engine::Ref<engine::Transform> subRestTrans;

  /// Sets cur; isTablet from the advertising facade's tablet check.
  void Awake() override;

  /// Places the maps of `layouts` on the board as children of this object, one entry per map in
  /// every per-map list: a scenery object, the lanes (with their own loading spots), the map's
  /// turn lines, the bubble anchor, the exit and stand points and the loading spot; then the sub
  /// queue's points and bubble anchor. Replaces what the lists held. (HighwayPort_Layout.cpp)
  void BuildFromLayouts(const MiniMapLayouts& layouts);

  /// Switches the board to map i = MiniBusLevelSo::active->mapFlag (or `mapFlag` when given):
  /// exactly map i's scenery, lanes and own turn lines shown; its exit point, stand points,
  /// loading spot and lanes become the current ones.
  void SetupMap();
  void SetupMap(int32_t mapFlag);
  /// mapTurnLines = list followed by the current map's own turn lines.
  void FetchMapTurnLines(const std::vector<engine::Ref<MapTurnLine>>& list);
  /// Removes the current map's own turn lines from list.
  void DisposeDefaultTurnLine(std::vector<engine::Ref<MapTurnLine>>& list) const;
  /// The passenger total a level notes; not used.
  void FetchMinionsNUm(int32_t) {}

  WayToExit GetWayToExit(engine::Vector3 origin, engine::Vector3 direction) const;
  /// Nearest turn line of mapTurnLines hit by the ray (the first on a tie): its hit point and
  /// Direction, both zero when none hits.
  bool GetClosetTurnPoint(engine::Vector3 origin, engine::Vector3 direction, engine::Vector3& turnOrigin,
                          engine::Vector3& turnDirection) const;
  engine::Ref<engine::Transform> GetCamRestPoint() const { return isTablet ? playCamTabletPoint : playCamRestPoint; }

 private:
  int32_t currentMap_ = 0;
};
