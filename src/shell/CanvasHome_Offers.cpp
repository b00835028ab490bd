// The home screen's offer buttons, their refreshers and the remove-ads and starter variants.
#include "engine/ui/Selectable.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasHappyBirthdayOffer.h"
#include "monetisation/CanvasOfferHalloween.h"
#include "monetisation/CanvasOfferNeverGiveUp.h"
#include "monetisation/CanvasOfferRemoveAdsBundle.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/CanvasOfferStarter.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

namespace {

void Click(const char* name) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::UIClick);
  if (name && FirebaseManager::Ins) FirebaseManager::Ins->button_click(name);
}

template <class T>
void OpenAndPop() {
  if (T* screen = UIManager::OpenUI<T>()) screen->Pop(false);
}

void Show(const engine::Ref<engine::GameObject>& button, bool on) {
  if (button) button->SetActive(on);
}

bool AdsPacksShown() { return !AdsManager::isNoAds && !(GrandManager::ins && GrandManager::ins->IsHideAdsPack()); }

}  // namespace

void CanvasHome::WireOfferButtons() {
  engine::Ref<CanvasHome> self(this);
  auto wire = [self](const engine::Ref<engine::GameObject>& object, void (CanvasHome::*handler)()) {
    auto* b = object ? object->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(noAdsButtonObject, &CanvasHome::OnClickNoAdsOffer);
  wire(starterPackButtonObject, &CanvasHome::OnClickStarterOffer);
  wire(halloweenPackButtonObject, &CanvasHome::OnClickHalloweenOffer);
  wire(removeAdsBundleButtonObject, &CanvasHome::OnClickNoAdsBundle);
  wire(neverGiveUpButtonObject, &CanvasHome::OnClickNeverGiveUp);
  wire(happyBirthdayButtonObject, &CanvasHome::OnClickHappyPack);
}

void CanvasHome::OnClickNoAdsOffer() {
  Click("BUTTON_NO_ADS_OFFER");
  OpenAndPop<CanvasOfferRemoveAdsPack>();
}

void CanvasHome::OnClickStarterOffer() {
  Click("BUTTON_START_OFFER");
  OpenAndPop<CanvasOfferStarter>();
}

void CanvasHome::OnClickHalloweenOffer() {
  Click("BUTTON_EVENT_OFFER");
  OpenAndPop<CanvasOfferHalloween>();
}

void CanvasHome::OnClickNoAdsBundle() {
  Click("BUTTON_NO_ADS_BUNDLE");
  OpenAndPop<CanvasOfferRemoveAdsBundle>();
}

void CanvasHome::OnClickNeverGiveUp() {
  Click("BUTTON_NEVER_GIVE_UP");
  OpenAndPop<CanvasOfferNeverGiveUp>();
}

void CanvasHome::OnClickHappyPack() {
  Click(nullptr);
  OpenAndPop<CanvasHappyBirthdayOffer>();
}

void CanvasHome::CheckNoAdsOfferStatic() {
  if (cur) Show(cur->noAdsButtonObject, AdsPacksShown());
}

void CanvasHome::CheckStarterPackStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->starterPackButtonObject,
       offers && offers->gameData.isShowStarterPack && !offers->gameData.isStarterPackBought);
}

void CanvasHome::CheckRemoveAdsBundleStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->removeAdsBundleButtonObject, offers && offers->gameData.isShowRemoveAdsBundle && AdsPacksShown());
}

void CanvasHome::CheckNeverGiveUpBundleStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->neverGiveUpButtonObject,
       offers && offers->gameData.isShowNeverGiveUp && offers->gameData.isNeverGiveUpEnable);
}

void CanvasHome::CheckHappyPackStatic() {
  if (!cur) return;
  Show(cur->happyBirthdayButtonObject,
       PuzzleBreakDataFragment::cur && PuzzleBreakDataFragment::cur->CheckEventPackAvailable());
}

void CanvasHome::CheckEvent() {
  if (GrandManager::ins && GrandManager::ins->IsGame) return;
  CheckNoAdsOfferStatic();
  CheckStarterPackStatic();
  CheckRemoveAdsBundleStatic();
}

void CanvasHome::CheckHalloweenPackStatic() {
  if (cur) cur->CheckHalloweenPack();
}

void CanvasHome::CheckHalloweenPack() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  const bool available = offers && offers->IsEventPackAvailable();
  Show(halloweenPackButtonObject, available);
  if (available) ExtensionMethodUltimate::SetActiveAtIndex(eventIconObject, offers->gameData.eventPackBuyIndex);
}

void CanvasHome::RefreshOfferPresentations() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  if (!offers) return;
  presentation = offers->GetRemoveAdsOfferPresentation();
  StarterPresentation = offers->GetStarterOfferPresentation();
  ExtensionMethodUltimate::SetActiveAtIndex(removeAds_panels, presentation.offerType);
  ExtensionMethodUltimate::SetActiveAtIndex(starter_panels, StarterPresentation.offerType);
  if (saleCountdownDisplay) saleCountdownDisplay->BeginCountdown();
  if (starterCountdownDisplay) starterCountdownDisplay->BeginCountdown();
}
