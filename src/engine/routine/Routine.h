#pragma once
// Routines: C++20 coroutines started on a host MonoBehaviour, resumed by the frame loop.
//
//   Routine Blink(Ref<Image> img) {            // parameters by value; no reference parameters
//     WaitForSeconds half(0.5f);                // scaled time: frozen while Time::timeScale is 0
//     co_await half;
//     co_yield nullptr;                         // next frame
//     WaitUntil gone([img] { return !img; });
//     co_await gone;
//     co_await Other();                         // runs Other; continues when it has finished
//   }
// Awaiters are named objects, never temporaries in the co_await expression: GCC 12 destroys such
// temporaries wrongly across a suspension (heap corruption with WaitUntil's predicate). CTest's
// check_named_awaiters enforces it for the waits that own resources.
//   Coroutine h = StartCoroutine(Blink(img));   // the first step runs inside this call
//
// Resume rules (frame phase 3 unless said):
// - A wait begun in frame N resumes in frame N + 1 at the earliest, except EndOfFrame (phase 7
//   of frame N when begun before phase 7) and a finished child routine (its parent continues at
//   once, in the same pass).
// - WaitForSeconds: when Time::time has reached start + seconds. WaitForSecondsRealtime: the same
//   on Time::realtimeSinceStartup. WaitUntil / WaitWhile: predicate checked once per frame.
//   WaitForFixedUpdate: after the next fixed step. An AsyncOperation: once its isDone() is true.
// - Routines resume in the order they were started. A routine started during the pass runs its
//   first step at once and then waits as usual.
// - A routine ends when its host object is deactivated or destroyed, when stopped by handle or
//   by StopAllCoroutines; it never resumes, even if the object is activated again.
// - Waiting for a child never nests stack frames: a chain of any depth runs in constant stack.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class MonoBehaviour;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  /// Gives up the coroutine frame (the scheduler takes ownership).
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

 private:
  Handle handle_ = nullptr;
};

/// What a suspended routine waits for.
enum class WaitKind {
  Ready,
  NextFrame,
  Seconds,
  SecondsRealtime,
  EndOfFrame,
  FixedUpdate,
  Until,
  While,
  Child,
  Other,
  Operation
};

class AsyncOperation;

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;
  NextFrame yield_value(std::nullptr_t) noexcept { return {}; }
};

/// Handle of a started routine; empty when nothing was started. Safe to keep after the routine ends.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  explicit operator bool() const { return !state_.expired(); }
  bool empty() const { return state_.expired(); }
  /// True while the routine has neither finished nor been stopped.
  bool IsRunning() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

  /// Waits for this routine to finish (or be stopped); resumes at once if it already has.
  struct Awaiter {
    std::weak_ptr<RoutineState> other;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::weak_ptr<RoutineState> state_;
};

/// Waits `seconds` of scaled game time. One object may be shared by many routines.
class WaitForSeconds {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  float seconds() const { return seconds_; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

/// Waits `seconds` of unscaled real time.
class WaitForSecondsRealtime {
 public:
  explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
  float seconds() const { return seconds_; }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  float seconds_;
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until the predicate returns true (checked once per frame, from the next frame on).
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::function<bool()> pred_;
};

/// Waits while the predicate returns true.
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::function<bool()> pred_;
};

/// Something that finishes later (a scene load, an HTTP request). Awaitable as a shared_ptr.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

struct OperationAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept { return !op; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

template <class T, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
OperationAwaiter operator co_await(std::shared_ptr<T> op) {
  return OperationAwaiter{std::move(op)};
}

}  // namespace engine
