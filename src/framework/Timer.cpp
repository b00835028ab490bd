#include "framework/Timer.h"

#include "framework/Yielders.h"

using engine::Coroutine;
using engine::Routine;

namespace {

Routine AfterScaled(const engine::WaitForSeconds* wait, Timer::Task task) {
  co_await *wait;
  task();
}

Routine AfterRealtime(float delay, Timer::Task task) {
  co_await engine::WaitForSecondsRealtime(delay);
  task();
}

Routine AfterFrame(Timer::Task task) {
  co_await engine::NextFrame{};
  task();
}

Routine AfterEndOfFrame(Timer::Task task) {
  co_await engine::WaitForEndOfFrame{};
  task();
}

Routine AfterCondition(std::function<bool()> condition, Timer::Task task) {
  co_await engine::WaitUntil(std::move(condition));
  task();
}

bool CanHost(engine::MonoBehaviour* host) {
  return host != nullptr && host->IsAlive() && host->gameObject()->activeInHierarchy();
}

}  // namespace

TimerMonoRoot* Timer::Host() {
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
  if (MonoSupreme) MonoSupreme->StopAllCoroutines();
}

void Timer::StopTimerSupreme(const Coroutine& handle) {
  if (handle.empty() || !MonoSupreme) return;
  MonoSupreme->StopCoroutine(handle);
}
