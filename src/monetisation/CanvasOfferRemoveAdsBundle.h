#pragma once
// CanvasOfferRemoveAdsBundle: the remove-ads bundle pop-up ("REMOVE ADS BUNDLE"); buying closes it.
#include "monetisation/OfferPopupCanvas.h"

class IAPButtonPro;

class CanvasOfferRemoveAdsBundle : public OfferPopupCanvas {
 public:
  CanvasOfferRemoveAdsBundle() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingRemoveAdsBundle) {}

  engine::Ref<IAPButtonPro> iapButtonPro;

  void OnClickIapButton(IAPButtonPro* button);

 protected:
  std::vector<std::string> ImpressionProducts() const override;
};
