#pragma once
// The data of one pointer (a finger or the mouse) as the event system sends it with each event.
// Pointer id -1 is the mouse; fingers have ids 0 and up. Positions are screen pixels from the
// bottom-left corner.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;

/// What a hit test found under a screen point.
struct RaycastResult {
  enum class Module { None, UI, World };
  Ref<GameObject> gameObject;
  Module module = Module::None;
  /// World units along the ray (world hits), 0 for overlay UI.
  float distance = 0.0f;
  Vector3 worldPosition;
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position;
  /// Movement since the previous event of this pointer.
  Vector2 delta;
  Vector2 pressPosition;
  int clickCount = 0;
  float clickTime = 0.0f;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  /// Set by a handler to mark the event as handled; the event system does not read it.
  bool used = false;

  /// The object that received the press (a pointer-down or, failing that, click handler).
  Ref<GameObject> pointerPress;
  /// The object hit at the press, whether or not it handles anything.
  Ref<GameObject> rawPointerPress;
  /// The object receiving the drag events.
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The camera of the pressed canvas (nullptr for overlay canvases) or the world camera.
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
