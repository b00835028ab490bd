/*
 * Runs callbacks after a wait by wrapping each in a small coroutine that awaits and then calls the
 * task. Schedule and SchedulePro start it on the caller's component, the rest on the shared host
 * that Host() supplies. Tasks are moved into the coroutine, and the task itself checks its target
 * when it is finally called.
 */
#include "framework/Timer.h"

#include "framework/Yielders.h"

using engine::Coroutine;
using engine::Routine;

namespace {

// The wait is held by pointer across the suspension, so it must outlive it; Schedule passes the
// object that Yielders::Get returns by reference.
Routine AfterScaled(const engine::WaitForSeconds* wait, Timer::Task task) {
  co_await *wait;
  task();
}

// Awaiters are named objects: GCC 12 mishandles temporaries that live across a suspension.
Routine AfterRealtime(float delay, Timer::Task task) {
  engine::WaitForSecondsRealtime wait(delay);
  co_await wait;
  task();
}

Routine AfterFrame(Timer::Task task) {
  engine::NextFrame next;
  co_await next;
  task();
}

Routine AfterEndOfFrame(Timer::Task task) {
  engine::WaitForEndOfFrame endOfFrame;
  co_await endOfFrame;
  task();
}

// The parameters are taken by value and so live in the coroutine frame, which keeps the references
// captured by the wait's lambda valid from frame to frame.
Routine AfterCondition(std::function<bool()> condition, Timer::Task task) {
  // A condition usually reads the task's target: it is not evaluated once that target is gone.
  engine::WaitUntil until([&condition, &task] { return task.TargetGone() || condition(); });
  co_await until;
  task();
}

bool CanHost(engine::MonoBehaviour* host) {
  return host != nullptr && host->IsAlive() && host->gameObject()->activeInHierarchy();
}

}  // namespace

TimerMonoRoot* Timer::Host() {
  // The reference also tests empty after the host was destroyed, so a new one is built then.
  if (!MonoSupreme) {
    auto* g = engine::GameObject::Create("TimerMonoRoot");
    MonoSupreme = g->AddComponent<TimerMonoRoot>();
    engine::Object::DontDestroyOnLoad(g);
  }
  return MonoSupreme.get();
}

Coroutine Timer::Schedule(engine::MonoBehaviour* host, float delay, Task task) {
  if (!CanHost(host)) return {};
  return host->StartCoroutine(AfterScaled(&Yielders::Get(delay), std::move(task)));
}

Coroutine Timer::SchedulePro(engine::MonoBehaviour* host, float delay, Task task) {
  if (!CanHost(host)) return {};
  return host->StartCoroutine(AfterRealtime(delay, std::move(task)));
}

Coroutine Timer::ScheduleSupreme(float delay, Task task) {
  return Host()->StartCoroutine(AfterRealtime(delay, std::move(task)));
}

Coroutine Timer::ScheduleFrame(Task task) { return Host()->StartCoroutine(AfterFrame(std::move(task))); }

Coroutine Timer::ScheduleEndOfFrame(Task task) { return Host()->StartCoroutine(AfterEndOfFrame(std::move(task))); }

Coroutine Timer::ScheduleCondition(std::function<bool()> condition, Task task) {
  return Host()->StartCoroutine(AfterCondition(std::move(condition), std::move(task)));
}

Coroutine Timer::PlayCoroutine(Routine routine) { return Host()->StartCoroutine(std::move(routine)); }

void Timer::KillAllTimer() {
  // MonoSupreme is used directly, as Host() would create a host just to stop nothing. Routines on
  // callers' own hosts keep running.
  if (MonoSupreme) MonoSupreme->StopAllCoroutines();
}

void Timer::StopTimerSupreme(const Coroutine& handle) {
  if (handle.empty() || !MonoSupreme) return;
  MonoSupreme->StopCoroutine(handle);
}
