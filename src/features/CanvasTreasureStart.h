#pragma once
// CanvasTreasureStart: the pop-up that announces a new treasure week half (static cur, set when it
// wakes; IsOpen from open to close), with the half's board and its time left. Opened by the home
// module's ticker when a new period begins; its start button opens the ladder board.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class CanvasTreasureStart : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasTreasureStart> cur;
  static inline bool IsOpen = false;

  engine::Ref<engine::Text> minionTimeText, busTimeText;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::GameObject> minionPanelObject, busPanelObject;
  engine::Ref<engine::GameObject> startButton;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  static void SetTime(const std::string& text);
  void OnCLickStart();
};
