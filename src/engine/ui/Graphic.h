#pragma once
// Graphic: the base of drawn UI elements (Text, Image). Hit testing considers graphics that are
// enabled, on an active object, under an enabled canvas, with raycastTarget set; a graphic is hit
// when the screen point falls inside its rect (on the rect's plane, through the canvas's event
// camera), inside every RectMask2D above it, and no canvas group above it stops raycasts.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public MonoBehaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  /// Colour alpha times the canvas groups' alpha.
  float effectiveAlpha() const;
  /// The hit test described above, for a graphic already known to be visible.
  virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
};

/// Clips hit testing (and drawing) of everything below it to its rect.
class RectMask2D : public MonoBehaviour {};

}  // namespace engine
