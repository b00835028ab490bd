/*
 * Supplies the remove-ads half of the countdown: which label to use and where the sale state comes
 * from. BeginCountdown picks the label and hands it to the base routine, which calls back the
 * three overrides on its ticks.
 */
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"

#include "monetisation/BuyingPackDataFragment.h"

void RemoveAdsSaleCountdownDisplay::ConfigureTexts(engine::Text* sale, engine::Text* superSale,
                                                   engine::Text* anyOffer) {
  saleCountdownText = sale;
  superSaleCountdownText = superSale;
  anyOfferCountdownText = anyOffer;
}

bool RemoveAdsSaleCountdownDisplay::BeginCountdown() {
  // The old routine must end before labels change, or it would go on writing to a label that is
  // now hidden.
  StopCountdown();
  Show(saleCountdownText.get(), false);
  Show(superSaleCountdownText.get(), false);
  if (anyOfferCountdownText && anyOfferCountdownText != saleCountdownText &&
      anyOfferCountdownText != superSaleCountdownText)
    Show(anyOfferCountdownText.get(), false);
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  if (!offers) return false;
  // Refresh comes before the two reads below, so they judge the sale as it stands now.
  offers->TryRefreshRemoveAdsSaleState();
  if (!offers->HasActiveRemoveAdsSale()) return false;
  const RemoveAdsOfferPresentation p = offers->GetRemoveAdsOfferPresentation();
  if (!p.showSaleCountdown) return false;
  engine::Text* label = anyOfferCountdownText.get();
  // The shared label wins. Without it, Supersale (2) takes the super-sale label and any other type
  // the sale label.
  if (!label)
    label =
        p.offerType == static_cast<int>(OfferType::Supersale) ? superSaleCountdownText.get() : saleCountdownText.get();
  if (!label) return false;
  Show(label, true);
  StartOn(label);
  return true;
}

void RemoveAdsSaleCountdownDisplay::RefreshSale() {
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->TryRefreshRemoveAdsSaleState();
}

bool RemoveAdsSaleCountdownDisplay::HasActiveSale() const {
  return BuyingPackDataFragment::cur && BuyingPackDataFragment::cur->HasActiveRemoveAdsSale();
}

// Zero stands in when there is no scheduler.
engine::TimeSpan RemoveAdsSaleCountdownDisplay::TimeRemaining() const {
  return BuyingPackDataFragment::cur ? BuyingPackDataFragment::cur->GetRemoveAdsSaleTimeRemaining()
                                     : engine::TimeSpan::Zero;
}
