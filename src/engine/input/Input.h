#pragma once
// Input: the polled view of the pointers and keys for this frame, as the event system saw them in
// frame phase 1. Fingers are touches (ids 0 and up); pointer id -1 is the mouse (button 0).
// A touch that began this frame has phase Began; one that ended has phase Ended this frame and
// is gone the next. GetMouseButtonDown / Up are true in the frame of the press / release;
// GetKeyDown in the frame the key was pressed. The device acceleration is set from outside (see
// its block).
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class KeyCode { None, Escape, Return, Backspace, Space, V, RightArrow, LeftArrow, RightControl, L };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // ---- Primary pointer ----
  // One pointer for code that does not care whether it is a finger or the mouse.
  // GetPrimaryPointerDown: a press began this frame, the mouse's (button 0) first, else the first
  // touch in the Began phase; `position` (when given) gets its screen point.
  // GetPrimaryPointer: the first touch while it is not Ended or Canceled, else the mouse while
  // button 0 is held; `position` gets the first touch's point, else the mouse's, either way.
  static bool GetPrimaryPointerDown(Vector2* position = nullptr);
  static bool GetPrimaryPointer(Vector2& position);
  // ---- end of primary pointer ----
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // ---- Acceleration ----
  // The device's acceleration in g (x right, y up, z out of the screen); a phone lying flat on its
  // back reads (0, 0, -1), which is also the value until something sets it. The platform (or a
  // test) sets it; it holds until set again. Per engine.
  static Vector3 acceleration();
  static void SetAcceleration(const Vector3& value);
  // ---- end of acceleration ----
};

}  // namespace engine
