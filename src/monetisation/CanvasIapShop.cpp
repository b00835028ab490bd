/*
 * Builds the shop's visible content on opening, adapts the shared top bar, and restores that bar
 * on closing. Box visibility is decided first and the list height is summed from the result, a
 * pair that CheckContent repeats on an existing shop. The offer panels and countdowns are
 * refreshed last, from the scheduler's presentations. Every buy handler ends in Buy, which passes
 * the button's product id on to IAPPrime.
 */
#include "monetisation/CanvasIapShop.h"

#include "features/CanvasDailyLogin.h"
#include "features/CanvasDailyReward.h"
#include "features/CanvasSpin.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/InAppBox.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasLose.h"
#include "shell/GrandManager.h"

void CanvasIapShop::Awake() {
  UICanvasPrime::Awake();
  if (mainFrameRect) ExtensionMethodUltimate::SafeAreaParentAdoption(mainFrameRect.get(), canvas.get());
  cur = this;
  // One canvas height below the origin: a canvas 1920 high gives (0, -1920), and a missing
  // canvasRect gives (0, 0).
  rootTotalPos = {0, canvasRect ? -canvasRect->rect().height : 0.0f};
}

void CanvasIapShop::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  // Must run before ResizeContent, which counts only boxes that are active at that moment.
  CheckContentAvailable();
  ResizeContent();
  IsOpen = true;
  UIManager::CloseUI<CanvasSpin>();
  UIManager::CloseUI<CanvasDailyLogin>();
  UIManager::CloseUI<CanvasDailyReward>();
  // An open top bar is not opened again: that would drop the shortage toast that led here and
  // a gold gain in flight.
  CanvasFloatingStuff* bar = UIManager::IsUICanvasOpened<CanvasFloatingStuff>()
                                 ? CanvasFloatingStuff::cur.get()
                                 : UIManager::OpenUI<CanvasFloatingStuff>();
  if (bar) {
    bar->ChangeGoldRectInShop();
    CanvasFloatingStuff::SetPlusIcon(false);
    bar->SetHighLightGold(true);
    bar->ShowLiveRect(false);
  }
  RefreshOfferUI();
}

void CanvasIapShop::Close() {
  IsOpen = false;
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) {
    // Without a GrandManager the shop closes as it does inside a level.
    if (GrandManager::ins && GrandManager::ins->IsHome) {
      if (!UIManager::IsUICanvasOpened<CanvasLose>()) bar->SetHighLightGold(false);
      bar->ChangeGoldRectInHome();
      CanvasFloatingStuff::SetPlusIcon(true);
      bar->ShowLiveRect(true);
    } else {
      bar->SetHighLightGold(true);
      CanvasFloatingStuff::SetPlusIcon(true);
    }
  }
  // The base close comes last, after IsOpen is cleared and the bar is set.
  UICanvasPrime::Close();
}

void CanvasIapShop::OnClickExit() {
  AudioManager::Click();
  Close();
}

void CanvasIapShop::CheckContent() {
  if (!cur) return;
  cur->CheckContentAvailable();
  cur->ResizeContent();
}

void CanvasIapShop::CheckContentAvailable() {
  // Every box is enabled first and the rules below then hide some. A box hidden by an earlier call
  // thus returns once its reason is gone, and a box without a rule stays visible.
  for (const auto& box : allInAppBox)
    if (box) box->Enable(true);
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  const bool adsPacksOff = AdsManager::isNoAds || (GrandManager::ins && GrandManager::ins->IsHideAdsPack());
  if (adsPacksOff) {
    if (noAdsPackInAppBox) noAdsPackInAppBox->Enable(false);
    if (removeAdsBundleInAppBox) removeAdsBundleInAppBox->Enable(false);
  } else if (removeAdsBundleInAppBox) {
    // A missing offer scheduler keeps the bundle hidden, and the starter below likewise.
    removeAdsBundleInAppBox->Enable(offers && offers->gameData.isShowRemoveAdsBundle);
  }
  if (starterInAppBox)
    starterInAppBox->Enable(offers && offers->gameData.isShowStarterPack && !offers->gameData.isStarterPackBought);
}

void CanvasIapShop::ResizeContent() {
  if (!contentRect) return;
  // An offset of 100 with active boxes of 300 and 250 gives 650; a hidden box adds nothing. The
  // width is kept.
  float height = contentOffsetToBottom;
  for (const auto& box : allInAppBox)
    if (box && box->IsActive()) height += box->BoxHeight();
  contentRect->SetSizeDelta({contentRect->sizeDelta().x, height});
  // The callback runs a frame later, so it holds a Ref and checks that the shop and its scroll
  // view still exist.
  engine::Ref<CanvasIapShop> self(this);
  Timer::ScheduleFrame([self] {
    if (self && self->scrollRect) self->scrollRect->SetVerticalNormalizedPosition(1);
  });
}

void CanvasIapShop::RefreshOfferUI() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  // Without the scheduler the panels and stored presentations stay as they were, and no countdown
  // starts.
  if (!offers) return;
  presentation = offers->GetRemoveAdsOfferPresentation();
  StarterPresentation = offers->GetStarterOfferPresentation();
  ExtensionMethodUltimate::SetActiveAtIndex(removeAds_panels, presentation.offerType);
  ExtensionMethodUltimate::SetActiveAtIndex(starter_panels, StarterPresentation.offerType);
  if (saleCountdownDisplay) saleCountdownDisplay->BeginCountdown();
  if (starterCountdownDisplay) starterCountdownDisplay->BeginCountdown();
}

void CanvasIapShop::TriggerEffect() {
  for (const auto& p : particleImages)
    if (p) p->Play();
}

void CanvasIapShop::Buy(IAPButtonPro* button) {
  AudioManager::Click();
  // Only the id is taken from the button; a null button still clicks but buys nothing.
  if (button) IAPPrime::Buy(button->id, PLACEMENT);
}

CanvasIapShop* CanvasIapShop::OpenWithImpression(const std::string& placement, const std::string& triggerType) {
  // The shop is opened before the impression is marked, because the record needs its game object
  // and pack id list. A missing event handler skips the record and the shop is still returned.
  CanvasIapShop* shop = UIManager::OpenUI<CanvasIapShop>();
  if (shop && IAPPackShowEventHandler::cur)
    IAPPackShowEventHandler::cur->MarkIapShow(shop->gameObject(), placement, IAPPackShowEventHandler::SHOW_TYPE_SHOP,
                                              triggerType, shop->allIapPackIdList);
  return shop;
}
