#pragma once
// CanvasOfferHalloween: the seasonal event pack pop-up ("OFFER CHRISTMAS"), opened from its home
// button. Before the season's end it shows the event panel, afterwards the default panel of the
// weekly rotation (even rotation index) or its sub-default twin (odd), each with the pack of the
// current buy index; the impression names that pack. Buying closes it.
#include <vector>

#include "monetisation/OfferPopupCanvas.h"

class IAPButtonPro;

class CanvasOfferHalloween : public OfferPopupCanvas {
 public:
  CanvasOfferHalloween() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingEventPack) {}

  /// Panels and price buttons indexed by buy index.
  std::vector<engine::Ref<engine::GameObject>> offerPanelObjects;
  std::vector<engine::Ref<engine::GameObject>> defaultEventPanelObjects;
  std::vector<engine::Ref<engine::GameObject>> subDefaultEventPanelObjects;
  std::vector<engine::Ref<IAPButtonPro>> offerIapButtons;
  std::vector<engine::Ref<IAPButtonPro>> defaultEventIapButtons;
  std::vector<engine::Ref<IAPButtonPro>> subDefaultEventIapButtons;
  engine::Ref<engine::GameObject> mainEventPanelObject;
  engine::Ref<engine::GameObject> defaultEventPanelObject;
  engine::Ref<engine::GameObject> subDefaultEventPanelObject;

  void Pop(bool isAutoPop) override;
  void OnClickIapButton(IAPButtonPro* button);

 protected:
  std::vector<std::string> ImpressionProducts() const override;

 private:
  /// The button group shown by the last Pop and the buy index it showed.
  const std::vector<engine::Ref<IAPButtonPro>>* shownButtons_ = nullptr;
  int shownIndex_ = 0;
};
