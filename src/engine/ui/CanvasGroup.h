#pragma once
// CanvasGroup: alpha, interactable and raycast blocking for an object and everything below it.
// Groups combine down the hierarchy (alpha multiplies; interactable and blocksRaycasts are and-ed)
// until a group with ignoreParentGroups. Only enabled groups on active objects count.
// Hit testing skips elements under a group that does not block raycasts; an alpha of 0 alone
// does not stop hits (fade a screen out and clear blocksRaycasts to let presses through).
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Combined values of the groups on `c`'s object and its parents.
  static float EffectiveAlpha(const Component* c);
  static bool EffectiveInteractable(const Component* c);
  static bool EffectiveBlocksRaycasts(const Component* c);
};

}  // namespace engine
