#pragma once
// CanvasTransit: the screen that covers a change of place. The game manager opens it and runs the
// place handle through it:
// - MakeTransit(onDone): runs onDone at once (when given) and closes the screen.
// - MakeDelayTransit(action, delay): shows the tip chosen for the current level index (the level
//   store's saved 0-based level), then after `delay` seconds of real time (it runs while the time
//   scale is 0) runs `action` (when given) and closes the screen.
// Tips (`tutorials`, scene data): at most one is visible. Index by level index: below 5 -> 0;
// 5 -> 1; 6..9 -> random 0 or 1; 10 -> 2; 11..14 -> random in [0, 3); 15 -> 3; 16 and above ->
// random in [0, 4); clamped to the list. An empty list shows nothing.
#include <functional>
#include <vector>

#include "framework/UICanvasPrime.h"

class CanvasTransit : public UICanvasPrime {
 public:
  std::vector<engine::Ref<engine::GameObject>> tutorials;

  void MakeTransit(std::function<void()> onDone);
  void MakeDelayTransit(std::function<void()> action, float delay);
  void SelectTut(int currentLevel);
  /// Greatest common divisor by repeated subtraction, at most 101 steps; 0 when they have not met.
  static int UCLN(int a, int b);
};
