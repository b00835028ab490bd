#pragma once
// CanvasOfferRemoveAdsPack: the remove-ads pack pop-up ("OFFER REMOVE ADS"). It shows the normal,
// sale or super-sale panel the offer scheduler chooses, with the sale countdown, and closes when the
// sale ends or the pack is bought. The impression names the presentation's product (the button's
// when that is empty).
#include <vector>

#include "engine/ui/Text.h"
#include "monetisation/OfferPopupCanvas.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"

class IAPButtonPro;

class CanvasOfferRemoveAdsPack : public OfferPopupCanvas {
 public:
  CanvasOfferRemoveAdsPack() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingRemoveAds) {}

  engine::Ref<IAPButtonPro> iapButtonPro;
  /// One panel per OfferType.
  std::vector<engine::Ref<engine::GameObject>> go_panels;
  engine::Ref<engine::Text> txt_sale;
  engine::Ref<engine::Text> txt_superSale;
  engine::Ref<RemoveAdsSaleCountdownDisplay> saleCountdownDisplay;
  RemoveAdsOfferPresentation _presentation;

  /// The countdown display as the starter pop-up finds it; it writes txt_sale or txt_superSale and
  /// closes this pop-up when the sale ends.
  void Awake() override;
  void RefreshOfferUI();
  void OnClickIapButton(IAPButtonPro* button);
  void Close() override;
  void OnCloseCanvas() override;

 protected:
  void OpeningStep() override { RefreshOfferUI(); }
  std::vector<std::string> ImpressionProducts() const override;
};
