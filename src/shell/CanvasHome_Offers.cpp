// The home screen's shop and offer buttons, their refreshers and the remove-ads and starter
// variants.
#include "engine/core/Debug.h"
#include "engine/ui/Selectable.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasHappyBirthdayOffer.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferHalloween.h"
#include "monetisation/CanvasOfferNeverGiveUp.h"
#include "monetisation/CanvasOfferRemoveAdsBundle.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/CanvasOfferStarter.h"
#include "monetisation/CanvasOfferWelcomeback.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

namespace {

// A null name plays the sound without reporting a click, which is how OnClickHappyPack uses it.
void Click(const char* name) {
  AudioManager::Click();
  if (name && FirebaseManager::Ins) FirebaseManager::Ins->button_click(name);
}

// For offer screens that need Pop after opening. Nothing is popped when OpenUI returns null.
template <class T>
void OpenAndPop() {
  if (T* screen = UIManager::OpenUI<T>()) screen->Pop(false);
}

// A button absent from the scene is skipped, so the refreshers below need not test their objects.
void Show(const engine::Ref<engine::GameObject>& button, bool on) {
  if (button) button->SetActive(on);
}

// Removed ads hide these packs, and so does the game manager's own switch. Without a game manager
// only isNoAds decides.
bool AdsPacksShown() { return !AdsManager::isNoAds && !(GrandManager::ins && GrandManager::ins->IsHideAdsPack()); }

}  // namespace

void CanvasHome::WireOfferButtons() {
  engine::Ref<CanvasHome> self(this);
  // Takes the handler as a member pointer, so a single lambda serves all the buttons. An object
  // that is missing or has no Button component is passed over.
  auto wire = [self](const engine::Ref<engine::GameObject>& object, void (CanvasHome::*handler)()) {
    auto* b = object ? object->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        // The click may come after the screen is gone, so the reference is tested before the
        // member call.
        if (self) (self.get()->*handler)();
      };
  };
  wire(noAdsButtonObject, &CanvasHome::OnClickNoAdsOffer);
  wire(starterPackButtonObject, &CanvasHome::OnClickStarterOffer);
  wire(halloweenPackButtonObject, &CanvasHome::OnClickHalloweenOffer);
  wire(removeAdsBundleButtonObject, &CanvasHome::OnClickNoAdsBundle);
  wire(neverGiveUpButtonObject, &CanvasHome::OnClickNeverGiveUp);
  wire(happyBirthdayButtonObject, &CanvasHome::OnClickHappyPack);
  wire(shopButtonObject, &CanvasHome::OnClickShopIap);
  wire(welcomeBackButtonObject, &CanvasHome::OnClickWelcomeBackPack);
  wire(travelOfferButtonObject, &CanvasHome::OnClickTravelOffer);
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

// CheckEvent also reaches the welcome-back check through the bundle check, but it returns early
// while IsGame is set. The direct call below keeps that button current in this case too.
void CanvasHome::RefreshOfferButtons() {
  CheckRightIconPosStatic();
  CheckEvent();
  CheckNeverGiveUpBundleStatic();
  CheckWelcomeBackStatic();
  // The running watch is stopped before a new one starts; otherwise every refresh would leave
  // another endless loop behind.
  if (welcomeBackWatch_) StopCoroutine(welcomeBackWatch_);
  welcomeBackWatch_ = StartCoroutine(WelcomeBackWatch(engine::Ref<CanvasHome>(this)));
}

// Polls once a second, so the button follows the offer's state about a second late at most while
// the clock runs normally. The reference only decides when the loop ends; the check itself works
// on cur.
engine::Routine CanvasHome::WelcomeBackWatch(engine::Ref<CanvasHome> self) {
  for (;;) {
    engine::WaitForSeconds second(1.0f);
    co_await second;
    // Has to come after the wait, since the screen can disappear during that second.
    if (!self) co_return;
    CheckWelcomeBackStatic();
  }
}

void CanvasHome::OnClickShopIap() {
  Click("BUTTON_IAP_SHOP_ICON");
  CanvasIapShop::OpenWithImpression("home_shop", "icon_shop_home_click");
}

void CanvasHome::OnClickWelcomeBackPack() {
  Click("BUTTON_WELCOME_BACK_PACK");
  if (auto* pop = UIManager::OpenUI<CanvasOfferWelcomeback>()) pop->Pop(false);
}

void CanvasHome::OnClickTravelOffer() {
  Click("BUTTON_TRAVEL_OFFER_ICON");
  UIManager::OpenUI<CanvasTravelOffer>();
}

void CanvasHome::CheckNoAdsOfferStatic() {
  if (!cur) return;
  Show(cur->noAdsButtonObject, AdsPacksShown());
}

// The button needs the show flag set and the pack not yet bought. Without the offers store it is
// hidden.
void CanvasHome::CheckStarterPackStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->starterPackButtonObject,
       offers && offers->gameData.isShowStarterPack && !offers->gameData.isStarterPackBought);
}

// The bundle gives way to the welcome-back pack. With its show flag set and ads packs allowed, it
// appears while the welcome-back pack is not showing and disappears as soon as a check finds that
// pack showing.
void CanvasHome::CheckRemoveAdsBundleStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  const bool welcomeBack = WelcomeBackDataFragment::cur && WelcomeBackDataFragment::cur->CheckShowingWelcomeBackPack();
  Show(cur->removeAdsBundleButtonObject,
       offers && offers->gameData.isShowRemoveAdsBundle && AdsPacksShown() && !welcomeBack);
  // Refreshes the other half of the pair at once, so the two buttons swap in the same call instead
  // of waiting for the next poll.
  CheckWelcomeBackStatic();
}

void CanvasHome::CheckNeverGiveUpBundleStatic() {
  if (!cur) return;
  const BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  Show(cur->neverGiveUpButtonObject,
       offers && offers->gameData.isShowNeverGiveUp && offers->gameData.isNeverGiveUpEnable);
  // A change to this offer also refreshes the travel offer's button, so callers of this check need
  // no second call for it.
  CheckRightIconPosStatic();
}

// Moves no icon: it only decides whether the travel offer's button is visible. The button needs a
// store whose CheckTime passes and at least one prize still unclaimed.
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
  // During a game the three buttons keep their last state. A missing game manager counts as not
  // being in a game, so the checks run.
  if (GrandManager::ins && GrandManager::ins->IsGame) return;
  CheckNoAdsOfferStatic();
  CheckStarterPackStatic();
  CheckRemoveAdsBundleStatic();
}

// This offer's availability comes from the puzzle event's store, not from the offers store used by
// most checks here.
void CanvasHome::CheckHappyPackStatic() {
  if (!cur) return;
  Show(cur->happyBirthdayButtonObject,
       PuzzleBreakDataFragment::cur && PuzzleBreakDataFragment::cur->CheckEventPackAvailable());
}

void CanvasHome::CheckHalloweenPackStatic() {
  if (cur) cur->CheckHalloweenPack();
}

void CanvasHome::CheckHalloweenPack() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  const bool available = offers && offers->IsEventPackAvailable();
  Show(halloweenPackButtonObject, available);
  // Runs only when the pack is available, which also proves that offers is not null. While the
  // pack is unavailable the icons keep their last selection.
  if (available) ExtensionMethodUltimate::SetActiveAtIndex(eventIconObject, offers->gameData.eventPackBuyIndex);
}

void CanvasHome::RefreshOfferPresentations() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  // Without the store, the stored presentations, the panels and the countdowns all stay as they
  // were.
  if (!offers) return;
  presentation = offers->GetRemoveAdsOfferPresentation();
  StarterPresentation = offers->GetStarterOfferPresentation();
  // The panel lists are indexed by offerType, so their order in the scene has to match the values
  // the store returns.
  ExtensionMethodUltimate::SetActiveAtIndex(removeAds_panels, presentation.offerType);
  ExtensionMethodUltimate::SetActiveAtIndex(starter_panels, StarterPresentation.offerType);
  // The countdowns start after both presentations have been stored, so they never begin ahead of
  // the new values.
  if (saleCountdownDisplay) saleCountdownDisplay->BeginCountdown();
  if (starterCountdownDisplay) starterCountdownDisplay->BeginCountdown();
}
