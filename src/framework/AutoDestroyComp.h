#pragma once
// AutoDestroyComp: destroys an object (at once, not at the end of the frame) `delayTime` seconds of
// unscaled time after the component is created. An object already gone by then is left alone.
#include "engine/core/Core.h"

class AutoDestroyComp : public engine::MonoBehaviour {
 public:
  /// The object to destroy.
  engine::Ref<engine::GameObject> target;
  float delayTime = 0.0f;

  void Awake() override;
};
