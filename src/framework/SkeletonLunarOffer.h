#pragma once
// SkeletonLunarOffer: the offer's UI skeleton: when shown, its start animation once on track 0 and
// its idle animation looping on track 1; when hidden it stops and returns to its setup pose.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class SkeletonLunarOffer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> anim;
  std::string startAnim;
  std::string idleAnim;

  void OnEnable() override {
    if (!anim) return;
    anim->ResetSkeleton();
    anim->animationState()->SetAnimation(0, startAnim, false);
    anim->animationState()->SetAnimation(1, idleAnim, true);
  }
  void OnDisable() override {
    if (!anim) return;
    anim->animationState()->ClearTracks();
    anim->ResetSkeleton();
  }
};
