#pragma once
// StarterOfferSaleCountDownDisplay: the starter flash-sale countdown on the home screen, in the shop
// and on the starter pop-up (which closes when the sale ends). BeginCountdown hides the label, then,
// while a starter sale runs and the offer asks for a countdown, shows it and answers true; the
// countdown routine starts only while the display's own object is active.
#include "monetisation/SaleCountdownDisplay.h"

class StarterOfferSaleCountDownDisplay : public SaleCountdownDisplay {
 public:
  using LocalizedPrefixCountdownBinder = ::LocalizedPrefixCountdownBinder;

  engine::Ref<engine::Text> saleCountdownText;

  void ConfigureTexts(engine::Text* sale) { saleCountdownText = sale; }
  bool BeginCountdown() override;

 protected:
  void RefreshSale() override;
  bool HasActiveSale() const override;
  engine::TimeSpan TimeRemaining() const override;
};
