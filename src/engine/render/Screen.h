#pragma once
// Screen: the device screen in pixels, its safe area (the part clear of notches and system bars,
// origin at the bottom-left corner, y up) and its DPI. Per engine; tests and the window set it.
//
// The default screen is a 1080 x 2340 phone whose safe area is the whole screen, at 420 DPI.
// Setting a device bumps `version()` and raises `onChanged`, after which canvases lay themselves
// out again. A safe area that does not fit inside the screen is clipped to it (and logged).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

struct ScreenDevice {
  int width = 1080;
  int height = 2340;
  Rect safeArea{0, 0, 1080, 2340};
  float dpi = 420.0f;

  /// A 1080 x 2340 phone with a notch: 110 px unsafe at the top, 63 px (gesture bar) at the bottom.
  static ScreenDevice PhoneNotch() { return {1080, 2340, Rect(0, 63, 1080, 2340 - 110 - 63), 420.0f}; }
  /// A 1536 x 2048 tablet without unsafe bands.
  static ScreenDevice Tablet() { return {1536, 2048, Rect(0, 0, 1536, 2048), 264.0f}; }
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static const ScreenDevice& device();

  /// Replaces the device (tests, the window at start and on resize).
  static void SetDevice(const ScreenDevice& device);
  /// New pixel size with the whole screen safe, same DPI.
  static void SetResolution(int width, int height);

  /// Bumped by every change.
  static uint64_t version();
  static Event<>& onChanged();
};

}  // namespace engine
