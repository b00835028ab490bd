#pragma once
// The event system's way into the world: when a press hits no UI element, the event system casts
// a ray from the main camera through the press point and asks the installed picker for the
// nearest collider. The physics layer provides the picker; without one, presses that miss the UI
// reach nothing.
#include "engine/math/Ray.h"

namespace engine {

class GameObject;

class WorldPicker {
 public:
  virtual ~WorldPicker() = default;
  /// The nearest collider hit by `ray` (unit direction): its object and the distance along the
  /// ray. False when nothing is hit. Colliders of inactive objects and disabled colliders never
  /// answer.
  virtual bool Pick(const Ray& ray, GameObject*& hit, float& distance) = 0;
};

}  // namespace engine
