#pragma once
// AutoPlayDefaultAnimation: plays the default clip of a clip-list animation whenever its object is
// shown.
#include "engine/core/Core.h"
#include "engine/media/Animator.h"

class AutoPlayDefaultAnimation : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animation> anim;

  void OnEnable() override {
    if (anim) anim->Play();
  }
};
