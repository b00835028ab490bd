// Ad-revenue milestone events and purchase-value events.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "services/ZorazeAndIapBoostEvent.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

// Tests drive one ZorazeAndIapBoostEvent on its own data folder and read the outcome back from the
// local analytics records. Parse puts the remote texts on the AdsManager first and then runs the
// static fetches, which fill the configs held by z. Fired turns the recorded events into lines and
// empties the record, so a check sees just what was sent since the previous call. The stored total
// and flags are not reset between steps, so later steps build on earlier ones.
struct Milestones : ::testing::Test {
  velorim::test::TempFolder folder;
  velorim::test::Harness h;
  ZorazeAndIapBoostEvent* z = nullptr;
  AdsManager* ads = nullptr;

  // The data folder is set before the components are created, so what they store goes to this
  // test's folder.
  void SetUp() override {
    engine::PlayerPrefs::SetDataFolder(folder.path());
    auto* g = engine::GameObject::Create("Revenue");
    z = g->AddComponent<ZorazeAndIapBoostEvent>();
    ads = g->AddComponent<AdsManager>();
  }
  /// "name value currency[ pack]" for each value event, in order.
  std::vector<std::string> Fired() {
    std::vector<std::string> out;
    for (const auto& e : platform::Analytics::Local()->Events()) {
      // rfind with position 0 can match only at the start of the name, which makes it a prefix
      // test.
      if (e.name.rfind("Zoraze_", 0) != 0 && e.name != "rise_iap") continue;
      // Parameters are read by position: a real value, then the currency text. Four decimals keep
      // the text comparison clear of floating-point noise.
      std::string line = fmt::format("{} {:.4f} {}", e.name, *e.parameters[0].real(), *e.parameters[1].text());
      if (e.parameters.size() > 2) line += " " + *e.parameters[2].text();
      out.push_back(line);
    }
    platform::Analytics::Local()->ClearRecords();
    return out;
  }
  void Parse(const std::string& rates, const std::string& tiers, const std::string& milestones) {
    ads->kuDornExchangeRateConfigString = rates;
    ads->kuDornIapMultipleEventConfigString = tiers;
    ads->kuDornZorazeConfigString = milestones;
    ZorazeAndIapBoostEvent::FetchExchangeRateConfig();
    ZorazeAndIapBoostEvent::FetchIapMultipleEventConfig();
    ZorazeAndIapBoostEvent::FetchZorazeConfig();
  }
};

}  // namespace

TEST_F(Milestones, FiveInterstitialsCrossTheDefaultMilestones) {
  // Totals 0.20, 0.30, 0.60, 1.95, 2.10.
  const std::pair<double, std::vector<std::string>> steps[] = {
      {0.20, {}},
      {0.10, {"Zoraze_0_27 0.3000 USD"}},
      {0.30, {"Zoraze_0_27 0.2700 USD"}},
      {1.35,
       {"Zoraze_0_27 0.2700 USD", "Zoraze_0_27 0.2700 USD", "Zoraze_0_27 0.2700 USD", "Zoraze_0_27 0.2700 USD",
        "Zoraze_1_89 1.9500 USD", "Zoraze_0_27 1.3500 USD"}},
      {0.15, {"Zoraze_1_89 0.1500 USD", "Zoraze_0_27 0.1500 USD"}},
  };
  for (const auto& [revenue, expected] : steps) {
    SCOPED_TRACE(revenue);
    z->OnAdsRevenuePaid(revenue, false);
    EXPECT_EQ(Fired(), expected);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ZorazeFlag_1_89"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ZorazeFlag_0_27_6"), 1);
  // 7 x 0.27 is 1.89, where the top milestone takes over, so the repeated steps end at 6.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ZorazeFlag_0_27_7"));
}

TEST_F(Milestones, BannerRevenueOnlyAccumulatesIntoTheNextImpression) {
  z->OnAdsRevenuePaid(2.0, false);
  // Drains the events of the first impression so that the banner check starts from an empty
  // record.
  Fired();
  z->OnAdsRevenuePaid(0.5, true);
  EXPECT_TRUE(Fired().empty());
  EXPECT_DOUBLE_EQ(ZorazeAndIapBoostEvent::GetAdsValue(), 2.5);
  // The value sent is 0.5 from the banner plus 0.1 from this impression.
  z->OnAdsRevenuePaid(0.1, false);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"Zoraze_1_89 0.6000 USD", "Zoraze_0_27 0.6000 USD"}));
  // An unreadable stored total counts as 0.
  engine::PlayerPrefs::SetString(ZorazeAndIapBoostEvent::REVENUE_KEY, "lots");
  EXPECT_EQ(ZorazeAndIapBoostEvent::GetAdsValue(), 0.0);
}

// The price, valued in USD, picks a tier, and the paid amount is split evenly over that tier's
// events in the paid currency: 150 / 5 = 30, and 5000 / 100 = 50 after the cap.
TEST_F(Milestones, PurchasesFireOncePerTierStep) {
  Parse(R"({"rates":{"EUR":0,"GBP":-1,"JPY":"NaN","SEK":"Infinity","ABC":2}})",
        R"({"milestones":[{"price":100000,"fireNum":1000000}]})",
        R"({"zorazeMilestones":[{"value":5,"postName":"5_00"}]})");
  struct Case {
    const char* what;
    PurchasedProduct product;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"9.99 USD in the second tier", {9.99, "USD", "p"}, {"rise_iap 4.9950 USD p", "rise_iap 4.9950 USD p"}},
      {"150 USD beyond 99.999", {150, "USD", "p"}, std::vector<std::string>(5, "rise_iap 30.0000 USD p")},
      {"an unknown currency counts as 0.01 USD", {1000, "XYZ", "p"}, {"rise_iap 1000.0000 XYZ p"}},
      {"a rate of 0 is dropped: unknown", {9.99, "EUR", "p"}, {"rise_iap 9.9900 EUR p"}},
      {"a negative rate is dropped", {99, "GBP", "p"}, {"rise_iap 99.0000 GBP p"}},
      {"a remote rate is added", {20, "ABC", "p"}, {"rise_iap 10.0000 ABC p", "rise_iap 10.0000 ABC p"}},
      {"a huge fireNum is capped at 100", {5000, "USD", "p"}, std::vector<std::string>(100, "rise_iap 50.0000 USD p")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    z->CheckIapBought(c.product);
    EXPECT_EQ(Fired(), c.expected);
  }
  // Rates that are not finite leave no entry, even when written as text.
  EXPECT_EQ(z->exchangeRateConfig.rates.count("JPY"), 0u);
  EXPECT_EQ(z->exchangeRateConfig.rates.count("SEK"), 0u);
  // Remote lists come after the defaults.
  ASSERT_EQ(z->zorazeConfig.zorazeMilestones.size(), 3u);
  EXPECT_EQ(z->zorazeConfig.zorazeMilestones[2].postName, "5_00");
  // Five default tiers plus the remote one; 150 USD still lands in a tier of five events while
  // 5000 USD reaches the added one.
  EXPECT_EQ(z->iapMultipleEventConfig.milestones.size(), 6u);
}

TEST_F(Milestones, TheDefaultRatesValueAEuroPurchase) {
  Parse("", "", "");
  z->CheckIapBought({9.99, "EUR", "pack_9"});
  // The rate serves to choose the tier; the event keeps euros, 9.99 / 2 = 4.9950.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"rise_iap 4.9950 EUR pack_9", "rise_iap 4.9950 EUR pack_9"}));
  EXPECT_EQ(z->exchangeRateConfig.rates.size(), 64u);
}

TEST_F(Milestones, UnreadableRemoteTextsGiveTheDefaults) {
  z->isLogDebug = true;
  engine::LogCapture log;
  // Three ways to fail: valid JSON with a list where an object belongs, a text cut short, and no
  // JSON at all.
  Parse("{\"rates\":[1,2]}", "{\"milestones\":", "not json");
  EXPECT_EQ(z->exchangeRateConfig.rates.size(), 64u);
  EXPECT_EQ(z->iapMultipleEventConfig.milestones.size(), 5u);
  EXPECT_EQ(z->zorazeConfig.zorazeMilestones.size(), 2u);
  EXPECT_TRUE(log.Contains("KO FETCH DC EXCHANGE RATE R"));
  EXPECT_TRUE(log.Contains("KO FETCH DC IAP MULTIPLE EVENT R"));
  EXPECT_TRUE(log.Contains("KO FETCH DC ZORAZE R"));
}
