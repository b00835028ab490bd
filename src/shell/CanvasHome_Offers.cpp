// The home screen's shop and offer buttons and their refreshers.
#include "engine/core/Debug.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferWelcomeback.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

namespace {

void Press(const char* name) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::UIClick);
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click(name);
}

void Show(const engine::Ref<engine::GameObject>& button, bool on) {
  if (button) button->SetActive(on);
}

bool AdsPacksOff() { return AdsManager::isNoAds || (GrandManager::ins && GrandManager::ins->IsHideAdsPack()); }

void Bind(const engine::Ref<engine::GameObject>& object, engine::Ref<CanvasHome> self, void (CanvasHome::*handler)()) {
  if (!object) return;
  if (auto* button = object->GetComponent<engine::Button>())
    button->onClick += [self, handler] {
      if (self) (self.get()->*handler)();
    };
}

}  // namespace

void CanvasHome::BindOfferButtons() {
  engine::Ref<CanvasHome> self(this);
  Bind(shopButtonObject, self, &CanvasHome::OnClickShopIap);
  Bind(welcomeBackButtonObject, self, &CanvasHome::OnClickWelcomeBackPack);
  Bind(travelOfferButtonObject, self, &CanvasHome::OnClickTravelOffer);
}

void CanvasHome::RefreshOfferButtons() {
  CheckRightIconPosStatic();
  CheckEvent();
  CheckNeverGiveUpBundleStatic();
  CheckWelcomeBackStatic();
  if (welcomeBackWatch_) StopCoroutine(welcomeBackWatch_);
  welcomeBackWatch_ = StartCoroutine(WelcomeBackWatch(engine::Ref<CanvasHome>(this)));
}

engine::Routine CanvasHome::WelcomeBackWatch(engine::Ref<CanvasHome> self) {
  for (;;) {
    engine::WaitForSeconds second(1.0f);
    co_await second;
    if (!self) co_return;
    CheckWelcomeBackStatic();
  }
}

void CanvasHome::OnClickShopIap() {
  Press("BUTTON_IAP_SHOP_ICON");
  CanvasIapShop::OpenWithImpression("home_shop", "icon_shop_home_click");
}

void CanvasHome::OnClickWelcomeBackPack() {
  Press("BUTTON_WELCOME_BACK_PACK");
  if (auto* pop = UIManager::OpenUI<CanvasOfferWelcomeback>()) pop->Pop(false);
}

void CanvasHome::OnClickTravelOffer() {
  Press("BUTTON_TRAVEL_OFFER_ICON");
  UIManager::OpenUI<CanvasTravelOffer>();
}

void CanvasHome::CheckNoAdsOfferStatic() {
  if (!cur) return;
  Show(cur->noAdsButtonObject, !AdsPacksOff());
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
  const bool welcomeBack = WelcomeBackDataFragment::cur && WelcomeBackDataFragment::cur->CheckShowingWelcomeBackPack();
  Show(cur->removeAdsBundleButtonObject,
       offers && offers->gameData.isShowRemoveAdsBundle && !AdsPacksOff() && !welcomeBack);
  CheckWelcomeBackStatic();
}

void CanvasHome::CheckNeverGiveUpBundleStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->neverGiveUpButtonObject,
       offers && offers->gameData.isShowNeverGiveUp && offers->gameData.isNeverGiveUpEnable);
  CheckRightIconPosStatic();
}

void CanvasHome::CheckRightIconPosStatic() {
  if (!cur) return;
  engine::Debug::Log("Check right icon pos");
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  Show(cur->travelOfferButtonObject, travel && travel->CheckTime() && !travel->IsClaimAllPrize());
}

void CanvasHome::CheckWelcomeBackStatic() {
  if (!cur) return;
  Show(cur->welcomeBackButtonObject,
       WelcomeBackDataFragment::cur && WelcomeBackDataFragment::cur->CheckShowingWelcomeBackPack());
}

void CanvasHome::CheckEvent() {
  if (GrandManager::ins && GrandManager::ins->IsGame) return;
  CheckNoAdsOfferStatic();
  CheckStarterPackStatic();
  CheckRemoveAdsBundleStatic();
}
