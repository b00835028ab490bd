#pragma once
// BaseSystem::Timer: the template framework's scheduler of delayed and conditional callbacks,
// each run as one routine, plus pure time-text helpers.
//
//   Schedule(host, delay, task)             delay s of scaled time on `host` (shared Yielders wait)
//   SchedulePro(host, delay, task)          delay s of unscaled time on `host`
//   ScheduleFree(delay, task)               delay s of scaled time, hidden host
//   ScheduleSupreme(delay, task)            delay s of unscaled time, hidden host
//   ScheduleFrame(task)                     one frame later, hidden host
//   ScheduleCondition(cond, task)           once cond() is true (asked once per frame), hidden host
//   ScheduleConditionDelay(cond, d, task)   once cond() is true, then d s of unscaled time
//   PlayCoroutine(routine)                  any routine on the hidden host
//
// Each returns the routine's handle; an empty handle means nothing was scheduled (Schedule and
// SchedulePro refuse a missing host or one not active in the hierarchy; `behaviour` still records
// the host passed). The hidden host (`MonoSupreme`) is an unnamed object kept across scene loads,
// created on first need and again after it was destroyed. A Task bound to an object is skipped
// once that object is destroyed, and a condition is then no longer asked. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Core.h"
#include "engine/text/Format.h"
#include "framework/Timer.h"
#include "framework/template/TimerMonoRoot.h"

namespace BaseSystem {

class Timer {
 public:
  using Task = ::Timer::Task;

  static inline engine::Ref<engine::MonoBehaviour> behaviour;
  static inline engine::Ref<Marrowick::Scripts::Utilities::TimerMonoRoot> MonoSupreme;
  static constexpr const char* ZERO_Str = "0";
  static constexpr const char* ZEROpointZERO_Str = "0.0";

  static engine::Coroutine Schedule(engine::MonoBehaviour* _behaviour, float delay, Task task);
  static engine::Coroutine SchedulePro(engine::MonoBehaviour* _behaviour, float delay, Task task);
  static engine::Coroutine ScheduleFree(float delay, Task task);
  static engine::Coroutine ScheduleSupreme(float delay, Task task);
  static engine::Coroutine ScheduleFrame(Task task);
  static engine::Coroutine ScheduleCondition(std::function<bool()> condition, Task task);
  static engine::Coroutine ScheduleConditionDelay(std::function<bool()> condition, float delayTime, Task task);
  static engine::Coroutine PlayCoroutine(engine::Routine routine);
  static void KillAllTimer();
  static void StopTimerSupreme(const engine::Coroutine& handle);

  // ---- time texts (pure) ----
  /// The text forms of the values, concatenated in order.
  template <class... A>
  static std::string JoinString(const A&... objs) {
    std::string out;
    ((out += TextOf(objs)), ...);
    return out;
  }
  /// The text form of one value: texts as they are, "True"/"False", numbers in the invariant
  /// culture's shortest form.
  static std::string TextOf(std::string_view text) { return std::string(text); }
  static std::string TextOf(const char* text) { return text ? text : ""; }
  static std::string TextOf(bool value) { return value ? "True" : "False"; }
  template <class N, class = std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
  static std::string TextOf(N value) {
    if constexpr (std::is_floating_point_v<N>)
      return engine::ToString(value);
    else
      return std::to_string(value);
  }
  /// {seconds / 60, seconds % 60}.
  static std::array<int, 2> ConvertSecondToMinute(int seconds);
  /// (whole minutes, remaining seconds): 60 s counted off per minute; 125.25 -> (2, 5.25).
  static std::pair<int, float> ConvertSecondToMinute(float seconds);
  static std::array<int, 2> ConvertMinuteToHourMinute(int minutes);
  /// {hours, minutes, seconds}; a negative input gives {0, 0, input}.
  static std::array<int, 3> ConvertSecondToFullOption(int seconds);
  /// {days, hours, minutes, seconds}; a negative input gives {0, 0, 0, input}.
  static std::array<int, 4> ConvertSecondToFullOptionWithDay(int seconds);
  /// Each value's decimal text, "0" in front when below 10.
  static std::pair<std::string, std::string> GetStringMS(const std::array<int, 2>& times);
  static std::pair<std::string, std::string> GetStringMMSS(const std::array<int, 2>& times) {
    return GetStringMS(times);
  }
  /// Minutes as above; seconds with the format "0.0", "0" in front when below 10.
  static std::pair<std::string, std::string> GetStringMS(const std::pair<int, float>& times);
  static std::pair<std::string, std::string> GetStringMMSS(const std::pair<int, float>& times) {
    return GetStringMS(times);
  }
  static std::array<std::string, 3> GetStringHMS(const std::array<int, 3>& times);
  static std::array<std::string, 3> GetStringHHMMSS(const std::array<int, 3>& times) { return GetStringHMS(times); }
  /// 605 -> "10:05", 65 -> "01:05".
  static std::string ConvertSecondToMinuteStringMMSS(int seconds);
  /// 3909 -> "01h 05m09s".
  static std::string ConvertSecondToHHhMMmSSs(int seconds);
  /// A number's text with "0" in front when below 10.
  static std::string Pad(int value);

 private:
  static Marrowick::Scripts::Utilities::TimerMonoRoot* Host();
};

}  // namespace BaseSystem
