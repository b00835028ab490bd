// Attribution in-app events and the social network's app events.
#include <gtest/gtest.h>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/social/LocalSocial.h"
#include "services/AppsflyerEventRegister.h"
#include "services/FacebookManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

// Holds one engine harness with a current level. folder is declared before h, so the harness is
// destroyed while its data folder still exists.
struct AttributionEvents : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  LevelDataFragment* level = nullptr;

  void Make(engine::EngineOptions options = {}) {
    // The old harness has to go before the next is built; assigning the new one directly would
    // construct it while the old one was still alive.
    h.reset();
    h = std::make_unique<velorim::test::Harness>(options);
    engine::PlayerPrefs::SetDataFolder(folder.path());
    // A new level object is made with each harness, and cur is pointed at it so that events naming
    // a level read this one.
    level = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
    LevelDataFragment::cur = level;
  }
  void SetUp() override { Make(); }
  std::vector<std::string> Names() { return platform::Attribution::Local()->EventNames(); }
  // Needs at least one recorded event, since back() on an empty list is undefined.
  const platform::AttributionEvent& Last() { return platform::Attribution::Local()->Events().back(); }
};

}  // namespace

// The samples fit this rule: every level up to 30, then multiples of 5 up to 100, then multiples
// of 10 up to 500, and no numbered event beyond that.
TEST_F(AttributionEvents, PassLevelNumbersFollowTheRule) {
  const std::pair<int, const char*> cases[] = {{1, "pass_level_1"},     {30, "pass_level_30"},   {31, nullptr},
                                               {35, "pass_level_35"},   {100, "pass_level_100"}, {105, nullptr},
                                               {110, "pass_level_110"}, {500, "pass_level_500"}, {510, nullptr}};
  for (const auto& [levelNumber, expected] : cases) {
    SCOPED_TRACE(levelNumber);
    platform::Attribution::Local()->ClearRecords();
    // The stored level counts from 0, so level 30 is stored as 29 and reported as 30.
    level->gameData.level = levelNumber - 1;
    AppsflyerEventRegister::pass_level();
    std::vector<std::string> want;
    if (expected) want.push_back(expected);
    // Sent for every level, with or without a numbered event, and always last, which is why Last()
    // can check its value.
    want.push_back("af_level_achieved");
    EXPECT_EQ(Names(), want);
    EXPECT_EQ(Last().values, (platform::AttributionValues{{"level", std::to_string(levelNumber)}}));
  }
}

// The stored index 41 is reported as level 42 for both outcomes.
TEST_F(AttributionEvents, LevelWinAndLoseNameTheLevelJustPlayed) {
  level->gameData.level = 41;
  AppsflyerEventRegister::af_level_win();
  AppsflyerEventRegister::af_level_lose();
  EXPECT_EQ(Names(), (std::vector<std::string>{"af_level_win_42", "af_level_lose_42"}));
}

TEST_F(AttributionEvents, APurchaseSendsTwoThirdsOfThePriceAsAFloat) {
  AppsflyerEventRegister::af_Purchase(1.99, "EUR", 1, "pack_gold_1");
  ASSERT_EQ(Names(), std::vector<std::string>{"af_Purchase"});
  // The expected revenue matches a factor of 0.67, not an exact two thirds: 1.99 × 0.67 = 1.3333,
  // while 1.99 × 2 / 3 would be about 1.3267.
  EXPECT_EQ(
      Last().values,
      (platform::AttributionValues{
          {"af_revenue", "1.3333"}, {"af_currency", "EUR"}, {"af_quantity", "1"}, {"af_content_id", "pack_gold_1"}}));
}

TEST_F(AttributionEvents, TheDayFiveCampaignEventStopsAfterDayFive) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  // Day 5 is the last day that sends the campaign event and day 6 the first that does not.
  // camp_startsession goes out on both.
  for (int days : {5, 6}) {
    SCOPED_TRACE(days);
    platform::Attribution::Local()->ClearRecords();
    ads->daysPlayed = days;
    AppsflyerEventRegister::get_campaign_D5("camp");
    AppsflyerEventRegister::camp_startsession("camp");
    std::vector<std::string> want = {"camp_startsession"};
    // Inserted at the front because the comparison includes the order, and get_campaign_D5 is
    // called first.
    if (days <= 5) want.insert(want.begin(), "get_campaign_D5");
    EXPECT_EQ(Names(), want);
  }
}

TEST_F(AttributionEvents, SentInADevelopmentBuildAndTheEmptyHooksSendNothing) {
  // SetUp has already made an ordinary harness; this replaces it with a development-build one.
  // Unlike the analytics events, attribution events are still sent there.
  Make(engine::EngineOptions{.developmentBuild = true});
  AppsflyerEventRegister::af_inters_api_called();
  AppsflyerEventRegister::af_rewarded_ad_eligible();
  AppsflyerEventRegister::af_rewarded_api_called();
  AppsflyerEventRegister::af_inters_displayed();
  AppsflyerEventRegister::get_campname_iap("c", "server");
  AppsflyerEventRegister::get_campname_iap("c", "server");
  // The first three hooks leave no trace, and two identical get_campname_iap calls leave a single
  // event.
  EXPECT_EQ(Names(), (std::vector<std::string>{"af_inters_displayed", "get_campname_iap"}));
}

// ---- Social network ----

namespace {

struct Social : AttributionEvents {
  platform::LocalSocial& sdk() { return *platform::Social::Local(); }
  void InitAndWait() {
    FacebookManager::Init();
    // Initialisation finishes some time after Init returns, so the engine has to run before
    // anything can be logged.
    h->RunFor(1.0);
  }
};

}  // namespace

TEST_F(Social, ImpressionsAboveTheThresholdsAreLogged) {
  InitAndWait();
  struct Case {
    double revenue;
    bool impression;
    bool purchase;
  };
  // An impression needs more than 0.01, so 0.01 itself is left out and 0.011 gets in. A purchase
  // is logged at 0.05 but not at 0.03.
  for (const Case& c :
       {Case{0.01, false, false}, Case{0.011, true, false}, Case{0.03, true, false}, Case{0.05, true, true}}) {
    SCOPED_TRACE(c.revenue);
    // The records build up over the cases, so each case is judged by how much the counts grow
    // across its two calls.
    const size_t events = sdk().AppEvents().size(), purchases = sdk().Purchases().size();
    platform::AdInfo info;
    info.revenue = c.revenue;
    FacebookManager::LogAdImpression(info);
    FacebookManager::LogAdRevenueForVO(c.revenue);
    ASSERT_EQ(sdk().AppEvents().size(), events + (c.impression ? 1 : 0));
    ASSERT_EQ(sdk().Purchases().size(), purchases + (c.purchase ? 1 : 0));
    if (c.impression) {
      EXPECT_EQ(sdk().AppEvents().back().name, "AdImpression");
      // The SDK takes the sum as a float, so the double must be narrowed before comparing: 0.011
      // as a double differs from its nearest float. The purchase amount below is compared as a
      // double.
      EXPECT_EQ(sdk().AppEvents().back().valueToSum, static_cast<float>(c.revenue));
      EXPECT_EQ(sdk().AppEvents().back().parameters, (platform::SocialParameters{{"fb_currency", std::string("USD")}}));
    }
    if (c.purchase) {
      EXPECT_EQ(sdk().Purchases().back().amount, c.revenue);
      EXPECT_EQ(sdk().Purchases().back().currency, "USD");
      EXPECT_EQ(sdk().Purchases().back().parameters,
                (platform::SocialParameters{{"fb_content_type", std::string("ad_revenue")},
                                            {"fb_currency", std::string("USD")}}));
    }
  }
  FacebookManager::LogPurchasedEvent(1, "iap_revenue", "pack_1", "EUR", 4.99);
  EXPECT_EQ(sdk().Purchases().back().parameters,
            (platform::SocialParameters{{"fb_num_items", int64_t{1}},
                                        {"fb_content_type", std::string("iap_revenue")},
                                        {"fb_content_id", std::string("pack_1")},
                                        {"fb_currency", std::string("EUR")}}));
}

TEST_F(Social, NothingIsSentBeforeTheSdkHasInitialisedOrWhenItFailed) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    // Each pass needs an SDK that has not been initialised, so the harness is rebuilt before the
    // options are set.
    Make();
    sdk().SetOptions({.initDelay = 0.5, .initFails = fails});
    FacebookManager::Init();
    platform::AdInfo info;
    // 0.5 lies well above both revenue thresholds, so only the unfinished initialisation can hold
    // the impression back.
    info.revenue = 0.5;
    FacebookManager::LogAdImpression(info);
    FacebookManager::LogPurchasedEvent(1, "iap_revenue", "p", "USD", 1.0);
    // No frame has run since Init, so the 0.5 s delay is still pending in both passes.
    EXPECT_TRUE(sdk().AppEvents().empty());
    EXPECT_TRUE(sdk().Purchases().empty());
    h->RunFor(1.0);
    EXPECT_EQ(sdk().IsInitialized(), !fails);
    // The app is activated only after a successful initialisation, not by the call to Init itself.
    EXPECT_EQ(sdk().activations(), fails ? 0 : 1);
  }
}

// The SDK must be initialised once however often Init is called, whereas each of the two calls
// here adds an activation.
TEST_F(Social, ASecondInitOnlyActivatesTheAppAgain) {
  InitAndWait();
  FacebookManager::Init();
  h->RunFor(1.0);
  EXPECT_EQ(sdk().initCalls(), 1);
  EXPECT_EQ(sdk().activations(), 2);
}
