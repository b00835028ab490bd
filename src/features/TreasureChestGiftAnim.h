#pragma once
// TreasureChestGiftAnim: one chest or gift of the treasure prizes, drawn by a skeletal view inside
// a TreasureItem. Idle: `idle1` once then `idle2` looping (the space variant), or `idle1` four
// times then `idle2`, and the cycle again; open: `open` once, after which the view hides itself.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/media/Skeletal.h"

class TreasureChestGiftAnim : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> anim;
  std::string idle1 = "idle1";
  std::string idle2 = "idle2";
  std::string open = "open";

  void PlayAnim(bool isIdle, bool isSpace);
  void SetActive(bool active);

 private:
  void PlayIdleCycle();
};
