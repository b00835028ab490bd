#pragma once
// PlayOnEnable: a UI skeleton that starts one animation on track 0 whenever it is shown.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class PlayOnEnable : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  std::string animationName = "idle";
  bool loop = true;

  void OnEnable() override {
    if (!skeletonGraphic) return;
    skeletonGraphic->Initialize(true);
    skeletonGraphic->animationState()->SetAnimation(0, animationName, loop);
  }
};
