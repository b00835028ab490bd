#pragma once
// CanvasWinstreakStart: the pop-up that announces a new win-streak season with its time left
// (static cur, set when it wakes; IsOpen from open to close). Opened by the home module's
// new-season routine; its continue button opens the board.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class CanvasWinstreakStart : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasWinstreakStart> cur;
  static inline bool IsOpen = false;

  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::Text> timeLeftText;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  static void UpdateTime(const std::string& time);
  void OnClickContinue();
};
