#pragma once
// AutoplayTween: starts a designer tween whenever its object is shown and kills it when hidden.
#include "engine/core/Core.h"
#include "engine/tween/TweenAnimation.h"

class AutoplayTween : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::TweenAnimation> anim;

  void OnEnable() override {
    if (anim) anim->Play();
  }
  void OnDisable() override {
    if (anim) anim->Kill();
  }
};
