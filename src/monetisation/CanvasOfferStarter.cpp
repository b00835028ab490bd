/*
 * Shows the starter offer's panel for the scheduler's current presentation and runs its sale
 * countdown, which Awake sets up to close the pop-up on expiry. A separate routine, started by
 * CheckTime, writes the mini pack's remaining time to its own text.
 */
#include "monetisation/CanvasOfferStarter.h"

#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/IAPButtonPro.h"

void CanvasOfferStarter::Awake() {
  OfferPopupCanvas::Awake();
  if (!saleCountdownDisplay) saleCountdownDisplay = GetComponent<StarterOfferSaleCountDownDisplay>();
  if (!saleCountdownDisplay) saleCountdownDisplay = gameObject()->AddComponent<StarterOfferSaleCountDownDisplay>();
  saleCountdownDisplay->saleCountdownText = txt_flashSale;
  saleCountdownDisplay->ConfigureCloseOnExpired(this, true);
}

void CanvasOfferStarter::RefreshOfferUI() {
  // The presentation must be fetched before the panel is chosen, as its offerType is the panel
  // index.
  if (BuyingPackDataFragment::cur) _presentation = BuyingPackDataFragment::cur->GetStarterOfferPresentation();
  ExtensionMethodUltimate::SetActiveAtIndex(go_panels, _presentation.offerType);
  if (saleCountdownDisplay) saleCountdownDisplay->BeginCountdown();
}

std::vector<std::string> CanvasOfferStarter::ImpressionProducts() const {
  // The impression takes the normal button's product whichever panel is active.
  if (!normalIapButtonPro) return {};
  return {normalIapButtonPro->id};
}

void CanvasOfferStarter::OnClickIapButton(IAPButtonPro* button) {
  engine::Ref<CanvasOfferStarter> self(this);
  BuyWith(button, "OFFER STARTER", [self] {
    if (self) self->Close();
  });
}

void CanvasOfferStarter::UpdateSlashSize() {
  if (!slashedText || !slashRect) return;
  // Bounds are read only after the rebuild. A minimum of 20 and text 130 wide give a line of 150.
  slashedText->ForceMeshUpdate();
  slashRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       minSlashWidth + slashedText->textBounds().x);
}

void CanvasOfferStarter::CheckTime() { StartCoroutine(MiniCountdown(engine::Ref<CanvasOfferStarter>(this))); }

engine::Routine CanvasOfferStarter::MiniCountdown(engine::Ref<CanvasOfferStarter> self) {
  // The scheduler is tested on each pass too, so the routine ends if either it or the pop-up is
  // gone after a wait.
  while (self && BuyingPackDataFragment::cur) {
    engine::TimeSpan left;
    const bool open = BuyingPackDataFragment::cur->CheckStaterPackMini(left);
    // Written before the open test, so the closing pass also updates the text, with whatever time
    // the check left in it.
    if (self->timeLeftText) self->timeLeftText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left);
    if (!open) co_return;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}
