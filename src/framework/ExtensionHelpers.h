#pragma once
// ExtensionHelpers: the data helpers of the framework's static utility class (the class gathers
// them by deriving from this struct): lists used as queues and stacks, random picks, texts of
// lists and enumeration values, a tolerant JSON parse and calendar functions on the trusted clock.
//
// Lists (std::vector): a queue has its head at index 0 and its tail at the end; a stack has its
// top at the end. Enqueue and Push both append. Dequeue, Pop and Peek of an empty list return the
// element type's default (T{}) and leave the list unchanged; Peek reads the end, as Pop would.
// GetRandom draws a uniform index with the engine's generator (Random::Range); an empty sequence
// gives T{} without a draw.
//
// Enumeration names: texts of enumeration values use `EnumName(value)` found by argument-
// dependent lookup (returning text); a value without a name is written as its number.
//
// SafeJsonConvert<T> never fails: an empty text or null gives T{} silently; a broken text logs
// "KO FETCH DC JSON R: " + the caller's label and gives T{}.
//
// Calendar functions read the trusted local time (UnbiasedTime::TrueDateTime). Root seconds are
// real seconds since the root date, 2020-01-01 00:00, in 64-bit floating point (no 2038 limit).
// Days of the week are Sunday = 0 to Saturday = 6.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/TimeSpan.h"

struct ExtensionHelpers {
  // ---- lists as queues and stacks ----

  template <class T, class U>
  static void Enqueue(std::vector<T>& list, U&& item) {
    list.push_back(std::forward<U>(item));
  }
  template <class T>
  static T Dequeue(std::vector<T>& list) {
    if (list.empty()) return T{};
    T head = std::move(list.front());
    list.erase(list.begin());
    return head;
  }
  template <class T, class U>
  static void Push(std::vector<T>& list, U&& item) {
    list.push_back(std::forward<U>(item));
  }
  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T top = std::move(list.back());
    list.pop_back();
    return top;
  }
  template <class T>
  static T Peek(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list.back();
  }

  /// An element at a uniformly drawn index of an array, std::array, vector or span; T{} when empty.
  template <class Seq>
  static auto GetRandom(const Seq& seq) -> std::remove_cvref_t<decltype(seq[0])> {
    using T = std::remove_cvref_t<decltype(seq[0])>;
    const size_t n = std::size(seq);
    if (n == 0) return T{};
    return seq[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)))];
  }

  /// For each element of subTractList in order, removes the first equal element of list.
  template <class T>
  static void SubtractList(std::vector<T>& list, const std::vector<T>& subTractList) {
    for (const T& s : subTractList) {
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == s) {
          list.erase(it);
          break;
        }
      }
    }
  }

  // ---- texts ----

  /// "{" + each element's text followed by "," + "END_LIST}".
  template <class Seq>
  static std::string ToStringSupreme(const Seq& seq) {
    std::string out = "{";
    for (const auto& e : seq) {
      out += ElementText(e);
      out += ',';
    }
    out += "END_LIST}";
    return out;
  }
  /// The same frame with each enumeration value's name.
  template <class Seq>
  static std::string ToStringSupremeForEnum(const Seq& seq) {
    static_assert(std::is_enum_v<std::remove_cvref_t<decltype(*std::begin(seq))>>, "a list of enumeration values");
    return ToStringSupreme(seq);
  }
  /// The value's name with a space before every upper-case letter, trimmed: PoliceCar -> "Police Car".
  template <class E>
  static std::string ToFormattedText(E value) {
    static_assert(std::is_enum_v<E>, "an enumeration value");
    return SpaceBeforeCapitals(EnumText(value));
  }
  static std::string SpaceBeforeCapitals(std::string_view name);

  /// The name of an enumeration value (EnumName by argument-dependent lookup), else its number.
  template <class E>
  static std::string EnumText(E value) {
    if constexpr (requires { EnumName(value); }) {
      std::string_view name = EnumName(value);
      if (!name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
  }

  // ---- JSON ----

  template <class T>
  static T SafeJsonConvert(std::string_view json, std::string_view expLog) {
    T value{};
    engine::JsonStatus status = engine::JsonConvert::PopulateObject(json, value);
    if (status == engine::JsonStatus::Ok) return value;
    if (status == engine::JsonStatus::Failed)
      engine::Debug::LogError(std::string("KO FETCH DC JSON R: ") + std::string(expLog));
    return T{};
  }

  // ---- calendar on the trusted clock ----

  /// Root seconds now: seconds from 2020-01-01 00:00 to the trusted local time.
  static double GetCurrentTimeSpanToRootDate();
  /// What is left of a wait of targetTime seconds that began at lastTime (root seconds);
  /// negative once it is over.
  static engine::TimeSpan GetTimeLeftFromCurrentDate(double targetTime, double lastTime);
  /// Midnight of the Monday of the current week.
  static engine::DateTime GetLastBeginOfWeekDate();
  static engine::TimeSpan GetAbsoluteTimeSpan(engine::TimeSpan timeSpan);
  static engine::DayOfWeek GetCurrentDayOfWeek();
  static engine::DayOfWeek GetFirstDayOfWeekInMonth();
  static int GetNumOfDaysInMonth();
  static engine::DateTime GetFirstFriday(int year, int month);
  static engine::DateTime GetThirdFriday(int year, int month);

 private:
  /// Midnight of the nth targetDay of the month (not kept inside the month for a large nth).
  static engine::DateTime GetNthWeekdayOfMonth(int year, int month, engine::DayOfWeek targetDay, int nth);

  template <class E>
  static std::string ElementText(const E& e) {
    if constexpr (std::is_enum_v<E>)
      return EnumText(e);
    else if constexpr (std::is_same_v<E, bool>)
      return e ? "True" : "False";
    else if constexpr (std::is_integral_v<E>)
      return engine::ToString(static_cast<int64_t>(e));
    else if constexpr (std::is_same_v<E, float>)
      return engine::ToString(e);
    else if constexpr (std::is_floating_point_v<E>)
      return engine::ToString(static_cast<double>(e));
    else if constexpr (std::is_convertible_v<const E&, std::string_view>)
      return std::string(std::string_view(e));
    else if constexpr (requires { e.ToString(); })
      return std::string(e.ToString());
    else if constexpr (requires { e->ToString(); })
      return e ? std::string(e->ToString()) : std::string();
    else
      static_assert(sizeof(E) == 0, "an element type with a text");
  }
};
