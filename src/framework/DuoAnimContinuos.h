#pragma once
// DuoAnimContinuos: a UI skeleton that, while shown, plays its first animation then its second on
// track 0, once each, over and over (the pair is queued again when the second one completes).
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class DuoAnimContinuos : public engine::MonoBehaviour {
 public:
  std::string firstAnim;
  std::string secondAnim;
  engine::Ref<engine::SkeletonGraphic> anim;

  void OnEnable() override;
  void OnDisable() override;
  /// Queues one pair; its second entry queues the next pair when it completes.
  void PlayCycle();
};
