/*
 * Reports the product of its one price button as the impression, or none without a button, and
 * closes itself through a Ref-guarded callback when BuyWith reports back.
 */
#include "monetisation/CanvasOfferRemoveAdsBundle.h"

#include "monetisation/IAPButtonPro.h"

std::vector<std::string> CanvasOfferRemoveAdsBundle::ImpressionProducts() const {
  if (!iapButtonPro) return {};
  return {iapButtonPro->id};
}

void CanvasOfferRemoveAdsBundle::OnClickIapButton(IAPButtonPro* button) {
  engine::Ref<CanvasOfferRemoveAdsBundle> self(this);
  BuyWith(button, "REMOVE ADS BUNDLE", [self] {
    if (self) self->Close();
  });
}
