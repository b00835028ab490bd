#pragma once
// OfferPopupCanvas: the presentation every offer pop-up over the home screen shares. The offer
// scheduler's home queue opens a pop-up and calls Pop(true); a home button opens it and calls
// Pop(false).
//
// - Created: rootPos is the main panel's rest position, upperPos that plus the screen manager's
//   UpperOffsetForOffer, bottomPos that minus BottomOffsetForOffer.
// - Opening: the panel hidden at upperPos, alpha 0, interactable; then the pop-up's own step.
// - Pop: a pop-up of the home queue that has products but none the store sells (not connected,
//   unknown ids) closes at once instead (no impression); otherwise fade in (0.28 s) and slide the shown panel to rest
//   (0.36 s, out-sine), on unscaled time, and one impression ("home_popup" / "pack" / "home_popup" when automatic,
//   "home_icon" / "pack" / "icon_home_click" from a button) with the pop-up's products.
// - Close: not interactable; fade out and slide to bottomPos (0.28 s, linear); then the base close,
//   whose OnCloseCanvas clears the pop-up's showing flag on the scheduler (the home queue waits on
//   it).
// - Buying: click sound, a purchase of the tapped button's product with the pop-up's placement;
//   the completion step runs only when the purchase completes (after the grant).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UICanvasPrime.h"
#include "monetisation/BuyingPackDataFragment.h"

class IAPButtonPro;

class OfferPopupCanvas : public UICanvasPrime {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> mainPanelObject;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Vector2 rootPos;
  engine::Vector2 upperPos;
  engine::Vector2 bottomPos;

  void Awake() override;
  void OnOpenCanvas() override;
  virtual void Pop(bool isAutoPop);
  void Close() override;
  void OnCloseCanvas() override;
  void OnClickExit();
  /// False when the pop-up has products and the store sells none of them.
  bool HasProductToShow() const;

 protected:
  explicit OfferPopupCanvas(bool BuyingPackDataFragment::*showingFlag) : showingFlag_(showingFlag) {}
  /// The pop-up's own opening step.
  virtual void OpeningStep() {}
  /// The product ids the impression carries.
  virtual std::vector<std::string> ImpressionProducts() const = 0;
  void BuyWith(IAPButtonPro* button, const std::string& placement, std::function<void()> completion);

 private:
  bool BuyingPackDataFragment::*showingFlag_;
};
