#pragma once
// Vibration: a static bridge to the device's vibrator service (engine::Vibrator stands in for it).
// The first call looks up the activity and the "vibrator" service once and keeps them.
#include <cstdint>
#include <string>
#include <vector>

namespace Marrowick::Scripts::Utilities {

class Vibration {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }

  /// The names the bridge resolved: the player class's activity field and the service.
  static inline std::string playerClass;
  static inline std::string currentActivity;
  static inline std::string vibrator;

 private:
  static void Resolve();
};

}  // namespace Marrowick::Scripts::Utilities
