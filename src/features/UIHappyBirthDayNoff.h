#pragma once
// UIHappyBirthDayNoff: the jigsaw event's badge on the home screen (static cur, set when it
// wakes). Shown and pulsing (1.12 x its resting scale over 0.72 s, yo-yo, in-out sine) while a
// piece is owned on an unfinished puzzle or a finished chest waits to be claimed; hidden otherwise.
// Updated whenever it becomes active and when the board closes.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class UIHappyBirthDayNoff : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<UIHappyBirthDayNoff> cur;
  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Tween noffTween;
  engine::Vector3 noffRootScale{1, 1, 1};

  void Awake() override;
  void OnEnable() override { UpdateNoff(); }
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateNoff();
  /// Updates the badge when one exists.
  static void UpdateNoffStatic();
};
