#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velorim::test {

Harness::Harness(engine::EngineOptions options) {
  // Quiet console unless asked for (VELORIM_LOG=1); captures still see every line.
  const char* log = std::getenv("VELORIM_LOG");
  engine::Debug::SetConsoleEnabled(log != nullptr && log[0] == '1');
  engine_ = std::make_unique<engine::Engine>(options);
}

Harness::~Harness() { engine_.reset(); }

void Harness::RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine_->Tick();
}

void Harness::RunFor(double seconds) {
  double end = engine::Time::unscaledTime + seconds - 1e-9;
  while (engine::Time::unscaledTime < end) engine_->Tick();
}

bool Harness::RunUntil(const std::function<bool()>& pred, double limitSeconds) {
  double end = engine::Time::unscaledTime + limitSeconds;
  while (!pred()) {
    if (engine::Time::unscaledTime >= end) {
      ADD_FAILURE() << "RunUntil: condition still false after " << limitSeconds << " s of virtual time";
      return false;
    }
    engine_->Tick();
  }
  return true;
}

void Harness::SetDeviceUtc(int year, int month, int day, int hour, int minute, int second) {
  engine_->device().SetUtcNow(engine::TicksFromCivil(year, month, day, hour, minute, second));
}

void Harness::SetDeviceUtcTicks(int64_t ticks) { engine_->device().SetUtcNow(ticks); }

void Harness::SetUtcOffsetMinutes(int minutes) { engine_->device().SetUtcOffsetMinutes(minutes); }

}  // namespace velorim::test
