#pragma once
// Test harness: a fresh engine on the virtual clock for each test.
//
//   Harness h;                         // 60 frames per virtual second
//   h.RunFrames(3);
//   h.RunFor(2.5);                     // whole frames until 2.5 s of virtual time have passed
//   ASSERT_TRUE(h.RunUntil([&] { return done; }, 10.0));  // fails the test at the limit
//   h.SetDeviceUtc(2026, 3, 29, 0, 59, 0);
#include <functional>

#include "engine/core/Core.h"

namespace velorim::test {

class Harness {
 public:
  explicit Harness(engine::EngineOptions options = {});
  ~Harness();

  engine::Engine& engine() { return *engine_; }
  void RunFrames(int n);
  /// Runs frames until `seconds` of unscaled virtual time have passed.
  void RunFor(double seconds);
  /// Runs frames until pred() is true; records a test failure and returns false at the limit
  /// (in seconds of unscaled virtual time).
  bool RunUntil(const std::function<bool()>& pred, double limitSeconds = 30.0);

  void SetDeviceUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void SetDeviceUtcTicks(int64_t ticks);
  void SetUtcOffsetMinutes(int minutes);

  void Pause() { engine_->SetApplicationPause(true); }
  void Resume() { engine_->SetApplicationPause(false); }
  void LoseFocus() { engine_->SetApplicationFocus(false); }
  void GainFocus() { engine_->SetApplicationFocus(true); }
  void Quit() { engine_->Quit(); }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace velorim::test
