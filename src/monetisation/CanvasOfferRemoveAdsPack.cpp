/*
 * Ties an offer pop-up to a sale countdown component: Awake obtains and configures it, each
 * opening refreshes the presentation and starts it, and closing stops it.
 */
#include "monetisation/CanvasOfferRemoveAdsPack.h"

#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/IAPButtonPro.h"

void CanvasOfferRemoveAdsPack::Awake() {
  OfferPopupCanvas::Awake();
  // An assigned display wins, then one on the same object, then a newly added one, so the
  // configuration below has a display to work on.
  if (!saleCountdownDisplay) saleCountdownDisplay = GetComponent<RemoveAdsSaleCountdownDisplay>();
  if (!saleCountdownDisplay) saleCountdownDisplay = gameObject()->AddComponent<RemoveAdsSaleCountdownDisplay>();
  saleCountdownDisplay->ConfigureTexts(txt_sale.get(), txt_superSale.get(), nullptr);
  saleCountdownDisplay->ConfigureCloseOnExpired(this, true);
}

void CanvasOfferRemoveAdsPack::RefreshOfferUI() {
  // Without the scheduler the last presentation is kept, and at first that is the default one.
  if (BuyingPackDataFragment::cur) _presentation = BuyingPackDataFragment::cur->GetRemoveAdsOfferPresentation();
  ExtensionMethodUltimate::SetActiveAtIndex(go_panels, _presentation.offerType);
  if (saleCountdownDisplay) saleCountdownDisplay->BeginCountdown();
}

std::vector<std::string> CanvasOfferRemoveAdsPack::ImpressionProducts() const {
  if (!_presentation.iapProductId.empty()) return {_presentation.iapProductId};
  if (!iapButtonPro) return {};
  return {iapButtonPro->id};
}

void CanvasOfferRemoveAdsPack::OnClickIapButton(IAPButtonPro* button) {
  engine::Ref<CanvasOfferRemoveAdsPack> self(this);
  BuyWith(button, "OFFER REMOVE ADS", [self] {
    if (self) self->Close();
  });
}

void CanvasOfferRemoveAdsPack::Close() {
  if (saleCountdownDisplay) saleCountdownDisplay->StopCountdown();
  OfferPopupCanvas::Close();
}

void CanvasOfferRemoveAdsPack::OnCloseCanvas() {
  // Both Close and OnCloseCanvas stop the countdown, so it ends whichever of the two is called.
  if (saleCountdownDisplay) saleCountdownDisplay->StopCountdown();
  OfferPopupCanvas::OnCloseCanvas();
}
