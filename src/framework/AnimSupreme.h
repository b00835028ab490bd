#pragma once
// AnimSupreme: switches an animator between trigger-driven states (ids of AnimString). ChangeAnim
// ignores the current trigger and is refused while the animator is not changeable; ForceChangeAnim
// always resets the current trigger and sets the new one.
#include "engine/core/Core.h"
#include "engine/media/Animator.h"

class AnimSupreme : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> anim;
  int curAnim = 0;
  bool isAnimChangable = true;

  void ChangeAnim(int targetAnim) {
    if (targetAnim == curAnim || !isAnimChangable) return;
    ForceChangeAnim(targetAnim);
  }
  void ForceChangeAnim(int targetAnim) {
    if (!anim) return;
    anim->ResetTrigger(curAnim);
    curAnim = targetAnim;
    anim->SetTrigger(curAnim);
  }
  void SetChangable(bool isChangable) { isAnimChangable = isChangable; }
};
