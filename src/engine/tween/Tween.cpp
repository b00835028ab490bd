/*
 * Forwards handle calls to a tween core that the handle refers to only weakly. Setters and
 * controls first look for a live core and do nothing when it is gone or killed, so a chain of
 * calls may outlast its tween. Some settings lock once the tween has started, and playback
 * controls ignore tweens inside a sequence, whose timeline drives them. The Sequence methods turn
 * appending and joining into positions for SequenceCore.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenCore* Tween::Live() const {
  TweenCore* c = core_.lock().get();  // the manager or a sequence keeps it alive
  return c && !c->killed ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = Live()) {
    c->ease = ease;
    // Drops a curve set earlier, so the last SetEase call decides.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // Copies the curve, so later edits to the caller's object do not reach the tween.
  if (TweenCore* c = Live()) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative or NaN delay becomes 0, and a started tween keeps the delay it has.
  if (TweenCore* c = Live(); c && !c->started) c->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* c = Live(); c && !c->startupDone) {
    // Zero loops is taken as one. Inside a sequence a negative count also becomes one, matching
    // what SequenceCore::Insert does on adoption.
    c->loops = loops == 0 ? 1 : loops;
    if (c->inSequence && c->loops < 0) c->loops = 1;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenCore* c = Live()) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (TweenCore* c = Live()) c->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (TweenCore* c = Live()) c->SetTarget(target);
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // Refused inside a sequence, where Insert has already switched speed mode off.
  if (TweenCore* c = Live(); c && !c->startupDone && !c->inSequence) c->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = Live(); c && !c->startupDone) c->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* c = Live()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetLookAt(float lookAhead, bool stableZRotation) {
  // dynamic_cast gives null both for a dead handle and for a tween of another kind, so the call is
  // ignored in either case.
  if (auto* p = dynamic_cast<PathTween*>(Live())) {
    p->look = PathTween::Look::Ahead;
    p->lookAhead = lookAhead > 0.0f ? lookAhead : 0.0f;
    p->stableZ = stableZRotation;
    p->up = Vector3::up();
  }
  return *this;
}

Tween& Tween::SetLookAt(float lookAhead, const Vector3& forwardAxis, const Vector3& up) {
  if (auto* p = dynamic_cast<PathTween*>(Live())) {
    p->look = PathTween::Look::AheadWithAxis;
    p->lookAhead = lookAhead > 0.0f ? lookAhead : 0.0f;
    // A zero-length axis has no direction to aim along, so the defaults take its place.
    p->forwardAxis = forwardAxis.sqrMagnitude() > 0.0f ? forwardAxis : Vector3::forward();
    p->up = up.sqrMagnitude() > 0.0f ? up : Vector3::up();
  }
  return *this;
}

// Each expansion defines a setter that replaces the earlier callback instead of adding to it; an
// empty function clears it.
#define VELORIM_TWEEN_CALLBACK(Name, member)              \
  Tween& Tween::Name(std::function<void()> fn) {          \
    if (TweenCore* c = Live()) c->member = std::move(fn); \
    return *this;                                         \
  }
VELORIM_TWEEN_CALLBACK(OnStart, onStart)
VELORIM_TWEEN_CALLBACK(OnUpdate, onUpdate)
VELORIM_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
VELORIM_TWEEN_CALLBACK(OnComplete, onComplete)
VELORIM_TWEEN_CALLBACK(OnKill, onKill)
VELORIM_TWEEN_CALLBACK(OnRewind, onRewind)
#undef VELORIM_TWEEN_CALLBACK

void Tween::Kill(bool complete) {
  std::shared_ptr<TweenCore> c = core_.lock();
  if (!c || c->killed) return;
  if (c->inSequence) {
    // A sequence's child is killed without regard to the complete argument.
    TweenManager::Get().KillQuietly(*c);
    return;
  }
  TweenManager::Get().Kill(*c, complete);
}

void Tween::Complete() {
  // Holds a strong reference, unlike Live(), because the core is read again after calls that may
  // kill it.
  std::shared_ptr<TweenCore> c = core_.lock();
  if (!c || c->killed || c->complete || c->inSequence) return;
  // With a dead target the tween is killed without being moved to its end.
  if (c->TargetDead()) {
    TweenManager::Get().KillQuietly(*c);
    return;
  }
  c->CompleteNow();
  if (c->killed) return;
  if (c->autoKill) {
    // Passes false because CompleteNow has already brought the tween to its end.
    TweenManager::Get().Kill(*c, false);
  } else {
    // Without auto-kill the tween stays alive but stopped, so Restart or PlayBackwards can still
    // use it.
    c->playing = false;
  }
}

void Tween::Pause() {
  if (TweenCore* c = Live(); c && !c->inSequence) c->playing = false;
}

void Tween::Play() {
  // A tween that finished going forward stays stopped here; it plays again only after Restart or
  // PlayBackwards.
  if (TweenCore* c = Live(); c && !c->inSequence && !(c->complete && !c->backwards)) c->playing = true;
}

void Tween::TogglePause() {
  if (IsPlaying()) {
    Pause();
  } else {
    Play();
  }
}

void Tween::Restart(bool includeDelay) {
  std::shared_ptr<TweenCore> c = core_.lock();
  if (!c || c->killed || c->inSequence) return;
  c->Rewind(includeDelay);
  c->playing = true;
}

void Tween::PlayBackwards() {
  if (TweenCore* c = Live(); c && !c->inSequence) {
    c->backwards = true;
    // Time includes the delay, so there is something to play back only beyond it: with a delay of
    // 1, time 1.5 plays and time 1 does not.
    c->playing = c->time > c->delay;
  }
}

void Tween::PlayForward() {
  if (TweenCore* c = Live(); c && !c->inSequence) {
    c->backwards = false;
    c->playing = !c->complete;
  }
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const {
  TweenCore* c = Live();
  return c && c->playing;
}
bool Tween::IsComplete() const {
  TweenCore* c = Live();
  return c && c->complete;
}
bool Tween::IsBackwards() const {
  TweenCore* c = Live();
  return c && c->backwards;
}
float Tween::Duration(bool includeLoops) const {
  TweenCore* c = Live();
  if (!c) return 0.0f;
  return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}
float Tween::Elapsed() const {
  TweenCore* c = Live();
  // Leaves out the delay and is 0 while it runs: time 2 with a delay of 0.5 gives 1.5.
  return c ? static_cast<float>(std::max(0.0, c->time - c->delay)) : 0.0f;
}
int Tween::CompletedLoops() const {
  TweenCore* c = Live();
  return c ? c->completedLoops : 0;
}

// ---- Sequence ----

namespace {
SequenceCore* SequenceOf(const std::shared_ptr<TweenCore>& c) {
  // The IsSequence() test is what makes the static_cast valid.
  return c && !c->killed && c->IsSequence() ? static_cast<SequenceCore*>(c.get()) : nullptr;
}
}  // namespace

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
  std::shared_ptr<TweenCore> self = core_.lock();
  SequenceCore* s = SequenceOf(self);
  if (!s) return *this;
  std::shared_ptr<TweenCore> child = t.core();
  // A null child, from an expired handle, is refused here as well and leads to the same warning.
  if (!s->Insert(atPosition, child)) {
    Debug::LogWarning("Sequence: a tween that is dead, started or already in a sequence cannot be added");
    return *this;
  }
  TweenManager::Get().Adopted();
  return *this;
}

Sequence& Sequence::Append(const Tween& t) {
  std::shared_ptr<TweenCore> self = core_.lock();
  // End() includes intervals: after a 2 s tween and AppendInterval(1), the next tween starts at 3.
  if (SequenceCore* s = SequenceOf(self)) Insert(static_cast<float>(s->End()), t);
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  std::shared_ptr<TweenCore> self = core_.lock();
  // Starts together with the tween added last, wherever that was placed: after an Insert at 1,
  // Join also uses 1.
  if (SequenceCore* s = SequenceOf(self)) Insert(static_cast<float>(s->lastStart), t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = SequenceOf(core_.lock())) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = SequenceOf(core_.lock())) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  // A callback takes up no time, so a tween appended next gets the same start. The callback was
  // added first and therefore runs before that tween moves.
  if (SequenceCore* s = SequenceOf(core_.lock())) s->InsertCallback(s->End(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
  if (SequenceCore* s = SequenceOf(core_.lock())) s->InsertCallback(atPosition, std::move(fn));
  return *this;
}

}  // namespace engine
