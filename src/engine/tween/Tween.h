#pragma once
// Tween and Sequence: the handles game code keeps for running tweens (see engine/tween/Tweens.h for
// the factory functions that create them).
//
// A handle is a weak reference: it may be copied freely and outlive its tween. Once the tween has
// been killed or has finished (and was dropped), every call on the handle does nothing, IsActive()
// is false, and the setters return the handle unchanged.
//
// Settings (SetEase, SetDelay, SetLoops, ...) are meant to be chained right after creation, before the
// first frame advances the tween. Control:
// - Kill(complete = false): stops the tween where it is; OnKill runs, OnComplete does not. With
//   complete = true it first jumps to the end state and runs OnComplete.
// - Complete(): jumps to the end state and runs OnComplete once; a finished tween ignores it. An
//   endless tween completes its current loop.
// - Pause(), Play(), Restart(), PlayBackwards(), PlayForward(): as named; a tween played backwards
//   stops at its start and runs OnRewind.
// Control calls on a tween inside a sequence are ignored (the sequence drives it), except Kill, which
// makes the sequence skip it.
#include <functional>
#include <memory>
#include <string>

#include "engine/curve/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

  Tween& SetEase(Ease ease);
  /// The curve is read over its key time range as the ease.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  /// loops < 0: endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// true: advances by unscaled time (Time::unscaledDeltaTime), unaffected by Time::timeScale.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetId(std::string id);
  Tween& SetId(int id) { return SetId(std::to_string(id)); }
  /// Target for kill-by-target; once it is destroyed the tween ends without callbacks.
  Tween& SetTarget(const Object* target);
  /// The duration given at creation becomes a speed (units per second): duration = distance / speed,
  /// measured when the tween starts. Ignored for kinds without a distance and inside sequences.
  Tween& SetSpeedBased(bool speedBased = true);
  /// The end value given at creation is added to the start value.
  Tween& SetRelative(bool relative = true);
  /// false: a finished tween stays (paused at its end) until killed, so it can be restarted or played back.
  Tween& SetAutoKill(bool autoKill);
  /// Path tweens: look `lookAhead` (fraction of the path) ahead; keep the start z rotation when asked.
  Tween& SetLookAt(float lookAhead, bool stableZRotation = true);
  /// Path tweens: look ahead with the object's local `forwardAxis` along the path (Vector3::back()
  /// makes it look along its back) and `up` as the up direction.
  Tween& SetLookAt(float lookAhead, const Vector3& forwardAxis, const Vector3& up = Vector3::up());

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  Tween& OnRewind(std::function<void()> fn);

  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void TogglePause();
  /// Back to the start (and its delay when asked) and playing forwards.
  void Restart(bool includeDelay = true);
  void PlayBackwards();
  void PlayForward();

  /// Not killed (still running, paused, or finished with auto-kill off).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  /// Duration of one loop (or of all loops); 0 for a dead handle.
  float Duration(bool includeLoops = false) const;
  /// Seconds played since the end of the delay (all loops).
  float Elapsed() const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 protected:
  TweenCore* Live() const;
  std::weak_ptr<TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<TweenCore>& core) : Tween(core) {}

  /// Adds `t` at the end of the sequence. Refused (logged) when `t` has already started, is in a
  /// sequence or is dead. Endless loops of an added tween count as one loop.
  Sequence& Append(const Tween& t);
  /// Adds `t` at the start time of the tween added last.
  Sequence& Join(const Tween& t);
  Sequence& Insert(float atPosition, const Tween& t);
  Sequence& AppendInterval(float seconds);
  /// Shifts everything already added by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atPosition, std::function<void()> fn);
};

}  // namespace engine
