#pragma once
// CanvasTreasureShow: the treasure ladder board of the current week half (static cur, set when it
// wakes; IsOpen and the screens' shared flagIsOpenTreasureShow from open to close). One board per
// half (passenger board red, vehicle board blue): levels done are ticked with green badges, the
// current level carries the shine, the bar shows the current level's progress and `progressBar`
// the whole ladder's. Opened by the home module's button and by CanvasTreasureStart; closed by
// its exit button and by the period rollover (CloseIfOpen).
#include <string>
#include <vector>

#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/TreasureItem.h"
#include "framework/UICanvasPrime.h"

class CanvasTreasureShow : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasTreasureShow> cur;
  static inline bool IsOpen = false;

  engine::Ref<engine::Text> minionTimeText, busTimeText;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::GameObject> minionPanelObject, busPanelObject;
  engine::Ref<engine::Image> minionProgressBar, busProgressBar;
  engine::Ref<engine::Text> minionProgressText, busProgressText;
  std::vector<engine::Ref<engine::GameObject>> minionRewardObjects, busRewardObjects;
  std::vector<engine::Ref<engine::GameObject>> minionTickObjects, busTickObjects;
  std::vector<engine::Ref<engine::Image>> minionNumbImages, busNumbImages;
  std::vector<engine::Ref<engine::RectTransform>> minionNumbRects, busNumbRects;
  std::string numbGreenSprite, numbGraySprite, numbGraySpriteBlue;
  engine::Ref<engine::RectTransform> minionShinyEffectRect, busShinyEffectRect;
  engine::Ref<engine::ScrollRect> minionScrollRect, busScrollRect;
  float itemHeight = 0, showBoardHeight = 0, minionBoardHeight = 0, busBoardHeight = 0;
  engine::Ref<TreasureItem> minionPrizeTreasureItem, busPrizeTreasureItem;
  engine::Ref<engine::ParticleSystem> minionShinyEffect, busShinyEffect;
  std::vector<engine::Ref<engine::Image>> progressBar;
  engine::Ref<engine::GameObject> exitButton;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  static void SetTime(const std::string& text);
  /// Closes the live board when it is open.
  static void CloseIfOpen();
  void Setup();
  void SetProgressBar();
  void OnClickExit();
  /// The scroll position of a level: itemHeight x level / (board height - window), clamped to
  /// 0 .. 1; 0 when the board is no taller than its window.
  static float ScrollPosition(float itemHeight, int level, float boardHeight, float showBoardHeight);
};
