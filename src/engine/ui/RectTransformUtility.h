#pragma once
// Conversions between screen points and rect transforms. `cam` is the canvas's event camera:
// nullptr for overlay canvases, whose world units are screen pixels. A screen point maps onto a
// rect by the ray through it (Camera::ScreenPointToRay, or for no camera a ray along +z through
// (x, y)) meeting the rect's plane; it fails when the ray runs parallel to the plane or (with a
// camera) meets it behind the camera.
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector3& worldPoint);
  /// The point of `rect`'s local space (relative to its pivot) under the screen point.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam = nullptr);
  /// The screen point of a world point: the camera's projection, or (x, y) without one.
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
  static Ray ScreenPointToRay(const Camera* cam, Vector2 screenPoint);
};

}  // namespace engine
