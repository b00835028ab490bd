/*
 * Flies a vehicle to the VIP slot as a chain of tweens: Approach, Lift with Carry, Drop, then
 * Reposition, where the completion callback of one leg starts the next. PickupBus records the
 * vehicle's pose and lift height once, and the later legs work from those values and not from the
 * live vehicle. flyTween holds whichever leg is running, so stopping it stops the chain. onDone is
 * moved from leg to leg and is called in Drop alone.
 */
#include "passengers/Helicoptar.h"

#include <algorithm>
#include <utility>

#include "board/items/BusSlide.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "passengers/TrafficRecord.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

namespace {

/// The length of a cubic Bezier, from 32 chords.
float BezierLength(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1) {
  float length = 0;
  Vector3 last = p0;
  // The chords start at p0 and end at p1. Their sum is never longer than the curve, so a flight
  // timed by it runs at moveSpeed or a touch faster.
  for (int i = 1; i <= 32; ++i) {
    Vector3 p = Helicoptar::Bezier(p0, c0, c1, p1, static_cast<float>(i) / 32.0f);
    length += Vector3::Distance(last, p);
    last = p;
  }
  return length;
}

}  // namespace

void Helicoptar::Awake() {
  cur = this;
  if (model) model->SetActive(false);
}

void Helicoptar::OnDestroy() {
  flyTween.Kill();
  turnTween.Kill();
}

Vector3 Helicoptar::Bezier(const Vector3& p0, const Vector3& c0, const Vector3& c1, const Vector3& p1, float t) {
  const float u = 1 - t;
  // The four weights add up to 1: t = 0 gives p0, t = 1 gives p1, and t = 0.5 weighs the points
  // 0.125, 0.375, 0.375, 0.125.
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

float Helicoptar::LiftHeight(const Bus& bus) {
  // Tested before Config, because a double-decker carries its own height and needs no Config;
  // other vehicles get 0 without one.
  if (const auto* decker = dynamic_cast<const BusDoubleDecker*>(&bus)) return decker->busHeight;
  const Config* cfg = Config::cur.get();
  if (!cfg) return 0;
  switch (bus.busType) {
    case BusType::Car:
      return cfg->carHeight;
    case BusType::Van:
      return cfg->vanHeight;
    default:
      return cfg->busHeight;
  }
}

void Helicoptar::PickupBus(Bus* bus, std::function<void()> onDone) {
  if (!bus) return;
  // Has to come before the new vehicle is stored and the model shown: it ends a running flight,
  // clears currentBus and hides the model.
  Reposition();
  currentBus = bus;
  busStart_ = bus->transform()->position();
  busForward_ = bus->transform()->forward();
  lift_ = LiftHeight(*bus);
  if (model) model->SetActive(true);
  if (bus->IsGrayBus) bus->TurnBackNormalFromGray();
  Approach(std::move(onDone));
}

void Helicoptar::Approach(std::function<void()> onDone) {
  const Vector3 v = busStart_;
  const Vector3 f = busForward_;
  const Vector3 start = Vector3{v.x, flyHeight, v.z} - f * outSideDistance;
  const Vector3 control = Vector3{v.x, flyHeight + 0.12f, v.z} - f * 0.72f;
  const Vector3 above{v.x, lift_, v.z};
  // The point lies straight ahead of the end position along f, so the helicopter arrives facing
  // the way the vehicle faces.
  const Vector3 look = above + f * 2.45f;
  transform()->SetPosition(start);
  transform()->LookAt(look);
  // The lower bound on the speed keeps a zero or negative moveSpeed from giving an infinite or
  // negative duration.
  const float duration = BezierLength(start, control, control, above) / std::max(moveSpeed, 0.01f);
  engine::Ref<Helicoptar> self(this);
  flyTween = engine::Tweens::Float(
                 0, 1, duration,
                 [self, start, control, above, look](float t) {
                   if (!self) return;
                   self->transform()->SetPosition(Bezier(start, control, control, above, t));
                   self->transform()->LookAt(look);
                 },
                 this)
                 .SetEase(engine::Ease::OutSine);
  flyTween.OnComplete([self, onDone = std::move(onDone)]() mutable {
    if (!self) return;
    self->Lift();
    self->Carry(std::move(onDone));
  });
}

void Helicoptar::Lift() {
  Bus* bus = currentBus.get();
  // A vehicle that vanished during the approach is skipped here, yet Carry still runs after this,
  // so onDone is still reached.
  if (!bus) return;
  // Read before the vehicle is hung on the helicopter, since Release puts it back under this
  // parent.
  busParent_ = bus->transform()->parent();
  bus->transform()->SetParent(transform(), true);
  if (bus->smokeEffectObject) bus->smokeEffectObject->SetActive(true);
  // The lambda keeps its own reference because a slide vehicle leaves later, when currentBus may
  // already be empty or hold another vehicle.
  engine::Ref<Bus> lifted(bus);
  auto leave = [lifted] {
    if (!lifted) return;
    lifted->IsStayOnBusZone = false;
    lifted->OnMoveOutOfParkZone();
    if (TrafficRecord::cur) TrafficRecord::cur->RecordForHelicoptar(lifted.get());
    if (lifted->IsSlideBus && BusSlide::cur) BusSlide::cur->IsBusDone = true;
  };
  if (bus->IsSlideBus)
    Timer::Schedule(this, 0.32f, leave);
  else
    leave();
}

void Helicoptar::Carry(std::function<void()> onDone) {
  const ParkSlot* slot = ParkingLot::cur ? ParkingLot::cur->GetVipSlot() : nullptr;
  // Without a VIP slot the flight goes up and comes down again where the vehicle stood, so onDone
  // still follows.
  const Vector3 s = slot ? slot->transform()->position() : busStart_;
  const engine::Quaternion slotRotation = slot ? slot->transform()->rotation() : transform()->rotation();
  const Vector3 lift{0, flyHeight, 0};
  const Vector3 a{busStart_.x, lift_, busStart_.z};
  const Vector3 b{s.x, lift_, s.z};
  const Vector3 way = s - busStart_;
  // Both control points are raised by flyHeight. With flyHeight 6 and both places at the same
  // level, the middle of the curve is 0.75 x 6 = 4.5 above lift_.
  const Vector3 c0 = a + way * 0.24f + lift;
  const Vector3 c1 = b - way * 0.42f + lift;
  const float duration = BezierLength(a, c0, c1, b) / std::max(moveSpeed, 0.01f);
  engine::Ref<Helicoptar> self(this);
  turnTween = engine::Tweens::Rotate(transform(), slotRotation, duration).SetEase(engine::Ease::OutSine);
  flyTween = engine::Tweens::Float(
                 0, 1, duration,
                 [self, a, c0, c1, b](float t) {
                   if (self) self->transform()->SetPosition(Bezier(a, c0, c1, b, t));
                 },
                 this)
                 .SetEase(engine::Ease::InOutSine);
  flyTween.OnComplete([self, onDone = std::move(onDone)]() mutable {
    if (self) self->Drop(std::move(onDone));
  });
}

void Helicoptar::Drop(std::function<void()> onDone) {
  // Runs while the vehicle still hangs from the helicopter; if the callback gives it another
  // parent, Release leaves that parent alone.
  if (onDone) onDone();
  Release();
  const Vector3 away = transform()->position() + Vector3{0, 4.52f, 0} + transform()->forward() * 5.92f;
  engine::Ref<Helicoptar> self(this);
  // The tween is speed-based, so the number passed is a speed and not a duration.
  flyTween = engine::Tweens::Move(transform(), away, std::max(moveSpeed, 0.01f))
                 .SetSpeedBased()
                 .SetEase(engine::Ease::InSine)
                 .OnComplete([self] {
                   if (self) self->Reposition();
                 });
}

void Helicoptar::Release() {
  // A vehicle that was only being approached is not a child yet and keeps its parent.
  if (Bus* bus = currentBus.get())
    if (bus->transform()->parent() == transform()) bus->transform()->SetParent(busParent_.get(), true);
  currentBus = nullptr;
  busParent_ = nullptr;
}

void Helicoptar::Reposition() {
  flyTween.Kill();
  turnTween.Kill();
  Release();
  if (model) model->SetActive(false);
}

}  // namespace Game::Scripts::Bus
