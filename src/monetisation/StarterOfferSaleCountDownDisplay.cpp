/*
 * Ties the shared countdown to the starter flash sale and its single label. BeginCountdown checks
 * and shows, and the base routine then polls the overrides below.
 */
#include "monetisation/StarterOfferSaleCountDownDisplay.h"

#include "monetisation/BuyingPackDataFragment.h"

bool StarterOfferSaleCountDownDisplay::BeginCountdown() {
  StopCountdown();
  Show(saleCountdownText.get(), false);
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  if (!offers) return false;
  // The sale state is brought up to date before it is queried, so a sale that has just ended is
  // not shown.
  offers->TryRefreshStarterSaleState();
  if (!offers->HasActiveStarterSale()) return false;
  if (!offers->GetStarterOfferPresentation().showSaleCountdown) return false;
  engine::Text* label = saleCountdownText.get();
  if (!label) return false;
  Show(label, true);
  // With the object inactive the label is shown and the answer is still true, but nothing ticks
  // until BeginCountdown is called again.
  if (gameObject()->activeInHierarchy()) StartOn(label);
  return true;
}

void StarterOfferSaleCountDownDisplay::RefreshSale() {
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->TryRefreshStarterSaleState();
}

bool StarterOfferSaleCountDownDisplay::HasActiveSale() const {
  return BuyingPackDataFragment::cur && BuyingPackDataFragment::cur->HasActiveStarterSale();
}

engine::TimeSpan StarterOfferSaleCountDownDisplay::TimeRemaining() const {
  return BuyingPackDataFragment::cur ? BuyingPackDataFragment::cur->GetStarterSaleTimeRemaining()
                                     : engine::TimeSpan::Zero;
}
