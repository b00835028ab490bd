/*
 * Takes a vehicle from a tap to its park slot, through boarding, and out of the city back into the
 * pool. A tap leads to Move, which either bumps into a blocking vehicle and returns or drives a
 * path from ParkingLot and hands over to TransportCenter on arrival. Passengers sent through
 * MinionOnBoard take their seats at once and walk in afterwards; when the last one sits, the
 * vehicle asks for permission to leave, and LeaveTheCity drives it away. IsTouchable, moveTween
 * and CurrentParkSlot carry the state between these steps. Tween callbacks hold a Ref to the
 * vehicle and test it, since the vehicle may be gone when they run.
 */
#include "board/vehicles/Bus.h"

#include <algorithm>
#include <cmath>

#include "board/items/BusSlide.h"
#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/LeaderBusTag.h"
#include "engine/core/Random.h"
#include "features/TreasureDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/EventChannels.h"
#include "framework/ProjectileManager.h"
#include "framework/Timer.h"
#include "framework/Variables.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/Minion.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasGamePlay.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

constexpr float kShakeAngle = 6.8f;

void Show(const Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void PlaySound(SoundType type) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(type);
}

void Vibrate(engine::HapticTypes kind) {
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(kind);
}

// The tuning asset is loaded with the game scene; a vehicle never moves without it.
const Config& Cfg() { return *Config::cur; }

// A slide vehicle's move attempt has ended: the slide may move on.
void SlideDone(const Bus& bus) {
  if (bus.IsSlideBus && BusSlide::cur) BusSlide::cur->IsBusDone = true;
}

}  // namespace

// A type without a known row count yields zero rows.
int Bus::RowsOf(BusType type) { return BusTypeRows(type).value_or(0); }

// Resolves a touched collider through the table that Awake fills. A destroyed collider or one that
// was not registered gives null.
Bus* Bus::GetBusFromCol(const engine::Collider* collider) {
  if (!collider || !collider->IsAlive()) return nullptr;
  auto it = busColliderDict.find(collider->GetInstanceID());
  return it == busColliderDict.end() ? nullptr : it->second.get();
}

void Bus::Awake() {
  if (upperModelTrans) RootUpperRotation = upperModelTrans->localRotation();
  // The scale is recorded here, before OnInit applies a factor. Later scales are computed from
  // this root value, so they do not build up from one use to the next.
  RootScale = transform()->localScale();
  if (boxCollider) busColliderDict[boxCollider->GetInstanceID()] = this;
  if (markTrans) markRootScale = markTrans->localScale();
}

// Searches by value, so no collider is needed to find the key, and clears entries whose vehicle
// has already gone as well.
void Bus::OnDestroy() {
  for (auto it = busColliderDict.begin(); it != busColliderDict.end();)
    if (!it->second || it->second.get() == this)
      it = busColliderDict.erase(it);
    else
      ++it;
}

// Brings a vehicle back to its starting state for another use. It must stand in its place on the
// lot before this call, because RootPosition is read here and Move sends a bumped vehicle back to
// that point.
void Bus::OnInit() {
  float s = JunkPile::ins ? JunkPile::ins->ScaleFactor : 1.0f;
  transform()->SetLocalScale(RootScale * s);
  if (upperModelTrans) upperModelTrans->SetLocalRotation(RootUpperRotation);
  RootPosition = transform()->position();
  IsTouchable = true;
  CurrentMinionNum = CurrentRowNum = FakeCurrentNum = 0;
  currentMinions.clear();
  CurrentGrayMat = nullptr;
  IsStayOnBusZone = true;
  IsBusTaken = IsBusCarPartTaken = IsBusVanPartTaken = IsOutOfTunnel = IsGrayBus = IsSlideBus = false;
  IsLeaderBus = IsLeaderOnBoard = false;
  directBackNodeList.clear();
  backTrackNodeList.clear();
  nextNodeList.clear();
  CurrentParkSlot = nullptr;
  // CurrentParkSlot was cleared just above, so this call starts no delayed hiding and merely
  // switches the mark off; the mark is shown again further down.
  SetBusOpenOrHide(true);
  grayTween.Kill();
  // Stopped before the mark's scale is reset, or a running tween would overwrite the reset value.
  markTween.Kill();
  Show(smokeEffectObject, false);
  Show(arrowObject, true);
  Show(questionObject, false);
  if (markTrans) {
    markTrans->SetLocalScale(markRootScale);
    markTrans->gameObject()->SetActive(true);
  }
  ShowOrHideSeatCount(false, 0);
  xeFollow = nullptr;
  xeKeo = nullptr;
  destroyedRope = checkedCanPark = false;
  DestroyRope();
  keyType = KeyType::none;
  DisposeItemKeyImmediate();
}

void Bus::OnPush() {
  // A tween left running would go on moving or scaling this transform after the vehicle has been
  // put away.
  moveTween.Kill();
  popTween.Kill();
}

// ---- tap ----

void Bus::OnPressed() {
  // With the clear booster active a tap picks this vehicle instead of moving it. The checks run
  // from the plain refusals to WantToMove, so the slide is asked after the others have passed, and
  // the tap's sound and vibration follow once the tap is accepted.
  BusStation* station = BusStation::cur.get();
  bool clearPick = station && station->IsVipBus;
  if (IsLockBus()) {
    // With the clear booster waiting the refusal is shown; otherwise it is silent.
    if (clearPick) {
      IsTouchable = true;
      CanvasGamePlay::PopCantMoveThisCar();
    }
    return;
  }
  if (!TakesTap()) return;
  // The clear booster has its pick already: this tap is not taken and the vehicle stays as it was
  // (touchable, and a slide vehicle's platform keeps moving).
  if (clearPick && station->CurrentVipBus) return;
  if (IsSlideBus && !(BusSlide::cur && BusSlide::cur->WantToMove(this))) return;
  // Blocks further taps during the move. Move gives the touch back when the vehicle is refused a
  // slot or has returned from a bump.
  IsTouchable = false;
  PlaySound(SoundType::BusClicked);
  Vibrate(engine::HapticTypes::MediumImpact);
  if (!clearPick) {
    // The linked vehicle is held in a local Ref, so the link is read before Move runs and its own
    // Move follows right after.
    Ref<Bus> towed = xeFollow;
    Move();
    if (towed) {
      towed->IsTouchable = false;
      towed->Move();
    }
    return;
  }
  // A vehicle linked to another cannot be picked for clearing, so the touch taken away above is
  // given back with the refusal.
  if (xeFollow || xeKeo) {
    IsTouchable = true;
    CanvasGamePlay::PopCantMoveThisCar();
    return;
  }
  if (!station->CurrentVipBus) station->CurrentVipBus = this;
}

bool Bus::TakesTap() const {
  const TransportCenter* center = TransportCenter::cur.get();
  return !IsLockBus() && IsTouchable && center && center->IsGamePlaying;
}

// Reads the list from the back and discards entries that are gone, have left the zone or are out
// of the tunnel. With A, B, C where C has left and B still stands, C is removed, B is returned and
// A stays for a later call.
Bus* Bus::GetNextNode() {
  while (!nextNodeList.empty()) {
    Bus* b = nextNodeList.back().get();
    if (b && b->IsStayOnBusZone && !b->IsOutOfTunnel) return b;
    nextNodeList.pop_back();
  }
  return nullptr;
}

// True means the drive to a slot has started. A bump, a missing lot or config and a full lot all
// return false.
bool Bus::Move() {
  if (!Config::cur) return false;
  const Config& cfg = Cfg();
  Ref<Bus> self(this);
  if (Bus* blocker = GetNextNode()) {
    IsTouchable = false;
    if (moveTween) moveTween.Complete();
    const std::pair<Vector3, Vector3> contact = GetHitPointAndPos(*blocker);
    const Vector3 hit = contact.first;
    const Vector3 surface = contact.second;
    Ref<Bus> target(blocker);
    // When the contact is nearer than closeDistanceBetweenBuses there is no room for a run-up, so
    // the vehicle makes a short backward punch on the spot and the blocker is hit at once.
    if (Vector3::Distance(transform()->position(), hit) < cfg.closeDistanceBetweenBuses) {
      moveTween = Tweens::PunchPosition(transform(), transform()->forward() * -cfg.bounceBackDistance, 0.24f, 1, 1)
                      .SetEase(engine::Ease::OutSine)
                      .OnComplete([self] {
                        if (!self) return;
                        self->IsTouchable = true;
                        SlideDone(*self);
                      });
      blocker->GetHit(transform(), surface);
    } else {
      float speed = cfg.busMoveSpeed;
      // With more room the vehicle drives to the contact point, hits the blocker and returns to
      // RootPosition 1.18 times as fast. Taps are accepted again after the return, not at the hit.
      moveTween = Tweens::Move(transform(), hit, speed)
                      .SetSpeedBased()
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([self, target, surface, speed] {
                        if (!self) return;
                        if (target) target->GetHit(self->transform(), surface);
                        // The return leg is stored in moveTween so that a later Kill or Complete
                        // reaches it and not the finished outward leg.
                        self->moveTween = Tweens::Move(self->transform(), self->RootPosition, speed * 1.18f)
                                              .SetSpeedBased()
                                              .SetEase(engine::Ease::OutSine)
                                              .OnComplete([self] {
                                                if (!self) return;
                                                self->IsTouchable = true;
                                                SlideDone(*self);
                                              });
                      });
    }
    return false;
  }

  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return false;
  ParkSlot* slot = nullptr;
  bool allTaken = lot->IsAllSlotTaken(slot);
  // A vehicle with xeKeo set may set off although the slots are taken, as long as a slot pointer
  // came back; CheckTowedAtEnterLine settles its place on the way.
  if ((allTaken && !xeKeo) || !slot) {
    IsTouchable = true;
    Jiggle();
    CanvasGamePlay::PopOutOfSlotNoffStatic(CanvasGamePlay::OUT_OF_SLOT);
    SlideDone(*this);
    return false;
  }
  // From here on GetNextNode of the vehicles behind no longer counts this one as a blocker.
  IsStayOnBusZone = false;
  LotPath path = lot->GeneratePath(*slot, *this);
  // Kept for CheckTowedAtEnterLine, which compares the vehicle's z with it during the drive.
  enterPointZ_ = lot->GetEnterPoint(*slot).z;
  if (!slot->IsVipSlot()) slot->PreParkTheBus(this);
  Show(smokeEffectObject, true);
  moveTween.Kill();
  Ref<ParkSlot> target(slot);
  // The -1 selects the average path length from the config.
  engine::Sequence seq = CreateParkPathTween(path.points, path.curveFlags, path.length, 1, 0.1f, -1, false);
  seq.OnComplete([self, target] {
    if (!self) return;
    if (target) target->IsBusArrive = true;
    self->OnArrive();
  });
  if (xeKeo)
    seq.OnUpdate([self] {
      if (self) self->CheckTowedAtEnterLine();
    });
  moveTween = seq;
  OnMoveOutOfParkZone();
  if (TrafficRecord::cur) TrafficRecord::cur->RecordData(this);
  SlideDone(*this);
  return true;
}

// Runs when the park drive ends. IsBusArrive has already been set on the slot by then, and the
// seat count shown here is the full number of seats.
void Bus::OnArrive() {
  Vibrate(engine::HapticTypes::MediumImpact);
  SetOnParkScale();
  if (TransportCenter::cur) TransportCenter::cur->StartMinionTransport(this);
  SetBusOpenOrHide(false);
  SetTagToBack();
}

// Called on each update of the drive, so two flags make its steps happen once: destroyedRope for
// the rope and checkedCanPark for the slot. With the enter line at z = 12 it starts to act just
// above z = 11.99.
void Bus::CheckTowedAtEnterLine() {
  if (!xeKeo || transform()->position().z <= enterPointZ_ - 0.01f) return;
  if (!destroyedRope) {
    destroyedRope = true;
    DestroyRope();
    // Both linked vehicles are marked as well, so the rope is not destroyed again when they reach
    // the line.
    if (xeFollow) xeFollow->destroyedRope = true;
    if (xeKeo) xeKeo->destroyedRope = true;
  }
  if (checkedCanPark) return;
  checkedCanPark = true;
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return;
  // Slot 0 is left out of the search. If one of the other slots is already assigned to this
  // vehicle, the current drive simply goes on.
  for (size_t i = 1; i < lot->parkSlots.size(); ++i) {
    const auto& s = lot->parkSlots[i];
    if (s && !s->IsAdsSlot && s->AssignedBus.get() == this) return;
  }
  ParkSlot* slot = nullptr;
  if (!lot->IsAllSlotTaken(slot)) {
    // A slot has become free on the way, so MoveAfterRevive replaces the running drive with one to
    // that slot.
    StartCoroutine(MoveAfterRevive());
    return;
  }
  // No slot at the enter line: the vehicle stops here as the dispatch's xeMacKet, which the revive
  // drives on, and the dispatch takes the level to its "OUT OF SLOT" loss (LoseHandle).
  if (TransportCenter::cur) TransportCenter::cur->xeMacKet = this;
  moveTween.Kill();
  if (TransportCenter::cur) TransportCenter::cur->LoseHandle("OUT OF SLOT", !lot->IsAnyAdsSlotLeft());
}

// Returns where this vehicle's origin stops at the contact, and the point where the spark appears.
// The gap is measured along the heading: with a head point at z = 2, the target's surface at z = 5
// and a heading along +z, m is 3 and the vehicle stops 3 beyond RootPosition. The spark point is
// the middle of the two surface points.
std::pair<Vector3, Vector3> Bus::GetHitPointAndPos(Bus& target) const {
  Vector3 h0 = headPointTrans.size() > 0 && headPointTrans[0] ? headPointTrans[0]->position() : transform()->position();
  Vector3 h1 = headPointTrans.size() > 1 && headPointTrans[1] ? headPointTrans[1]->position() : h0;
  Vector3 c0 = target.boxCollider ? target.boxCollider->ClosestPoint(h0) : target.transform()->position();
  Vector3 c1 = target.boxCollider ? target.boxCollider->ClosestPoint(h1) : target.transform()->position();
  Vector3 f = transform()->forward();
  // A heading with almost no length becomes zero, which makes m zero and the stop point
  // RootPosition itself.
  f = f.magnitude() <= 1e-5f ? Vector3{} : f.normalized();
  Vector3 c = (h0 - c0).magnitude() < (h1 - c1).magnitude() ? c0 : c1;
  float m = Vector3::Dot(f, c - h0);
  return {RootPosition + f * m, (c0 + c1) * 0.5f};
}

void Bus::GetHit(engine::Transform* hitter, const Vector3& surface) {
  // The earlier shake is completed first so that the new punch starts from the rest rotation;
  // otherwise a leftover tilt would stay in the model.
  if (shakeTween) shakeTween.Complete();
  float a = kShakeAngle;
  // The sign follows the side the hitter stands on: a negative dot product with the right axis
  // means it is on the left, and the tilt is mirrored.
  if (hitter && Vector3::Dot(hitter->position() - transform()->position(), transform()->right()) < 0) a = -a;
  if (upperModelTrans)
    shakeTween = Tweens::PunchRotation(upperModelTrans.get(), {0, 0, a}, 0.28f, 10, 1).SetEase(engine::Ease::OutSine);
  PlaySound(SoundType::BusCollide);
  if (ProjectileManager::ins)
    ProjectileManager::ins->Pop(ProjectileType::HitSpark, surface,
                                hitter ? hitter->rotation() : engine::Quaternion::identity());
}

// Shows a refused move with the same shake as GetHit, but tilts to a random side because there is
// no hitter.
void Bus::Jiggle() {
  if (shakeTween) shakeTween.Complete();
  float a = engine::Random::value() < 0.5f ? kShakeAngle : -kShakeAngle;
  if (upperModelTrans)
    shakeTween = Tweens::PunchRotation(upperModelTrans.get(), {0, 0, a}, 0.28f, 10, 1).SetEase(engine::Ease::OutSine);
}

// Works on the list built by BackTrackAllNode, so that must have run for the weights behind this
// vehicle to drop.
void Bus::DecreaseWeight() {
  for (auto& b : backTrackNodeList)
    if (b && !b->IsOutOfTunnel) --b->Weight;
}

void Bus::OnMoveOutOfParkZone() {
  BusStation* station = BusStation::cur.get();
  // Colours are handed to the station once. A vehicle already marked as taken lowers the weights
  // behind it; otherwise its colour data is queued for fetching and it is marked here.
  if (IsBusTaken) {
    DecreaseWeight();
  } else {
    if (station) station->AwaitForFetchDataBus.push_back(GetColorDataWithBackTrack());
    IsBusTaken = true;
  }
  if (station) {
    station->RemoveFromActiveBuses(this, [] {
      if (Conveyor::cur) Conveyor::cur->SpeedUpEndGame();
    });
    station->RemoveFromGroundBuses(this);
    ++station->MovedBus;
    ++station->HighWeightCount;
    station->CheckHighWeightPoint();
    station->LastMovedBus = this;
  }
  if (ParkingLot::cur) ParkingLot::cur->CheckForSpecial();  // a fire-truck row in sight starts its countdown
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  // Comes last, when this vehicle is already off the station's lists and counted as moved.
  if (station) station->CheckGrayBus();
}

// Turns a path into a sequence with one tween for each run of points that share a flag, because
// straight and curved runs have different speeds. Flags 0, 0, 1, 1, 0 give three tweens. In leave
// mode both speeds come from the exit multipliers and speedMul is not used.
engine::Sequence Bus::CreateParkPathTween(const std::vector<Vector3>& points, const std::vector<bool>& edgeIsCurve,
                                          float pathLength, float speedMul, float lookAheadMul, float averagePathLength,
                                          bool leaveMode) {
  const Config& cfg = Cfg();
  float straight = leaveMode ? cfg.busMoveSpeed * cfg.PathExitStraightSpeedMul : cfg.busMoveSpeed * speedMul;
  float curve = leaveMode ? cfg.busMoveSpeed * cfg.PathExitReverseSpeedMul : straight * cfg.PathCurveSpeedMul;
  if (averagePathLength <= 0) averagePathLength = cfg.averageBusParkPathLength;
  // The look-ahead is a share of the path, so it shrinks as the path grows. With an average of 20
  // and a multiplier of 0.1, a path of 40 gives 0.05 and a path of 10 gives 0.2, which is 2 units
  // of path in both cases.
  float k = averagePathLength / std::max(pathLength, 0.01f) * lookAheadMul;

  engine::Sequence seq = Tweens::NewSequence();
  Vector3 cur = transform()->position();
  size_t n = points.size();
  size_t s = 0;
  while (s < n) {
    // A point without a flag counts as straight, so a short flag list does not read past its end.
    bool f = s < edgeIsCurve.size() && edgeIsCurve[s];
    size_t e = s + 1;
    while (e < n && (e < edgeIsCurve.size() && edgeIsCurve[e]) == f) ++e;
    std::vector<Vector3> segment(points.begin() + static_cast<std::ptrdiff_t>(s),
                                 points.begin() + static_cast<std::ptrdiff_t>(e));
    // The first leg runs from the end of the previous run, which is not part of this segment.
    // Without it the run would get too little time and drive too fast.
    float length = (points[s] - cur).magnitude();
    for (size_t j = s + 1; j < e; ++j) length += (points[j] - points[j - 1]).magnitude();
    // Duration is length over speed, so 6 units at speed 12 take 0.5 seconds. The lower limit
    // keeps a zero speed from dividing by zero.
    float duration = length / std::max(f ? curve : straight, 0.01f);
    engine::Tween t =
        Tweens::Path(transform(), std::move(segment), duration, engine::PathType::Linear, engine::PathMode::Full3D, 10)
            .SetEase(engine::Ease::Linear);
    // Leaving the slot, the vehicle keeps its back to the direction of travel and so reverses out;
    // the other runs face forwards.
    if (f && leaveMode)
      t.SetLookAt(k, Vector3::back(), Vector3::up());
    else
      t.SetLookAt(k, true);
    seq.Append(t);
    cur = points[e - 1];
    s = e;
  }
  return seq;
}

// Drives a vehicle that stands at or near the enter line into a slot, and keeps the coroutine
// alive until isMove_ is cleared on arrival.
engine::Routine Bus::MoveAfterRevive() {
  Ref<Bus> self(this);
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot || !Config::cur) co_return;
  isMove_ = true;
  ParkSlot* slot = nullptr;
  if (lot->IsAllSlotTaken(slot)) {  // drives on to slot 0 all the same
    IsTouchable = false;
    CanvasGamePlay::PopOutOfSlotNoffStatic(CanvasGamePlay::OUT_OF_SLOT);
    SlideDone(*this);
  }
  if (!slot) co_return;
  IsStayOnBusZone = false;
  LotPath path = lot->GeneratePath(*slot, *this);
  // Just the end of the generated path is used, because the stretches along the edges of the lot
  // are already behind the vehicle.
  std::vector<Vector3> lastTwo;
  if (path.points.size() >= 2)
    lastTwo.assign(path.points.end() - 2, path.points.end());
  else
    lastTwo = path.points;
  slot->PreParkTheBus(this);
  Show(smokeEffectObject, true);
  moveTween.Kill();
  Vector3 pos = transform()->position();
  // This length feeds the look-ahead alone. The tween itself is speed-based, so its third argument
  // is a speed and not a duration.
  float len = lastTwo.empty() ? 0 : (lastTwo[0] - pos).magnitude();
  if (lastTwo.size() == 2) len += (lastTwo[1] - lastTwo[0]).magnitude();
  const Config& cfg = Cfg();
  Ref<ParkSlot> target(slot);
  moveTween = Tweens::Path(transform(), lastTwo, std::max(cfg.busMoveSpeed, 0.01f), engine::PathType::Linear,
                           engine::PathMode::Full3D, 10)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .SetLookAt(cfg.averageBusParkPathLength / std::max(len, 0.01f) * 0.1f, true)
                  .OnComplete([self, target] {
                    if (!self) return;
                    Vibrate(engine::HapticTypes::MediumImpact);
                    if (target) target->IsBusArrive = true;
                    self->SetOnParkScale();
                    // A normal arrival calls StartMinionTransport; this one registers the vehicle
                    // on duty instead.
                    if (TransportCenter::cur) TransportCenter::cur->RegisterBusOnDuty(self.get(), false);
                    self->SetBusOpenOrHide(false);
                    self->isMove_ = false;
                    self->SetTagToBack();
                  });
  // The condition also turns false when the vehicle is destroyed, so the coroutine does not wait
  // for an arrival that cannot come.
  engine::WaitWhile driving([self] { return self && self->isMove_; });
  co_await driving;
}

void Bus::SetOnParkScale() {
  transform()->SetLocalScale(RootScale * onParkScaleFactor);
  CheckKeyAfterPark();
}

void Bus::FollowXeKeo() {
  IsTouchable = false;
  Move();
}

// Counts the vehicles on the longest chain through nextNodeList, this one included: A before B
// before C gives 3, and a vehicle with no entries gives 1. The links must not form a loop, since
// nothing here remembers visited vehicles.
int Bus::GetBranchDepth() const {
  int best = 0;
  for (const auto& b : nextNodeList)
    if (b) best = std::max(best, b->GetBranchDepth());
  return 1 + best;
}

// Counts the vehicles reachable through nextNodeList, this one included. The shared list counted
// keeps one that is reached twice from adding up twice: if A leads to B and C, and both lead to D,
// the result for A is 4. The outer caller should pass an empty list.
int Bus::GetBranchWeight(std::vector<const Bus*>& counted) const {
  int sum = 1;
  for (const auto& b : nextNodeList) {
    if (!b || std::find(counted.begin(), counted.end(), b.get()) != counted.end()) continue;
    counted.push_back(b.get());
    sum += b->GetBranchWeight(counted);
  }
  return sum;
}

// Collects the vehicles reachable through directBackNodeList, direct and indirect, with each
// listed once. The check against out also ends the recursion when links form a loop. The lambda
// receives itself as an argument so that it can recurse.
void Bus::BackTrackAllNode() {
  std::vector<Ref<Bus>> out;
  std::vector<Bus*> stack;
  auto visit = [&out](Bus* b, auto& self) -> void {
    for (const auto& d : b->directBackNodeList) {
      if (!d || std::find(out.begin(), out.end(), d) != out.end()) continue;
      out.push_back(d);
      self(d.get(), self);
    }
  };
  visit(this, visit);
  backTrackNodeList = std::move(out);
}

// ---- seats, colour data, leaving ----

BusColorData Bus::GetColorData() const { return {IsLeaderBus ? maxMinions - 1 : maxMinions, color}; }

BusColorDataWithBackTrack Bus::GetColorDataWithBackTrack() const {
  BusColorData d = GetColorData();
  return {d.num, d.color, backTrackNodeList};
}

// Tells how many are still needed, leaving out the leader's place until the leader is aboard. With
// maxMinions 4, one row counted and the leader still missing, the result is 4 - 1 - 1 = 2.
BusColorData Bus::GetRequireColorData() const {
  return {maxMinions - CurrentRowNum - (IsLeaderBus && !IsLeaderOnBoard ? 1 : 0), color};
}

// The seat is taken when the passenger sets off, not when it sits down, so others sent meanwhile
// already see it as used. A null passenger or a full vehicle returns without calling onSitDown.
void Bus::MinionOnBoard(Minion* minion, std::function<void()> onSitDown) {
  if (!minion || CurrentMinionNum >= Seats()) return;
  currentMinions.emplace_back(minion);
  ++CurrentMinionNum;
  minion->targetBus = this;
  // Count and last are fixed now because more passengers may set off during the walk. With four
  // seats, the third passenger shows 1 seat left on sitting down, even if the fourth is already on
  // its way.
  int n = CurrentMinionNum;
  bool last = !IsEmptySeat();
  int leaderOffset = 0;
  // The leader gets 1 minus its boarding number, so boarding third gives -2. The others get 1
  // until the leader is aboard and 0 afterwards.
  if (IsLeaderBus) leaderOffset = minion->IsLeaderForBus ? 1 - CurrentMinionNum : (IsLeaderOnBoard ? 0 : 1);
  minion->SetAnim(Minion::ANIM_RUN, false);
  minion->InitOnboardRotation();
  std::vector<engine::Vector3> points;
  engine::Vector3 start = minion->transform()->position();
  if (ParkingLot* lot = ParkingLot::cur.get()) {
    auto path = lot->GetMinionPath(*this, start, minion->LineFlag, leaderOffset);
    points.assign(path.begin(), path.end());
  } else {
    // Without a lot there is no passenger line to follow, so the walk goes straight to the seat.
    points = {start, ParkingLot::GetSeatPos(transform()->position())};
  }
  Ref<Bus> self(this);
  Ref<Minion> m(minion);
  minion->CurrentMoveToBusTween = Tweens::Path(minion->transform(), points, Cfg().minionMoveSpeed,
                                               engine::PathType::Linear, engine::PathMode::Full3D, 10)
                                      .SetSpeedBased()
                                      .SetEase(engine::Ease::Linear)
                                      .OnUpdate([m] {
                                        if (m) m->OnboardRotate();
                                      })
                                      .OnComplete([self, m, n, last, onSitDown] {
                                        if (self && m) self->OnMinionSeated(m.get(), n, last);
                                        // Called even when the vehicle or the passenger is gone,
                                        // so whoever waits for this walk to end still hears of it.
                                        if (onSitDown) onSitDown();
                                      });
}

void Bus::OnMinionSeated(Minion* minion, int seatedCount, bool last) {
  if (minion) {
    // The walking figure is hidden but stays in currentMinions until the vehicle has left, when it
    // goes back to the pile.
    minion->gameObject()->SetActive(false);
    minion->IsOnBoard = true;
  }
  UpdateSeatsRemain(Seats() - seatedCount);
  if (minion && minion->IsLeaderForBus) {
    RemoveLeaderTag();
    minion->RemoveLeaderTag();
  }
  PlaySound(SoundType::MinionOnBoard);
  Vibrate(engine::HapticTypes::LightImpact);
  PopOnMinionAbroad();
  if (last) CheckReadyForGoing();
}

void Bus::PopOnMinionAbroad() {
  if (popTween) popTween.Complete();
  // The punch is sized from the root and park scales; completing the earlier one first keeps quick
  // boardings from adding up.
  popTween = Tweens::PunchScale(transform(), RootScale * (0.12f * onParkScaleFactor), 0.18f, 1, 0);
}

// Asks for a permit and does not drive off itself, which leaves the moment of departure to
// TransportCenter.
void Bus::CheckReadyForGoing() {
  if (!IsEmptySeat() && TransportCenter::cur) TransportCenter::cur->RequireLeavePermit(this);
}

void Bus::LeaveTheCity() {
  if (!Config::cur) return;
  ParkingLot* lot = ParkingLot::cur.get();
  // The slot is kept in a local Ref and the exit path is built from it before ReleaseBus, so
  // neither depends on CurrentParkSlot afterwards.
  Ref<ParkSlot> slot = CurrentParkSlot;
  LotPath path;
  if (lot && slot) path = lot->GenerateExitPath(*slot);
  if (slot) slot->ReleaseBus();
  if (lot) lot->CheckUnTriggerDifficultyBus(this);
  moveTween.Kill();
  ShowOrHideSeatCount(false, 0);
  Ref<Bus> self(this);
  engine::Sequence seq =
      CreateParkPathTween(path.points, path.curveFlags, path.length, 1, 0.18f, Cfg().averageBusLeavePathLength, true);
  seq.OnComplete([self] {
    if (!self) return;
    if (JunkPile* pile = JunkPile::ins.get()) {
      // Passengers go back to the pile before the list is cleared and the vehicle itself is
      // pushed, so none stays attached to a vehicle in the pool.
      for (auto& m : self->currentMinions)
        if (m) pile->Push(m.get());
    }
    self->currentMinions.clear();
    if (JunkPile::ins) JunkPile::ins->Push(self.get(), true);
  });
  moveTween = seq;
  const int rows = RowsOf(busType);
  if (TreasureDataFragment* treasure = TreasureDataFragment::cur.get()) {
    // Red vehicles record their passengers as rows times seatMultiply, and blue ones record a
    // single vehicle; other colours add nothing to the treasure.
    if (color == JunkColor::Red)
      treasure->RecordObject(rows * seatMultiply, TreasureDataFragment::TreasureType::Minion);
    if (color == JunkColor::Blue) treasure->RecordObject(1, TreasureDataFragment::TreasureType::Bus);
  }
  if (GrandManager::ins) GrandManager::ins->AddMinionAndBusOut(rows, 1);
  // Sent as the exit drive begins, so listeners hear of it before the vehicle has reached the exit
  // point.
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
}

// The seat count changes just for a vehicle with a slot: true hides it after 0.15 seconds, false
// shows the full number of seats. The mark is switched off in both cases.
void Bus::SetBusOpenOrHide(bool isHideSeat) {
  if (CurrentParkSlot) {
    if (isHideSeat) {
      Ref<Bus> self(this);
      Timer::ScheduleSupreme(0.15f, [self] {
        if (self) self->ShowOrHideSeatCount(false, 0);
      });
    } else {
      ShowOrHideSeatCount(true, Seats());
    }
  }
  if (markTrans) markTrans->gameObject()->SetActive(false);
}

void Bus::ShowOrHideSeatCount(bool isShow, int maxSeats) {
  Show(obj_seatsCount, isShow);
  if (isShow && txt_seatsCount) txt_seatsCount->text = std::to_string(maxSeats);
  // Showing or hiding the count also resets the done sign, so a reused vehicle does not start out
  // as full.
  ShowOrHideDoneState(false);
}

void Bus::UpdateSeatsRemain(int remainSeats) {
  if (txt_seatsCount) txt_seatsCount->text = std::to_string(remainSeats);
  if (remainSeats <= 0) ShowOrHideDoneState(true);
}

void Bus::ShowOrHideDoneState(bool isShow) {
  Show(obj_done, isShow);
  Show(obj_seatBackground, !isShow);
}

// ---- looks ----

void Bus::TurnToGray() {
  // Taken off the ground list here and put back by TurnBackNormalFromGray when the colour has
  // returned.
  IsGrayBus = true;
  if (BusStation::cur) BusStation::cur->RemoveGround(this);
  if (JunkPile::ins) JunkPile::ins->ChangeToGray(this, color);
  Show(arrowObject, false);
  Show(questionObject, true);
}

void Bus::TurnBackNormalFromGray() {
  IsGrayBus = false;
  Ref<Bus> self(this);
  grayTween.Kill();
  // Fades the gray material over 0.64 seconds and then restores the real colour. CurrentGrayMat is
  // cleared at the end, and a later step of the fade would find it null and do nothing.
  grayTween =
      Tweens::Float(0, 1, 0.64f,
                    [self](float v) {
                      if (self && self->CurrentGrayMat) self->CurrentGrayMat->SetFloat(Variables::GRAY_PER, v);
                    })
          .SetTarget(this)
          .OnComplete([self] {
            if (!self) return;
            if (JunkPile::ins) JunkPile::ins->ChangeColor(self.get(), self->color);
            self->CurrentGrayMat = nullptr;
            BusStation* station = BusStation::cur.get();
            // A vehicle that drove off during the fade must not return to the ground list, and one
            // that is already listed must not be added twice.
            if (station && self->IsStayOnBusZone &&
                std::find(station->groundBus.begin(), station->groundBus.end(), self) == station->groundBus.end())
              station->groundBus.push_back(self);
          });
  if (markTrans) {
    markTween.Kill();
    // The mark shrinks to nothing, swaps the question for the arrow while it cannot be seen, and
    // grows back. Two halves of 0.32 seconds match the 0.64 of the colour fade.
    markTween = Tweens::Scale(markTrans.get(), Vector3{}, 0.32f).SetEase(engine::Ease::InSine).OnComplete([self] {
      if (!self || !self->markTrans) return;
      Show(self->arrowObject, true);
      Show(self->questionObject, false);
      self->markTween = Tweens::Scale(self->markTrans.get(), self->markRootScale, 0.32f).SetEase(engine::Ease::OutSine);
    });
  }
}

void Bus::TurnToGrayForLock() {
  // Changes the look alone; IsGrayBus, the ground list and the mark stay as they are.
  if (JunkPile::ins) JunkPile::ins->ChangeToGray(this, color);
}

void Bus::TurnToLeaderBus() {
  IsLeaderBus = true;
  if (BusStation::cur) BusStation::cur->RemoveGround(this);
  // An earlier tag is removed first so that repeated calls do not leave two tags on one vehicle.
  RemoveLeaderTag();
  if (JunkPile::ins && JunkPile::ins->leaderBusTagPrefab) {
    currentLeaderBusTag = engine::Instantiate(JunkPile::ins->leaderBusTagPrefab.get());
    if (currentLeaderBusTag) currentLeaderBusTag->Fetch(this);
  }
}

void Bus::RemoveLeaderTag() {
  if (!currentLeaderBusTag) return;
  currentLeaderBusTag->SelfDestruct();
  // Clearing the reference makes a second call do nothing, which matters because both
  // TurnToLeaderBus and OnMinionSeated call this.
  currentLeaderBusTag = nullptr;
}

void Bus::SetTagToBack() {
  if (currentLeaderBusTag) currentLeaderBusTag->ChangeRefToBack(this);
}

}  // namespace Game::Scripts::Bus
