#include "support/Harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velorim::test {
namespace {

/// Tests never write into the user's own data folder: the first harness of a test process points
/// the default data folder (XDG_DATA_HOME) at a fresh temporary folder, removed when the process
/// ends. Tests that need a folder of their own still set one with PlayerPrefs::SetDataFolder.
void UseTemporaryDataHome() {
  static const std::string* home = [] {
    std::string t = (std::filesystem::temp_directory_path() / "velorim-data-home-XXXXXX").string();
    if (mkdtemp(t.data()) == nullptr) return static_cast<std::string*>(nullptr);
    setenv("XDG_DATA_HOME", t.c_str(), 1);
    auto* kept = new std::string(t);  // lives until the process ends, for the removal below
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*home, ec);
    });
    return kept;
  }();
}

}  // namespace

Harness::Harness(engine::EngineOptions options) {
  UseTemporaryDataHome();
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
