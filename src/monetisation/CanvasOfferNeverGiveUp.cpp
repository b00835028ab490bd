/*
 * Runs a once-a-second countdown from the opening step and sells a single bundle.
 * CheckNeverGiveUpAvailable supplies both the open state and the time left, for the countdown and
 * again after a purchase.
 */
#include "monetisation/CanvasOfferNeverGiveUp.h"

#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/IAPButtonPro.h"
#include "shell/CanvasHome.h"

void CanvasOfferNeverGiveUp::OpeningStep() { StartCoroutine(Countdown(engine::Ref<CanvasOfferNeverGiveUp>(this))); }

engine::Routine CanvasOfferNeverGiveUp::Countdown(engine::Ref<CanvasOfferNeverGiveUp> self) {
  // The Ref is tested after each wait, since the pop-up may have gone in that second.
  while (self) {
    engine::TimeSpan left;
    const bool open = BuyingPackDataFragment::cur && BuyingPackDataFragment::cur->CheckNeverGiveUpAvailable(left);
    if (!open) left = engine::TimeSpan::Zero;
    if (self->timeLeftText) self->timeLeftText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left);
    if (!open) co_return;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}

std::vector<std::string> CanvasOfferNeverGiveUp::ImpressionProducts() const {
  if (!iapButtonPro) return {};
  return {iapButtonPro->id};
}

void CanvasOfferNeverGiveUp::OnClickIapButton(IAPButtonPro* button) {
  engine::Ref<CanvasOfferNeverGiveUp> self(this);
  BuyWith(button, "NEVER GIVE UP", [self] {
    if (self) self->Close();
    engine::TimeSpan left;
    // The time left is not used here; the call comes before the home check so that the button sees
    // the refreshed window.
    if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheckNeverGiveUpAvailable(left);
    CanvasHome::CheckNeverGiveUpBundleStatic();
  });
}
