#pragma once
// MultiSkeletonAnim: a UI skeleton that, when shown, loops animation i of its list on track i;
// when hidden it stops and returns to its setup pose.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class MultiSkeletonAnim : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> anim;
  std::vector<std::string> playAnimation;

  void OnEnable() override {
    if (!anim) return;
    anim->ResetSkeleton();
    for (size_t i = 0; i < playAnimation.size(); ++i)
      anim->animationState()->SetAnimation(static_cast<int>(i), playAnimation[i], true);
  }
  void OnDisable() override {
    if (!anim) return;
    anim->animationState()->ClearTracks();
    anim->ResetSkeleton();
  }
};
