#pragma once
// Timer: the static facade through which the game runs a callback after a wait, as a routine.
//
//   Schedule(host, delay, task)        delay s of scaled time, on `host` (shared Yielders wait)
//   SchedulePro(host, delay, task)     delay s of unscaled time, on `host`
//   ScheduleSupreme(delay, task)       delay s of unscaled time, on the hidden host
//   ScheduleFrame(task)                next frame, hidden host
//   ScheduleEndOfFrame(task)           end of the current frame, hidden host
//   ScheduleCondition(cond, task)      once cond() is true (checked once per frame), hidden host
//   PlayCoroutine(routine)             starts any routine on the hidden host
//
// Each returns the routine's handle; an empty handle means nothing was scheduled (Schedule and
// SchedulePro refuse a missing host or one not active in the hierarchy). A routine on a caller's
// host ends with that host's object. The hidden host survives scene loads; it is created on first
// need and again if something destroyed it. A Task bound to an object is skipped once that object
// is destroyed; the condition of ScheduleCondition is then no longer evaluated and the wait ends.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Core.h"
#include "framework/TimerMonoRoot.h"

class Timer {
 public:
  /// A callback with no arguments; optionally bound to an object, after whose destruction it is
  /// skipped.
  class Task {
   public:
    Task() = default;
    Task(std::nullptr_t) {}  // NOLINT
    template <class F,
              class = std::enable_if_t<std::is_invocable_r_v<void, F&> && !std::is_same_v<std::decay_t<F>, Task>>>
    Task(F f) : fn_(std::move(f)) {}  // NOLINT: closures convert, as callbacks do in the game
    Task(const engine::Object* target, std::function<void()> f) : fn_(std::move(f)), bound_(target != nullptr) {
      if (target) target_ = target->control();
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    /// True once the object the task is bound to has been destroyed.
    bool TargetGone() const { return bound_ && !(target_ && target_->alive); }
    /// Runs the callback unless it is empty or its target is gone.
    void operator()() const {
      if (!fn_) return;
      if (TargetGone()) return;
      fn_();
    }

   private:
    std::function<void()> fn_;
    std::shared_ptr<engine::ObjectControl> target_;
    bool bound_ = false;
  };

  static engine::Coroutine Schedule(engine::MonoBehaviour* host, float delay, Task task);
  static engine::Coroutine SchedulePro(engine::MonoBehaviour* host, float delay, Task task);
  static engine::Coroutine ScheduleSupreme(float delay, Task task);
  static engine::Coroutine ScheduleFrame(Task task);
  static engine::Coroutine ScheduleEndOfFrame(Task task);
  static engine::Coroutine ScheduleCondition(std::function<bool()> condition, Task task);
  static engine::Coroutine PlayCoroutine(engine::Routine routine);
  /// Stops every routine of the hidden host; nothing when it does not exist.
  static void KillAllTimer();
  /// Stops that routine of the hidden host; an empty handle is ignored.
  static void StopTimerSupreme(const engine::Coroutine& handle);

  /// The hidden host (empty until first needed).
  static inline engine::Ref<TimerMonoRoot> MonoSupreme;

 private:
  static TimerMonoRoot* Host();
};
