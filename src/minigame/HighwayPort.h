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
//
// The queue half (HighwayPort_Queue.cpp): each passenger line (the main line and the sub line)
// keeps the passengers standing on its stand points (head first) and the colours still waiting
// to come onto the board. A line holds at most one passenger per stand point. A step of a line
// (JustMoveMinion, ReleaseMinionPostHandle) moves every passenger one stand point forward over one
// float tween; a step asked for while the line is stepping does nothing. Every queue operation
// has a twin named ...ForSub that does the same on the sub line.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tweens.h"
#include "minigame/MapMainLineListHolder.h"
#include "minigame/MapTunLineListHolder.h"
#include "minigame/MiniMinion.h"
#include "minigame/MinionStandPosHolder.h"

class MiniMapLayouts;
class MiniBus;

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
  /// The play camera's framing: its orthographic size is at least playCamOrthoSize (the board's
  /// depth) and wide enough to show playCamHalfWidth on either side of the camera point (the
  /// board's width, queues and loading spots included). Both 0: the camera keeps its own size.
  float playCamOrthoSize = 0;
  float playCamHalfWidth = 0;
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

  // ---- the queues ----
  /// Height added to a boarding step point.
  static constexpr float MINION_GROUND_OFFSET = 0.046f;
  std::deque<engine::Ref<MiniMinion>> MinionsQueue, SubMinionsQueue;
  std::deque<Game::Scripts::Bus::JunkColor> AwaitMinions, SubAwaitMinions;
  bool IsMinionQueueMoving = false;
  bool IsSubMinionQueueMoving = false;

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
  /// Every map's scenery, lanes and own turn lines hidden (the board at rest, away from the
  /// mini-game); the current map stays the one a route or a queue uses until the next SetupMap.
  void HideMaps();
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
  /// The play camera's orthographic size on a screen of `aspect` (width / height; 0 or less: the
  /// width is not fitted).
  float GetCamOrthoSize(float aspect) const;

  /// Both moving flags off; both queues and both waiting-colour queues emptied (the passengers
  /// themselves are recalled by the pool).
  void ResetAll();

  /// For each colour: a new passenger while the line has a free stand point, else a waiting colour.
  void AddMinionToQueue(const std::vector<Game::Scripts::Bus::JunkColor>& colors);
  void AddMinionToQueueForSub(const std::vector<Game::Scripts::Bus::JunkColor>& colors);
  /// QueueIndex = queue length; enqueued; placed at rest.
  void AddMinionToQueue(MiniMinion* minion);
  void AddMinionToQueueForSub(MiniMinion* minion);
  /// The first waiting colour becomes a passenger at the tail.
  void EnqueueAwaitingMinions();
  void EnqueueAwaitingMinionsForSub();
  void JustUpdateQueueIndex();
  void JustUpdateQueueIndexForSub();
  void UpdateQueueIndex(bool flag);
  void UpdateQueueIndexForSub(bool flag);
  /// Every passenger of the line placed at fraction `per` of its step.
  void MoveQueue(float per, bool flag = false);
  void MoveQueueForSub(float per, bool flag = false);
  /// One walking step over Config.minionQueueSegmentMoveTime / speedMul.
  void JustMoveMinion(float speedMul, bool flag = false);
  void JustMoveMinionForSub(float speedMul, bool flag = false);
  /// After the head was taken off for boarding: one step, and a waiting colour joins the tail.
  void ReleaseMinionPostHandle();
  void ReleaseMinionPostHandleForSub();
  MiniMinion* GetCurrentMinion(bool flag = false) const;
  MiniMinion* GetCurrentMinionForSub(bool flag = false) const;
  MiniMinion* PopMinion(bool flag = false);
  MiniMinion* PopMinionForSub(bool flag = false);
  /// (stand point min(i, last), stand point min(i + 1, last)) of the line, i = max(index, 0).
  std::pair<engine::Vector3, engine::Vector3> GetStandPointPair(int32_t index, bool isForSubLine) const;
  /// The boarding path of the vehicle's next passenger: the line's exit point, then its step.
  std::vector<engine::Vector3> GetMinionPath(const MiniBus& bus) const;
  int32_t GetStandPosNum() const { return minionStandPosMaxIndex + 1; }
  int32_t GetSubStandPosNum() const { return subMinionStandPosMaxIndex + 1; }

 private:
  struct Line;
  Line LineOf(bool isSub);
  void AddColors(bool isSub, const std::vector<Game::Scripts::Bus::JunkColor>& colors);
  void AddMinion(bool isSub, MiniMinion* minion);
  void EnqueueAwaiting(bool isSub);
  void UpdateIndex(bool isSub);
  void Move(bool isSub, float per);
  void Step(bool isSub, float duration);
  void StepForward(bool isSub, float speedMul, bool bringWaiting);

  int32_t currentMap_ = 0;
  engine::Tween queueTween_, subQueueTween_;
};
