#pragma once
// SingleSkeletonAnim: a UI skeleton that, when shown, starts its animation looping on track 0
// frozen (time scale 0) and lets it run (time scale 1) `delay` seconds of unscaled time later;
// when hidden it stops and returns to its setup pose.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class SingleSkeletonAnim : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> anim;
  std::string playAnimation;
  float delay = 2.0f;

  void OnEnable() override;
  void OnDisable() override;
};
