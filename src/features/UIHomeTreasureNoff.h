#pragma once
// UIHomeTreasureNoff: the home badge of the treasure hunt (static cur, set on creation): it counts
// the prizes below the current ladder level not yet claimed (the VIP ones too while the premium
// pass is active), logs "NOFF COUNT <n>", and breathes while the count is above 0 (hidden at 0).
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class UIHomeTreasureNoff : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<UIHomeTreasureNoff> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Tween noffTween;
  engine::Vector3 noffRootScale{1, 1, 1};

  void Awake() override { cur = this; }
  void OnDestroy() override { noffTween.Kill(); }
  static void CheckNoffStatic();
  /// Counts, logs and shows; returns the count.
  int CheckNoff();
  void NoffBubble();
};
