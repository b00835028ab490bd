#pragma once
// RemoveAdsSaleCountdownDisplay: the remove-ads sale countdown on the home screen, in the shop and
// on the remove-ads pop-up (which closes when the sale ends). BeginCountdown hides every sale label,
// then, while a remove-ads sale runs and the offer asks for a countdown, counts down on the label of
// the offer type (anyOfferCountdownText when set, else the super-sale or the sale label) and
// answers true; otherwise false with nothing shown.
#include "monetisation/SaleCountdownDisplay.h"

class RemoveAdsSaleCountdownDisplay : public SaleCountdownDisplay {
 public:
  using LocalizedPrefixCountdownBinder = ::LocalizedPrefixCountdownBinder;

  engine::Ref<engine::Text> saleCountdownText;
  engine::Ref<engine::Text> superSaleCountdownText;
  /// When set, serves every offer type.
  engine::Ref<engine::Text> anyOfferCountdownText;

  void ConfigureTexts(engine::Text* sale, engine::Text* superSale, engine::Text* anyOffer);
  bool BeginCountdown() override;

 protected:
  void RefreshSale() override;
  bool HasActiveSale() const override;
  engine::TimeSpan TimeRemaining() const override;
};
