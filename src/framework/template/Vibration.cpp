/*
 * Passes each vibration call on to engine::Vibrator once Resolve has filled the name fields.
 */
#include "framework/template/Vibration.h"

#include "engine/media/Haptics.h"

namespace Marrowick::Scripts::Utilities {

void Vibration::Resolve() {
  // A filled vibrator marks the work as done, so it is set last; emptying it makes the next call
  // fill all three again.
  if (!vibrator.empty()) return;
  playerClass = "player";
  currentActivity = "currentActivity";
  vibrator = "vibrator";  // getSystemService("vibrator")
}

void Vibration::Vibrate() {
  Resolve();
  engine::Vibrator::Vibrate();
}

void Vibration::Vibrate(int64_t milliseconds) {
  Resolve();
  engine::Vibrator::Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  Resolve();
  engine::Vibrator::Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
  Resolve();
  engine::Vibrator::Cancel();
}

}  // namespace Marrowick::Scripts::Utilities
