#pragma once
// CanvasOfferWelcomeback: the welcome-back pack's pop-up, opened by the home screen's button
// (Pop(false)). Its price button is bound to the welcome-back product.
//
// - Created: the panel's rest position, and the positions the screen manager's offer offsets put
//   above and below it.
// - Opening: panel hidden above its rest, alpha 0, interactable; the countdown starts.
// - Pop(isAutoPop): fades in (0.28 s), slides the panel to rest (0.36 s, out-sine) and records the
//   impression ("home_popup"/"home_popup" when auto-popped, "home_icon"/"icon_home_click" from the
//   button; show type "pack"; the button's product).
// - Close: not interactable, fades out and slides below (0.28 s, linear); the base close runs when
//   the slide ends. Once closed the home queue learns the pack no longer shows.
// - Countdown: once a second the pack window's time left; when the window is over it shows zero
//   and stops (the pop-up stays open).
// - Buying ("OFFER WELCOME BACK"): after the grant, the pop-up closes.
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class IAPButtonPro;

class CanvasOfferWelcomeback : public UICanvasPrime {
 public:
  static constexpr const char* PLACEMENT = "OFFER WELCOME BACK";

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> mainPanelObject;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Vector2 rootPos{0, 0};
  engine::Vector2 upperPos{0, 0};
  engine::Vector2 bottomPos{0, 0};
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<IAPButtonPro> iapButtonPro;

  void Awake() override;
  void OnOpenCanvas() override;
  void Close() override;
  void OnCloseCanvas() override;

  void Pop(bool isAutoPop);
  /// Starts the countdown routine.
  void CheckTime();
  void OnClickExit();
  void OnClickIapButton(IAPButtonPro* button);

 private:
  engine::Coroutine countDown_;
  bool closing_ = false;
};
