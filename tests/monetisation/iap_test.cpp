// The pack service: what each product gives, the order of its reports, the purchase flow over the
// store stand-in, receipt checks, restore and the price and title texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/ui/Text.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IapFixture.h"

using namespace iap_test;
using engine::PlayerPrefs;

namespace {

struct GrantCase {
  const char* what;
  std::string id;
  std::function<void(Shop&)> prepare;
  Wallet delta;
  std::function<void(Shop&)> check;
};

// Fill the table where a case needs no step, because calling an empty std::function would throw.
void NoPrepare(Shop&) {}
void NoCheck(Shop&) {}

TEST(IapGrants, EveryProductCreditsItsContents) {
  // The index is captured by value, since the returned function outlives this call.
  const auto eventIndex = [](int i) { return [i](Shop& s) { s.offers->gameData.eventPackBuyIndex = i; }; };
  // A bundle must move the index on by one and also stamp the event time.
  const auto eventIndexIs = [](int i) {
    return [i](Shop& s) {
      EXPECT_EQ(s.offers->gameData.eventPackBuyIndex, i);
      EXPECT_GT(s.offers->gameData.eventTime, engine::DateTime(2026, 1, 1));  // stamped
    };
  };
  // The event bundles are tested with the buy index set beforehand: 0, 1 and 2 give 350, 800 and
  // 1500 gold. At 3 nothing is paid, yet the index still moves on to 4. The starter flash sale
  // likewise pays nothing once the starter flag is set, even though a valid order arrives.
  const std::vector<GrantCase> cases = {
      {"revive pack", IAPPrime::REVIVE_PACK, NoPrepare, {1000, 5, 0, 5, 0}, NoCheck},
      {"revive pack alias", IAPPrime::REVIVE_PACK_1, NoPrepare, {1000, 5, 0, 5, 0}, NoCheck},
      {"booster pack", IAPPrime::BOOSTER_PACK, NoPrepare, {0, 2, 2, 2, 0}, NoCheck},
      {"booster pack alias", IAPPrime::BOOSTER_PACK_1, NoPrepare, {0, 2, 2, 2, 0}, NoCheck},
      {"extra revive", IAPPrime::REVIVE_EXTRA_PACK, NoPrepare, {2500, 12, 0, 12, 0}, NoCheck},
      {"extra booster", IAPPrime::BOOSTER_EXTRA_PACK, NoPrepare, {0, 6, 6, 6, 0}, NoCheck},
      {"mini tickets", IAPPrime::MINI_TICKETS, NoPrepare, {250, 0, 0, 0, 0}, NoCheck},
      {"mega tickets", IAPPrime::MEGA_TICKETS, NoPrepare, {22000, 0, 0, 0, 0}, NoCheck},
      {"professional bundle", IAPPrime::PROFESSIONAL_BUNDLE, NoPrepare, {1100, 2, 2, 2, 3600}, NoCheck},
      {"master bundle", IAPPrime::MASTER_BUNDLE, NoPrepare, {5000, 8, 8, 8, 21600}, NoCheck},
      {"mega bundle", IAPPrime::MEGA_BUNDLE, NoPrepare, {17500, 15, 15, 15, 43200}, NoCheck},
      {"starter mini, first time",
       IAPPrime::STARTER_PACK_MINI,
       NoPrepare,
       {200, 1, 1, 1, 0},
       [](Shop& s) { EXPECT_TRUE(s.offers->gameData.isStarterPackBought); }},
      {"starter flash sale once bought",
       IAPPrime::STARTER_PACK_FLASHSALE,
       [](Shop& s) { s.offers->gameData.isStarterPackBought = true; },
       {0, 0, 0, 0, 0},
       NoCheck},
      {"never give up",
       IAPPrime::NEVER_GIVE_UP,
       NoPrepare,
       {400, 2, 2, 2, 0},
       [](Shop& s) { EXPECT_TRUE(s.offers->gameData.isBoughtNeverGiveUpLastTime); }},
      {"event bundle 0", IAPPrime::EVENT_1, eventIndex(0), {350, 1, 1, 1, 0}, eventIndexIs(1)},
      {"event bundle 1", IAPPrime::XMAS_2, eventIndex(1), {800, 2, 2, 2, 0}, eventIndexIs(2)},
      {"event bundle 2", IAPPrime::DEFAULT_EVENT_6, eventIndex(2), {1500, 5, 5, 5, 0}, eventIndexIs(3)},
      {"event bundle 3 gives nothing but counts",
       IAPPrime::DEFAULT_EVENT_1,
       eventIndex(3),
       {0, 0, 0, 0, 0},
       eventIndexIs(4)},
      {"halloween gives nothing", IAPPrime::HALLOWEEN_BUNDLE, NoPrepare, {0, 0, 0, 0, 0}, NoCheck},
      {"unknown id gives nothing", "com.velorim.nothing", NoPrepare, {0, 0, 0, 0, 0}, NoCheck},
      {"enjoy pack", IAPPrime::ENJOY_PACK, NoPrepare, {1000, 1, 1, 1, 0}, NoCheck},
      {"surprise pack", IAPPrime::SURPRISE_PACK, NoPrepare, {250, 5, 5, 5, 0}, NoCheck},
      {"birthday 1 alias", IAPPrime::SUB_HAPPY_ST_BIRTHDAY_1, NoPrepare, {250, 1, 0, 1, 0}, NoCheck},
      {"birthday all sale", IAPPrime::HAPPY_ST_BIRTHDAY_SALE, NoPrepare, {2650, 8, 7, 8, 0}, NoCheck},
      {"welcome back",
       IAPPrime::WELCOME_BACK,
       NoPrepare,
       {500, 5, 5, 5, 0},
       [](Shop& s) { EXPECT_TRUE(s.welcome->gameData.isPackBought); }},
      {"treasure pass",
       IAPPrime::TREASURE_VIP_BLUE,
       NoPrepare,
       {0, 0, 0, 0, 0},
       [](Shop& s) { EXPECT_TRUE(s.treasure->gameData.isVipActivated); }},
      {"travel offer",
       IAPPrime::TRAVEL_OFFER_3,
       NoPrepare,
       {0, 0, 0, 0, 0},
       [](Shop& s) { EXPECT_TRUE(s.travel->gameData.isPackBought); }},
      {"VIP 15 at home",
       IAPPrime::VIP_PASS_15,
       NoPrepare,
       {2250, 5, 5, 5, 0},
       [](Shop& s) {
         EXPECT_TRUE(s.vip->gameData.isVip_15_Active);
         EXPECT_TRUE(s.vip->gameData.isEverBuyLargestPack);
         EXPECT_TRUE(s.vip->IsBlockAds());
       }},
      {"remove ads",
       IAPPrime::REMOVE_ADS,
       NoPrepare,
       {0, 0, 0, 0, 0},
       [](Shop&) {
         EXPECT_TRUE(AdsManager::isNoAds);
         // The stored key is checked beside the flag in memory, since the flag alone would not
         // outlast the process.
         EXPECT_EQ(PlayerPrefs::GetInt("NoAds"), 1);
       }},
      {"remove-ads bundle",
       IAPPrime::REMOVE_ADS_BUNDLE,
       NoPrepare,
       {500, 1, 1, 1, 1800},
       [](Shop&) { EXPECT_TRUE(AdsManager::isNoAds); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // New folders for each case. All cases use the id G1, which a shared folder would already hold
    // as granted, and flags such as isStarterPackBought would leak into later cases.
    Folders f;
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    // Runs before the balance is read, so whatever it changes is not counted as part of the grant.
    c.prepare(s);
    const Wallet before = s.Balance();
    // Read before the purchase, because the grant may move this value.
    const double rootNow = s.wallet->gameData.unlimitedLivesUntilRootSeconds;
    s.iap->OnPurchasePending(s.SignedOrder(c.id, "G1"));
    const Wallet after = s.Balance();
    EXPECT_EQ(after.gold - before.gold, c.delta.gold);
    EXPECT_EQ(after.refresh - before.refresh, c.delta.refresh);
    EXPECT_EQ(after.clear - before.clear, c.delta.clear);
    EXPECT_EQ(after.sort - before.sort, c.delta.sort);
    if (c.delta.unlimited > 0) {
      EXPECT_TRUE(s.wallet->IsUnlimitedLivesActive());
      // The bought time must be added to the larger of the two values read before the purchase,
      // with 1 s of slack. With 0 and 100 beforehand and 3600 bought, the new value must be at
      // least 3699.
      EXPECT_GE(after.unlimited - std::max(before.unlimited, rootNow), c.delta.unlimited - 1);
    } else {
      // A product without unlimited time must leave the value exactly as it was.
      EXPECT_EQ(after.unlimited, before.unlimited);
    }
    c.check(s);
    // Also holds for products that pay nothing and for the unknown id: the order is still recorded
    // as dealt with.
    EXPECT_TRUE(s.iap->IsGranted("G1"));
  }
}

TEST(IapGrants, TheGrantIsSavedWithTheGrantedEntryInOneCommit) {
  Folders f;
  {
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::SMALL_TICKETS, "S1"));
    // The acknowledgement is the last store call. The test then drops the shop without calling
    // Pause or Quit, so the restart below relies on what the grant itself saved.
    EXPECT_EQ(s.store->Calls().back(), "ack S1");
  }
  Shop again(f.data.path(), f.store.path());
  again.Boot();
  EXPECT_TRUE(again.iap->IsGranted("S1"));
  const int gold = again.Balance().gold;
  // Carries the same transaction id as before the restart. It must be recognised from the saved
  // list and not paid a second time.
  again.iap->OnPurchasePending(again.SignedOrder(IAPPrime::SMALL_TICKETS, "S1"));  // redelivered
  EXPECT_EQ(again.Balance().gold, gold);
  // A known order is acknowledged all the same, otherwise the store would keep it open.
  EXPECT_EQ(again.store->Calls().back(), "ack S1");
}

// ---- Reports ----

std::vector<std::string> EventNames(Shop& s) {
  // Keeps the order in which the events were logged, which the fixed-order test depends on.
  std::vector<std::string> names;
  for (const auto& e : s.analytics().Events()) names.push_back(e.name);
  return names;
}

TEST(IapReports, OneCompletedPurchaseReportsInItsFixedOrder) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  s.h->RunFor(1.0);
  // Events logged during the start are counted here and cut off below, so the comparison begins
  // with the purchase.
  const size_t before = s.analytics().Events().size();
  bool done = false;
  s.Buy(IAPPrime::BIG_TICKETS, "IAP_SHOP", [&] {
    done = true;
    EXPECT_FALSE(PlayerPrefs::HasKey("never written"));
  });
  ASSERT_TRUE(done);
  std::vector<std::string> names = EventNames(s);
  names.erase(names.begin(), names.begin() + static_cast<long>(before));
  const std::vector<std::string> expected = {"iapPurchased", "iap_firstpurchased", "total_revenue",
                                             "iapPurchased_confirmed"};
  // More events may follow the four. The size is checked first because the next line reads four
  // names.
  ASSERT_GE(names.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), expected);
  auto purchased = s.analytics().EventsNamed("iapPurchased");
  ASSERT_EQ(purchased.size(), 1u);
  // Parameter 2 carries the placement given with the request, and parameter 3 the level as text.
  EXPECT_EQ(*purchased[0].parameters[2].text(), "IAP_SHOP");
  EXPECT_EQ(*purchased[0].parameters[3].text(), "11");
  EXPECT_EQ(PlayerPrefs::GetInt(IAPPrime::IAP_FIRST_EVENT_FIRED), 2710);
  // 15.99 has no exact binary form, so the float comparison allows for a few units of rounding.
  EXPECT_FLOAT_EQ(s.dm->gameData.purchasedValue, 15.99f);
  EXPECT_EQ(s.dm->gameData.iapPackCount, 1);
  // A second purchase: no second first-purchase event.
  s.Buy(IAPPrime::MINI_TICKETS);
  EXPECT_EQ(s.analytics().EventsNamed("iap_firstpurchased").size(), 1u);
  EXPECT_EQ(s.analytics().EventsNamed("iapPurchased").size(), 2u);
}

TEST(IapReports, FirstPurchaseWithoutAStoredOpenTimeReportsMinusOne) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  UnbiasedTime::SetIsValidTime(false);  // the open time is never stored
  s.Boot();
  s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::MINI_TICKETS, "F1"));
  auto first = s.analytics().EventsNamed("iap_firstpurchased");
  ASSERT_EQ(first.size(), 1u);
  // The value -1 stands in for the unknown time, and the event is still sent.
  EXPECT_EQ(*first[0].parameters[0].integer(), -1);
  // 300 is the gold of a new wallet, so the missing time does not stop the credit.
  EXPECT_EQ(s.Balance().gold - 300, 250);
}

TEST(IapReports, AThrowingReportDoesNotDropTheCredit) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  // Breaks the reporting step from inside. The credit, the caller's callback and the
  // acknowledgement must all still happen, so the exception may not leave that step.
  s.tracker->onIapPurchased.Subscribe([](const std::string&) { throw std::runtime_error("listener broke"); });
  const int gold = s.Balance().gold;
  bool done = false;
  s.Buy(IAPPrime::MINI_TICKETS, "TEST", [&] { done = true; });
  EXPECT_EQ(s.Balance().gold, gold + 250);
  EXPECT_TRUE(done);
  EXPECT_EQ(s.store->Calls().back(), "ack T1");
}

// ---- Flow over the store stand-in ----

struct FlowCase {
  const char* what;
  // Carries out the whole purchase, including any waiting, because the results are read as soon as
  // it returns.
  std::function<void(Shop&)> script;
  int gold;           // credited
  bool acknowledged;  // the store saw an acknowledgement
};

TEST(IapFlow, OutcomesOfAPurchase) {
  const std::vector<FlowCase> cases = {
      {"purchased", [](Shop& s) { s.Buy(IAPPrime::SMALL_TICKETS); }, 1100, true},
      {"cancelled",
       [](Shop& s) {
         s.store->SetOutcome(platform::LocalStore::Outcome::Cancelled);
         s.Buy(IAPPrime::SMALL_TICKETS);
       },
       0, false},
      {"failed",
       [](Shop& s) {
         s.store->SetOutcome(platform::LocalStore::Outcome::Failed);
         s.Buy(IAPPrime::SMALL_TICKETS);
       },
       0, false},
      {"pending, then paid in the same run",
       [](Shop& s) {
         s.store->SetOutcome(platform::LocalStore::Outcome::Pending);
         s.Buy(IAPPrime::SMALL_TICKETS);
         // Runs 0.2 s past the delay, so the payment has arrived before the wallet is read.
         s.h->RunFor(s.store->pendingDelay + 0.2);
       },
       1100, true},
      {"a second request while the sheet is open is refused",
       [](Shop& s) {
         // Both requests go out with no frame between them, so the first sheet is still open when
         // the second arrives. The gold goes up by 1100 and not by 1350.
         s.iap->BuyProduct(IAPPrime::SMALL_TICKETS, "A");
         s.iap->BuyProduct(IAPPrime::MINI_TICKETS, "B");
         s.h->RunFor(s.store->sheetDelay + 0.2);
       },
       1100, true},
      {"an unknown id is not sold", [](Shop& s) { s.Buy("com.velorim.nothing"); }, 0, false},
      {"not announced is not sold", [](Shop& s) { s.Buy(IAPPrime::ENJOY_PACK); }, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folders f;
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    const int gold = s.Balance().gold;
    c.script(s);
    EXPECT_EQ(s.Balance().gold - gold, c.gold);
    const auto& calls = s.store->Calls();
    // rfind with position 0 matches only at the start of the text, so this counts the entries that
    // begin with "ack".
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& x) { return x.rfind("ack", 0) == 0; }),
              c.acknowledged ? 1 : 0);
    // Holds for the refused and failed cases too, because they leave no paid order behind.
    EXPECT_TRUE(s.store->UnacknowledgedOrders().empty());
  }
}

TEST(IapFlow, BeforeTheStoreConnectsRequestsAreIgnored) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  // Set before Boot, which is where the service connects.
  s.store->connectOutcome = false;
  s.Boot(false);
  s.h->RunFor(1.0);
  EXPECT_FALSE(s.iap->initialized);
  const int gold = s.Balance().gold;
  s.Buy(IAPPrime::SMALL_TICKETS);
  EXPECT_EQ(s.Balance().gold, gold);
  // An ignored request must not leave the flag set, as if a purchase were still under way.
  EXPECT_FALSE(s.iap->isClickPurchased);
  // Connecting is the single call made, so the request was stopped before it reached the store.
  EXPECT_EQ(s.store->Calls(), std::vector<std::string>{"connect"});
}

TEST(IapFlow, APendingPaymentPaidAtTheNextStartIsGrantedWithoutARequest) {
  Folders f;
  int gold = 0;
  {
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    gold = s.Balance().gold;
    s.store->SetOutcome(platform::LocalStore::Outcome::Pending);
    // Far longer than this run lasts, so the payment is still open when the shop is destroyed.
    s.store->pendingDelay = 1000.0f;
    s.Buy(IAPPrime::MEDIUM_TICKETS, "IAP_SHOP");
    EXPECT_EQ(s.Balance().gold, gold);
  }  // the app stops while the payment waits
  Shop again(f.data.path(), f.store.path());
  again.Boot();
  again.h->RunFrames(2);
  // The store folder kept the order, and the new session receives it during its start, without
  // anyone buying.
  EXPECT_EQ(again.Balance().gold, gold + 2250);
  // The grant came from the store and not from a click, so the click flag stays off.
  EXPECT_FALSE(again.iap->isClickPurchased);
  auto purchased = again.analytics().EventsNamed("iapPurchased");
  ASSERT_EQ(purchased.size(), 1u);
  EXPECT_EQ(*purchased[0].parameters[2].text(), "");  // no request, no placement
  EXPECT_TRUE(again.store->UnacknowledgedOrders().empty());
}

TEST(IapFlow, ASecondStarterRequestIsRefused) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  s.Buy(IAPPrime::STARTER_PACK);
  const int gold = s.Balance().gold;
  // The smaller starter pack has another id but counts as the same offer once one has been bought.
  s.Buy(IAPPrime::STARTER_PACK_MINI);
  EXPECT_EQ(s.Balance().gold, gold);
  // The refusal comes from the game itself: the store never sees a purchase call for the second
  // id.
  EXPECT_EQ(std::count(s.store->Calls().begin(), s.store->Calls().end(), "purchase com.velorim.starterpack2"), 0);
}

TEST(IapFlow, EachRequestKeepsItsOwnPlacementAndStep) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  s.store->SetOutcome(platform::LocalStore::Outcome::Pending);
  // Keeps the first order open while the second is bought and completed, so the two finish in the
  // opposite order to their requests.
  s.store->pendingDelay = 3.0f;
  int first = 0, second = 0;
  s.Buy(IAPPrime::SMALL_TICKETS, "FIRST", [&] { ++first; });
  s.store->SetOutcome(platform::LocalStore::Outcome::Purchased);
  s.Buy(IAPPrime::MINI_TICKETS, "SECOND", [&] { ++second; });
  s.h->RunFor(3.0);
  // Each callback runs exactly once. With one shared slot for the callback, the second request
  // would replace the first one's.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  auto purchased = s.analytics().EventsNamed("iapPurchased");
  ASSERT_EQ(purchased.size(), 2u);
  // The reports follow the order of completion, and each still carries the placement of its own
  // request.
  EXPECT_EQ(*purchased[0].parameters[2].text(), "SECOND");
  EXPECT_EQ(*purchased[1].parameters[2].text(), "FIRST");
}

// ---- Receipts ----

TEST(IapReceipts, ForgedAlteredAndForeignReceiptsGrantNothingAndStayUnacknowledged) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  const std::string otherKey = velorim::test::SelfSignedCertificate::Generate().privateKeyPem;
  auto forged = s.SignedOrder(IAPPrime::MEGA_TICKETS, "X1");
  // All fields are right for this game and product, but the signature was made with a key that the
  // game does not accept.
  forged.receipt = platform::MakeReceipt({s.store->appId, IAPPrime::MEGA_TICKETS, "X1", 1}, otherKey);
  auto altered = s.SignedOrder(IAPPrime::MINI_TICKETS, "X2");
  altered.productId = IAPPrime::MEGA_TICKETS;  // a receipt for mini tickets, claimed as mega
  auto tampered = s.SignedOrder(IAPPrime::MEGA_TICKETS, "X3");
  // The id is changed in the signed text, and then in the order to match. Receipt and order agree
  // with each other, which leaves the signature as the thing that no longer fits.
  tampered.receipt.replace(tampered.receipt.find("X3"), 2, "X4");
  tampered.transactionId = "X4";
  // Signed in the regular way but for another app id, so checking the signature alone would let it
  // through.
  auto foreign = s.SignedOrder(IAPPrime::MEGA_TICKETS, "X5", "com.other.game");
  platform::Order garbage{IAPPrime::MEGA_TICKETS, "X6", "not a receipt"};
  const int gold = s.Balance().gold;
  for (const auto& order : {forged, altered, tampered, foreign, garbage}) {
    SCOPED_TRACE(order.transactionId);
    // All five orders claim mega tickets, so one that slipped through would add 22000 gold.
    s.iap->OnPurchasePending(order);
    EXPECT_EQ(s.Balance().gold, gold);
    EXPECT_FALSE(s.iap->IsGranted(order.transactionId));
  }
  // An acknowledgement would tell the store that the goods were delivered, so none may appear for
  // these orders.
  for (const auto& call : s.store->Calls()) EXPECT_NE(call.rfind("ack", 0), 0u) << call;
}

TEST(IapReceipts, AReplayedReceiptIsAcknowledgedNotGranted) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  s.Buy(IAPPrime::MINI_TICKETS);
  const auto& calls = s.store->Calls();
  ASSERT_EQ(calls.back(), "ack T1");
  const int gold = s.Balance().gold;
  // The receipt is genuine and its signature holds. What stops a second payment is that T1 is
  // already on the granted list.
  s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::MINI_TICKETS, "T1"));
  EXPECT_EQ(s.Balance().gold, gold);
  // A replay must not be reported as a second sale either.
  EXPECT_EQ(s.analytics().EventsNamed("iapPurchased").size(), 1u);
}

// ---- Restore ----

TEST(IapRestore, RemoveAdsComesBackAfterAWipeWithoutCreditOrEvents) {
  Folders f;
  {
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    // The bundle pays 500 gold besides removing ads, which makes a wrong second credit visible
    // further down.
    s.Buy(IAPPrime::REMOVE_ADS_BUNDLE);
    EXPECT_TRUE(AdsManager::isNoAds);
  }
  std::filesystem::remove_all(f.data.path());  // reinstall: the game's data is gone, the store's is not
  Shop fresh(f.data.path(), f.store.path());
  fresh.Boot();
  EXPECT_TRUE(AdsManager::isNoAds);
  EXPECT_EQ(PlayerPrefs::GetInt("NoAds"), 1);
  // A restore that paid out again would show 800 here.
  EXPECT_EQ(fresh.Balance().gold, 300);  // the bundle's gold is not credited again
  EXPECT_TRUE(fresh.analytics().EventsNamed("iapPurchased").empty());
  // Buying it again: the store answers "already owned", which restores too, and nothing is paid.
  AdsManager::isNoAds = false;
  // The flag was cleared just before, so a true value afterwards has to come from this request.
  fresh.Buy(IAPPrime::REMOVE_ADS_BUNDLE);
  EXPECT_TRUE(AdsManager::isNoAds);
  EXPECT_EQ(fresh.Balance().gold, 300);
}

// ---- Texts ----

TEST(IapTexts, PricesAndTitlesComeFromTheStore) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  EXPECT_EQ(s.iap->GetLocalPrice(IAPPrime::MEGA_BUNDLE), "$49.99");
  EXPECT_EQ(s.iap->GetLocalPackName(IAPPrime::MEGA_BUNDLE), "Mega Bundle");  // "Mega Bundle (Velorim)"
  EXPECT_EQ(s.iap->GetLocalPrice(IAPPrime::ENJOY_PACK), "");                 // not sold
  // An empty id gives an empty text and not an error.
  EXPECT_EQ(s.iap->GetLocalPackName(""), "");
  EXPECT_EQ(IAPPrime::GetPackageName(IAPPrime::XMAS_1), "TRAVEL_DEAL_1");
  EXPECT_EQ(IAPPrime::GetPackageName("com.velorim.nothing"), "");
  // The list of known ids is longer than the list asked of the store, so a known id need not have
  // a price. Adding a product changes one or both of these counts.
  EXPECT_EQ(IAPPrime::packIds().size(), 59u);
  EXPECT_EQ(IAPPrime::GetProductToFetch().size(), 22u);
  // Everything before the first digit goes, letters and space included, while the decimal comma
  // stays.
  EXPECT_EQ(IAPPrime::TrimSymbolPrime("US$ 1,99"), "1,99");
  EXPECT_TRUE(s.iap->IsSymbolAtStart("$1.99"));
  // The second argument says on which side the symbol stands: false takes it from the end.
  EXPECT_EQ(IAPPrime::TrimSymbol("1.99€", false), "1.99");
}

struct PriceButton {
  // Plain pointers to components of engine objects. Nothing here owns or frees them.
  IAPButtonPro* button;
  engine::Text *price, *title;
};

PriceButton MakeButton(const std::string& id) {
  auto* g = engine::GameObject::Create("Buy");
  // Built while inactive, so the id and the text fields are filled in before the button first
  // becomes active.
  g->SetActive(false);
  PriceButton b{g->AddComponent<IAPButtonPro>(),
                engine::GameObject::Create("Price", g->transform())->AddComponent<engine::Text>(),
                engine::GameObject::Create("Title", g->transform())->AddComponent<engine::Text>()};
  b.button->id = id;
  b.button->priceText = b.price;
  b.button->titleText = b.title;
  g->SetActive(true);
  return b;
}

TEST(IapTexts, PriceButtonsWaitForTheStoreThenShowItsTexts) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  // Both buttons are made before Boot, so they start without a connected store and have to wait
  // for it.
  PriceButton known = MakeButton(IAPPrime::REMOVE_ADS);
  PriceButton unknown = MakeButton(IAPPrime::VIP_PASS_3);
  int done = 0;
  // Counts the calls, since the callback must come once and not on each frame.
  known.button->onDoneGetPrize = [&] { ++done; };
  // The placeholder shows until the store has answered.
  EXPECT_EQ(known.price->text, IAPButtonPro::EMPTY);
  s.Boot();
  s.h->RunFrames(2);
  EXPECT_EQ(known.price->text, "$2.99");
  EXPECT_EQ(known.title->text, "") << "the title only with a new id";
  // Once the store is connected, a product it does not sell gets an empty text and no longer the
  // placeholder.
  EXPECT_EQ(unknown.price->text, "") << "a product the store does not sell";
  EXPECT_EQ(done, 1);
  known.button->SetNewIdAndRefreshPrice(IAPPrime::MEGA_BUNDLE);
  s.h->RunFrames(2);
  EXPECT_EQ(known.price->text, "$49.99");
  // The store's title "Mega Bundle" is shown in capitals.
  EXPECT_EQ(known.title->text, "MEGA BUNDLE");
  // A click buys the button's product with the scene's placement.
  known.button->OnClickDefault("IAP_SHOP");
  // Waits until the purchase sheet has closed, because the event is sent after that.
  s.h->RunFor(s.store->sheetDelay + 0.2);
  // at(0) throws when there is no event, which fails the test and avoids a read past the end.
  EXPECT_EQ(*s.analytics().EventsNamed("iapPurchased").at(0).parameters[2].text(), "IAP_SHOP");
}

TEST(IapTexts, WithoutAStoreTheButtonsKeepTheirPlaceholder) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.store->connectOutcome = false;
  PriceButton b = MakeButton(IAPPrime::REMOVE_ADS);
  s.Boot(false);
  s.h->RunFor(2.0);
  // After 2 s without a connection the placeholder is still there. An empty text would mean that
  // the store is connected but does not sell the product.
  EXPECT_EQ(b.price->text, IAPButtonPro::EMPTY);
  EXPECT_FALSE(b.button->isInitialized);
}

}  // namespace
