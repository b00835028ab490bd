// The offer pop-ups and countdowns in the booted game: the home queue opening them one after the
// other, impressions, purchases and their completion steps, the event-pack and jigsaw panels, the
// sale countdowns closing their pop-up (and only stopping in the shop), the language change, the
// extra-pack countdown, and the countdown text itself.
#include <gtest/gtest.h>

#include "engine/i18n/LocalizationManager.h"
#include "engine/time/Clock.h"
#include "features/PuzzleBreakDataFragment.h"
#include "monetisation/CanvasHappyBirthdayOffer.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferHalloween.h"
#include "monetisation/CanvasOfferNeverGiveUp.h"
#include "monetisation/CanvasOfferRemoveAdsBundle.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/CanvasOfferStarter.h"
#include "monetisation/ExtraRevivePackCountDown.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IapFixture.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
#include "shell/ShellGame.h"

namespace {

using Offers = BuyingPackDataFragment;

// Drives the offer pop-ups, the shop and their countdowns in a booted game with a local store.
// Each OfferGame test starts with HomeAt, which fixes the clock at noon on 4 May 2026, waits for
// loading and for the purchase service, and enters home at a chosen level. The tests then change
// the shared state behind Offers::cur or move the clock, and run the game for a while so that
// screens can react before they are checked. The strike-line and countdown-text tests at the end
// need only a bare harness.
class OfferGame : public shell_test::ShellGame {
 protected:
  /// The game booted with a store that sells the catalogue, then sent home at `level`.
  void HomeAt(int level) {
    Boot();
    h->SetDeviceUtc(2026, 5, 4, 12, 0, 0);
    store = platform::Store::Local();
    store->SetDataFolder(storeFolder.path());
    store->SetPrivateKey(iap_test::TestPrivateKey());
    ASSERT_TRUE(store->LoadProductsFromFile(iap_test::ProductsFile()));
    // The public key is derived from the same private key the store was given, so receipts signed
    // by the store match the key in the settings.
    IAPPrime::settings().receiptPublicKeyPem = platform::PublicKeyPemOf(iap_test::TestPrivateKey());
    IAPPrime::settings().appId = store->appId;
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    ASSERT_TRUE(h->RunUntil([] { return IAPPrime::ins && IAPPrime::ins->initialized; }, 10.0));
    Offers::cur->ResetStuff();
    if (TreasureDataFragment::cur) TreasureDataFragment::cur->gameData.isTreasureOpened = true;
    // The level must be in place before IntoHomeHandle, because arriving home starts the queue of
    // due pop-ups. Arriving at 20 opens the remove-ads bundle first, arriving at 14 the starter.
    LevelDataFragment::cur->gameData.level = level;
    gm().IntoHomeHandle();
    h->RunFor(1.0);
  }
  // Reads the impression count for a single product. The key is made from the whole id list, so an
  // offer that shows several products together has to be looked up with its full list, as the
  // jigsaw test does.
  int Shown(const std::string& placement, const std::string& trigger, const std::string& id) {
    return IAPPackShowEventHandler::cur->showIndexDictionary[IAPPackShowEventHandler::MakeKey(
        placement, "pack", trigger, std::vector<std::string>{id})];
  }
  // Counts from the fixed noon start, not from the current clock: Later(3660) gives 13:01, and a
  // following Later(7260) gives 14:01, not 15:02.
  void Later(int64_t seconds) {
    h->SetDeviceUtcTicks(engine::TicksFromCivil(2026, 5, 4, 12, 0, 0) + seconds * engine::TimeSpan::TicksPerSecond);
  }
  velorim::test::TempFolder storeFolder;
  // Not owned here; null until HomeAt fetches the local store.
  platform::LocalStore* store = nullptr;
};

TEST_F(OfferGame, TheHomeQueueOpensEachDuePopupOnlyAfterThePreviousOneClosed) {
  HomeAt(20);
  auto* bundle = UIManager::GetUICanvas<CanvasOfferRemoveAdsBundle>();
  ASSERT_TRUE(bundle && bundle->IsOpening());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferStarter>()) << "the starter waits its turn";
  EXPECT_EQ(Shown("home_popup", "home_popup", IAPPrime::REMOVE_ADS_BUNDLE), 1);
  bundle->OnClickExit();
  // Gives the closing pop-up time to finish and the queue time to open the next one.
  h->RunFor(0.5);
  EXPECT_FALSE(bundle->IsOpening());
  EXPECT_FALSE(Offers::cur->IsShowingRemoveAdsBundle);
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasOfferStarter>());
  EXPECT_EQ(Shown("home_popup", "home_popup", IAPPrime::STARTER_PACK), 1);
  UIManager::GetUICanvas<CanvasOfferStarter>()->OnClickExit();
  h->RunFor(0.5);
  EXPECT_FALSE(Offers::cur->IsShowingStarter);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasOfferRemoveAdsPack>()) << "never with the bundle";
}

TEST_F(OfferGame, ABuyRunsTheGrantThenTheCompletionAndAFailedBuyLeavesThePopupOpen) {
  HomeAt(14);
  auto* starter = UIManager::GetUICanvas<CanvasOfferStarter>();
  ASSERT_TRUE(starter && starter->IsOpening()) << "queued on arrival";
  EXPECT_TRUE(starter->go_panels[0]->activeSelf());
  // The cancelled buy comes first, while the pop-up is still open, so the same button can be
  // pressed again for the successful one.
  store->SetOutcomeText("cancelled");
  starter->OnClickIapButton(starter->normalIapButtonPro.get());
  // The store answers only after sheetDelay; the extra half second leaves room for the grant and
  // the completion step.
  h->RunFor(store->sheetDelay + 0.5);
  EXPECT_TRUE(starter->IsOpening()) << "no completion step";
  const int gold = wallet().Gold();
  store->SetOutcomeText("purchased");
  starter->OnClickIapButton(starter->normalIapButtonPro.get());
  h->RunFor(store->sheetDelay + 0.5);
  EXPECT_EQ(wallet().Gold(), gold + 200) << "the grant";
  EXPECT_EQ(LastParam("iapPurchased", "location"), "OFFER STARTER");
  EXPECT_FALSE(starter->IsOpening()) << "then the completion step";
  EXPECT_FALSE(Offers::cur->IsShowingStarter);
  EXPECT_TRUE(Offers::cur->gameData.isStarterPackBought);

  // The never-give-up pop-up from its home button counts its window down.
  engine::TimeSpan left;
  ASSERT_TRUE(Offers::cur->CheckNeverGiveUpAvailable(left));
  CanvasHome::CheckNeverGiveUpBundleStatic();
  EXPECT_TRUE(CanvasHome::cur->neverGiveUpButtonObject->activeSelf());
  CanvasHome::cur->OnClickNeverGiveUp();
  auto* ngu = UIManager::GetUICanvas<CanvasOfferNeverGiveUp>();
  ASSERT_TRUE(ngu && ngu->IsOpening());
  EXPECT_EQ(Shown("home_icon", "icon_home_click", IAPPrime::NEVER_GIVE_UP), 1);
  h->RunFor(1.2);
  // rfind with start position 0 can match only at the beginning, so this is a prefix check that
  // leaves the seconds open.
  EXPECT_EQ(ngu->timeLeftText->text.rfind("14m ", 0), 0u) << ngu->timeLeftText->text;
  Offers::cur->OnBuyNGUPackTimeHandle();
  // Slightly more than a second, so that a countdown stepping once a second has redrawn its text.
  h->RunFor(1.1);
  EXPECT_EQ(ngu->timeLeftText->text, "0s ") << "the zero text once the window is over";
  EXPECT_TRUE(ngu->IsOpening()) << "the pop-up stays";
}

TEST_F(OfferGame, TheLoseScreensPackBuysOpenAndCloseTheExtraReviveWindow) {
  HomeAt(14);
  auto* lose = UIManager::OpenUI<CanvasLose>();
  ASSERT_TRUE(lose && lose->normalPackIapButton);
  engine::TimeSpan left;
  EXPECT_FALSE(Offers::cur->CheckExtraRevivePackAvailable(left));
  lose->OnClickRevivePack(lose->normalPackIapButton.get());
  h->RunFor(store->sheetDelay + 0.5);
  EXPECT_TRUE(Offers::cur->CheckExtraRevivePackAvailable(left));
  const double firstLeft = left.TotalSeconds();
  lose->OnClickRevivePack(lose->normalPackIapButton.get());
  h->RunFor(store->sheetDelay + 0.5);
  EXPECT_TRUE(Offers::cur->CheckExtraRevivePackAvailable(left));
  // Both readings are taken equally long after a buy. A restarted window would therefore show
  // about the same time left as before, and only one that kept running shows less.
  EXPECT_LT(left.TotalSeconds(), firstLeft) << "a second plain buy keeps the running window";

  // The recorded loss counts once on the scheduler's loss counter; a win sets it back to 0.
  const int losses = Offers::cur->ConsecutiveLoseNum();
  lose->PopSecond();
  // The second call repeats the first on the same lost game, and the counter must still rise by
  // just 1.
  lose->PopSecond();
  EXPECT_EQ(Offers::cur->ConsecutiveLoseNum(), losses + 1);
  lose->Close();
  UIManager::OpenUI<CanvasVictory>();
  EXPECT_EQ(Offers::cur->ConsecutiveLoseNum(), 0);
}

TEST_F(OfferGame, TheEventPackShowsThePanelAndPackOfSeasonRotationAndBuyIndex) {
  HomeAt(14);
  // One situation and its expected result: def goes into defaultPackIndex, buy into
  // eventPackBuyIndex, and panel names the group that must be the only one shown.
  struct Case {
    int year, month, day;
    int def, buy;
    const char* panel;  // which group
    const char* product;
  };
  // In March the main group shows even with def 3. In April def 2 gives the default group and def
  // 3 the sub group. buy is the zero-based place in the group, so buy 2 is EVENT_3 in main, but
  // DEFAULT_EVENT_6 in sub, whose products follow the first three.
  const Case cases[] = {
      {2026, 3, 1, 0, 0, "main", IAPPrime::EVENT_1},
      {2026, 3, 1, 3, 2, "main", IAPPrime::EVENT_3},
      {2026, 4, 1, 2, 1, "default", IAPPrime::DEFAULT_EVENT_2},
      {2026, 4, 1, 3, 2, "sub", IAPPrime::DEFAULT_EVENT_6},
  };
  for (const Case& c : cases) {
    h->SetDeviceUtc(c.year, c.month, c.day, 12);
    Offers::cur->gameData.defaultPackIndex = c.def;
    Offers::cur->gameData.eventPackBuyIndex = c.buy;
    auto* s = UIManager::OpenUI<CanvasOfferHalloween>();
    ASSERT_NE(s, nullptr);
    // Taken after OpenUI and before Pop, so the one added impression belongs to Pop.
    const int before = Shown("home_icon", "icon_home_click", c.product);
    s->Pop(false);
    const std::string group = c.panel;
    EXPECT_EQ(s->mainEventPanelObject->activeSelf(), group == "main") << c.product;
    EXPECT_EQ(s->defaultEventPanelObject->activeSelf(), group == "default") << c.product;
    EXPECT_EQ(s->subDefaultEventPanelObject->activeSelf(), group == "sub") << c.product;
    const auto& panels = group == "main"      ? s->offerPanelObjects
                         : group == "default" ? s->defaultEventPanelObjects
                                              : s->subDefaultEventPanelObjects;
    // Checks all three panels, so a leftover panel from an earlier case fails as well as a missing
    // one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panels[static_cast<size_t>(i)]->activeSelf(), i == c.buy) << c.product;
    EXPECT_EQ(Shown("home_icon", "icon_home_click", c.product), before + 1) << "one impression of the shown pack";
    s->CloseImmediately();
  }
}

TEST_F(OfferGame, TheJigsawPacksLeaveOutOneAllPacksProductWhileTheSaleRunsOrNot) {
  HomeAt(30);
  h->SetDeviceUtc(2026, 3, 16, 10);
  auto* puzzle = PuzzleBreakDataFragment::cur.get();
  ASSERT_NE(puzzle, nullptr);
  auto* s = UIManager::OpenUI<CanvasHappyBirthdayOffer>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->normalPanelObject->activeSelf()) << "no sale before its first date";
  // The sale date is set exactly seven days after the clock's 16 March, 10:00.
  EXPECT_EQ(puzzle->gameData.buyAllSaleDate.Ticks(), engine::DateTime(2026, 3, 23, 10).Ticks());
  s->Pop(false);
  const std::vector<std::string> normal = {IAPPrime::HAPPY_ST_BIRTHDAY_1, IAPPrime::HAPPY_ST_BIRTHDAY_2,
                                           IAPPrime::HAPPY_ST_BIRTHDAY_3, IAPPrime::HAPPY_ST_BIRTHDAY_ALL};
  EXPECT_EQ(IAPPackShowEventHandler::cur
                ->showIndexDictionary[IAPPackShowEventHandler::MakeKey("home_icon", "pack", "icon_home_click", normal)],
            1);
  s->CloseImmediately();
  h->SetDeviceUtc(2026, 3, 23, 11);
  s = UIManager::OpenUI<CanvasHappyBirthdayOffer>();
  EXPECT_TRUE(s->discountPanelObject->activeSelf());
  s->Pop(false);
  // Only the last id differs from the normal list. As the key covers the full list, an impression
  // naming both all-packs products would be counted elsewhere and leave this entry short.
  const std::vector<std::string> sale = {IAPPrime::HAPPY_ST_BIRTHDAY_1, IAPPrime::HAPPY_ST_BIRTHDAY_2,
                                         IAPPrime::HAPPY_ST_BIRTHDAY_3, IAPPrime::HAPPY_ST_BIRTHDAY_SALE};
  EXPECT_EQ(IAPPackShowEventHandler::cur
                ->showIndexDictionary[IAPPackShowEventHandler::MakeKey("home_icon", "pack", "icon_home_click", sale)],
            1);
  engine::TimeSpan left;
  EXPECT_TRUE(puzzle->CheckBuyAllSale(left));
  h->RunFor(1.1);
  // The clock was set to 11:00, an hour past the sale date, yet just under 24 hours remain, so the
  // time left is not 24 hours counted from 10:00.
  EXPECT_EQ(s->timeLeftText->text.rfind("23h 59m", 0), 0u) << s->timeLeftText->text;
}

TEST_F(OfferGame, ASaleEndingClosesItsPopupAndOnlyStopsTheHomeCountdown) {
  HomeAt(12);
  for (UICanvasPrime* s : {static_cast<UICanvasPrime*>(UIManager::GetUICanvas<CanvasOfferStarter>())}) s->Close();
  h->RunFor(0.5);
  LevelDataFragment::cur->gameData.level = 60;
  Offers::SetInterFlag();
  // The level and the inter flag are set first, because this call decides from the current state
  // whether a sale starts.
  Offers::cur->TryRefreshRemoveAdsSaleState();
  ASSERT_TRUE(Offers::cur->HasActiveRemoveAdsSale());
  CanvasHome::cur->RefreshOfferPresentations();
  auto* home = CanvasHome::cur->saleCountdownDisplay.get();
  CanvasHome::cur->noAdsButtonObject->SetActive(true);
  ASSERT_TRUE(home->BeginCountdown());
  auto* pack = UIManager::OpenUI<CanvasOfferRemoveAdsPack>();
  pack->Pop(false);
  EXPECT_TRUE(pack->go_panels[1]->activeSelf()) << "the sale panel";
  int expired = 0;
  home->onSaleExpired.Add([&expired] { ++expired; });
  h->RunFor(1.5);
  // The two spaces are expected: the prefix keeps the one before {0} and the binder adds its own.
  // The last digit is left out because it depends on the frames run.
  EXPECT_EQ(pack->txt_sale->text.rfind("Ends in  <color=#FFD277>23:59:5", 0), 0u) << pack->txt_sale->text;

  engine::LocalizationManager::SetCurrentLanguageCode("fr");
  // The pop-up is not reopened; the running countdown has to pick up the new language by itself.
  h->RunFor(1.1);
  EXPECT_EQ(pack->txt_sale->text.rfind("Se termine dans  <color=#FFD277>", 0), 0u) << pack->txt_sale->text;
  // The language is set through a static call, not on an object of this test, so it is put back.
  engine::LocalizationManager::SetCurrentLanguageCode("en");

  // The 24-hour sale began a little after noon, so a day alone would fall just short of its end;
  // the extra minute covers the gap.
  Later(86400 + 60);
  h->RunFor(1.5);
  EXPECT_FALSE(pack->IsOpening()) << "the pop-up closes when its sale ends";
  EXPECT_FALSE(Offers::cur->IsShowingRemoveAds);
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(CanvasHome::cur->IsOpening()) << "the home screen only stops its countdown";
  EXPECT_FALSE(home->_routine.IsRunning());
  // With the sale over, BeginCountdown refuses to start and the label stays hidden.
  EXPECT_FALSE(home->BeginCountdown());
  EXPECT_FALSE(home->anyOfferCountdownText->gameObject()->activeSelf());
}

TEST_F(OfferGame, TheShopCountsDownBothSalesAndStaysOpenWhenEachEnds) {
  HomeAt(12);
  for (UICanvasPrime* s : {static_cast<UICanvasPrime*>(UIManager::GetUICanvas<CanvasOfferStarter>())})
    if (s) s->Close();
  h->RunFor(0.5);
  LevelDataFragment::cur->gameData.level = 85;
  // Both end times build on one reading, which keeps them exactly an hour apart. They are written
  // before the shop opens, since it picks its panels on opening.
  const int64_t now = UnbiasedTime::TrueUnixTimeSeconds();
  Offers::cur->gameData.removeAdsSaleEndTimeLong = now + 3600;
  Offers::cur->gameData.starterSaleEndTimeLong = now + 7200;
  Offers::cur->gameData.starterLastSaleTriggerTimeLong = now;  // no new starter sale starts here
  Offers::cur->gameData.isShowStarterPack = true;

  auto* shop = UIManager::OpenUI<CanvasIapShop>();
  ASSERT_NE(shop, nullptr);
  RemoveAdsSaleCountdownDisplay* removeAds = shop->saleCountdownDisplay.get();
  StarterOfferSaleCountDownDisplay* starter = shop->starterCountdownDisplay.get();
  ASSERT_TRUE(removeAds && starter);
  EXPECT_TRUE(shop->removeAds_panels[2]->activeSelf()) << "the super-sale panel";
  EXPECT_TRUE(shop->starter_panels[1]->activeSelf()) << "the flash-sale panel";
  int removeAdsExpired = 0, starterExpired = 0;
  removeAds->onSaleExpired.Add([&removeAdsExpired] { ++removeAdsExpired; });
  starter->onSaleExpired.Add([&starterExpired] { ++starterExpired; });
  h->RunFor(1.5);
  engine::Text* removeAdsLabel = removeAds->anyOfferCountdownText.get();
  engine::Text* starterLabel = starter->saleCountdownText.get();
  EXPECT_TRUE(removeAdsLabel->gameObject()->activeInHierarchy());
  EXPECT_TRUE(starterLabel->gameObject()->activeInHierarchy());
  EXPECT_EQ(removeAdsLabel->text.rfind("Ends in  <color=#FFD277>00:59:5", 0), 0u) << removeAdsLabel->text;
  EXPECT_EQ(starterLabel->text.rfind("Ends in  <color=#FFD277>01:59:5", 0), 0u) << starterLabel->text;

  // Past the first end only: 7200 - 3660 leaves the starter sale about 59 minutes, hence the 00:5
  // prefix below.
  Later(3600 + 60);
  h->RunFor(1.5);
  EXPECT_EQ(removeAdsExpired, 1);
  EXPECT_FALSE(removeAds->_routine.IsRunning());
  EXPECT_TRUE(shop->IsOpening() && CanvasIapShop::IsOpen) << "the shop stays open when a sale ends";
  EXPECT_TRUE(starter->_routine.IsRunning()) << "the starter sale still runs";
  EXPECT_EQ(starterLabel->text.rfind("Ends in  <color=#FFD277>00:5", 0), 0u) << starterLabel->text;

  Later(7200 + 60);
  h->RunFor(1.5);
  EXPECT_EQ(starterExpired, 1);
  EXPECT_FALSE(starter->_routine.IsRunning());
  EXPECT_TRUE(shop->IsOpening() && CanvasIapShop::IsOpen);

  // Opened again without sales: the normal panels and no countdown.
  shop->Close();
  h->RunFor(1.0);
  shop = UIManager::OpenUI<CanvasIapShop>();
  EXPECT_TRUE(shop->removeAds_panels[0]->activeSelf());
  EXPECT_TRUE(shop->starter_panels[0]->activeSelf());
  // The labels and displays were fetched at the first opening, so these checks rely on the shop
  // keeping its objects when it closes.
  EXPECT_FALSE(removeAdsLabel->gameObject()->activeSelf());
  EXPECT_FALSE(starterLabel->gameObject()->activeSelf());
  EXPECT_FALSE(removeAds->_routine.IsRunning() || starter->_routine.IsRunning());
}

TEST_F(OfferGame, AnExtraPackBoughtDuringItsWindowRaisesTheRunOutEvent) {
  HomeAt(14);
  Offers::cur->TriggerExtraRevivePack();
  auto* g = engine::GameObject::CreateWith<engine::RectTransform>("ReviveCountdown");
  // Kept inactive until the text and the listener are attached, so the countdown starts with both
  // in place and no event is missed.
  g->SetActive(false);
  auto* countdown = g->AddComponent<ExtraRevivePackCountDown>();
  countdown->countText = g->AddComponent<engine::Text>();
  int ranOut = 0;
  countdown->onRunOutOfTimeEvent.Add([&ranOut] { ++ranOut; });
  g->SetActive(true);
  h->RunFor(1.5);
  EXPECT_EQ(ranOut, 0);
  // The window lasts 30 minutes, so after 1.5 seconds the text is in the fifties of minute 29.
  EXPECT_EQ(countdown->countText->text.rfind("29m 5", 0), 0u) << countdown->countText->text;
  // Buying the pack ends the window early; the countdown must notice on its next step and raise
  // the event once.
  Offers::cur->OnBuyExtraRevivePack();
  h->RunFor(1.1);
  EXPECT_EQ(ranOut, 1);
}

// The strike line over the old price of both pop-ups that show one.
TEST(SlashSize, TheStrikeLineSpansTheMeasuredOldPricePlusItsMinimumAndKeepsItsHeight) {
  velorim::test::Harness h;
  // A generic lambda, because the two pop-up classes are only required to have members of the same
  // names.
  auto check = [](auto* popup) {
    engine::Transform* root = popup->transform();
    popup->slashedText =
        engine::GameObject::CreateWith<engine::RectTransform>("OldPrice", root)->AddComponent<engine::Text>();
    popup->slashedText->fontSize = 40;
    popup->slashRect =
        engine::GameObject::CreateWith<engine::RectTransform>("Slash", root)->GetComponent<engine::RectTransform>();
    // Starts wider than any expected result, so the width has to shrink each time while the height
    // of 6 must survive.
    popup->slashRect->SetSizeDelta({300, 6});
    popup->minSlashWidth = 20;
    // At font size 40 each character measures 20. "$19.99" gives 6 * 20 + 20 = 140 with its <s>
    // tags not counted, "$4.99" gives 5 * 20 + 20 = 120, and an empty price leaves the minimum of
    // 20.
    for (auto [price, width] : {std::pair{"<s>$19.99</s>", 140.0f}, std::pair{"$4.99", 120.0f}, std::pair{"", 20.0f}}) {
      popup->slashedText->text = price;
      popup->UpdateSlashSize();
      EXPECT_FLOAT_EQ(popup->slashRect->rect().width, width) << price;
      EXPECT_FLOAT_EQ(popup->slashRect->rect().height, 6) << price;
    }
  };
  check(engine::GameObject::CreateWith<engine::RectTransform>("Starter")->AddComponent<CanvasOfferStarter>());
  check(engine::GameObject::CreateWith<engine::RectTransform>("Jigsaw")->AddComponent<CanvasHappyBirthdayOffer>());
}

TEST(CountdownBinder, PrefixAndClockTexts) {
  velorim::test::Harness h;
  struct Prefix {
    const char* translation;
    const char* prefix;
  };
  // The prefix is everything before the first {0}, with its trailing space kept. A text without
  // {0} is returned whole, and one that begins with it gives an empty prefix.
  for (Prefix c : {Prefix{"", ""}, Prefix{"Ends in {0}", "Ends in "}, Prefix{"No clock", "No clock"},
                   Prefix{"{0} left", ""}, Prefix{"A {0} B {0}", "A "}})
    EXPECT_EQ(LocalizedPrefixCountdownBinder::ExtractLocalizedPrefix(c.translation), c.prefix) << c.translation;

  auto* g = engine::GameObject::CreateWith<engine::RectTransform>("Label");
  auto* text = g->AddComponent<engine::Text>();
  LocalizedPrefixCountdownBinder binder(text);
  text->text = "before";
  binder.ApplyTime(engine::TimeSpan::FromSeconds(5), true);
  EXPECT_EQ(text->text, "before") << "nothing before the prefix is ready";
  // Set by hand in place of waiting for a translation; until it is true, ApplyTime leaves the
  // label alone.
  binder._isReady = true;
  struct Clock {
    const char* prefix;
    double seconds;
    bool colour;
    const char* text;
  };
  // 3723 seconds are 1 h, 2 min and 3 s. Hours are not folded into days, so 360000 seconds read
  // 100:00:00, and a negative time shows as zero. One space always precedes the clock, even after
  // an empty prefix, and the colour tag wraps the clock alone.
  for (Clock c : {Clock{"Sale ", 3723, true, "Sale  <color=#FFD277>01:02:03</color>"},
                  Clock{"Sale", 3723, false, "Sale 01:02:03"}, Clock{"", 360000, false, " 100:00:00"},
                  Clock{"X", -5, true, "X <color=#FFD277>00:00:00</color>"}}) {
    binder._cachedPrefix = c.prefix;
    binder.ApplyTime(engine::TimeSpan::FromSeconds(c.seconds), c.colour);
    EXPECT_EQ(text->text, c.text);
  }
}

}  // namespace
