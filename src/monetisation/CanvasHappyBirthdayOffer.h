#pragma once
// CanvasHappyBirthdayOffer: the jigsaw event's packs ("CANVAS_OFFER_HAPPY"), opened from its home
// button. While the event's buy-all sale runs it shows the discount panel with the sale countdown,
// else the normal panel. Buying one pack closes it; buying all packs (normal or on sale) also
// stamps the pack purchase, refreshes the home button and pushes the next buy-all sale 10 days on.
// The impression names every button's product but one: the all-packs product during the sale, the
// all-packs sale product otherwise (with fewer than five buttons, all of them).
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "monetisation/OfferPopupCanvas.h"

class IAPButtonPro;

class CanvasHappyBirthdayOffer : public OfferPopupCanvas {
 public:
  CanvasHappyBirthdayOffer() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingEventPack) {}

  engine::Ref<engine::GameObject> normalPanelObject;
  engine::Ref<engine::GameObject> discountPanelObject;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::Text> slashedText;
  engine::Ref<engine::RectTransform> slashRect;
  float minSlashWidth = 0.0f;
  /// Pack 1, pack 2, pack 3, all packs, all packs on sale.
  std::vector<engine::Ref<IAPButtonPro>> allIapButtonProList;

  void OnClickBuyHappyPack_1(IAPButtonPro* button);
  void OnClickBuyHappyPack_2(IAPButtonPro* button);
  void OnClickBuyHappyPack_3(IAPButtonPro* button);
  void OnClickBuyHappyPack_All(IAPButtonPro* button);
  void OnClickBuyHappyPack_All_Sale(IAPButtonPro* button);
  /// Fits the strike line to the old price: slashRect's width becomes minSlashWidth plus the
  /// freshly measured width of slashedText, its height kept (no caller).
  void UpdateSlashSize();
  /// Starts the sale countdown (no caller).
  void CheckTime();

 protected:
  void OpeningStep() override;
  std::vector<std::string> ImpressionProducts() const override;

 private:
  void BuyOne(IAPButtonPro* button);
  void BuyAll(IAPButtonPro* button);
  static engine::Routine Countdown(engine::Ref<CanvasHappyBirthdayOffer> self);
};
