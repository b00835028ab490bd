/*
 * Runs the lift as one coroutine: the saucer descends over the vehicle, draws it up, flies to the
 * loading spot, sets it down and leaves. PickupBus raises IsHandling and starts the routine, and
 * Reposition lowers the flag once the saucer has gone. The current movement is held in moveTween,
 * so that Reposition can kill it at any stage. The route is worked out once, before anything
 * moves.
 */
#include "minigame/MiniUFO.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "minigame/HighwayPort.h"
#include "minigame/MapMainLine.h"
#include "minigame/MiniBus.h"

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

void PlayAt(const Ref<engine::ParticleSystem>& fx, const Vector3& at) {
  if (!fx) return;
  fx->transform()->SetPosition(at);
  fx->Play();
}

// Stop ends the emission, and Clear removes the particles still in the air.
void StopFx(const Ref<engine::ParticleSystem>& fx) {
  if (!fx) return;
  fx->Stop();
  fx->Clear();
}

// The lift's end points, read from the vehicle's route.
struct LiftPoints {
  Vector3 aboveBus, start, rest, aboveRest, end;
  engine::Quaternion finalRotation;
};

LiftPoints PointsFor(MiniBus& bus, float flyHeight, float startHeight) {
  LiftPoints p;
  // With the default heights of 3 and 6, the saucer appears 9 above the vehicle and hovers 3 above
  // it. The same offsets apply over the loading spot.
  p.aboveBus = bus.transform()->position() + Vector3::up() * flyHeight;
  p.start = p.aboveBus + Vector3::up() * startHeight;
  MapMainLine* lane = bus.GetMapMainLine();
  HighwayPort* port = HighwayPort::cur.get();
  // The lane's own loading spot comes first, then the port's shared one. With neither, the vehicle
  // is set down where it was parked.
  engine::Transform* rest = lane && lane->restTrans ? lane->restTrans.get() : (port ? port->restTrans.get() : nullptr);
  p.rest = rest ? rest->position() : bus.transform()->position();
  p.aboveRest = p.rest + Vector3::up() * flyHeight;
  p.end = p.aboveRest + Vector3::up() * startHeight;
  Vector3 exit = p.rest + Vector3::forward();
  if (lane) exit = lane->isSpecialExit && !lane->exitPoints.empty() ? lane->exitPoints.front() : lane->ExitPoint();
  Vector3 look = exit - p.rest;
  // If the exit coincides with the loading spot there is no direction to look along, so forward is
  // used.
  if (look.sqrMagnitude() < 1e-12f) look = Vector3::forward();
  p.finalRotation = engine::Quaternion::LookRotation(look, Vector3::up());
  return p;
}

// Waits for a tween to finish (or die).
struct TweenDone {
  engine::Tween tween;
  // An inactive tween also counts as done. Otherwise a killed movement would leave the routine
  // waiting for good.
  bool operator()() const { return !tween.IsActive() || tween.IsComplete(); }
};

}  // namespace

void MiniUFO::OnDestroy() {
  if (cur.get() == this) IsHandling = false;
}

void MiniUFO::PickupBus(MiniBus* bus, std::function<void()> onDone) {
  if (!bus) return;
  gameObject()->SetActive(true);
  currentBus = bus;
  IsHandling = true;
  if (lift_) StopCoroutine(lift_);
  lift_ = StartCoroutine(LiftRoutine(Ref<MiniBus>(bus), std::move(onDone)));
}

engine::Routine MiniUFO::LiftRoutine(Ref<MiniBus> bus, std::function<void()> onDone) {
  Ref<MiniUFO> self(this);
  const LiftPoints p = PointsFor(*bus, flyHeight, startHeight);
  engine::Transform* t = transform();
  t->SetPosition(p.start);
  if (popEffect) popEffect->Play();
  self->moveTween = Tweens::Move(t, p.aboveBus, 0.64f).SetEase(engine::Ease::OutSine);
  engine::WaitUntil descended(TweenDone{self->moveTween});
  co_await descended;
  // Either object can be destroyed while the routine is suspended, so both are tested again after
  // the waits before they are used.
  if (!self || !bus) co_return;
  PlayAt(self->suckEffect, t->position());
  engine::WaitForSeconds beam(0.42f);
  co_await beam;
  if (!self || !bus) co_return;
  // Up into the saucer, shrinking to a tenth.
  bus->transform()->SetParent(t, true);
  const Vector3 root = bus->RootScale;
  const Vector3 tiny = Vector3::one() * 0.1f;
  // The update callbacks hold their own reference and test it, because they run from the tween and
  // not from this routine.
  Ref<MiniBus> carried = bus;
  engine::Tween rise = Tweens::Move(bus->transform(), t->position(), 0.48f).SetEase(engine::Ease::OutSine);
  const float riseStart = static_cast<float>(engine::Time::time);
  rise.OnUpdate([carried, root, tiny, riseStart] {
    if (!carried) return;
    // Squared progress makes the shrinking start slowly: 0.24 s in, k is 0.25, so a root scale of
    // 1 has become 0.775. The cap at 1 stops a late frame from shrinking past a tenth.
    const float k = std::min(std::pow((static_cast<float>(engine::Time::time) - riseStart) / 0.48f, 2.0f), 1.0f);
    carried->transform()->SetLocalScale(root + (tiny - root) * k);
  });
  self->moveTween = rise;
  engine::WaitUntil lifted(TweenDone{rise});
  co_await lifted;
  if (!self || !bus) co_return;
  if (self->suckEffect) self->suckEffect->Stop();
  self->moveTween = Tweens::Move(t, p.aboveRest, 1.28f).SetEase(engine::Ease::InOutSine);
  engine::WaitUntil flown(TweenDone{self->moveTween});
  co_await flown;
  if (!self || !bus) co_return;
  PlayAt(self->releaseEffect, t->position());
  engine::WaitForSeconds release(0.42f);
  co_await release;
  if (!self || !bus) co_return;
  // Down to the loading spot, growing back.
  bus->SetBusOpenOrHide(false);
  // Detached before the drop, so that the saucer's own movement no longer carries the vehicle. Its
  // world position is kept.
  bus->transform()->SetParent(nullptr, true);
  bus->transform()->SetRotation(p.finalRotation);
  engine::Tween drop = Tweens::Move(bus->transform(), p.rest, 0.48f).SetEase(engine::Ease::InSine);
  const float dropStart = static_cast<float>(engine::Time::time);
  drop.OnUpdate([carried, root, tiny, dropStart] {
    if (!carried) return;
    // The square root makes the growth fast at first: 0.12 s in, k is 0.5 and a root scale of 1 is
    // back to 0.55. The lower bound of 0 keeps a negative time out of the root.
    const float k =
        std::min(std::sqrt(std::max(static_cast<float>(engine::Time::time) - dropStart, 0.0f) / 0.48f), 1.0f);
    carried->transform()->SetLocalScale(tiny + (root - tiny) * k);
  });
  self->moveTween = drop;
  engine::WaitUntil landed(TweenDone{drop});
  co_await landed;
  if (!self || !bus) co_return;
  // Sets the exact scale, whatever value the last tween update left.
  bus->transform()->SetLocalScale(root);
  if (self->releaseEffect) self->releaseEffect->Stop();
  bus->OnPostUFO();
  // Called as soon as the vehicle is down. IsHandling stays true until the saucer has flown off.
  if (onDone) onDone();
  self->moveTween = Tweens::Move(t, p.end + Vector3::up() * 20, 1.344f).SetEase(self->exitCurve);
  engine::WaitUntil gone(TweenDone{self->moveTween});
  co_await gone;
  if (!self) co_return;
  self->currentBus = nullptr;
  // Cleared first, so that Reposition doesn't stop the very coroutine that is calling it.
  self->lift_ = {};
  self->Reposition();
}

void MiniUFO::Reposition() {
  moveTween.Kill();
  // Must come before the saucer is deactivated, or a vehicle still attached would be hidden along
  // with it.
  if (currentBus && currentBus->transform()->parent() == transform()) currentBus->transform()->SetParent(nullptr, true);
  if (lift_) {
    StopCoroutine(lift_);
    lift_ = {};
  }
  IsHandling = false;
  StopFx(suckEffect);
  StopFx(releaseEffect);
  StopFx(popEffect);
  gameObject()->SetActive(false);
}
