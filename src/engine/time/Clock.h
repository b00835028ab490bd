#pragma once
// The engine's clocks.
// - FrameClock: where frame time comes from. VirtualClock advances a fixed step per frame (tests,
//   headless runs: as fast as the CPU allows); RealClock reads the steady system clock (window).
// - DeviceClock: the device's wall clock and time zone, in 100 ns ticks since 0001-01-01 00:00
//   UTC. It advances with the frame clock's real time and can be set by tests to any date; the
//   time zone is a fixed offset or a rule (for daylight-saving changes), or the system's own.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
/// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

/// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day);
/// Ticks of a date and time of day (no zone).
int64_t TicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  /// Seconds that passed since the previous call (the first call returns the nominal step).
  virtual double Advance() = 0;
  /// Seconds since the clock started.
  virtual double Elapsed() const = 0;
};

class VirtualClock final : public FrameClock {
 public:
  explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
  double Advance() override {
    elapsed_ += step_;
    return step_;
  }
  double Elapsed() const override { return elapsed_; }
  double step() const { return step_; }
  void SetStep(double s) { step_ = s; }
  /// Moves time on without a frame (a jump of the clock, for tests).
  void Jump(double seconds) { elapsed_ += seconds; }

 private:
  double step_;
  double elapsed_ = 0.0;
};

class RealClock final : public FrameClock {
 public:
  RealClock();
  double Advance() override;
  double Elapsed() const override;

 private:
  std::chrono::steady_clock::time_point start_, last_;
};

class DeviceClock {
 public:
  /// Starts at the system's current time and zone (the window), or at a fixed date (headless).
  DeviceClock();
  int64_t UtcNowTicks() const;
  /// Sets the wall clock so that it reads `utcTicks` now; it keeps advancing from there.
  void SetUtcNow(int64_t utcTicks);
  /// Fixed offset from UTC, in minutes (no daylight saving).
  void SetUtcOffsetMinutes(int minutes);
  /// Offset rule: UTC ticks -> offset ticks (local = UTC + offset). For daylight-saving tests.
  void SetOffsetRule(std::function<int64_t(int64_t utcTicks)> rule);
  /// The machine's own wall clock and time zone.
  void UseSystemClock();
  int64_t UtcOffsetTicksAt(int64_t utcTicks) const;
  int64_t LocalNowTicks() const {
    int64_t u = UtcNowTicks();
    return u + UtcOffsetTicksAt(u);
  }
  /// Local ticks -> UTC ticks (an ambiguous local time takes the earlier offset).
  int64_t LocalToUtc(int64_t localTicks) const;
  /// Called by the engine with the frame clock's elapsed seconds.
  void SetElapsed(double seconds) { elapsed_ = seconds; }

 private:
  int64_t baseUtc_;
  double baseElapsed_ = 0.0;
  double elapsed_ = 0.0;
  bool system_ = false;
  std::function<int64_t(int64_t)> rule_;
};

}  // namespace engine
