// IAPPrime's grants: what a completed purchase of each product gives. Wallet credits carry the
// placement "IAP"; boosters are credited refresh, clear, sort, after the gold.
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkingLot.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasBannerOff.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasVipNoffGift.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/IapShopVipBox.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/VipPassDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasOfferAdsSlot.h"
#include "shell/GrandManager.h"

namespace {

// Null while no wallet fragment is current, so callers test the pointer before using it.
ResourcesDataFragment* Wallet() { return ResourcesDataFragment::cur.get(); }

// The four counts are plain ints, so two swapped arguments would still compile: the order is gold,
// refresh, clear, sort. Zeros are passed on as well, as in Credit(0, 2, 2, 2), which still calls
// AddGold with 0. Without a wallet nothing is credited, yet the calling grant goes on with its
// flags and screens.
void Credit(int gold, int refresh, int clear, int sort) {
  ResourcesDataFragment* w = Wallet();
  if (!w) return;
  w->AddGold(gold, IAPPrime::PLACEMENT, false);
  w->AddRefresh(refresh, IAPPrime::PLACEMENT, false);
  w->AddClear(clear, IAPPrime::PLACEMENT, false);
  w->AddSort(sort, IAPPrime::PLACEMENT, false);
}

// Takes seconds, not minutes: the bundles pass 1800 (30 minutes), 3600 (1 hour), 21600 (6 hours)
// and 43200 (12 hours).
void UnlimitedLives(double seconds) {
  if (ResourcesDataFragment* w = Wallet()) w->ActivateUnlimitedLivesForSeconds(seconds, false, false);
}

// Grants that don't call this leave their credit to the full save that ends the grant procedure.
void SaveWallet() {
  if (ResourcesDataFragment* w = Wallet()) w->Save();
}

void GoldSplash() {
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0);
}

// The static flag serves the running game, and the PlayerPrefs entry keeps the choice under its
// own key, apart from the wallet.
void SetNoAds() {
  AdsManager::isNoAds = true;
  engine::PlayerPrefs::SetInt(AdsManager::NO_ADS_KEY, 1);
  AdsManager::HideBanner();
}

// Call it after the pass has been set in VipPassDataFragment: the box's check reads the saved
// active flag, and with the flag still clear it would show the not-purchased text and end its
// routine.
void AfterVipPass(IapShopVipBox::VipType type) {
  IapShopVipBox::CheckStatic(type);
  CanvasOfferAdsSlot::CheckOfferStatic();
  if (CanvasVipNoffGift* gift = UIManager::OpenUI<CanvasVipNoffGift>()) gift->Setup(type);
  if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
  // The slot unlock needs a running game with a parking lot; a pass bought elsewhere skips it.
  if (GrandManager::ins && GrandManager::ins->IsGame && Game::Scripts::Bus::ParkingLot::cur)
    Game::Scripts::Bus::ParkingLot::cur->UnlockSlotAfterBuyingVipPack();
}

}  // namespace

// Compares the id by content and returns at the first match, so sale and numbered variants share
// one grant by standing in the same condition. A new product id needs a branch here: without one
// the chain runs off its end and credits nothing.
void IAPPrime::GrantProduct(const std::string& id) {
  if (id == REMOVE_ADS || id == REMOVE_ADS_SALE || id == REMOVE_ADS_SUPER_SALE) return OnRemoveAds();
  if (id == REVIVE_PACK || id == REVIVE_PACK_1) return OnRevivePack();
  if (id == BOOSTER_PACK || id == BOOSTER_PACK_1) return OnBoosterPack();
  if (id == REVIVE_EXTRA_PACK) return OnReviveExtraPack();
  if (id == BOOSTER_EXTRA_PACK) return OnBoosterExtraPack();
  if (id == STARTER_PACK || id == STARTER_PACK_MINI || id == STARTER_PACK_FLASHSALE) return OnStarterPack();
  if (id == MINI_TICKETS) return OnTicketBundle(250);
  if (id == SMALL_TICKETS) return OnTicketBundle(1100);
  if (id == MEDIUM_TICKETS) return OnTicketBundle(2250);
  if (id == BIG_TICKETS) return OnTicketBundle(5000);
  if (id == SUPER_TICKETS) return OnTicketBundle(10500);
  if (id == MEGA_TICKETS) return OnTicketBundle(22000);
  if (id == REMOVE_ADS_BUNDLE) return OnRemoveAdsBundle();
  if (id == NEVER_GIVE_UP) return OnNeverGiveUp();
  if (id == PROFESSIONAL_BUNDLE) return OnProfessionalBundle();
  if (id == MASTER_BUNDLE) return OnMasterBundle();
  if (id == MEGA_BUNDLE) return OnMegaBundle();
  // The id isn't passed on: OnEventBundle picks the amounts from the saved purchase index.
  if (id == XMAS_1 || id == XMAS_2 || id == XMAS_3 || id == EVENT_1 || id == EVENT_2 || id == EVENT_3 ||
      id == DEFAULT_EVENT_1 || id == DEFAULT_EVENT_2 || id == DEFAULT_EVENT_3 || id == DEFAULT_EVENT_4 ||
      id == DEFAULT_EVENT_5 || id == DEFAULT_EVENT_6)
    return OnEventBundle();
  if (id == TRAVEL_OFFER_1 || id == TRAVEL_OFFER_2 || id == TRAVEL_OFFER_3 || id == TRAVEL_OFFER_4)
    return OnTravelOffer();
  if (id == VIP_PASS_3) return OnVipPass_3();
  if (id == VIP_PASS_7) return OnVipPass_7();
  if (id == VIP_PASS_15) return OnVipPass_15();
  if (id == ENJOY_PACK) return OnEnjoyPack();
  if (id == SURPRISE_PACK) return OnSurprisePack();
  if (id == HAPPY_ST_BIRTHDAY_1 || id == SUB_HAPPY_ST_BIRTHDAY_1) return OnHappyBirthday_1();
  if (id == HAPPY_ST_BIRTHDAY_2 || id == SUB_HAPPY_ST_BIRTHDAY_2) return OnHappyBirthday_2();
  if (id == HAPPY_ST_BIRTHDAY_3 || id == SUB_HAPPY_ST_BIRTHDAY_3) return OnHappyBirthday_3();
  if (id == HAPPY_ST_BIRTHDAY_ALL || id == SUB_HAPPY_ST_BIRTHDAY_ALL || id == HAPPY_ST_BIRTHDAY_SALE ||
      id == SUB_HAPPY_ST_BIRTHDAY_SALE)
    return OnHappyBirthday_All();
  if (id == WELCOME_BACK) return OnWelcomeBack();
  if (id == TREASURE_VIP_RED || id == TREASURE_VIP_BLUE) return OnTreasureVipPass();
  // The halloween and thanksgiving offers, and ids outside the catalogue, grant nothing.
}

// Also serves the restore of owned products at start, so it touches no wallet, and running it
// again sets the same flag and key. Game screens may not exist at that point, hence the tests on
// cur.
void IAPPrime::OnRemoveAds() {
  SetNoAds();
  if (Game::Scripts::Bus::ResolutionFitter::cur) Game::Scripts::Bus::ResolutionFitter::cur->ApplyBannerLayoutChange();
  if (CanvasGamePlay::cur) {
    CanvasGamePlay::CheckBoosterPosStatic();
    CanvasGamePlay::cur->RefreshLevelIndexFromProfile();
  }
  CanvasHome::CheckNoAdsOfferStatic();
  CanvasHome::CheckRemoveAdsBundleStatic();
  CanvasIapShop::CheckContent();
  CanvasBannerOff::CheckActive();
}

void IAPPrime::OnRevivePack() {
  Credit(1000, 5, 0, 5);
  SaveWallet();
  GoldSplash();
}

// Gives no gold, so unlike the revive packs it plays no gold splash.
void IAPPrime::OnBoosterPack() {
  Credit(0, 2, 2, 2);
  SaveWallet();
}

void IAPPrime::OnReviveExtraPack() {
  Credit(2500, 12, 0, 12);
  SaveWallet();
  GoldSplash();
}

void IAPPrime::OnBoosterExtraPack() {
  Credit(0, 6, 6, 6);
  SaveWallet();
}

// One saved flag covers the three starter ids. The first order finds it false and credits 200 gold
// and one of each booster; a later order of any of the three stops at the test and only refreshes
// the home offer.
void IAPPrime::OnStarterPack() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  if (offers && offers->gameData.isStarterPackBought) {
    CanvasHome::CheckStarterPackStatic();
    return;
  }
  // Set before the screens are refreshed, so a check that reads the flag sees the pack as bought.
  // Without the fragment the credit is still given, but nothing remembers the purchase.
  if (offers) offers->gameData.isStarterPackBought = true;
  Credit(200, 1, 1, 1);
  GoldSplash();
  CanvasHome::CheckStarterPackStatic();
  CanvasIapShop::CheckContent();
  SaveWallet();
}

// The amount is gold and comes from GrantProduct, from 250 for MINI_TICKETS to 22000 for
// MEGA_TICKETS.
void IAPPrime::OnTicketBundle(int amount) {
  Credit(amount, 0, 0, 0);
  GoldSplash();
  SaveWallet();
}

// Joins the no-ads switch to a wallet credit and 30 minutes of unlimited lives. Unlike OnRemoveAds
// it adds to the wallet, so each run credits again.
void IAPPrime::OnRemoveAdsBundle() {
  SetNoAds();
  Credit(500, 1, 1, 1);
  UnlimitedLives(1800);
  GoldSplash();
  CanvasHome::CheckNoAdsOfferStatic();
  CanvasHome::CheckRemoveAdsBundleStatic();
  CanvasIapShop::CheckContent();
  CanvasBannerOff::CheckActive();
  SaveWallet();
}

void IAPPrime::OnNeverGiveUp() {
  Credit(400, 2, 2, 2);
  GoldSplash();
  // The fragment handles its timing before the home check, so the check runs on the updated offer
  // data.
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->OnBuyNGUPackTimeHandle();
  CanvasHome::CheckNeverGiveUpBundleStatic();
}

void IAPPrime::OnProfessionalBundle() {
  Credit(1100, 2, 2, 2);
  UnlimitedLives(3600);
  SaveWallet();
  GoldSplash();
}

void IAPPrime::OnMasterBundle() {
  Credit(5000, 8, 8, 8);
  UnlimitedLives(21600);
  SaveWallet();
  GoldSplash();
}

void IAPPrime::OnMegaBundle() {
  Credit(17500, 15, 15, 15);
  UnlimitedLives(43200);
  SaveWallet();
  GoldSplash();
}

// The amounts follow how far the saved index has advanced, not which product was bought: index 0
// gives 350 gold and 1 of each booster, index 1 gives 800 and 2, index 2 gives 1500 and 5.
void IAPPrime::OnEventBundle() {
  BuyingPackDataFragment* offers = BuyingPackDataFragment::cur.get();
  // Without the fragment the index counts as 0, so the first amounts are given.
  const int index = offers ? offers->gameData.eventPackBuyIndex : 0;
  switch (index) {
    case 0:
      Credit(350, 1, 1, 1);
      break;
    case 1:
      Credit(800, 2, 2, 2);
      break;
    case 2:
      Credit(1500, 5, 5, 5);
      break;
    default:
      break;
  }
  if (offers) {
    // Advanced only after the credit, since the switch needs the old value: an order at index 0
    // credits 350 and leaves 1 for the next. The time handler then runs with the new index.
    ++offers->gameData.eventPackBuyIndex;
    offers->OnBuyingEventPackTimeHandle();
  }
  GoldSplash();
}

// The three pass grants keep one order: credit, set the pass, then AfterVipPass, which refreshes
// what depends on it.
void IAPPrime::OnVipPass_3() {
  Credit(250, 1, 1, 1);
  if (VipPassDataFragment::cur) VipPassDataFragment::cur->SetVip_3();
  AfterVipPass(IapShopVipBox::VipType::Vip_3);
}

void IAPPrime::OnVipPass_7() {
  Credit(1000, 2, 2, 2);
  if (VipPassDataFragment::cur) VipPassDataFragment::cur->SetVip_7();
  AfterVipPass(IapShopVipBox::VipType::Vip_7);
}

void IAPPrime::OnVipPass_15() {
  Credit(2250, 5, 5, 5);
  if (VipPassDataFragment::cur) {
    VipPassDataFragment::cur->SetVip_15();
    // Set beside the pass itself, and no grant here clears it again.
    VipPassDataFragment::cur->gameData.isEverBuyLargestPack = true;
  }
  AfterVipPass(IapShopVipBox::VipType::Vip_15);
}

void IAPPrime::OnEnjoyPack() {
  Credit(1000, 1, 1, 1);
  GoldSplash();
}

void IAPPrime::OnSurprisePack() {
  Credit(250, 5, 5, 5);
  GoldSplash();
}

// The one birthday pack with no clear booster; the zero is the third argument.
void IAPPrime::OnHappyBirthday_1() {
  Credit(250, 1, 0, 1);
  GoldSplash();
}

void IAPPrime::OnHappyBirthday_2() {
  Credit(800, 2, 2, 2);
  GoldSplash();
}

void IAPPrime::OnHappyBirthday_3() {
  Credit(1600, 5, 5, 5);
  GoldSplash();
}

// Equals the three single packs together: 250 + 800 + 1600 = 2650 gold, 1 + 2 + 5 = 8 refresh, 0 +
// 2 + 5 = 7 clear and 8 sort. Change a single pack and this sum has to follow by hand.
void IAPPrime::OnHappyBirthday_All() {
  Credit(2650, 8, 7, 8);
  GoldSplash();
}

void IAPPrime::OnWelcomeBack() {
  Credit(500, 5, 5, 5);
  GoldSplash();
  if (WelcomeBackDataFragment::cur) WelcomeBackDataFragment::cur->gameData.isPackBought = true;
  CanvasHome::CheckRemoveAdsBundleStatic();
}

// Red and blue set the same flag, and the wallet isn't touched.
void IAPPrime::OnTreasureVipPass() {
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->gameData.isVipActivated = true;
}

// The four offer ids end in the same call without an argument, so the fragment has to work out
// from its own state what was bought.
void IAPPrime::OnTravelOffer() {
  if (TravelOfferDataFragment::cur) TravelOfferDataFragment::cur->OnPackBought();
}
