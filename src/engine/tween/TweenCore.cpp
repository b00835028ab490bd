/*
 * Places a tween on its timeline from an absolute time, so jumps to the end and rewinds share one
 * path, Goto. Goto waits out the delay, captures the start values once, splits the remaining time
 * into loop and position, applies that and then raises callbacks. A callback may kill the tween,
 * so killed is tested again after each one that has further work behind it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/curve/AnimationCurve.h"

namespace engine {
namespace {
// Loop ends within this many seconds count as reached (frame steps are summed in float).
constexpr double kEndSlack = 1e-5;
// At most this many step-complete callbacks per move (very short endless loops).
constexpr int kMaxStepCallbacks = 1000;
}  // namespace

TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(const Object* obj) {
  target = obj;
  // The control block is held apart from the raw pointer, so TargetDead can still read alive after
  // the object is gone.
  targetControl = obj ? obj->control() : nullptr;
}

double TweenCore::FullDuration() const {
  if (loops < 0) return duration > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return static_cast<double>(duration) * loops;
}

float TweenCore::EaseAt(float t) const {
  if (curve) {
    if (curve->length() == 0) return t;
    const float first = (*curve)[0].time, last = (*curve)[curve->length() - 1].time;
    return curve->Evaluate(first + (last - first) * t);
  }
  return EaseValue(ease, t);
}

void TweenCore::EnsureStartup() {
  if (startupDone) return;
  startupDone = true;
  started = true;
  Startup();
  if (speedBased) {
    const float d = Distance();
    if (d >= 0.0f) duration = duration > 0.0f ? d / duration : 0.0f;
  }
}

void TweenCore::Goto(double t, bool fire) {
  if (killed || TargetDead()) return;
  if (!(t >= 0.0)) t = 0.0;
  double span = Span();
  if (t > span) t = span;
  const bool forward = t >= time;
  time = t;
  if (!started) {
    // The test against span lets a tween of no duration start at t == delay instead of waiting.
    if (t <= delay && t < span) return;  // still waiting
    started = true;
  }
  if (!startupDone) {
    // Startup can turn a speed into a duration, so the span is read again.
    EnsureStartup();
    span = Span();
    if (time > span) time = span;
    t = time;
  }
  if (fire && !startFired) {
    startFired = true;
    if (onStart) onStart();
    if (killed) return;
  }

  const double local = std::max(0.0, t - delay);
  int loopsDone;
  double pos;
  bool done;
  if (duration <= 0.0f) {
    done = true;
    loopsDone = std::max(loops, 1);
    pos = 0.0;
  } else {
    // With duration 1, local = 2.999995 counts as 3 loops, not 2, so float error can't hold back a
    // loop end.
    const double n = std::floor((local + kEndSlack) / duration);
    loopsDone = n > 1e9 ? 1000000000 : static_cast<int>(n);
    done = loops >= 0 && loopsDone >= loops;
    if (done) {
      loopsDone = loops;
      pos = duration;
    } else {
      pos = std::clamp(local - static_cast<double>(loopsDone) * duration, 0.0, static_cast<double>(duration));
    }
  }
  // At the end the index stays on the last loop: two Yoyo loops finish on index 1, which mirrors t
  // = 1 to 0, the start value.
  const int loopIndex = done ? std::max(loopsDone - 1, 0) : loopsDone;

  firing_ = fire;
  Apply(pos, loopIndex, forward);
  firing_ = false;
  if (killed) return;
  if (fire && onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (fire && forward && onStepComplete) {
    const int steps = std::min(loopsDone - completedLoops, kMaxStepCallbacks);
    for (int i = 0; i < steps; ++i) {
      onStepComplete();
      if (killed) return;
    }
  }
  completedLoops = loopsDone;
  if (done && !complete) {
    complete = true;
    if (fire && onComplete) onComplete();
  } else if (!done) {
    complete = false;
  }
}

void TweenCore::CompleteNow() {
  if (killed || complete || TargetDead()) return;
  EnsureStartup();
  // After two finished loops an endless tween gets loops = 3, which makes Span finite.
  if (loops < 0) loops = completedLoops + 1;
  Goto(Span(), true);
}

void TweenCore::Rewind(bool includeDelay) {
  if (killed) return;
  // Has to run before the resets below, as Goto itself writes time, completedLoops and complete.
  if (startupDone && !TargetDead()) Goto(delay, false);
  time = includeDelay ? 0.0 : delay;
  started = !includeDelay || delay <= 0.0f ? started : false;
  completedLoops = 0;
  complete = false;
  backwards = false;
}

void TweenCore::ReleaseCallbacks() { onStart = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr; }

void Tweener::Apply(double pos, int loopIndex, bool) {
  float t = duration > 0.0f ? static_cast<float>(pos / duration) : 1.0f;
  const bool odd = (loopIndex & 1) != 0;
  // Mirrored before easing, so the way back retraces the same values.
  if (loopType == LoopType::Yoyo && odd) t = 1.0f - t;
  ApplyEased(EaseAt(t), loopType == LoopType::Incremental ? loopIndex : 0);
}

}  // namespace engine
