#pragma once
// DuoIdle: a UI skeleton that, while shown, plays its first animation (started `offset` seconds in)
// then its second one three times on track 0, none looping, over and over (the cycle is queued
// again when the third second animation completes).
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class DuoIdle : public engine::MonoBehaviour {
 public:
  std::string firstAnim;
  std::string secondAnim;
  engine::Ref<engine::SkeletonGraphic> anim;
  float offset = 0.0f;

  void OnEnable() override;
  void OnDisable() override;
  void PlayCycle();
};
