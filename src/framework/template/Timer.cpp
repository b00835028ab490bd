/*
 * Each scheduler builds a small routine that waits and then runs its task, and starts it on the
 * caller's host or the hidden one. Tasks and conditions are passed by value because they must live
 * in the routine until it ends. KillAllTimer and StopTimerSupreme act on the hidden host alone, so
 * they do not reach routines that Schedule or SchedulePro started on another host. The conversion
 * and text helpers further down use no shared state.
 */
#include "framework/template/Timer.h"

#include <cmath>
#include <limits>

#include "framework/template/Yielders.h"

using engine::Coroutine;
using engine::Routine;
using TemplateHost = Marrowick::Scripts::Utilities::TimerMonoRoot;

namespace BaseSystem {

namespace {

// Only a pointer to the wait is kept, so the shared wait has to outlive the routine;
// AfterScaledSeconds holds its own instead.
Routine AfterScaled(const engine::WaitForSeconds* wait, Timer::Task task) {
  co_await *wait;
  task();
}

Routine AfterScaledSeconds(float delay, Timer::Task task) {
  engine::WaitForSeconds wait(delay);
  co_await wait;
  task();
}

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

Routine AfterCondition(std::function<bool()> condition, Timer::Task task) {
  // The captured references point to this routine's own parameters, which last as long as the
  // wait. Asking TargetGone first ends the wait before the condition could touch a destroyed
  // target.
  engine::WaitUntil until([&condition, &task] { return task.TargetGone() || condition(); });
  co_await until;
  task();
}

Routine AfterConditionDelay(std::function<bool()> condition, float delayTime, Timer::Task task) {
  engine::WaitUntil until([&condition, &task] { return task.TargetGone() || condition(); });
  co_await until;
  // The condition is not asked again during the delay, so the task still runs if it has turned
  // false by then.
  engine::WaitForSecondsRealtime wait(delayTime);
  co_await wait;
  task();
}

bool CanHost(engine::MonoBehaviour* host) {
  return host != nullptr && host->IsAlive() && host->gameObject()->activeInHierarchy();
}

}  // namespace

TemplateHost* Timer::Host() {
  if (!MonoSupreme) {
    auto* g = engine::GameObject::Create("");
    MonoSupreme = g->AddComponent<TemplateHost>();
    engine::Object::DontDestroyOnLoad(g);
  }
  return MonoSupreme.get();
}

Coroutine Timer::Schedule(engine::MonoBehaviour* _behaviour, float delay, Task task) {
  behaviour = _behaviour;
  if (!CanHost(_behaviour)) return {};
  return _behaviour->StartCoroutine(AfterScaled(&Marrowick::Scripts::Utilities::Yielders::Get(delay), std::move(task)));
}

Coroutine Timer::SchedulePro(engine::MonoBehaviour* _behaviour, float delay, Task task) {
  behaviour = _behaviour;
  if (!CanHost(_behaviour)) return {};
  return _behaviour->StartCoroutine(AfterRealtime(delay, std::move(task)));
}

Coroutine Timer::ScheduleFree(float delay, Task task) {
  return Host()->StartCoroutine(AfterScaledSeconds(delay, std::move(task)));
}

Coroutine Timer::ScheduleSupreme(float delay, Task task) {
  return Host()->StartCoroutine(AfterRealtime(delay, std::move(task)));
}

Coroutine Timer::ScheduleFrame(Task task) { return Host()->StartCoroutine(AfterFrame(std::move(task))); }

Coroutine Timer::ScheduleCondition(std::function<bool()> condition, Task task) {
  return Host()->StartCoroutine(AfterCondition(std::move(condition), std::move(task)));
}

Coroutine Timer::ScheduleConditionDelay(std::function<bool()> condition, float delayTime, Task task) {
  return Host()->StartCoroutine(AfterConditionDelay(std::move(condition), delayTime, std::move(task)));
}

Coroutine Timer::PlayCoroutine(Routine routine) { return Host()->StartCoroutine(std::move(routine)); }

void Timer::KillAllTimer() {
  if (MonoSupreme) MonoSupreme->StopAllCoroutines();
}

void Timer::StopTimerSupreme(const Coroutine& handle) {
  if (handle.empty() || !MonoSupreme) return;
  MonoSupreme->StopCoroutine(handle);
}

// ---- time texts ----

std::array<int, 2> Timer::ConvertSecondToMinute(int seconds) { return {seconds / 60, seconds % 60}; }

std::pair<int, float> Timer::ConvertSecondToMinute(float seconds) {
  // Negative seconds come back unchanged too: -5 gives (0, -5).
  if (!(seconds >= 60.0f)) return {0, seconds};  // also NaN
  // Whole minutes at once (a count-off loop would never end on a huge value), then the exact
  // remainder; a value past the int range counts the most minutes an int holds.
  double whole = std::floor(static_cast<double>(seconds) / 60.0);
  // This has to precede the cast, because converting a double outside the int range is undefined.
  // Infinity ends here as well.
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return {std::numeric_limits<int>::max(), 0.0f};
  int minutes = static_cast<int>(whole);
  // Nothing is lost to rounding: the double holds the product and the difference exactly, and the
  // rest fits a float. For example, 3725.5 gives 62 minutes and 5.5 s.
  float rest = static_cast<float>(static_cast<double>(seconds) - minutes * 60.0);
  while (rest >= 60.0f) {
    rest -= 60.0f;
    ++minutes;
  }
  return {minutes, rest};
}

std::array<int, 2> Timer::ConvertMinuteToHourMinute(int minutes) { return {minutes / 60, minutes % 60}; }

std::array<int, 3> Timer::ConvertSecondToFullOption(int seconds) {
  // Without this branch the signs would spread over the parts: -3725 would give {-1, -2, -5}.
  if (seconds < 0) return {0, 0, seconds};
  return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

std::array<int, 4> Timer::ConvertSecondToFullOptionWithDay(int seconds) {
  if (seconds < 0) return {0, 0, 0, seconds};
  // Days and hours are multiples of 3600, so minutes and seconds can be taken from the whole
  // input: 93784 gives {1, 2, 3, 4}.
  return {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
}

std::string Timer::Pad(int value) { return value < 10 ? ZERO_Str + std::to_string(value) : std::to_string(value); }

std::pair<std::string, std::string> Timer::GetStringMS(const std::array<int, 2>& times) {
  return {Pad(times[0]), Pad(times[1])};
}

std::pair<std::string, std::string> Timer::GetStringMS(const std::pair<int, float>& times) {
  // The padding goes in front of the formatted text, so (2, 5.5) gives "02" and "05.5".
  std::string secs = engine::ToString(times.second, ZEROpointZERO_Str);
  if (times.second < 10.0f) secs = ZERO_Str + secs;
  return {Pad(times.first), secs};
}

std::array<std::string, 3> Timer::GetStringHMS(const std::array<int, 3>& times) {
  return {Pad(times[0]), Pad(times[1]), Pad(times[2])};
}

std::string Timer::ConvertSecondToMinuteStringMMSS(int seconds) {
  std::string minutes = std::to_string(seconds / 60);
  // 600 s is the first value with two-digit minutes. Minutes do not roll over into hours: 3725
  // gives "62:05".
  if (seconds < 600) minutes = ZERO_Str + minutes;
  return minutes + ":" + Pad(seconds % 60);
}

std::string Timer::ConvertSecondToHHhMMmSSs(int seconds) {
  auto t = ConvertSecondToFullOption(seconds);
  // Hours are not split into days, so 90000 gives "25h 00m00s".
  return Pad(t[0]) + "h " + Pad(t[1]) + "m" + Pad(t[2]) + "s";
}

}  // namespace BaseSystem
