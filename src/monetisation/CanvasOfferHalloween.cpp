/*
 * Selects one of three panel groups and one pack within it, then lets the base class pop the
 * screen. Pop remembers the matching button list and index, and ImpressionProducts reads the
 * product from them, so the reported pack follows the panel on show.
 */
#include "monetisation/CanvasOfferHalloween.h"

#include "monetisation/IAPButtonPro.h"

namespace {

void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& panels, bool groupShown, int index) {
  // An index outside the list, or groupShown false, hides every panel in the group.
  for (size_t i = 0; i < panels.size(); ++i)
    if (engine::GameObject* p = panels[i].get()) p->SetActive(groupShown && static_cast<int>(i) == index);
}

}  // namespace

void CanvasOfferHalloween::Pop(bool isAutoPop) {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  // Without the scheduler the event group is shown with buy index 0.
  const bool ended = offers && offers->IsEventPackEndedSoCanSwitchToDefault();
  const int buy = offers ? offers->gameData.eventPackBuyIndex : 0;
  const bool evenDefault = offers && offers->gameData.defaultPackIndex % 2 == 0;
  if (mainEventPanelObject) mainEventPanelObject->SetActive(!ended);
  if (defaultEventPanelObject) defaultEventPanelObject->SetActive(ended && evenDefault);
  if (subDefaultEventPanelObject) subDefaultEventPanelObject->SetActive(ended && !evenDefault);
  // All three groups are set on each Pop, so a panel left active by an earlier one is switched
  // off. Example: season ended, rotation index 3, buy index 1 shows only sub-default panel 1.
  ShowOnly(offerPanelObjects, !ended, buy);
  ShowOnly(defaultEventPanelObjects, ended && evenDefault, buy);
  ShowOnly(subDefaultEventPanelObjects, ended && !evenDefault, buy);
  // Stored before the base Pop, so the selection is current for anything that asks for the
  // products from there on.
  shownButtons_ = !ended ? &offerIapButtons : evenDefault ? &defaultEventIapButtons : &subDefaultEventIapButtons;
  shownIndex_ = buy;
  OfferPopupCanvas::Pop(isAutoPop);
}

std::vector<std::string> CanvasOfferHalloween::ImpressionProducts() const {
  if (!shownButtons_ || shownIndex_ < 0 || shownIndex_ >= static_cast<int>(shownButtons_->size())) return {};
  const IAPButtonPro* button = (*shownButtons_)[static_cast<size_t>(shownIndex_)].get();
  if (!button) return {};
  return {button->id};
}

void CanvasOfferHalloween::OnClickIapButton(IAPButtonPro* button) {
  engine::Ref<CanvasOfferHalloween> self(this);
  BuyWith(button, "OFFER CHRISTMAS", [self] {
    if (self) self->Close();
  });
}
