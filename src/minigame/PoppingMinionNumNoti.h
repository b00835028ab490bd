#pragma once
// PoppingMinionNumNoti: the count bubbles over the mini-game's passenger lines (one scene object;
// static cur, set when it is created). Each bubble shows how many passengers from the head of its
// line share the head's colour, tinted with that colour; it pops in when a boarding run ends or
// the walk-in is over and shrinks away while a vehicle boards or when its queue is empty.
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/media/Rendering.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

class PoppingMinionNumNoti : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<PoppingMinionNumNoti> cur;

  engine::Ref<engine::Transform> mainTransform, subTransform;
  engine::Ref<engine::SpriteRenderer> renderer, subRenderer;
  engine::Ref<engine::Text> numText, subNumText;
  engine::Tween popTween, subPopTween;
  /// Indexed by JunkColor.
  std::vector<engine::Color> colorList;
  int testColorIndex = 0;

  void Awake() override { cur = this; }

  void PopNumAndColor();
  void Shrink();
  void PopNumAndColorForSub();
  void ShrinkForSub();
  /// Both bubbles at zero scale at once.
  void Nuke();
  void TestColor();

 private:
  void Pop(bool isSub);
  void ShrinkLine(bool isSub);
};
