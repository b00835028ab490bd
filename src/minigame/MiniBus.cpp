/*
 * Runs a vehicle from the tap on the board to its return to the pool. OnPointerDown starts Move,
 * whose path tween ends in Arrive or, after a collision, is played backwards to the start. Arrive
 * takes the vehicle off the board and asks CountryPatrol to load it; MinionOnBoard and OnSeated
 * then fill the seats until CheckReadyForGoing requests the leave permit, and LeaveTheCity drives
 * it out. The static collider dictionary, filled in Awake, lets a HitDetector turn a touched
 * collider into its vehicle.
 */
#include "minigame/MiniBus.h"

#include <algorithm>
#include <string>

#include "board/level/Config.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/AudioManager.h"
#include "framework/EventChannels.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/ProjectileManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/HitDetector.h"
#include "minigame/MapMainLine.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniMinion.h"
#include "minigame/MiniUFO.h"
#include "minigame/PositionAndRotationPack.h"

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

constexpr float kShakeAngle = 6.8f;

void PlaySound(SoundType type) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(type);
}

void Vibrate(engine::HapticTypes kind) {
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(kind);
}

// The floor keeps the speed above zero, as the speed-based tweens need it to be.
float MoveSpeed() {
  return std::max(Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->busMoveSpeed : 10.0f, 0.01f);
}
float AverageParkPath() {
  return Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->averageBusParkPathLength : 15.0f;
}

void SetTrigger(const MiniBus& bus, bool on) {
  if (bus.hitDetector) bus.hitDetector->isTriggerHit = on;
}

}  // namespace

MiniBus* MiniBus::GetBusFromCol(const engine::Collider* collider) {
  if (!collider || !collider->IsAlive()) return nullptr;
  auto it = miniBusColliderDict.find(collider->GetInstanceID());
  return it == miniBusColliderDict.end() ? nullptr : it->second.get();
}

// Captures the resting pose and scales that OnInit restores on each reuse, so leftovers of an
// earlier run do not add up.
void MiniBus::Awake() {
  if (upperModelTrans) RootUpperRotation = upperModelTrans->localRotation();
  RootScale = transform()->localScale();
  if (boxCollider) miniBusColliderDict[boxCollider->GetInstanceID()] = this;
  if (markTrans) markRootScale = markTrans->localScale();
}

void MiniBus::OnDestroy() {
  // Also removes entries whose vehicle is already gone. The iterator continues from the result of
  // erase because the erased one is no longer valid.
  for (auto it = miniBusColliderDict.begin(); it != miniBusColliderDict.end();)
    if (!it->second || it->second.get() == this)
      it = miniBusColliderDict.erase(it);
    else
      ++it;
}

// Root position and rotation are read from the transform here, so the vehicle must already stand
// in its place when this runs.
void MiniBus::OnInit() {
  transform()->SetLocalScale(RootScale);
  if (upperModelTrans) upperModelTrans->SetLocalRotation(RootUpperRotation);
  RootPosition = transform()->position();
  RootRotation = transform()->eulerAngles();
  IsTouchable = true;
  currentMinions.clear();
  CurrentMinionNum = 0;
  IsStayOnBusZone = true;
  IsBusLeaved = false;
  CurrentGrayMat = nullptr;
  SetBusOpenOrHide(true);
  grayTween.Kill();
  markTween.Kill();
  if (smokeEffectObject) smokeEffectObject->SetActive(false);
  if (arrowObject) arrowObject->SetActive(true);
  if (questionObject) questionObject->SetActive(false);
  if (markTrans) markTrans->SetLocalScale(markRootScale);
  SetTrigger(*this, false);
}

// Stops the movement and disarms the sensor so that a pooled vehicle neither keeps driving nor
// reports hits.
void MiniBus::OnPush() {
  moveTween.Kill();
  popTween.Kill();
  SetTrigger(*this, false);
}

void MiniBus::OnPointerDown(engine::PointerEventData& eventData) {
  if (!IsTouchable || !CountryPatrol::cur || !CountryPatrol::cur->IsGamePlaying || MiniUFO::IsHandling) return;
  MiniBusStation* station = MiniBusStation::cur.get();
  // In VIP mode a tap only records the choice; the vehicle does not move from here.
  if (station && station->IsVipBus) {
    station->CurrentVipBus = this;
    return;
  }
  if (station && (station->IsSandboxForLevelDesign || station->IsOkayToMove(this))) {
    // Cleared before moving so that a second tap is ignored. It becomes true again when the drive
    // has rewound, or at once if there is no path.
    IsTouchable = false;
    PlaySound(SoundType::BusClicked);
    Vibrate(engine::HapticTypes::MediumImpact);
    Move();
    return;
  }
  CanvasGameplayMinigame::PopWrongEffectStatic(eventData.position);
  // A refused tap shakes the vehicle itself; with isEffect false there is no spark and the angle
  // keeps its default sign.
  GetHit(transform(), transform()->position(), false);
}

void MiniBus::Move() {
  HighwayPort* port = HighwayPort::cur.get();
  if (!port) return;
  HighwayPort::WayToExit way = port->GetWayToExit(transform()->position(), transform()->forward());
  AssignedMainLine = way.lane;
  if (way.points.empty()) {
    engine::Debug::LogError("MiniBus: the board has no loading spot; the vehicle stays");
    IsTouchable = true;
    return;
  }
  if (smokeEffectObject) smokeEffectObject->SetActive(true);
  // The sensor is armed only once a path exists, and Arrive, OnHitSomeThing and OnPush disarm it.
  SetTrigger(*this, true);
  CanvasGameplayMinigame::MarkMovingStatic();
  moveTween.Kill();
  Ref<MiniBus> self(this);
  // Scales the look-ahead inversely to the path length: with an average of 15, a path of 30 gives
  // 0.025 and one of 15 gives 0.05, so length times look-ahead stays 0.75.
  const float look = AverageParkPath() / std::max(way.length, 0.01f) * 0.05f;
  // Auto-kill is off because OnHitSomeThing plays this same tween backwards; OnRewind then makes
  // the vehicle touchable again. Arrive has to kill it explicitly.
  moveTween = Tweens::Path(transform(), std::move(way.points), MoveSpeed(), engine::PathType::Linear,
                           engine::PathMode::Full3D, 10)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .SetLookAt(look, true)
                  .SetAutoKill(false)
                  .OnComplete([self] {
                    if (self) self->Arrive(true);
                  })
                  .OnRewind([self] {
                    if (self) self->IsTouchable = true;
                  });
}

// Shared by the drive and by OnPostUFO. countStop is false for the latter, which never called
// MarkMovingStatic and so must not report a stop.
void MiniBus::Arrive(bool countStop) {
  moveTween.Kill();
  Vibrate(engine::HapticTypes::MediumImpact);
  SetTrigger(*this, false);
  if (countStop) CanvasGameplayMinigame::MarkStopStatic();
  SetOnParkScale();
  SetBusOpenOrHide(false);
  OnMoveOutOfParkZone();
  MiniBusStation* station = MiniBusStation::cur.get();
  // The level design sandbox records the vehicle with its starting pose and moves it to the origin
  // instead of loading passengers.
  if (countStop && station && station->IsSandboxForLevelDesign) {
    const bool sub = AssignedMainLine && AssignedMainLine->isForSubLine;
    (sub ? station->subActiveBus : station->activeBus).emplace_back(this);
    (sub ? station->SubPositionAndRotationPacks : station->PositionAndRotationPacks)
        .push_back({RootPosition, RootRotation});
    transform()->SetPosition({});
    return;
  }
  if (CountryPatrol::cur) CountryPatrol::cur->StartMinionTransport(this);
}

void MiniBus::OnPostUFO() { Arrive(false); }

void MiniBus::OnHitSomeThing(MiniBus* other) {
  // Disarmed first so that contacts on the way back do not trigger another hit.
  SetTrigger(*this, false);
  CanvasGameplayMinigame::MarkStopStatic();
  if (!other) return;
  // The contact point is taken while the vehicle is still at the place of collision, before the
  // tween turns round.
  const Vector3 contact = GetHitPointAndPos(*other);
  moveTween.PlayBackwards();
  other->GetHit(transform(), contact, true);
}

// Projects the two head points onto the other vehicle's collider and returns their midpoint.
// Without two valid head points both start from the vehicle's position.
Vector3 MiniBus::GetHitPointAndPos(const MiniBus& targetBus) const {
  Vector3 a = transform()->position(), b = a;
  if (headPointTrans.size() >= 2 && headPointTrans[0] && headPointTrans[1]) {
    a = headPointTrans[0]->position();
    b = headPointTrans[1]->position();
  }
  if (targetBus.boxCollider) {
    a = targetBus.boxCollider->ClosestPoint(a);
    b = targetBus.boxCollider->ClosestPoint(b);
  }
  return (a + b) * 0.5f;
}

void MiniBus::GetHit(engine::Transform* hitterTrans, Vector3 surfacePoint, bool isEffect) {
  float angle = kShakeAngle;
  if (isEffect && hitterTrans) {
    // The projection on the right axis tells the side of the hitter: negative means left and gives
    // a negative angle, zero counts as right.
    const float side = Vector3::Dot(hitterTrans->position() - transform()->position(), transform()->right());
    angle = side < 0 ? -kShakeAngle : kShakeAngle;
  }
  // Completed rather than killed, so the upper model is back at rest before the next punch takes
  // its starting rotation.
  if (shakeTween) shakeTween.Complete();
  if (upperModelTrans)
    shakeTween =
        Tweens::PunchRotation(upperModelTrans.get(), {0, 0, angle}, 0.28f, 10, 1).SetEase(engine::Ease::OutSine);
  PlaySound(SoundType::BusCollide);
  if (isEffect && ProjectileManager::ins && hitterTrans)
    ProjectileManager::ins->Pop(ProjectileType::HitSpark, surfacePoint, hitterTrans->rotation());
}

// True shows the first set of models and hides the second, as on the board; Arrive passes false to
// swap them for loading.
void MiniBus::SetBusOpenOrHide(bool isHideSeat) {
  for (auto& g : hideSeatModelObject)
    if (g) g->SetActive(isHideSeat);
  for (auto& g : showSeatModelObject)
    if (g) g->SetActive(!isHideSeat);
}

// Computed from RootScale, not from the current scale, so repeated calls do not compound.
void MiniBus::SetOnParkScale() { transform()->SetLocalScale(RootScale * onParkScaleFactor); }

void MiniBus::OnMoveOutOfParkZone() {
  // Other vehicles that list this one in BlockedBuses stop counting it as a blocker from here on.
  IsStayOnBusZone = false;
  if (MiniBusStation* station = MiniBusStation::cur.get()) {
    station->RemoveFromActiveBuses(this);
    station->RemoveFromGroundBuses(this);
    station->OnBusOutCounting();
  }
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
}

// Not a plain getter: it repeats the ray query from the current pose and overwrites
// AssignedMainLine.
MapMainLine* MiniBus::GetMapMainLine() {
  if (!HighwayPort::cur) return nullptr;
  AssignedMainLine = HighwayPort::cur->GetWayToExit(transform()->position(), transform()->forward()).lane;
  return AssignedMainLine.get();
}

void MiniBus::MinionOnBoard(MiniMinion* minion, std::function<void()> onSitDown) {
  if (!minion || CurrentMinionNum >= maxMinions) return;
  currentMinions.emplace_back(minion);
  // The seat is reserved when the walk starts, not when it ends, so several passengers can be on
  // their way without sharing one. With maxMinions 4 the seats are 0 to 3, and the fourth
  // passenger has last set.
  const int seat = CurrentMinionNum;
  CurrentMinionNum += 1;
  const bool last = CurrentMinionNum >= maxMinions;
  minion->SetAnim(MiniMinion::ANIM_RUN, false);
  minion->InitOnboardRotation();
  std::vector<Vector3> path;
  // Must come after the count was raised, since GetMinionPath picks the step from the count minus
  // one.
  if (HighwayPort::cur) path = HighwayPort::cur->GetMinionPath(*this);
  const float speed =
      std::max(Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->minionMoveSpeed : 10.0f, 0.01f);
  Ref<MiniBus> self(this);
  Ref<MiniMinion> m(minion);
  minion->CurrentMoveToBusTween =
      Tweens::Path(minion->transform(), std::move(path), speed, engine::PathType::Linear, engine::PathMode::Full3D, 10)
          .SetSpeedBased()
          .SetEase(engine::Ease::Linear)
          .SetLookAt(0.05f, true)
          .OnUpdate([m] {
            if (m) m->OnboardRotate();
          })
          .OnComplete([self, m, seat, last, onSitDown] {
            if (self && m) self->OnSeated(m.get(), seat, last, onSitDown);
          });
}

void MiniBus::OnSeated(MiniMinion* minion, int seatIndex, bool last, const std::function<void()>& onSitDown) {
  // A pop from an earlier passenger may still be changing the scale, so the parked scale is
  // restored before the minion is attached with its world pose kept.
  SetOnParkScale();
  minion->SetAnim(MiniMinion::ANIM_SEAT, false);
  minion->transform()->SetParent(transform(), true);
  minion->transform()->SetLocalScale(minion->OnBusScale());
  // A seat index beyond the baked list leaves the passenger where the walk ended.
  if (static_cast<size_t>(seatIndex) < bakedSeatPosList.size())
    minion->transform()->SetLocalPosition(bakedSeatPosList[static_cast<size_t>(seatIndex)]);
  minion->transform()->SetLocalRotation(engine::Quaternion::identity());
  minion->IsOnBoard = true;
  PlaySound(SoundType::MinionOnBoard);
  Vibrate(engine::HapticTypes::LightImpact);
  PopOnMinionAbroad();
  if (last) CheckReadyForGoing();
  if (onSitDown) onSitDown();
}

void MiniBus::PopOnMinionAbroad() {
  // Finishing the running pop first returns the scale to its base; otherwise the new punch would
  // start from an enlarged vehicle.
  if (popTween) popTween.Complete();
  popTween = Tweens::PunchScale(transform(), RootScale * (0.12f * onParkScaleFactor), 0.18f, 1, 0);
}

void MiniBus::CheckReadyForGoing() {
  if (CurrentMinionNum >= maxMinions && CountryPatrol::cur) CountryPatrol::cur->RequireLeavePermit(this);
}

// Takes the special exit path if the lane has one, otherwise a straight run. Both end in the same
// callback, which returns the passengers to the pool before the vehicle they are attached to.
void MiniBus::LeaveTheCity() {
  IsBusLeaved = true;
  moveTween.Kill();
  // Leaves 18 percent faster than it arrives: a speed of 10 becomes 11.8.
  const float speed = MoveSpeed() * 1.18f;
  Ref<MiniBus> self(this);
  auto done = [self] {
    if (!self) return;
    MiniBusPool* pool = MiniBusPool::cur.get();
    for (auto& m : self->currentMinions)
      if (m && pool) pool->Push(m.get());
    self->currentMinions.clear();
    if (pool) pool->Push(self.get());
  };
  MapMainLine* lane = AssignedMainLine.get();
  if (lane && lane->isSpecialExit && !lane->exitPoints.empty()) {
    const float look = AverageParkPath() / std::max(lane->exitPathLength, 0.01f) * 0.05f;
    moveTween =
        Tweens::Path(transform(), lane->exitPoints, speed, engine::PathType::Linear, engine::PathMode::Full3D, 10)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLookAt(look, true)
            .OnUpdate([self] {
              if (!self) return;
              // Keeps only the heading, so following the path cannot tilt the vehicle.
              self->transform()->SetEulerAngles({0, self->transform()->eulerAngles().y, 0});
            })
            .OnComplete(done);
  } else {
    // Without a lane the run goes twelve units along the world forward axis from the current
    // position.
    const Vector3 exit = lane ? lane->ExitPoint() : transform()->position() + Vector3::forward() * 12;
    ExtensionMethodUltimate::LookAtSupreme(transform(), exit);
    moveTween = Tweens::Move(transform(), exit, speed).SetSpeedBased().SetEase(engine::Ease::Linear).OnComplete(done);
  }
  // Raised as the drive out begins; the return to the pool follows when the tween completes.
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
}

bool MiniBus::IsBlockedByAnyBus() {
  engine::Debug::Log("REMOVE START " + std::to_string(BlockedBuses.size()));
  // Walks from the back so that erasing does not shift entries still to be visited. The first
  // vehicle still in the zone ends the search: with A gone, B present and C gone, C is erased, B
  // returns true and A stays listed.
  for (int i = static_cast<int>(BlockedBuses.size()) - 1; i >= 0; --i) {
    engine::Debug::Log("REMOVE PRE " + std::to_string(i));
    const Ref<MiniBus>& b = BlockedBuses[static_cast<size_t>(i)];
    if (b && b->IsStayOnBusZone) return true;
    engine::Debug::Log("REMOVE " + std::to_string(i));
    BlockedBuses.erase(BlockedBuses.begin() + i);
  }
  return false;
}

void MiniBus::Jiggle() {
  // Ends the current shake at rest, as GetHit does, since both share shakeTween.
  if (shakeTween) shakeTween.Complete();
  const float angle = engine::Random::Range(0, 2) == 0 ? -kShakeAngle : kShakeAngle;
  if (upperModelTrans)
    shakeTween =
        Tweens::PunchRotation(upperModelTrans.get(), {0, 0, angle}, 0.28f, 10, 1).SetEase(engine::Ease::OutSine);
}
