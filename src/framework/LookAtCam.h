#pragma once
// LookAtCam: keeps an object turned to a fixed world rotation (Euler degrees) every frame, so that
// it faces the camera whatever its parent does.
#include "engine/core/Core.h"

class LookAtCam : public engine::MonoBehaviour {
 public:
  /// The object to turn (its own transform when empty).
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetEuler{0, 180, 0};

  void Update() override {
    engine::Transform* t = target ? target.get() : transform();
    t->SetRotation(engine::Quaternion::Euler(targetEuler));
  }
};
