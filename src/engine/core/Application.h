#pragma once
// Application: the device-level settings a game sets at start and the display it runs on. Per
// engine (a new engine starts from the defaults below); main thread only.
//
// - targetFrameRate (default -1: the platform's default rate), vSyncCount (default 1) and
//   multiTouchEnabled (default true) are recorded as set; the window front end reads them.
// - refreshRate(): the display's current refresh rate as a ratio (default 60/1); the window and
//   tests set it. A ratio with a zero denominator reads as 0 Hz.
// - fog: the scene's fog switch (default on), drawn by the window.
// - lowMemory: the platform's low-memory notice. NotifyLowMemory() raises it at once, on the main
//   thread: the window forwards the system's notice, and platform::Device raises it on request
//   (tests, the --low-memory-at option). Handlers bound to an object stop with that object.
#include <cstdint>

#include "engine/core/Event.h"

namespace engine {

struct RefreshRate {
  uint32_t numerator = 60;
  uint32_t denominator = 1;
  double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
};

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static RefreshRate refreshRate();
  static void SetRefreshRate(RefreshRate rate);
  static bool fog();
  static void SetFog(bool on);

  static Event<>& lowMemory();
  static void NotifyLowMemory();
};

}  // namespace engine
