#pragma once
// DuoPlayAnimSkeleton: a UI skeleton that, when shown, loops two animations on tracks 0 and 1,
// both started `delay` seconds into their cycle; when hidden its tracks are cleared.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class DuoPlayAnimSkeleton : public engine::MonoBehaviour {
 public:
  std::string firstAnim;
  std::string secondAnim;
  engine::Ref<engine::SkeletonGraphic> anim;
  float delay = 0.0f;

  void OnEnable() override {
    if (!anim) return;
    anim->ResetSkeleton();
    engine::AnimationState* state = anim->animationState();
    state->ClearTracks();
    if (auto e = state->SetAnimation(0, firstAnim, true)) e->trackTime = delay;
    if (auto e = state->SetAnimation(1, secondAnim, true)) e->trackTime = delay;
  }
  void OnDisable() override {
    if (anim) anim->animationState()->ClearTracks();
  }
};
