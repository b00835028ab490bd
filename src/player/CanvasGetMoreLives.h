#pragma once
// CanvasGetMoreLives: the get-more-lives dialog, opened by the home screen's Play button without a
// life and by the lives widget's "+". It offers the one-time free unlimited lives (first time out
// of lives, player level 19 or below), a rewarded advertisement for one life, or a refill of five
// lives for LIVE_COST gold. The wallet closes it when lives regenerate to 5; it closes itself on
// the first frame with unlimited lives.
//
// On a baby-sit level the wallet ignores lives, so the advertisement and gold refills refuse
// (logged) before anything is spent or watched.
//
// Variants: CanvasMoreLiveIngame (from the lose screen) and CanvasMoreLiveSetting (from the
// warning screen) restart the level once lives were obtained.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class ResourcesDataFragment;

class CanvasGetMoreLives : public UICanvasPrime {
 public:
  static constexpr int LIVE_COST = 200;

  engine::Ref<engine::Text> txt_amount;
  engine::Ref<engine::Text> txt_coolDown;
  engine::Ref<engine::RectTransform> rt_goldButton;
  engine::Ref<engine::RectTransform> rt_canvas;
  float oneButtonHeight = 620.0f;
  float doubleButtonHeight = 820.0f;
  engine::Ref<engine::RectTransform> img_background;
  engine::Ref<engine::GameObject> btn_Free;
  engine::Ref<engine::GameObject> btn_Ads;
  engine::Ref<engine::GameObject> btn_Coin;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override {}
  void Update() override;

  void SetBackgroundHeight();
  void SetButton();
  void UpdateDisplay(ResourcesDataFragment* data);

  void Btn_Free();
  void Btn_Ads();
  void Btn_Gold();

  virtual void ProcessFreeLive();
  virtual void ProcessAddLives(int amount);

  /// False (logged) on a baby-sit level, where the wallet ignores every change of lives.
  static bool LivesCanChange();
};
