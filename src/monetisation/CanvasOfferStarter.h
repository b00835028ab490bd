#pragma once
// CanvasOfferStarter: the starter pack pop-up ("OFFER STARTER"). It shows the normal or the
// flash-sale panel the offer scheduler chooses, with the flash-sale countdown, and closes when the
// sale ends or the pack is bought. Its impression always names the normal starter product.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "monetisation/OfferPopupCanvas.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"

class IAPButtonPro;

class CanvasOfferStarter : public OfferPopupCanvas {
 public:
  enum class OfferType { Normal = 0, FlashSale = 1 };

  CanvasOfferStarter() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingStarter) {}

  engine::Ref<engine::GameObject> normalPanelObject;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::Text> slashedText;
  engine::Ref<engine::RectTransform> slashRect;
  float minSlashWidth = 0.0f;
  engine::Ref<IAPButtonPro> normalIapButtonPro;
  engine::Ref<IAPButtonPro> miniIapButtonPro;
  /// One panel per OfferType.
  std::vector<engine::Ref<engine::GameObject>> go_panels;
  engine::Ref<engine::Text> txt_flashSale;
  engine::Ref<StarterOfferSaleCountDownDisplay> saleCountdownDisplay;
  StarterOfferPresentation _presentation;

  /// The countdown display: the referenced one, else the one on this object, else a new one; it
  /// writes txt_flashSale and closes this pop-up when the sale ends.
  void Awake() override;
  void RefreshOfferUI();
  void OnClickIapButton(IAPButtonPro* button);
  /// Fits the strike line to the old price: slashRect's width becomes minSlashWidth plus the
  /// freshly measured width of slashedText, its height kept (no caller).
  void UpdateSlashSize();
  /// A 1 s countdown of the starter mini window into timeLeftText (no caller).
  void CheckTime();

 protected:
  void OpeningStep() override { RefreshOfferUI(); }
  std::vector<std::string> ImpressionProducts() const override;

 private:
  static engine::Routine MiniCountdown(engine::Ref<CanvasOfferStarter> self);
};
