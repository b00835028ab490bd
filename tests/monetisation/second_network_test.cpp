// The second ad network's app-open, collapsible-banner and back-fill advertisements on its
// stand-in, switched on the way a caller would switch them on (IsAOA, isBackFillInter), beside the
// mediation wrapper on its own stand-in; and the shipped game, which asks the network for nothing.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "monetisation/AdmobMediationManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/CDPR_CCPA.h"
#include "monetisation/MaxManager.h"
#include "passengers/TransportCenter.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAds.h"
#include "platform/device/Device.h"
#include "shell/CanvasVictory.h"
#include "shell/ShellGame.h"
#include "support/Harness.h"
#include "support/InputDriver.h"
#include "support/TempFolder.h"

using namespace engine;
using platform::LocalAdNetwork;
using platform::NetworkAdEvent;
using platform::NetworkAdEventType;
using platform::NetworkAdFormat;
using platform::NetworkShowOutcome;

namespace {

struct SecondNetwork : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  AdsManager* ads = nullptr;
  MaxManager* max = nullptr;
  AppOpenAdsManager* aoa = nullptr;
  AdmobMediationManager* backFill = nullptr;
  GameObject* panel = nullptr;
  LocalAdNetwork* net = nullptr;

  void SetUp() override {
    AdsManager::isNoAds = false;
    h = std::make_unique<velorim::test::Harness>();
    PlayerPrefs::SetDataFolder(folder.path());
    PlayerPrefs::DeleteAll();
    platform::Ads::Install(std::make_unique<platform::LocalAds>());
    platform::AdNetwork::Install(std::make_unique<LocalAdNetwork>());
    net = platform::AdNetwork::Local();
    // No analytics manager: the boot routine waits for it, so it leaves these managers alone.
    auto* g = GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    max = g->AddComponent<MaxManager>();
    aoa = g->AddComponent<AppOpenAdsManager>();
    backFill = g->AddComponent<AdmobMediationManager>();
    panel = GameObject::Create("Blocker");
    panel->SetActive(false);
    ads->panelBlockControl = panel;
    ads->canShowAds = true;
    h->RunFrames(1);              // the boot routine starts (and waits for the analytics manager)
    ads->_isAdsSetupDone = true;  // the counters since the last advertisements run
    ads->_timeWatchAds = ads->_timeWatchAdsInter = 100;
  }
  void TearDown() override { AdsManager::isNoAds = false; }

  /// The mediation SDK started, its advertisements and banner loaded.
  void StartMediation() {
    max->Setup({});
    h->RunFor(1.0);
  }
  size_t Count(const std::string& what, const std::string& detailPrefix = {}) {
    size_t n = 0;
    for (const auto& c : net->CallsNamed(what)) n += c.detail.rfind(detailPrefix, 0) == 0;
    return n;
  }
  /// Times of the loads of one format.
  std::vector<double> LoadTimes(const char* format) {
    std::vector<double> t;
    for (const auto& c : net->CallsNamed("LoadFullScreen"))
      if (c.detail.rfind(format, 0) == 0) t.push_back(c.time);
    return t;
  }
  static std::vector<double> Gaps(const std::vector<double>& t) {
    std::vector<double> g;
    for (size_t i = 1; i < t.size(); ++i) g.push_back(t[i] - t[i - 1]);
    return g;
  }
};

TEST_F(SecondNetwork, TheAppOpenAdWaitsFifteenSecondsAfterEitherAdAndNeverCoversAMediationAd) {
  StartMediation();
  ads->IsAOA = true;
  aoa->LoadAd();
  ASSERT_TRUE(h->RunUntil([&] { return aoa->IsAdAvailable(); }, 2.0));
  LogCapture log;

  // A rewarded advertisement on screen, then the 15 s after it closed.
  ads->ShowRewardedAd("REVIVE", {}, {});
  h->RunFrames(2);
  ASSERT_TRUE(max->showingVideoAds);
  aoa->ShowAdIfAvailable();
  ASSERT_TRUE(h->RunUntil([&] { return !max->showingVideoAds; }, 5.0));
  h->RunFor(14.0);
  aoa->ShowAdIfAvailable();
  EXPECT_EQ(Count("Show"), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AOA_Loi thoi gian capping"));
  h->RunFor(1.1);
  panel->SetActive(true);  // the facade's blocker, released by the advertisement's opening
  aoa->ShowAdIfAvailable();
  EXPECT_EQ(Count("Show"), 1u);
  EXPECT_TRUE(aoa->isShowingAd);
  h->RunFrames(2);
  EXPECT_TRUE(net->OnScreen().fullScreen);
  EXPECT_EQ(net->OnScreen().format, NetworkAdFormat::AppOpen);
  EXPECT_FALSE(panel->activeSelf());

  // Closed: a new load starts at once, isShowingAd holds 3 s of game time.
  ASSERT_TRUE(h->RunUntil([&] { return !net->OnScreen().fullScreen; }, 5.0));
  EXPECT_EQ(LoadTimes("APP_OPEN").size(), 2u);
  h->RunFor(2.9);
  EXPECT_TRUE(aoa->isShowingAd);
  h->RunFor(0.2);
  EXPECT_FALSE(aoa->isShowingAd);

  // An interstitial, then the 15 s after it closed.
  int finished = 0;
  ads->ShowInterstitial("WIN_NEXT", [&] { ++finished; });
  ASSERT_TRUE(h->RunUntil([&] { return finished == 1; }, 5.0));
  ASSERT_TRUE(aoa->IsAdAvailable());
  h->RunFor(14.5);
  aoa->ShowAdIfAvailable();
  EXPECT_EQ(Count("Show"), 1u);
  h->RunFor(0.6);
  aoa->ShowAdIfAvailable();
  EXPECT_EQ(Count("Show"), 2u);
}

TEST_F(SecondNetwork, ShowAOAWaitsForTheLoadAtMostAOAWaitTimeUnlessDropped) {
  // Switched off, with the no-ads pack, in marketing mode: nothing is asked of the network.
  aoa->ShowAOA();
  AdsManager::isNoAds = true;
  ads->IsAOA = true;
  aoa->ShowAOA();
  AdsManager::isNoAds = false;
  ads->isMkt = true;
  aoa->ShowAOA();
  ads->isMkt = false;
  h->RunFor(1.0);
  EXPECT_TRUE(net->Calls().empty());

  // A dropped show never happens, even once the advertisement has loaded.
  net->script().appOpen.loadDelay = 1.0;
  aoa->ShowAOA();
  aoa->DropShowAOA();
  EXPECT_TRUE(aoa->dropAOA);
  h->RunFor(2.0);
  EXPECT_TRUE(aoa->IsAdAvailable());
  EXPECT_EQ(Count("Show"), 0u);

  // A loaded advertisement is shown at once.
  net->script().appOpen.loadDelay = 20.0;
  aoa->ShowAOA();
  h->RunFrames(1);
  EXPECT_EQ(Count("Show"), 1u);
  ASSERT_TRUE(h->RunUntil([&] { return !aoa->isShowingAd; }, 6.0));
  ASSERT_TRUE(aoa->isLoading);

  // A load slower than the wait: the wait ends after AOAWaitTime and the late one stays unshown.
  LogCapture log;
  aoa->ShowAOA();
  h->RunFor(4.9);
  EXPECT_FALSE(log.Contains("AOA_Loi thoi gian capping"));
  h->RunFor(0.2);
  EXPECT_TRUE(log.Contains("AOA_Loi thoi gian capping")) << "the wait ended without an advertisement";
  ASSERT_TRUE(h->RunUntil([&] { return aoa->IsAdAvailable(); }, 20.0));
  h->RunFrames(2);
  EXPECT_EQ(Count("Show"), 1u);

  // Only on an Android device.
  platform::Device::settings().isAndroid = false;
  aoa->ShowAOA();
  h->RunFor(1.0);
  EXPECT_EQ(Count("Show"), 1u);
}

TEST_F(SecondNetwork, FailedAppOpenLoadsRetryAfterTwoToSixteenSecondsOfGameTime) {
  net->script().appOpen.loadDelay = 0.0;
  net->script().appOpen.loads = {false};
  aoa->LoadAd();
  h->RunFor(48.0);  // 2 + 4 + 8 + 16 + 16 and the frames between
  const std::vector<double> expected{2, 4, 8, 16, 16};
  std::vector<double> gaps = Gaps(LoadTimes("APP_OPEN"));
  ASSERT_EQ(gaps.size(), expected.size());
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1) << "retry " << i + 1;

  // While the game is paused the retry waits; a success resets the counter.
  const size_t before = LoadTimes("APP_OPEN").size();
  Time::timeScale = 0.0f;
  h->RunFor(30.0);
  EXPECT_EQ(LoadTimes("APP_OPEN").size(), before);
  net->script().appOpen.loads = {true};
  Time::timeScale = 1.0f;
  h->RunFor(17.0);
  EXPECT_EQ(LoadTimes("APP_OPEN").size(), before + 1);
  EXPECT_TRUE(aoa->IsAdAvailable());
  EXPECT_EQ(aoa->timeLoad, 0);
}

TEST_F(SecondNetwork, FailedBackFillLoadsRetryAfterFourToSixtyFourSecondsOfRealTime) {
  for (auto* f : {&net->script().interstitial, &net->script().rewarded}) {
    f->loadDelay = 0.0;
    f->loads = {false};
  }
  Time::timeScale = 0.0f;  // the retries count real time
  backFill->OnStartHandle();
  h->RunFor(200.0);
  const std::vector<double> expected{4, 8, 16, 32, 64, 64};
  for (const char* format : {"INTERSTITIAL", "REWARDED"}) {
    std::vector<double> gaps = Gaps(LoadTimes(format));
    ASSERT_EQ(gaps.size(), expected.size()) << format;
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1) << format << " retry " << i + 1;
  }
  Time::timeScale = 1.0f;
}

TEST_F(SecondNetwork, TheBackFillInterstitialRunsThePendingFinishOnceOnTheFrameAfterItEnds) {
  aoa->isBackFillInter = true;
  backFill->OnStartHandle();
  ASSERT_TRUE(h->RunUntil([&] { return !backFill->isAdShowed; }, 2.0));
  int endFrame = -1;
  net->Subscribe([&](const NetworkAdEvent& e) {
    if (e.format == NetworkAdFormat::Interstitial &&
        (e.type == NetworkAdEventType::Closed || e.type == NetworkAdEventType::FailedToPresent))
      endFrame = Time::frameCount;
  });
  int finished = 0;
  int finishFrame = -1;
  auto request = [&] {
    max->OnInter_Finish = [&] {
      ++finished;
      finishFrame = Time::frameCount;
    };
  };

  request();
  ASSERT_TRUE(backFill->ShowInterstitialAd());
  EXPECT_TRUE(max->showingVideoAds);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(ads->_timeWatchAdsInter, 0.0f);
  ASSERT_TRUE(h->RunUntil([&] { return endFrame >= 0; }, 5.0));
  EXPECT_EQ(finished, 0);
  h->RunFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishFrame, endFrame + 1);
  EXPECT_FALSE(max->OnInter_Finish) << "taken before it ran";
  EXPECT_FALSE(max->showingVideoAds);
  EXPECT_FALSE(panel->activeSelf());

  // The next back-fill interstitial, with no request pending, runs nothing.
  ASSERT_TRUE(h->RunUntil([&] { return !backFill->isAdShowed; }, 2.0));
  ASSERT_TRUE(backFill->ShowInterstitialAd());
  h->RunFor(3.0);
  EXPECT_EQ(finished, 1);

  // One that fails to present ends its request the same way.
  net->script().interstitial.shows = {NetworkShowOutcome::PresentFailed};
  ASSERT_TRUE(h->RunUntil([&] { return !backFill->isAdShowed; }, 2.0));
  request();
  endFrame = -1;
  ASSERT_TRUE(backFill->ShowInterstitialAd());
  ASSERT_TRUE(h->RunUntil([&] { return endFrame >= 0; }, 2.0));
  h->RunFrames(2);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(finishFrame, endFrame + 1);
  EXPECT_FALSE(max->showingVideoAds);
}

TEST_F(SecondNetwork, TheBackFillRewardedAdRunsExactlyOneOfThePendingCallbacksOnTheNextFrame) {
  struct Case {
    const char* what;
    NetworkShowOutcome outcome;
    bool rewarded;
  };
  const Case cases[] = {
      {"the reward before the close", NetworkShowOutcome::RewardThenClose, true},
      {"the reward after the close", NetworkShowOutcome::CloseThenReward, false},
      {"closed without a reward", NetworkShowOutcome::Close, false},
      {"failed to present", NetworkShowOutcome::PresentFailed, false},
  };
  aoa->isBackFillInter = true;
  backFill->OnStartHandle();
  int endFrame = -1;
  net->Subscribe([&](const NetworkAdEvent& e) {
    if (e.format == NetworkAdFormat::Rewarded &&
        (e.type == NetworkAdEventType::Closed || e.type == NetworkAdEventType::FailedToPresent))
      endFrame = Time::frameCount;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net->script().rewarded.shows = {c.outcome};
    ASSERT_TRUE(h->RunUntil([&] { return !backFill->isRewardShowed; }, 2.0));
    int finish = 0, fail = 0, frame = -1;
    max->OnRewardAds_Finish = [&] {
      ++finish;
      frame = Time::frameCount;
    };
    max->OnRewardAds_Fail = [&] {
      ++fail;
      frame = Time::frameCount;
    };
    endFrame = -1;
    ads->_timeWatchAds = 100;
    ASSERT_TRUE(backFill->ShowRewardedAd());
    ASSERT_TRUE(h->RunUntil([&] { return endFrame >= 0; }, 5.0));
    h->RunFrames(3);
    EXPECT_EQ(finish, c.rewarded ? 1 : 0);
    EXPECT_EQ(fail, c.rewarded ? 0 : 1);
    EXPECT_EQ(frame, endFrame + 1);
    EXPECT_FALSE(max->OnRewardAds_Finish);
    EXPECT_FALSE(max->OnRewardAds_Fail);
    EXPECT_FALSE(max->recieveReward);
    if (c.outcome != NetworkShowOutcome::PresentFailed) {
      EXPECT_LT(ads->_timeWatchAds, 1.0f);
    }
  }
}

TEST_F(SecondNetwork, BackFillShowsNeedTheSwitchAndNetworkAndAnExpiredRewardedAdIsReplaced) {
  net->script().rewarded.expireAfter = 5.0;
  backFill->OnStartHandle();
  ASSERT_TRUE(h->RunUntil([&] { return !backFill->isAdShowed && !backFill->isRewardShowed; }, 2.0));
  EXPECT_FALSE(backFill->ShowInterstitialAd()) << "isBackFillInter is off";
  EXPECT_FALSE(backFill->ShowRewardedAd());
  aoa->isBackFillInter = true;
  AdsManager::isNoAds = true;
  EXPECT_FALSE(backFill->ShowInterstitialAd()) << "the no-ads pack stops interstitials";
  AdsManager::isNoAds = false;
  Network::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(backFill->ShowInterstitialAd());
  EXPECT_FALSE(backFill->ShowRewardedAd());
  Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Count("Show"), 0u);

  // Past its expiry the rewarded advertisement is not shown; the next load replaces it.
  h->RunFor(5.5);
  LogCapture log;
  EXPECT_FALSE(backFill->ShowRewardedAd());
  EXPECT_TRUE(log.Contains("CANT SHOW REWARD ADS NOW"));
  const int expired = backFill->rewardedAd;
  backFill->LoadRewardedAd();
  EXPECT_TRUE(log.Contains("BACK FILL RW DESTROY"));
  EXPECT_EQ(Count("Destroy", std::to_string(expired)), 1u);
  ASSERT_TRUE(h->RunUntil([&] { return net->CanShowAd(backFill->rewardedAd); }, 2.0));
  EXPECT_TRUE(backFill->ShowRewardedAd());
}

TEST_F(SecondNetwork, TheCollapsibleBannerCarriesItsExtrasAndTradesPlacesWithTheMediationBanner) {
  StartMediation();
  ads->ShowBanner();
  h->RunFrames(2);
  ASSERT_TRUE(max->isBannerShowing);

  aoa->CreateBannerView(true);
  aoa->ListenToAdEventsCollapsible();
  EXPECT_TRUE(aoa->isLoadFail);
  aoa->LoadCBAd(true);
  aoa->LoadCBAd(true);
  aoa->LoadCBAd(false);
  auto loads = net->CallsNamed("LoadBanner");
  ASSERT_EQ(loads.size(), 3u);
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  for (int i : {0, 1}) {
    EXPECT_EQ(loads[i].request.Extra("collapsible"), "bottom");
    EXPECT_TRUE(std::regex_match(loads[i].request.Extra("collapsible_request_id"), guid));
  }
  EXPECT_NE(loads[0].request.Extra("collapsible_request_id"), loads[1].request.Extra("collapsible_request_id"));
  EXPECT_TRUE(loads[2].request.extras.empty()) << "a plain banner carries no extras";
  EXPECT_EQ(net->CallsNamed("CreateBannerView").at(0).detail, aoa->adUnitId + " full-width-adaptive bottom");

  // Collapsible again, loaded: shown, the mediation banner hidden; it collapses on its own.
  aoa->LoadCBAd(true);
  ASSERT_TRUE(h->RunUntil([&] { return net->OnScreen().banner; }, 2.0));
  EXPECT_FALSE(aoa->isLoadFail);
  EXPECT_FALSE(max->isBannerShowing);
  h->RunFrames(2);
  EXPECT_TRUE(net->OnScreen().bannerExpanded);
  EXPECT_FALSE(aoa->isDoneCollaps);
  ASSERT_TRUE(h->RunUntil([&] { return aoa->isDoneCollaps; }, 6.0));
  EXPECT_FALSE(net->OnScreen().bannerExpanded);

  // A failed load asks for the mediation banner again.
  net->script().banner.loads = {false};
  aoa->LoadCBAd(true);
  ASSERT_TRUE(h->RunUntil([&] { return aoa->isLoadFail; }, 2.0));
  h->RunFrames(2);
  EXPECT_TRUE(max->isBannerShowing);

  // A new view replaces the old one.
  const int old = aoa->bannerView;
  aoa->CreateBannerView(false);
  EXPECT_EQ(Count("Destroy", std::to_string(old)), 1u);
  EXPECT_NE(aoa->bannerView, old);
}

// The shipped game through its first scene: nothing asks the second network for anything, and the
// consent pop-up is never started.
class SecondNetworkShipped : public shell_test::ShellGame {};

TEST_F(SecondNetworkShipped, AStartAndALevelRequestNothingOfTheSecondNetwork) {
  Boot();
  ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  ASSERT_TRUE(AppOpenAdsManager::Instance);
  ASSERT_TRUE(AdmobMediationManager::ins);
  EXPECT_FALSE(AppOpenAdsManager::Instance->isBackFillInter);
  EXPECT_FALSE(AdsManager::Ins->IsAOA);

  // The first level, won, and on into the next.
  ASSERT_TRUE(gm().IsGame);
  Game::Scripts::Bus::TransportCenter::cur->WinHandle();
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  velorim::test::InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("VictoryNext"));
  h->RunFor(5.0);
  EXPECT_EQ(LevelDataFragment::cur->gameData.level, 1);

  EXPECT_TRUE(platform::AdNetwork::Local()->Calls().empty());
  EXPECT_FALSE(CDPR_CCPA::Ins);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(CDPR_CCPA::kCaliforniaKey));
}

}  // namespace
