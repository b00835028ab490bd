#pragma once
// MiniBus: a car, van or bus of the weekly mini-game (a component of one of three templates,
// handed out by MiniBusPool). A tap (a press on its collider) sends it off when its colour matches
// the head passenger of its line (MiniBusStation::IsOkayToMove): it drives its route to the loading
// spot (HighwayPort::GetWayToExit). Touching another vehicle on the way (HitDetector) reverses it
// to its parking place, where it can be tapped again once it is back. At the loading spot it goes
// on duty with CountryPatrol, which boards passengers into it; full, it leaves by its lane's exit
// and goes back to the pool. While the lift booster waits for its target, a tap picks the vehicle
// for the lift instead, whatever its colour or blockers.
//
// miniBusColliderDict maps a collider (by instance id) to its vehicle; an entry goes when its
// vehicle is destroyed.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Quaternion.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "minigame/MapMainLine.h"
#include "minigame/MiniMinion.h"

class HitDetector;

class MiniBus : public engine::MonoBehaviour, public engine::IPointerDownHandler {
 public:
  static inline std::map<uint64_t, engine::Ref<MiniBus>> miniBusColliderDict;
  /// The vehicle registered for a collider, or none.
  static MiniBus* GetBusFromCol(const engine::Collider* collider);

  // Template values.
  std::vector<engine::Ref<engine::GameObject>> hideSeatModelObject, showSeatModelObject;
  std::vector<engine::Ref<engine::Transform>> headPointTrans;
  engine::Ref<engine::Transform> upperModelTrans;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<HitDetector> hitDetector;
  Game::Scripts::Bus::BusType busType = Game::Scripts::Bus::BusType::Car;
  std::vector<engine::Ref<engine::Renderer>> mainColorRend;
  engine::Ref<engine::GameObject> smokeEffectObject;
  int32_t maxMinions = 4;
  std::vector<engine::Vector3> bakedSeatPosList;
  std::vector<engine::Vector3> bakedSideStepPosList, bakedRightSideStepPosList;
  std::vector<engine::Ref<engine::Transform>> seatTransList, sideStepTransList;
  engine::Ref<engine::GameObject> arrowObject, questionObject;
  engine::Ref<engine::Transform> markTrans;
  float onParkScaleFactor = 1;

  engine::Vector3 RootScale{1, 1, 1};
  engine::Quaternion RootUpperRotation;
  bool IsForSubLine = false;
  Game::Scripts::Bus::JunkColor color = Game::Scripts::Bus::JunkColor::Blue;
  bool IsPushed = false;
  bool IsInActiveList = false;
  bool IsTouchable = false;
  engine::Vector3 RootPosition, RootRotation;
  bool IsStayOnBusZone = true;
  bool IsBusLeaved = false;
  std::vector<engine::Ref<MiniBus>> BlockedBuses;
  engine::Ref<MapMainLine> AssignedMainLine;
  engine::Tween shakeTween, moveTween, popTween;
  int32_t CurrentMinionNum = 0;
  std::vector<engine::Ref<MiniMinion>> currentMinions;
  engine::Ref<engine::Material> CurrentGrayMat;
  engine::Tween grayTween, markTween;
  engine::Vector3 markRootScale{1, 1, 1};

  void Awake() override;
  void OnDestroy() override;
  /// Resets for a new attempt at its current placement (parked, touchable, closed body, empty).
  virtual void OnInit();
  /// Back in the pool: drive and pop animations killed, collisions off.
  virtual void OnPush();
  /// The tap.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  /// Drives its route to the loading spot.
  void Move();
  /// A contact while driving: stop counting as moving, reverse to the parking place, shake `other`.
  void OnHitSomeThing(MiniBus* other);
  /// Shake of the body; with isEffect towards the hitter's side and a spark at surfacePoint.
  virtual void GetHit(engine::Transform* hitterTrans, engine::Vector3 surfacePoint, bool isEffect);
  /// The contact point against targetBus: the midpoint of its collider's points nearest to this
  /// vehicle's two head points.
  engine::Vector3 GetHitPointAndPos(const MiniBus& targetBus) const;
  virtual void SetBusOpenOrHide(bool isHideSeat);
  void SetOnParkScale();
  void OnMoveOutOfParkZone();
  /// Arrival after a lift: as a driven arrival, with the moving count left alone.
  void OnPostUFO();
  /// Route finding from the parked vehicle; stores and returns the lane.
  MapMainLine* GetMapMainLine();
  virtual void MinionOnBoard(MiniMinion* minion, std::function<void()> onSitDown);
  virtual void PopOnMinionAbroad();
  void CheckReadyForGoing();
  virtual void LeaveTheCity();
  /// Walks BlockedBuses from the last entry: one still parked blocks; ones that left are dropped.
  bool IsBlockedByAnyBus();
  bool IsEmptySeat() const { return CurrentMinionNum < maxMinions; }
  void IsLastSlot() { maxMinions = CurrentMinionNum + 1; }
  void Jiggle();

 private:
  void Arrive(bool countStop);
  void OnSeated(MiniMinion* minion, int seatIndex, bool last, const std::function<void()>& onSitDown);
};
