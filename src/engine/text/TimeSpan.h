#pragma once
// TimeSpan: a signed duration in 100 ns ticks.
// - Components (Days, Hours 0..23, Minutes 0..59, Seconds 0..59, Milliseconds 0..999) come from
//   truncating division, so a negative span has every component zero or negative.
// - Totals are doubles. From*(double) rounds to the nearest tick and saturates at MinValue/MaxValue
//   (NaN gives Zero): no operation throws or wraps.
// - ToString() is the constant format [-][d.]hh:mm:ss[.fffffff]; ToString(format) also takes "c",
//   "g" and custom formats (d, dd.., h/hh, m/mm, s/ss, f../F.., 'literal', \c). Parse reads the
//   constant format (the day part and the fraction optional).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromDays(double v);
  static TimeSpan FromHours(double v);
  static TimeSpan FromMinutes(double v);
  static TimeSpan FromSeconds(double v);
  static TimeSpan FromMilliseconds(double v);
  static const TimeSpan Zero;
  static const TimeSpan MinValue;
  static const TimeSpan MaxValue;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  /// Absolute value (MinValue gives MaxValue).
  TimeSpan Duration() const;
  TimeSpan Negate() const;
  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+(TimeSpan o) const;
  TimeSpan operator-(TimeSpan o) const;
  TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  std::string ToString() const;
  /// False on an unknown or malformed format (out is left empty).
  bool TryFormat(std::string_view format, std::string& out) const;
  /// The formatted text; on a bad format, ToString() plus a logged error.
  std::string ToString(std::string_view format) const;
  static std::optional<TimeSpan> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

/// Saturating tick arithmetic shared by the date and span types.
bool AddTicksChecked(int64_t a, int64_t b, int64_t& out);
/// Rounds seconds * scale to ticks; false when the result does not fit in 64 bits or is NaN.
bool TicksFromDouble(double value, double ticksPerUnit, int64_t& out);

}  // namespace engine
