#pragma once
// The default world picker: the nearest collider on the ray (Physics::Raycast, default layers,
// triggers as the physics setting says). The event system installs it when it is created.
#include "engine/input/WorldPicker.h"

namespace engine {

class PhysicsPicker final : public WorldPicker {
 public:
  bool Pick(const Ray& ray, GameObject*& hit, float& distance) override;
};

}  // namespace engine
