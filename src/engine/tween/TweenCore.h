#pragma once
// The state machine behind every tween. Game code uses the handles (engine/tween/Tween.h) and the
// factory functions (engine/tween/Tweens.h); this header is for the tween kinds.
//
// Timeline of one tween: `delay` seconds of waiting, then `loops` runs of `duration` seconds each
// (loops < 0: endless). Its clock `time` counts from the start of the delay; Goto(t) moves the
// tween to any time, applying its value and, when asked, raising its callbacks:
// - OnStart once, when the delay is over (the start values are captured at that moment);
// - OnUpdate after each move; OnStepComplete for each loop finished moving forward;
// - OnComplete when the last loop ends. OnKill when killed (TweenManager), OnRewind when a tween
//   played backwards reaches its start.
// Loop types: Restart jumps back to the start value, Yoyo plays every second loop backwards,
// Incremental adds the full change once per finished loop (sequences treat it as Restart).
// A tween with a target object stops applying once that object is destroyed (TargetDead()).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
 public:
  virtual ~TweenCore();

  // ---- settings ----
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
  bool unscaled = false;
  bool speedBased = false;  // `duration` holds a speed until the start values are known
  bool relative = false;
  bool autoKill = true;
  std::string id;
  const Object* target = nullptr;
  std::shared_ptr<ObjectControl> targetControl;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

  // ---- state ----
  double time = 0;
  int completedLoops = 0;
  bool started = false;      // the delay is over
  bool startupDone = false;  // start values captured
  bool startFired = false;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool backwards = false;
  bool inSequence = false;

  void SetTarget(const Object* obj);
  bool TargetDead() const { return targetControl && !targetControl->alive; }
  /// Length of all loops (infinity when endless), without the delay.
  double FullDuration() const;
  double Span() const { return delay + FullDuration(); }
  float EaseAt(float t) const;

  /// Captures the start values now if that has not happened yet.
  void EnsureStartup();
  /// Moves the tween to `t` seconds after the start of its delay (clamped to the timeline).
  void Goto(double t, bool fire);
  /// Jumps to the end of the last loop (of the current loop when endless), raising the callbacks.
  void CompleteNow();
  /// Back to the start values at time 0 (or at the end of the delay), ready to play again.
  void Rewind(bool includeDelay);
  /// Drops every callback (after a kill), releasing what they captured.
  virtual void ReleaseCallbacks();

  virtual bool IsSequence() const { return false; }

 protected:
  /// Reads the start values. Runs once, when the delay is over.
  virtual void Startup() {}
  /// Distance covered, for speed-based durations; negative when the kind has no distance.
  virtual float Distance() const { return -1.0f; }
  /// Applies the state at `pos` seconds into loop `loopIndex`; `forward` tells the direction of the move.
  virtual void Apply(double pos, int loopIndex, bool forward) = 0;

  bool firing_ = false;  // callbacks are raised by the current Goto
};

/// A tween of one value: normalised time -> loop type -> ease -> ApplyEased.
class Tweener : public TweenCore {
 protected:
  /// `eased` is the eased progress (may leave [0, 1] for back and elastic); `increments` the number of
  /// finished loops to add for incremental loops.
  virtual void ApplyEased(float eased, int increments) = 0;
  void Apply(double pos, int loopIndex, bool forward) override;
};

}  // namespace engine
