#pragma once
// WinstreakChest: the chest bubble on the win-streak board. A tap shows what the next checkpoint
// pays (entry i of chestRewardBubbleObjects shows the gifts of checkpoint i + 1) and the next press
// of the pointer hides it again. It does not open at the top of the ladder nor while the board
// waits for a claim; becoming active hides the bubble.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class WinstreakChest : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::GameObject> popObject;
  engine::Ref<engine::RectTransform> popRect;
  engine::Tween popTween;
  std::vector<engine::Ref<engine::GameObject>> chestRewardBubbleObjects;

  void OnEnable() override;
  void OnDestroy() override;
  void OnClickChest();
  void SetPos(engine::Vector2 position);
  /// Shows only the bubble of checkpoint `index` (entry index - 1).
  void SetRewardBubble(int index);
  bool IsBubbleShown() const { return popObject && popObject->activeSelf(); }

 private:
  static engine::Routine HideOnNextPress(engine::Ref<WinstreakChest> self);
  engine::Coroutine hideRoutine_;
};
