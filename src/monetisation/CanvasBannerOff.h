#pragma once
// CanvasBannerOff: the banner's close-button screen (static cur, set when it wakes). The game
// keeps its banner without a close button: every operation leaves the screen as it is.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class CanvasBannerOff : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<CanvasBannerOff> cur;
  engine::Ref<engine::GameObject> canvasObj;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> xButtonRect;
  float dp = 0.0f;
  float density = 0.0f;

  void Awake() override { cur = this; }
  static void CheckActive() {}
  static void ManualOff() {}
  void SetPos(float) {}
  void SetBannerOffButton(float, float) {}
  void CalculateAndSetPos() {}
  void OnClickXButton(engine::GameObject*) {}
};
