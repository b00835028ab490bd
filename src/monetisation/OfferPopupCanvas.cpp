/*
 * Slides and fades an offer panel in and out. Awake works out the start, rest and exit positions;
 * OnOpenCanvas resets the panel to its hidden start and calls OpeningStep; Pop plays the entrance
 * and reports the packs shown; Close plays the exit and leaves the real closing to the base class
 * once the slide has ended.
 */
#include "monetisation/OfferPopupCanvas.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"

void OfferPopupCanvas::Awake() {
  UICanvasPrime::Awake();
  if (mainPanelRect) rootPos = mainPanelRect->anchoredPosition();
  const float upper = UIManager::ins ? UIManager::ins->UpperOffsetForOffer() : 0.0f;
  const float bottom = UIManager::ins ? UIManager::ins->BottomOffsetForOffer() : 0.0f;
  // With a rest height of 100 and offsets of 900 and 800, the panel starts at 1000 and leaves
  // towards -700. Without a UIManager all three positions are equal and only the fade is seen.
  upperPos = rootPos + engine::Vector2{0, upper};
  bottomPos = rootPos - engine::Vector2{0, bottom};
}

void OfferPopupCanvas::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // A closing slide still running must not finish the close of this new opening.
  if (mainPanelRect) engine::Tweens::Kill(mainPanelRect.get());
  if (canvasGroup) engine::Tweens::Kill(canvasGroup.get());
  // The panel stays inactive and transparent until Pop. Interaction is restored below because
  // Close switched it off.
  if (mainPanelObject) mainPanelObject->SetActive(false);
  if (mainPanelRect) mainPanelRect->SetAnchoredPosition(upperPos);
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    canvasGroup->interactable = true;
  }
  OpeningStep();
}

bool OfferPopupCanvas::HasProductToShow() const {
  const std::vector<std::string> products = ImpressionProducts();
  // A screen that lists no products has nothing to check and may show. Otherwise one product with
  // a price is enough.
  if (products.empty()) return true;
  if (!IAPPrime::ins || !IAPPrime::ins->initialized) return false;
  for (const std::string& id : products)
    if (!IAPPrime::ins->GetLocalPrice(id).empty()) return true;
  return false;
}

void OfferPopupCanvas::Pop(bool isAutoPop) {
  if (isAutoPop && !HasProductToShow()) {
    // The store sells none of its packs (not connected, or the ids are unknown): the pop-up the
    // home queue opens would be a blank panel with a price of dashes, so it closes at once and the
    // queue moves on.
    engine::Debug::LogFormat("[Offer] {} not shown: the store has none of its packs", gameObject()->name);
    UICanvasPrime::Close();
    return;
  }
  if (canvasGroup) engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.28f).SetUpdate(true);
  if (mainPanelObject) mainPanelObject->SetActive(true);
  if (mainPanelRect)
    engine::Tweens::AnchorPos(mainPanelRect.get(), rootPos, 0.36f).SetEase(engine::Ease::OutSine).SetUpdate(true);
  if (IAPPackShowEventHandler::cur)
    IAPPackShowEventHandler::cur->MarkIapShow(gameObject(), isAutoPop ? "home_popup" : "home_icon", "pack",
                                              isAutoPop ? "home_popup" : "icon_home_click", ImpressionProducts());
}

void OfferPopupCanvas::Close() {
  // With no panel or an inactive canvas there is nothing to slide, so the base close runs
  // directly.
  if (!canvasObj || !canvasObj->activeInHierarchy() || !mainPanelRect) {
    UICanvasPrime::Close();
    return;
  }
  if (canvasGroup) {
    canvasGroup->interactable = false;
    engine::Tweens::Kill(canvasGroup.get());
    engine::Tweens::GroupFade(canvasGroup.get(), 0.0f, 0.28f).SetUpdate(true);
  }
  // Stops an entrance still in progress, so two tweens don't move the panel at once.
  engine::Tweens::Kill(mainPanelRect.get());
  engine::Ref<OfferPopupCanvas> self(this);
  engine::Tweens::AnchorPos(mainPanelRect.get(), bottomPos, 0.28f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnComplete([self] {
        // The base version is named explicitly; a plain Close() would start the slide again.
        if (self) self->UICanvasPrime::Close();
      });
}

void OfferPopupCanvas::OnCloseCanvas() {
  // showingFlag_ is a pointer to member that selects which flag of the shared data is cleared.
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur.get()->*showingFlag_ = false;
}

void OfferPopupCanvas::OnClickExit() {
  AudioManager::Click();
  Close();
}

void OfferPopupCanvas::BuyWith(IAPButtonPro* button, const std::string& placement, std::function<void()> completion) {
  AudioManager::Click();
  // Without a button nothing is bought and the completion is not called.
  if (button) IAPPrime::Buy(button->id, placement, std::move(completion));
}
