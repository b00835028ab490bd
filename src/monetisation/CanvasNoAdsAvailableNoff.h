#pragma once
// CanvasNoAdsAvailableNoff: the short "no advertisement available" notice above a pressed rewarded
// button (a screen; static cur, set when it wakes). Noff(buttonRect) does nothing while a rewarded
// advertisement is ready; otherwise it opens the screen (when it is not open; nothing without the
// screen), places the notice 96 units above the button on the full-screen canvas, and plays:
// rise by outOfSlotMoveOffset with alpha 0 -> 1 over 0.38 s (out-sine), hold 1.24 s, fade to 0
// over 0.32 s (linear). The notice stays active at alpha 0. A new Noff restarts the animation;
// closing the screen stops it and hides the notice.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UICanvasPrime.h"

class CanvasNoAdsAvailableNoff : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasNoAdsAvailableNoff> cur;
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::GameObject> outOfSlotNoffObject;
  engine::Ref<engine::RectTransform> outOfSlotNoffRect;
  engine::Ref<engine::CanvasGroup> outOfSlotCg;
  float outOfSlotMoveOffset = 0.0f;
  engine::Tween outOfSlotTween;

  void Awake() override { cur = this; }
  void OnCloseCanvas() override;
  static void Noff(engine::RectTransform* buttonRect);

 private:
  void Play(engine::Vector2 start, engine::Vector2 end);
  void StopTween();
};
