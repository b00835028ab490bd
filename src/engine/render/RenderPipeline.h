#pragma once
// Render notifications. In frame phase 6 the engine renders every enabled camera of an active
// object, in camera depth order, and raises endCameraRendering for each one after it (headless
// runs raise it too, so code drawn on top of a camera behaves the same in tests).
#include "engine/core/Event.h"

namespace engine {

class Camera;

class RenderPipelineManager {
 public:
  static Event<Camera*>& endCameraRendering();
};

}  // namespace engine
