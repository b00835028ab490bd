// A shown interstitial and rewarded ad reach every reporting class: attribution funnel events and
// the revenue report, the social network, the revenue milestones and the check-in counters.
#include <gtest/gtest.h>

#include "platform/ads/LocalAds.h"
#include "platform/social/LocalSocial.h"
#include "services/GameStart.h"
#include "services/ZorazeAndIapBoostEvent.h"
#include "support/TempFolder.h"

using services_test::GameStart;
using services_test::StartOptions;

TEST(RevenueSinks, AShownAdReachesEverySink) {
  velorim::test::TempFolder folder;
  StartOptions o;
  o.configure = [] {
    platform::LocalAds::Script script;
    script.interstitial.revenue = 0.05;
    script.rewarded.revenue = 0.3;
    platform::Ads::Local()->SetScript(script);
    engine::GameObject::Create("Revenue")->AddComponent<ZorazeAndIapBoostEvent>();
  };
  GameStart s(folder.path(), o);
  ASSERT_TRUE(s.RunUntilSetUp());
  s.h->RunFor(1.0);  // loaded; the banner has paid once
  s.ads->_timeWatchAds = s.ads->_timeWatchAdsInter = 100;
  s.attribution().ClearRecords();
  bool interDone = false, rewarded = false;
  MaxManager::Ins->ShowInterstitial("TEST_INTER", [&] { interDone = true; });
  ASSERT_TRUE(s.h->RunUntil([&] { return interDone; }, 10.0));
  s.h->RunFor(1.0);
  MaxManager::Ins->ShowRewardedAd(
      "TEST_RW", [&] { rewarded = true; }, [] {});
  ASSERT_TRUE(s.h->RunUntil([&] { return rewarded; }, 10.0));

  EXPECT_EQ(s.AttributionEvents(), (std::vector<std::string>{"af_inters_ad_eligible", "af_inters_displayed",
                                                             "af_rewarded_displayed", "af_rewarded_ad_completed"}));
  const auto& reports = s.attribution().AdRevenueReports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_DOUBLE_EQ(reports[0].data.eventRevenue, 0.05);
  EXPECT_DOUBLE_EQ(reports[1].data.eventRevenue, 0.3);
  EXPECT_EQ(CheckinCounter::InterCount, 1);
  EXPECT_GE(CheckinCounter::BannerCount, 1);
  // Milestones: the banner's 0.001 and both impressions are in the total; 0.351 > 0.27 fired.
  EXPECT_NEAR(ZorazeAndIapBoostEvent::GetAdsValue(), 0.351, 0.002);
  EXPECT_EQ(s.AnalyticsCount("Zoraze_0_27"), 1u);
  // The social network: both impressions above 0.01, the rewarded one also above 0.03 as value.
  auto* social = platform::Social::Local();
  ASSERT_TRUE(social->IsInitialized());  // started by the boot routine
  EXPECT_EQ(social->AppEvents().size(), 2u);
  ASSERT_EQ(social->Purchases().size(), 2u);
  EXPECT_DOUBLE_EQ(social->Purchases()[1].amount, 0.3);
}
