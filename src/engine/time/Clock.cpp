/*
 * Implements date-to-tick conversion, the steady real-time clock and the settable wall clock, and
 * resets the static frame time. DeviceClock either reads the system clock or adds the frame time
 * elapsed since its last set point to a base instant. Its zone rule is a separate setting that
 * maps UTC ticks to an offset.
 */
#include "engine/time/Clock.h"

#include <ctime>

#include "engine/time/Time.h"

namespace engine {

// These values repeat the initialisers in Time.h, so a default changed there must be changed here
// too.
void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  time = 0.0;
  unscaledTime = 0.0;
  realtimeSinceStartup = 0.0;
  timeScale = 1.0f;
  frameCount = 0;
  fixedDeltaTime = 0.02f;
  fixedTime = 0.0;
  maximumDeltaTime = 1.0f / 3.0f;
  inFixedTimeStep = false;
}

int64_t DaysFromCivil(int y, int m, int d) {
  // Howard Hinnant's days_from_civil, shifted to 0001-01-01.
  y -= m <= 2;
  // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369 and doy 306, so daysFrom1970 is 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysFrom1970 = era * 146097 + doe - 719468;
  return daysFrom1970 + kUnixEpochTicks / kTicksPerDay;
}

int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return DaysFromCivil(year, month, day) * kTicksPerDay +
         ((hour * 3600LL + minute * 60LL + second) * 1000LL + millisecond) * 10'000LL;
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}

// last_ starts at construction, so the first call measures the time since then.
double RealClock::Advance() {
  auto now = std::chrono::steady_clock::now();
  double d = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return d;
}

double RealClock::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Headless default: 2026-01-05 12:00:00 UTC, a Monday, zone UTC.
DeviceClock::DeviceClock() : baseUtc_(TicksFromCivil(2026, 1, 5, 12, 0, 0)) {}

int64_t DeviceClock::UtcNowTicks() const {
  if (system_) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
  }
  return baseUtc_ + static_cast<int64_t>((elapsed_ - baseElapsed_) * kTicksPerSecond);
}

// Recording the current elapsed_ makes the clock read exactly utcTicks now. The zone rule is kept,
// even one installed by UseSystemClock.
void DeviceClock::SetUtcNow(int64_t utcTicks) {
  system_ = false;
  baseUtc_ = utcTicks;
  baseElapsed_ = elapsed_;
}

void DeviceClock::SetUtcOffsetMinutes(int minutes) {
  int64_t off = minutes * 60LL * kTicksPerSecond;
  rule_ = [off](int64_t) { return off; };
}

void DeviceClock::SetOffsetRule(std::function<int64_t(int64_t)> rule) { rule_ = std::move(rule); }

void DeviceClock::UseSystemClock() {
  system_ = true;
  rule_ = [](int64_t utcTicks) -> int64_t {
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<int64_t>(tm.tm_gmtoff) * kTicksPerSecond;
  };
}

// With no rule set the zone is UTC.
int64_t DeviceClock::UtcOffsetTicksAt(int64_t utcTicks) const { return rule_ ? rule_(utcTicks) : 0; }

int64_t DeviceClock::LocalToUtc(int64_t localTicks) const {
  // Try the offsets in force a day either side; take the earliest UTC instant that maps back.
  int64_t before = UtcOffsetTicksAt(localTicks - kTicksPerDay);
  int64_t after = UtcOffsetTicksAt(localTicks + kTicksPerDay);
  int64_t c1 = localTicks - before, c2 = localTicks - after;
  bool ok1 = c1 + UtcOffsetTicksAt(c1) == localTicks;
  bool ok2 = c2 + UtcOffsetTicksAt(c2) == localTicks;
  // When the offset drops from +2 h to +1 h, local 02:30 occurs twice, at 00:30 and 01:30 UTC, and
  // 00:30 is returned.
  if (ok1 && ok2) return c1 < c2 ? c1 : c2;
  if (ok1) return c1;
  if (ok2) return c2;
  return localTicks - before;  // a local time skipped by a change: use the earlier offset
}

}  // namespace engine
