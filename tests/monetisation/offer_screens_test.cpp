// The shop, the travel offer and welcome-back screens in the whole game (booted headless over the
// store stand-in): what the shop lists and sells, the top bar around it, the travel offer's claims,
// scrolling and closing, and the welcome-back button and pop-up.
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferWelcomeback.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/CanvasWelcomebackReward.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IapFixture.h"
#include "monetisation/InAppBox.h"
#include "monetisation/NoffTravelOffer.h"
#include "monetisation/PopChatBox.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/UITravelOfferItem.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasVictory.h"
#include "shell/ShellGame.h"

namespace {

class OfferScreens : public shell_test::ShellGame {
 protected:
  /// The game at home at 0-based `level`, with the store stand-in selling the fixture's products.
  void HomeAt(int level) {
    StartAt(level);
    Boot();
    auto* store = platform::Store::Local();
    store->SetDataFolder(storeFolder.path());
    store->SetPrivateKey(iap_test::TestPrivateKey());
    ASSERT_TRUE(store->LoadProductsFromFile(iap_test::ProductsFile()));
    store->sheetDelay = 0.2f;
    IAPPrime::settings().receiptPublicKeyPem = platform::PublicKeyPemOf(iap_test::TestPrivateKey());
    IAPPrime::settings().appId = store->appId;
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    ASSERT_TRUE(h->RunUntil([] { return IAPPrime::ins && IAPPrime::ins->initialized; }, 10.0));
    ASSERT_TRUE(gm().IsHome);
  }
  void TearDown() override { AdsManager::isNoAds = false; }
  static void Click(engine::GameObject* g) { g->GetComponent<engine::Button>()->onClick.Invoke(); }
  static InAppBox* Box(CanvasIapShop* shop, const char* name) {
    for (const auto& b : shop->allInAppBox)
      if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
  }
  static float VisibleHeight(CanvasIapShop* shop) {
    float sum = shop->contentOffsetToBottom;
    for (const auto& b : shop->allInAppBox)
      if (b->IsActive()) sum += b->BoxHeight();
    return sum;
  }
  BuyingPackDataFragment& offers() { return *BuyingPackDataFragment::cur; }
  TravelOfferDataFragment& travel() { return *TravelOfferDataFragment::cur; }
  velorim::test::TempFolder storeFolder;
};

TEST_F(OfferScreens, TheShopListsWhatMayBeSoldAndItsListFitsTheVisibleBoxes) {
  HomeAt(40);
  ASSERT_FALSE(gm().IsHideAdsPack());
  offers().gameData.isShowRemoveAdsBundle = true;
  offers().gameData.isShowStarterPack = true;
  auto* shop = UIManager::OpenUI<CanvasIapShop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->allInAppBox.size(), 15u) << "remove ads, bundle, starter, three VIP passes, three bundles, six gold";
  for (const auto& b : shop->allInAppBox) EXPECT_TRUE(b->IsActive()) << b->gameObject()->name;
  const float all = VisibleHeight(shop);
  EXPECT_FLOAT_EQ(shop->contentRect->sizeDelta().y, all);
  EXPECT_TRUE(CanvasIapShop::IsOpen);

  // Bought from the shop: the grants take the boxes out at once.
  IAPPrime::ins->OnStarterPack();
  EXPECT_FALSE(Box(shop, "Starter")->IsActive());
  IAPPrime::ins->OnRemoveAds();
  EXPECT_FALSE(Box(shop, "NoAdsPack")->IsActive());
  EXPECT_FALSE(Box(shop, "NoAdsBundle")->IsActive());
  EXPECT_TRUE(Box(shop, "Vip3")->IsActive());
  EXPECT_FLOAT_EQ(shop->contentRect->sizeDelta().y, all - Box(shop, "Starter")->BoxHeight() -
                                                        Box(shop, "NoAdsPack")->BoxHeight() -
                                                        Box(shop, "NoAdsBundle")->BoxHeight());
  // A locked bundle offer keeps its box out even without no-ads.
  AdsManager::isNoAds = false;
  offers().gameData.isShowRemoveAdsBundle = false;
  CanvasIapShop::CheckContent();
  EXPECT_TRUE(Box(shop, "NoAdsPack")->IsActive());
  EXPECT_FALSE(Box(shop, "NoAdsBundle")->IsActive());
}

TEST_F(OfferScreens, TheShopShowsThePanelOfTheOfferInForce) {
  HomeAt(85);
  const int64_t now = UnbiasedTime::TrueUnixTimeSeconds();
  struct Case {
    int level;
    int64_t removeAdsEnd, starterEnd;
    int removeAdsPanel, starterPanel;
  } cases[] = {{85, 0, 0, 0, 0}, {85, now + 3600, now + 3600, 2, 1}, {60, now + 3600, 0, 1, 0}, {85, now - 1, 0, 0, 0}};
  for (const Case& c : cases) {
    LevelDataFragment::cur->gameData.level = c.level;
    offers().gameData.removeAdsSaleEndTimeLong = c.removeAdsEnd;
    offers().gameData.starterSaleEndTimeLong = c.starterEnd;
    offers().gameData.starterLastSaleTriggerTimeLong = now;  // no new starter sale starts here
    auto* shop = UIManager::OpenUI<CanvasIapShop>();
    for (size_t i = 0; i < shop->removeAds_panels.size(); ++i)
      EXPECT_EQ(shop->removeAds_panels[i]->activeSelf(), static_cast<int>(i) == c.removeAdsPanel)
          << "level " << c.level << " remove-ads panel " << i;
    for (size_t i = 0; i < shop->starter_panels.size(); ++i)
      EXPECT_EQ(shop->starter_panels[i]->activeSelf(), static_cast<int>(i) == c.starterPanel)
          << "level " << c.level << " starter panel " << i;
    shop->Close();
  }
}

TEST_F(OfferScreens, TheTopBarAroundTheShopAtHomeAndInALevel) {
  HomeAt(40);
  CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get();
  ASSERT_NE(bar, nullptr);
  // The home's shop button opens the shop and records its impression.
  CanvasHome* home = CanvasHome::cur.get();
  Click(home->shopButtonObject.get());
  auto* shop = UIManager::GetUICanvas<CanvasIapShop>();
  ASSERT_TRUE(shop->IsOpening());
  EXPECT_EQ(bar->goldRect->anchoredPosition(), bar->goldInShopPos);
  EXPECT_FALSE(bar->isGoldPlusOn);
  EXPECT_FALSE(bar->livesRect->gameObject()->activeSelf());
  EXPECT_EQ(bar->goldCanvas->sortingOrder, 6969);
  const std::string key =
      IAPPackShowEventHandler::MakeKey("home_shop", "shop", "icon_shop_home_click", shop->allIapPackIdList);
  EXPECT_EQ(IAPPackShowEventHandler::cur->showIndexDictionary[key], 1);
  // The gold button does not reopen an open shop.
  bar->OnClickGoldButton();
  EXPECT_EQ(IAPPackShowEventHandler::cur->showIndexDictionary[key], 1);
  shop->OnClickExit();
  EXPECT_FALSE(CanvasIapShop::IsOpen);
  EXPECT_EQ(bar->goldRect->anchoredPosition(), bar->goldHomePos);
  EXPECT_TRUE(bar->isGoldPlusOn);
  EXPECT_TRUE(bar->livesRect->gameObject()->activeSelf());
  EXPECT_NE(bar->goldCanvas->sortingOrder, 6969);
  // In a level the gold stays highlighted when the shop closes.
  gm().IsHome = false;
  bar->OnClickGoldButton();
  ASSERT_TRUE(shop->IsOpening());
  EXPECT_EQ(IAPPackShowEventHandler::cur->showIndexDictionary[IAPPackShowEventHandler::MakeKey(
                "ingame_icon", "shop", "icon_gold_ingame_click", shop->allIapPackIdList)],
            1);
  shop->OnClickExit();
  EXPECT_EQ(bar->goldCanvas->sortingOrder, 6969);
  EXPECT_TRUE(bar->isGoldPlusOn);
}

TEST_F(OfferScreens, AGoldBoxSellsItsProductWithTheShopsPlacement) {
  HomeAt(40);
  auto* shop = UIManager::OpenUI<CanvasIapShop>();
  InAppBox* gold = Box(shop, "Gold_1");
  ASSERT_NE(gold, nullptr);
  const int before = wallet().gameData.gold;
  Click(gold->gameObject()->transform()->Find("Buy")->gameObject());
  h->RunFor(1.0);
  EXPECT_GT(wallet().gameData.gold, before);
  EXPECT_EQ(LastParam("iapPurchased_confirmed", "location"), "IAP_SHOP");
}

TEST_F(OfferScreens, TheTravelOfferSellsTheCurrentStepAfterAResetWithoutALevelChange) {
  HomeAt(70);
  travel().ResetData();
  h->SetDeviceUtc(2026, 3, 7, 12, 0, 0);
  ASSERT_TRUE(travel().CheckTime());
  auto* screen = UIManager::OpenUI<CanvasTravelOffer>();
  EXPECT_EQ(screen->iapButton->id, "com.velorim.traveloffer999");
  EXPECT_EQ(screen->saleOffText->param1, "60%");
  screen->Close();
  // The next window resets the unbought offer to the next step; the level is the same.
  h->SetDeviceUtc(2026, 3, 21, 12, 0, 0);
  ASSERT_TRUE(travel().CheckTime());
  ASSERT_EQ(travel().IAPPackId(), "com.velorim.traveloffer599");
  UIManager::OpenUI<CanvasTravelOffer>();
  EXPECT_EQ(screen->iapButton->id, "com.velorim.traveloffer599");
  EXPECT_EQ(screen->saleOffText->param1, "70%");
  EXPECT_EQ(screen->unlockText->param1, std::to_string(travel().GetTotalGold()));
}

TEST_F(OfferScreens, TravelRowsHintBeforeBuyingClaimAfterAndAutoClaimOnClose) {
  HomeAt(70);
  travel().ResetData();
  h->SetDeviceUtc(2026, 3, 7, 12, 0, 0);
  ASSERT_TRUE(travel().CheckTime());
  travel().ModifyLevelPassed(travel().GetTargetOnMilestone(2));
  auto* screen = UIManager::OpenUI<CanvasTravelOffer>();
  UITravelOfferItem* row0 = screen->travelOfferItems[0].get();
  screen->OnClickItem(row0);
  EXPECT_TRUE(screen->popChatBox->IsShowing()) << "before buying a reached row only hints";
  EXPECT_TRUE(screen->chatBoxTexts[0]->activeSelf());
  EXPECT_FALSE(travel().IsClaimOnIndex(0));
  // Bought: the first row claims and disappears, a row not reached hints how many wins are left.
  travel().OnPackBought();
  screen->popChatBox->popObject->SetActive(false);  // as the next press anywhere does
  const int gold = wallet().gameData.gold;
  screen->OnClickItem(row0);
  EXPECT_TRUE(travel().IsClaimOnIndex(0));
  EXPECT_EQ(wallet().gameData.gold, gold + travel().GetGoldBaseOnIndex(0));
  EXPECT_EQ(LastParam("travel_offer_claim", "milestone"), "1");
  h->RunFor(0.5);
  EXPECT_FLOAT_EQ(row0->rectTransform->sizeDelta().y, 0.0f);
  screen->OnClickItem(screen->travelOfferItems[5].get());
  ASSERT_TRUE(screen->popChatBox->IsShowing());
  EXPECT_TRUE(screen->chatBoxTexts[1]->activeSelf());
  EXPECT_EQ(screen->winMoreLevelText->param1,
            std::to_string(travel().GetTargetOnMilestone(5) - travel().GetTargetOnMilestone(2)));
  // The window ends with rows 1 and 2 unclaimed: closing claims them, last first, then closes.
  h->SetDeviceUtc(2026, 3, 12, 12, 0, 0);
  ASSERT_FALSE(travel().CheckTime());
  BuyingPackDataFragment::cur->IsShowingTravelOffer = true;
  screen->OnCLickExit();
  EXPECT_TRUE(screen->IsOpening()) << "the claims run first";
  EXPECT_TRUE(screen->lockInputPanelObject->activeSelf());
  ASSERT_TRUE(h->RunUntil([&] { return !screen->IsOpening(); }, 3.0));
  EXPECT_TRUE(travel().IsClaimOnIndex(1));
  EXPECT_TRUE(travel().IsClaimOnIndex(2));
  EXPECT_FALSE(travel().IsClaimOnIndex(3));
  EXPECT_FALSE(BuyingPackDataFragment::cur->IsShowingTravelOffer);
  EXPECT_FALSE(CanvasTravelOffer::IsNeedToAutoClaim);
}

TEST_F(OfferScreens, TravelAutoScrollBlocksInputAndFollowsTheLastClaimableRow) {
  HomeAt(70);
  travel().ResetData();
  h->SetDeviceUtc(2026, 3, 7, 12, 0, 0);
  ASSERT_TRUE(travel().CheckTime());
  travel().OnPackBought();
  travel().ModifyLevelPassed(travel().GetTargetOnMilestone(5));  // rows 0..5 claimable
  CanvasTravelOffer::IsNeedToAutoScroll = true;
  auto* screen = UIManager::OpenUI<CanvasTravelOffer>();
  EXPECT_FALSE(CanvasTravelOffer::IsNeedToAutoScroll);
  EXPECT_TRUE(screen->lockInputPanelObject->activeSelf());
  EXPECT_EQ(screen->travelOfferItems[0]->progressBarText->text,
            "0/" + std::to_string(travel().GetTargetOnMilestone(0)));
  ASSERT_TRUE(h->RunUntil([&] { return !screen->lockInputPanelObject->activeSelf(); }, 10.0));
  h->RunFor(2.0);
  const float target = screen->GetScrollPercentBaseOnIndex(5);
  EXPECT_LT(target, 0.5f) << "the list has room to move";
  EXPECT_NEAR(screen->scrollRect->verticalNormalizedPosition(), target, 0.01f);
  const std::string full = std::to_string(travel().GetTargetOnMilestone(3));
  EXPECT_EQ(screen->travelOfferItems[3]->progressBarText->text, full + "/" + full);
  EXPECT_TRUE(screen->travelOfferItems[3]->claimStateObject->activeSelf());
  // The list position formula: rows 0 and 1 keep the top; beyond, one row height per row.
  screen->itemHeight = 100;
  screen->showBoardHeight = 1000;
  screen->contentRect->SetSizeDelta({screen->contentRect->sizeDelta().x, 2000});
  for (auto [index, expected] : {std::pair{0, 1.0f}, {1, 1.0f}, {3, 0.8f}, {11, 0.0f}, {40, 0.0f}})
    EXPECT_NEAR(screen->GetScrollPercentBaseOnIndex(index), expected, 1e-5f) << index;
  screen->contentRect->SetSizeDelta({screen->contentRect->sizeDelta().x, 1000});
  EXPECT_EQ(screen->GetScrollPercentBaseOnIndex(4), 1.0f) << "a list that fits shows its top";
}

TEST_F(OfferScreens, TheWelcomeBackButtonShowsExactlyWhileThePackIsOnOffer) {
  HomeAt(20);
  WelcomeBackDataFragment& w = *WelcomeBackDataFragment::cur;
  CanvasHome* home = CanvasHome::cur.get();
  EXPECT_FALSE(home->welcomeBackButtonObject->activeSelf());
  // A granted welcome back and a loss: the next check opens the window; the home shows the button.
  w.gameData.canCheckPack = true;
  w.gameData.isPackAvailable = false;
  w.gameData.isPackBought = false;
  w.MarkLose();
  h->RunFor(1.1);
  EXPECT_TRUE(home->welcomeBackButtonObject->activeSelf());
  Click(home->welcomeBackButtonObject.get());
  auto* pop = UIManager::GetUICanvas<CanvasOfferWelcomeback>();
  ASSERT_TRUE(pop->IsOpening());
  EXPECT_EQ(IAPPackShowEventHandler::cur->showIndexDictionary[IAPPackShowEventHandler::MakeKey(
                "home_icon", "pack", "icon_home_click", {IAPPrime::WELCOME_BACK})],
            1);
  h->RunFor(0.5);
  EXPECT_EQ(pop->canvasGroup->alpha, 1.0f);
  EXPECT_EQ(pop->timeLeftText->text, ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(
                                         engine::TimeSpan::FromDays(2) - engine::TimeSpan::FromSeconds(1)));
  // The pack's product is not among those the pack service announces, so the store cannot sell it
  // here: the request is refused and the pop-up stays.
  Click(pop->iapButtonPro->gameObject());
  h->RunFor(0.5);
  EXPECT_TRUE(pop->IsOpening());
  EXPECT_FALSE(w.gameData.isPackBought);
  // Its grant (a delivered order) ends the window and the button goes; closing slides the pop-up
  // out and tells the home queue.
  IAPPrime::ins->OnWelcomeBack();
  EXPECT_TRUE(w.gameData.isPackBought);
  EXPECT_FALSE(home->welcomeBackButtonObject->activeSelf());
  BuyingPackDataFragment::cur->IsShowingWelcomeBack = true;
  pop->OnClickExit();
  EXPECT_TRUE(pop->IsOpening()) << "it slides out first";
  ASSERT_TRUE(h->RunUntil([&] { return !pop->IsOpening(); }, 3.0));
  EXPECT_FALSE(BuyingPackDataFragment::cur->IsShowingWelcomeBack);
  EXPECT_FALSE(CanvasWelcomebackReward::IsOpen) << "no path opens the reward screen";
  // The two days run out while the home is open: the button goes within a second.
  w.gameData.isPackBought = false;
  h->RunFor(1.1);
  ASSERT_TRUE(home->welcomeBackButtonObject->activeSelf());
  h->SetDeviceUtc(2026, 12, 31, 12, 0, 0);
  h->RunFor(1.1);
  EXPECT_FALSE(home->welcomeBackButtonObject->activeSelf());
}

TEST_F(OfferScreens, TheWelcomeBackStoreLoadsAfterTheLevelStore) {
  Start();
  const auto& list = DataManager::ins->dataFragmentList;
  int level = -1, welcome = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == LevelDataFragment::cur.get()) level = static_cast<int>(i);
    if (list[i].get() == WelcomeBackDataFragment::cur.get()) welcome = static_cast<int>(i);
  }
  ASSERT_GE(level, 0);
  ASSERT_GE(welcome, 0);
  EXPECT_LT(level, welcome);
}

}  // namespace

namespace {

TEST_F(OfferScreens, AWonLevelCountsInAnOpenTravelWindowOnly) {
  HomeAt(70);
  travel().ResetData();
  h->SetDeviceUtc(2026, 3, 7, 12, 0, 0);
  UIManager::OpenUI<CanvasVictory>();
  EXPECT_EQ(travel().LevelPassed(), 1);
  UIManager::CloseUI<CanvasVictory>();
  h->SetDeviceUtc(2026, 3, 14, 12, 0, 0);
  UIManager::OpenUI<CanvasVictory>();
  EXPECT_EQ(travel().LevelPassed(), 1) << "between windows a win is not counted";
}

}  // namespace

namespace {

TEST_F(OfferScreens, TheTravelButtonAndItsBadgeFollowTheWindowAndTheClaimablePrizes) {
  HomeAt(70);
  travel().ResetData();
  h->SetDeviceUtc(2026, 3, 14, 12, 0, 0);  // between the March windows
  CanvasHome* home = CanvasHome::cur.get();
  CanvasHome::CheckRightIconPosStatic();
  EXPECT_FALSE(home->travelOfferButtonObject->activeSelf());
  h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
  CanvasHome::CheckRightIconPosStatic();
  ASSERT_TRUE(home->travelOfferButtonObject->activeSelf());
  ASSERT_NE(NoffTravelOffer::cur.get(), nullptr);
  EXPECT_FALSE(NoffTravelOffer::cur->noffObject->activeSelf()) << "nothing reached yet";
  // A reached milestone shows the badge before the pack is bought.
  travel().ModifyLevelPassed(travel().GetTargetOnMilestone(0));
  h->RunFor(1.1);
  EXPECT_TRUE(NoffTravelOffer::cur->noffObject->activeSelf());
  // The window ends: the badge's watch hands back to the home, which hides the button.
  h->SetDeviceUtc(2026, 3, 26, 12, 0, 0);
  h->RunFor(1.1);
  EXPECT_FALSE(home->travelOfferButtonObject->activeSelf());
}

}  // namespace
