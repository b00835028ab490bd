#pragma once
// DateTime: 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian) plus a kind.
//
// - Now() / UtcNow() / Today() read the engine's device clock and time zone
//   (Engine::Get().device()); without an engine they read 0001-01-01 and the zone is UTC.
// - Kinds: Unspecified, Utc, Local. Comparisons and differences use the ticks alone, as the
//   platform's date type does. ToLocalTime treats Unspecified as UTC; ToUniversalTime treats
//   Unspecified as local.
// - Range: MinValue (0 ticks) .. MaxValue (9999-12-31 23:59:59.9999999). Add* saturate at the
//   range ends (kind kept) and never throw; TryAdd* report the overflow instead (nullopt).
//   An invalid constructor date gives MinValue and a logged error; IsValid() checks first.
// - ToBinary/FromBinary: the 64-bit form: kind in the top 2 bits (0 unspecified, 1 UTC,
//   2 local), ticks in the low 62; a local date is stored as its UTC ticks (wrapped by 2^62
//   when negative) and read back into local time with the offset in force when read.
// - Unix seconds: whole seconds since 1970-01-01 UTC (floor); a non-UTC value is taken as local.
// - Formatting and parsing use the invariant culture. Standard formats d D f F g G M o O r R s
//   t T u U y Y; custom formats d dd ddd dddd M MM MMM MMMM y yy yyy yyyy h hh H HH m mm s ss
//   f..fffffff F..FFFFFFF t tt K z zz zzz, ':' '/', 'quoted' "quoted" \c %c.
//   ParseExact matches the whole text exactly (no white-space leniency), checks the day name
//   against the date; the kind comes from K/z (Z: Utc, an offset: converted to Local), else
//   Unspecified. ParseIso8601 reads yyyy-MM-dd[THH:mm[:ss[.f{1,7}]]][Z|+hh:mm|+hhmm|+hh].
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;

  constexpr DateTime() = default;
  /// Ticks outside the range are clamped into it.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < MinTicks   ? MinTicks
               : ticks > MaxTicks ? MaxTicks
                                  : ticks),
        kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
      : DateTime(year, month, day, hour, minute, second, 0, kind) {}
  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 UTC
  static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  /// Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  std::optional<DateTime> TryAdd(TimeSpan span) const { return TryAddTicks(span.Ticks()); }
  std::optional<DateTime> TryAddTicks(int64_t ticks) const;
  std::optional<DateTime> TryAddMilliseconds(double v) const;
  std::optional<DateTime> TryAddSeconds(double v) const;
  std::optional<DateTime> TryAddMinutes(double v) const;
  std::optional<DateTime> TryAddHours(double v) const;
  std::optional<DateTime> TryAddDays(double v) const;
  /// Day clamped to the target month's length (Jan 31 + 1 month = Feb 28 or 29).
  std::optional<DateTime> TryAddMonths(int months) const;
  std::optional<DateTime> TryAddYears(int years) const { return TryAddMonths(years * 12); }

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double v) const;
  DateTime AddSeconds(double v) const;
  DateTime AddMinutes(double v) const;
  DateTime AddHours(double v) const;
  DateTime AddDays(double v) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t data);
  /// nullopt when the tick field is out of range.
  static std::optional<DateTime> TryFromBinary(int64_t data);

  int64_t ToUnixTimeSeconds() const;
  int64_t ToUnixTimeMilliseconds() const;
  /// UTC date of the Unix time; saturates at the range ends.
  static DateTime FromUnixTimeSeconds(int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

  TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator-(TimeSpan s) const { return AddTicks(s.Ticks() == INT64_MIN ? INT64_MAX : -s.Ticks()); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
  DateTime& operator-=(TimeSpan s) { return *this = *this - s; }
  constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  /// "G": MM/dd/yyyy HH:mm:ss.
  std::string ToString() const;
  /// False on a malformed format.
  bool TryFormat(std::string_view format, std::string& out) const;
  /// The formatted text; a malformed format logs an error and gives ToString().
  std::string ToString(std::string_view format) const;

  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  /// ISO 8601, then RFC 1123 (UTC), then "G" and "d" of the invariant culture.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// The device's UTC offset (local minus UTC) at a UTC instant; 0 without an engine.
TimeSpan LocalUtcOffsetAtUtc(int64_t utcTicks);
/// The device's UTC offset for a local wall time.
TimeSpan LocalUtcOffsetAtLocal(int64_t localTicks);

}  // namespace engine
