#pragma once
// Bus: the component of every vehicle of the puzzle and the tap target. The factory (JunkPile)
// hands vehicles out and takes them back; the level loader places them and fills their blocking
// lists (nextNodeList: the vehicles in its way, the last the nearest; backTrackNodeList: the
// vehicles it blocks).
//
// A tap (OnPointerDown on the vehicle's collider, layer 8) is refused by a lock vehicle, an
// untouchable one, one whose slide refuses, or while no level is played; otherwise the vehicle
// bumps its nearest live blocker (punch back when close, else drive up and back; the blocker
// shakes towards the hitter's side), shakes when no slot is free, or reserves the lowest free
// slot and drives a rounded path there (Move). On arrival it goes on duty with the transport
// centre. While the clear booster waits for its pick, the first vehicle tapped that passes the
// checks becomes the pick without moving; a tap once the pick is made leaves the vehicle as it was.
// A full vehicle (every seat taken) asks to leave; LeaveTheCity reverses it out of the lot and
// returns it to the factory with its slot freed.
//
// Leaving its place hands the vehicle over exactly once (OnMoveOutOfParkZone): its colour data are
// owed to the station when the station had not called its passengers yet, else the vehicles it
// blocked lose one weight; the station's lists and counters follow and the scene-wide event
// OnBusMoveOutParkZone is raised.
//
// busColliderDict maps a collider (by its instance id, never reused) to its vehicle; an entry
// goes when its vehicle is destroyed, so a lookup never finds a vehicle through a dead collider.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "board/level/KeyType.h"
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class ItemKey;
class ItemRope;
class LeaderBusTag;
class Minion;
class ParkSlot;
struct BusColorData;
struct BusColorDataWithBackTrack;

class Bus : public engine::MonoBehaviour, public engine::IPointerDownHandler {
 public:
  static constexpr int seatMultiply = 4;
  static inline std::map<uint64_t, engine::Ref<Bus>> busColliderDict;
  static Bus* GetBusFromCol(const engine::Collider* collider);
  /// Rows of a body for the leave counters: Car 4, Van 6, Bus 10; 0 for any other value.
  static int RowsOf(BusType type);

  // Template values.
  std::vector<engine::Ref<engine::Transform>> headPointTrans;  // front corners 0 and 1
  engine::Ref<engine::Transform> upperModelTrans;
  engine::Ref<engine::BoxCollider> boxCollider;
  std::vector<engine::Ref<engine::Renderer>> mainColorRend;  // the two body renderers
  engine::Ref<engine::Transform> markTrans;                  // holds the arrow and the question mark
  engine::Ref<engine::GameObject> arrowObject;
  engine::Ref<engine::GameObject> questionObject;
  engine::Ref<engine::GameObject> smokeEffectObject;
  engine::Ref<engine::GameObject> obj_seatsCount;  // the seat counter
  engine::Ref<engine::Text> txt_seatsCount;
  engine::Ref<engine::GameObject> obj_seatBackground;
  engine::Ref<engine::GameObject> obj_done;
  float onParkScaleFactor = 1;
  BusType busType = BusType::Car;
  int maxMinions = 4;  // rows
  // Seat and side-step points of the template; no path of the puzzle reads them.
  std::vector<engine::Ref<engine::Transform>> seatTransList, sideStepTransList;
  std::vector<engine::Vector3> bakedSeatPosList, bakedSideStepPosList;

  JunkColor color = JunkColor::Blue;
  bool IsPushed = false;
  bool IsInActiveList = false;
  bool IsTouchable = true;
  bool IsOutOfTunnel = false;
  bool IsStayOnBusZone = true;
  bool IsBusTaken = false;
  bool IsBusCarPartTaken = false;
  bool IsBusVanPartTaken = false;
  bool IsGrayBus = false;
  bool IsSlideBus = false;
  bool IsLeaderBus = false;
  bool IsLeaderOnBoard = false;
  int Weight = 0;
  int CurrentMinionNum = 0;
  int CurrentRowNum = 0;
  int FakeCurrentNum = 0;
  KeyType keyType = KeyType::none;
  std::vector<engine::Ref<Bus>> nextNodeList;
  std::vector<engine::Ref<Bus>> backTrackNodeList;
  std::vector<engine::Ref<Bus>> directBackNodeList;
  engine::Ref<Bus> xeFollow;  // the vehicle this one tows
  engine::Ref<Bus> xeKeo;     // the vehicle towing this one
  bool destroyedRope = false;
  bool checkedCanPark = false;
  engine::Ref<ParkSlot> CurrentParkSlot;
  engine::Ref<engine::Material> CurrentGrayMat;
  engine::Vector3 RootScale{1, 1, 1};
  engine::Vector3 markRootScale{1, 1, 1};
  engine::Quaternion RootUpperRotation;
  engine::Vector3 RootPosition;
  /// Passengers aboard or walking in, in boarding order.
  std::vector<engine::Ref<Minion>> currentMinions;

  engine::Tween moveTween, popTween, shakeTween, grayTween, markTween;

  BusType Type() const { return busType; }
  int MaxMinion() const { return maxMinions; }
  int Seats() const { return maxMinions * seatMultiply; }

  /// Creation hook: the rest pose and scale, and the collider's entry.
  void Awake() override;
  void OnDestroy() override;
  /// Set-up each time the factory hands the vehicle out, after placing it.
  virtual void OnInit();
  /// Back to the pool: running moves and pops are killed.
  virtual void OnPush();

  // ---- tap and movement ----
  void OnPointerDown(engine::PointerEventData& eventData) override { OnPressed(); }
  /// The tap with its refusals (lock vehicle, untouchable, not playing, slide refusing).
  virtual void OnPressed();
  /// What an ordinary tap (no clear booster waiting) asks before it acts: not a lock vehicle whose
  /// key has not arrived, touchable, and the game playing. A slide vehicle then also asks the
  /// slide (which acts on the asking).
  bool TakesTap() const;
  /// The clear booster took another vehicle in place of this pick (an auto-move vehicle's tap
  /// replaces the pick): it is as it was before its tap, touchable again.
  virtual void OnPickReplaced() { IsTouchable = true; }
  /// The nearest blocker still on the board (leavers are dropped from the list), or null. The
  /// multi-direction vehicle answers for its current way out.
  virtual Bus* GetNextNode();
  bool IsClearAllNextNode() { return GetNextNode() == nullptr; }
  /// The movement decision after a tap; true when the vehicle set off to a park slot.
  virtual bool Move();
  /// Where the head touches the target (on the vehicle's forward line from RootPosition) and the
  /// middle of the target's surface points nearest the two head corners.
  std::pair<engine::Vector3, engine::Vector3> GetHitPointAndPos(Bus& target) const;
  /// Hit by `hitter`: the upper body shakes towards the hitter's side, sound and spark.
  virtual void GetHit(engine::Transform* hitter, const engine::Vector3& surface);
  /// Random shake of the upper body.
  virtual void Jiggle();
  /// The hand-over when the vehicle leaves its place.
  virtual void OnMoveOutOfParkZone();
  void DecreaseWeight();
  engine::Sequence CreateParkPathTween(const std::vector<engine::Vector3>& points, const std::vector<bool>& edgeIsCurve,
                                       float pathLength, float speedMul, float lookAheadMul, float averagePathLength,
                                       bool leaveMode);
  /// The stuck (or late towed) vehicle's drive into a slot; waits until it has arrived.
  engine::Routine MoveAfterRevive();
  void SetOnParkScale();
  void FollowXeKeo();
  int GetBranchDepth() const;
  int GetBranchWeight(std::vector<const Bus*>& counted) const;
  void BackTrackAllNode();

  // ---- seats, colour data, leaving ----
  bool IsEmptySeat() const { return CurrentMinionNum < Seats(); }
  bool IsLastSlot() const { return Seats() == CurrentMinionNum + 1; }
  int GetRemainingSeatCount() const { return Seats() - CurrentMinionNum; }
  bool IsBusFull() const { return FakeCurrentNum >= Seats(); }
  int LeftRowNum() const { return maxMinions - CurrentRowNum; }
  virtual BusColorData GetColorData() const;
  virtual BusColorDataWithBackTrack GetColorDataWithBackTrack() const;
  virtual BusColorData GetRequireColorData() const;
  virtual int GetTrueMinionNum() const { return maxMinions; }
  /// One passenger walks in (nothing when every seat is counted): counted at once, then a
  /// speed-based linear path tween at Config.minionMoveSpeed along ParkingLot::GetMinionPath to its
  /// seat, turning along the walk; at the seat OnMinionSeated, then onSitDown. A leader vehicle
  /// keeps its first seat for its leader.
  virtual void MinionOnBoard(Minion* minion, std::function<void()> onSitDown);
  /// The sit-down step of the passenger that took seat number seatedCount: hidden and on board,
  /// seat counter, leader tags removed for the leader, sound, pop and, on the last seat, the leave
  /// request.
  void OnMinionSeated(Minion* minion, int seatedCount, bool last);
  virtual void PopOnMinionAbroad();
  void CheckReadyForGoing();
  virtual void LeaveTheCity();
  virtual void SetBusOpenOrHide(bool isHideSeat);
  void ShowOrHideSeatCount(bool isShow, int maxSeats);
  void UpdateSeatsRemain(int remainSeats);
  void ShowOrHideDoneState(bool isShow);

  // ---- gray and lock looks, leader ----
  /// The vehicle starts gray (colour hidden): out of the station's ground list, gray material.
  virtual void TurnToGray();
  /// Fades back to the colour (0.64 s) and rejoins the ground list when still on the board.
  virtual void TurnBackNormalFromGray();
  virtual void TurnToGrayForLock();
  void TurnLockBackNormalFromGray() { TurnBackNormalFromGray(); }
  bool IsLockBus() const { return IsLock(keyType); }
  /// A leader vehicle: out of the station's ground list.
  void TurnToLeaderBus();
  // The leader vehicle's floating tag: made by TurnToLeaderBus, turned to the back on arrival,
  // gone when its leader sits down or the vehicle returns to the pool.
  engine::Ref<LeaderBusTag> currentLeaderBusTag;
  void RemoveLeaderTag();
  void SetTagToBack();

  // ---- keys, locks and ropes (Bus_Keys.cpp) ----
  // A vehicle with a key or lock carries its marker (_itemKey, under its node). A key vehicle that
  // parks sends its key flying to the first vehicle of the station's active list that carries the
  // matching lock; the flight ends with the lock vehicle in its colour and tappable. Markers are
  // disposed of after their animation controller's teardown frames (ItemKey).
  engine::Ref<ItemKey> _itemKey;
  engine::Ref<engine::Transform> dauRope, cuoiRope;  // rope anchors at the head and the tail
  engine::Ref<ItemRope> curRope;
  /// After keyType was written: the old marker goes at once; a key or lock gets a new marker (a
  /// lock turns the vehicle gray); arrow and question mark hidden.
  void SetUpKey();
  void DisposeItemKeyImmediate();
  /// On arrival in a slot: a key vehicle starts the key flight when a matching lock vehicle exists.
  void CheckKeyAfterPark();
  static engine::Routine DestroyItemKeyDeferred(engine::Ref<ItemKey> key);
  engine::Routine DisposeItemKeySafe(engine::Ref<ItemKey> key);
  /// The flight of this vehicle's key to the lock vehicle's marker (run on the scheduler's host).
  engine::Routine KeyFlight(engine::Ref<Bus> lockBus);
  /// The rope held is destroyed with its two ends (none held: nothing).
  void DestroyRope();

 protected:
  /// Arrival in the reserved slot: on duty with the transport centre, seats shown, tag to the back.
  void OnArrive();

 private:
  void CheckTowedAtEnterLine();
  bool isMove_ = false;
  float enterPointZ_ = 0;
};

}  // namespace Game::Scripts::Bus

// A vehicle holds its park slot by handle; copying a vehicle template needs the whole slot type.
#include "board/lot/ParkSlot.h"  // IWYU pragma: export

// A vehicle lists its passengers by handle; copying a vehicle template needs the whole type.
#include "passengers/Minion.h"  // IWYU pragma: export

// A leader vehicle holds its tag by handle; copying a vehicle needs the whole tag type.
#include "board/vehicles/LeaderBusTag.h"  // IWYU pragma: export

// A vehicle holds its key marker and rope by handle; copying a vehicle needs the whole types.
#include "board/items/ItemKey.h"   // IWYU pragma: export
#include "board/items/ItemRope.h"  // IWYU pragma: export
