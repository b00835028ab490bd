// The analytics facade's start-up (the dependency check and what follows it), the development
// build's suppression and its exceptions, and the ad-revenue buckets.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "services/AnalyticsFixture.h"

using services_test::Params;
using V = std::vector<std::string>;

namespace {

/// An SDK whose dependency check throws or completes on a thread of its own, and whose remote
/// configuration completes on its own threads too. Completions wait until the test runs them
/// (RunPendingOnThreads), each on a new thread, so the frame they land in is known.
class ThreadedSdk final : public platform::IAnalytics, private platform::IRemoteConfig {
 public:
  // Throw fails inside the call itself, before any completion is queued; OtherThread queues a
  // completion that reports Available once the test releases it.
  enum class Check { Throw, OtherThread };
  explicit ThreadedSdk(Check check) : check_(check) {}
  /// Runs every waiting completion, each on a thread of its own, and waits for them.
  void RunPendingOnThreads() {
    // The list is moved out first, so a completion that leads to another Later call adds to a
    // fresh list instead of the one being walked. Such a follow-up waits for the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    // Joining at once makes the completions run one at a time, in the order they were queued,
    // while the test thread is blocked. That is why pending_ needs no lock.
    for (auto& fn : pending) std::thread(fn).join();
  }

  // These are atomic because SDK calls and completions may touch them from a thread other than the
  // one that reads them in the test.
  std::atomic<int> events{0};
  std::atomic<bool> fetched{false};
  std::atomic<std::thread::id> completionThread{};
  std::map<std::string, std::string> values;

  void CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) override {
    if (check_ == Check::Throw) throw std::runtime_error("dependency service unreachable");
    Later([this, done] {
      // Stored before done is called, so the id is already there when the start-up moves on.
      completionThread = std::this_thread::get_id();
      done(platform::DependencyStatus::Available);
    });
  }
  void SetLogLevel(platform::AnalyticsLogLevel) override {}
  void LogEvent(std::string_view, std::vector<platform::Parameter>) override { ++events; }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> done) override { done("id"); }
  platform::IRemoteConfig& RemoteConfig() override { return *this; }

 private:
  void Later(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  // The completion is never called, so a start-up that waited for the defaults to be confirmed
  // would hang in the test that uses this fake to the end.
  void SetDefaultsAsync(std::map<std::string, std::string>, std::function<void()>) override {}
  void FetchAsync(double, std::function<void(platform::TaskStatus)> done) override {
    // Set at the call and not at its completion, so a test can tell that no fetch was even
    // requested.
    fetched = true;
    Later([done] { done(platform::TaskStatus::RanToCompletion); });
  }
  void ActivateAsync(std::function<void(bool)> done) override {
    Later([done] { done(true); });
  }
  // A key in values is reported as a remote value, while an absent one gives a default-constructed
  // ConfigValue. The test fills values before installing the fake, so no completion thread reads
  // the map while it changes.
  platform::ConfigValue GetValue(std::string_view key) const override {
    auto it = values.find(std::string(key));
    if (it == values.end()) return {};
    return {it->second, platform::ValueSource::RemoteValue};
  }
  std::vector<std::string> Keys() const override { return {}; }
  platform::ConfigInfo Info() const override { return {}; }

  Check check_;
  std::vector<std::function<void()>> pending_;
};

class StartupTest : public services_test::AnalyticsTest {};

}  // namespace

// WinStreakLevel serves as the marker for the mapping: it is 25 until the fetched configuration is
// applied and 20 afterwards.
TEST_F(StartupTest, ReadySdkFetchesActivatesAndMapsOnTheMainThread) {
  Create();
  // The values go in while firebaseIniting is still true, so they are in place before the fetch.
  sdk().SetServerValues({{"ADS_CONFIG", "{\"a\":1}"}});
  EXPECT_TRUE(fm->firebaseIniting);
  ASSERT_TRUE(h->RunUntil([&] { return !fm->firebaseIniting; }, 2.0));
  EXPECT_TRUE(fm->fireBaseReady);
  EXPECT_EQ(sdk().logLevel(), platform::AnalyticsLogLevel::Debug);
  // The done flag rises before the values reach AdsManager, so code that reads the ads settings
  // can't take this flag as proof that they are mapped.
  ASSERT_TRUE(h->RunUntil([&] { return fm->is_remote_config_done; }, 2.0));
  EXPECT_EQ(ads->AdsConfigPrime, "");  // activation and mapping come later
  EXPECT_EQ(ads->WinStreakLevel, 25);
  ASSERT_TRUE(h->RunUntil([&] { return ads->WinStreakLevel == 20; }, 2.0));
  EXPECT_EQ(ads->AdsConfigPrime, "{\"a\":1}");
}

TEST_F(StartupTest, UnavailableDependenciesLeaveTheSdkUnstartedAndFetchNothing) {
  engine::LogCapture log;
  Create();
  auto o = sdk().options();
  o.dependencyStatus = platform::DependencyStatus::UnavailableMissing;
  // No frame has run since Create, so the dependency check still reports the changed status.
  sdk().SetOptions(o);
  ASSERT_TRUE(h->RunUntil([&] { return !fm->firebaseIniting; }, 2.0));
  // Two further seconds give a mistaken fetch time to show up; then no call is pending and
  // WinStreakLevel still has its unmapped value of 25.
  h->RunFor(2.0);
  EXPECT_FALSE(fm->fireBaseReady);
  EXPECT_FALSE(fm->is_remote_config_done);
  EXPECT_EQ(sdk().PendingCalls(), 0);
  EXPECT_EQ(ads->WinStreakLevel, 25);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
}

TEST_F(StartupTest, ADependencyCheckThatThrowsEndsTheStartUpWithAnError) {
  engine::LogCapture log;
  Create();
  auto owned = std::make_unique<ThreadedSdk>(ThreadedSdk::Check::Throw);
  ThreadedSdk* fake = owned.get();
  // Install takes ownership, hence the raw pointer kept for the checks. The swap happens after
  // Create but before the first frame, early enough for the dependency check to reach this fake.
  platform::Analytics::Install(std::move(owned));
  h->RunFrames(3);
  // The initialising flag must drop on failure too, or whatever waits for the start-up to end
  // would wait forever. The exception's text ends up in the error log.
  EXPECT_FALSE(fm->firebaseIniting);
  EXPECT_FALSE(fm->fireBaseReady);
  EXPECT_FALSE(fake->fetched);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dependency service unreachable"));
}

TEST_F(StartupTest, CompletionsOnOtherThreadsReachTheMainThread) {
  Create();
  auto owned = std::make_unique<ThreadedSdk>(ThreadedSdk::Check::OtherThread);
  ThreadedSdk* fake = owned.get();
  fake->values = {{"SHOW_ADS_RW_BUTTON", "true"}};
  platform::Analytics::Install(std::move(owned));
  // The condition itself releases the completions at each poll. The dependency check, the fetch
  // and the activation are queued one after another, so it takes several polls before
  // WinStreakLevel becomes 20.
  ASSERT_TRUE(h->RunUntil(
      [&] {
        fake->RunPendingOnThreads();
        return ads->WinStreakLevel == 20;
      },
      2.0));
  EXPECT_TRUE(fm->fireBaseReady);
  EXPECT_TRUE(fm->is_remote_config_done);
  EXPECT_TRUE(ads->IsShowAdsRwButton);
  // Confirms that the dependency result really arrived off the main thread; without this the
  // checks above would prove nothing about the hand-over.
  EXPECT_NE(fake->completionThread.load(), std::this_thread::get_id());
}

// The first manager keeps the Ins slot. Adding the component to a second object destroys that
// object, which the Ref shows by turning false.
TEST_F(StartupTest, ALaterInstanceDestroysItsObject) {
  Boot();
  auto* second = engine::GameObject::Create("Second");
  engine::Ref<engine::GameObject> ref(second);
  second->AddComponent<FirebaseManager>();
  EXPECT_FALSE(ref);
  EXPECT_EQ(FirebaseManager::Ins.get(), fm);
}

// ---- development build ----

TEST_F(StartupTest, DevelopmentBuildSendsNoEventButSetsPropertiesAndEmptiesBuckets) {
  engine::LogCapture log;
  Boot(engine::EngineOptions{.developmentBuild = true});
  ASSERT_TRUE(engine::Engine::IsDevelopmentBuild());
  // Drops what the start itself recorded, so the checks below see only the calls made here.
  sdk().ClearRecords();
  fm->button_click("BUTTON_PLAY");
  fm->earn_virtual_currency("gold", 5, "SPIN");
  fm->g_game_start("1", true, 0, 0, 0, 0, 0, "");
  fm->g_winstreak_start_checkpoint(3);
  fm->deeplink_click("velorim://x");
  fm->CheckResolution("1080x1920");
  // Five ads reach the first threshold, and a lock of 0 lets the revenue report check the buckets
  // at once.
  dm->gameData.interAdsNum = 5;
  fm->adsWatchedKeyLock = 0;
  fm->OnAdsRevenuePaidOnWatch(0.5, false);
  h->RunFrames(5);
  EXPECT_TRUE(sdk().Events().empty());
  EXPECT_EQ(sdk().UserProperty("resolution"), "1080x1920");
  EXPECT_TRUE(log.Contains("g_winstreak_start_checkpoint 3"));
  // The 5-ad bucket was due, so it is reset to 0 although no event went out. The 10-ad bucket is
  // not due and keeps the 0.5.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Kelvaro_Revenue_Watch_Ads_5_new"), "0");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Kelvaro_Revenue_Watch_Ads_10_new"), "0.5");
}

// In this build OnSetUserProperty must neither advance dayPlayed nor set the day_played property.
TEST_F(StartupTest, DevelopmentBuildSkipsTheDayCheckOfTheUserPropertyRoutine) {
  Boot(engine::EngineOptions{.developmentBuild = true});
  int days = dm->gameData.dayPlayed;
  sdk().ClearRecords();
  fm->OnSetUserProperty();
  h->RunFrames(3);
  EXPECT_EQ(dm->gameData.dayPlayed, days);
  EXPECT_FALSE(sdk().UserProperty("day_played"));
}

// ---- ad-revenue buckets ----

TEST_F(StartupTest, BucketsSendTheRevenueGatheredSinceTheLastSend) {
  Boot();
  sdk().ClearRecords();
  // The lock stands at 2 after a start and would swallow the first two bucket checks.
  fm->adsWatchedKeyLock = 0;
  // Four interstitials and one rewarded ad watched before; each revenue report accumulates.
  dm->gameData.interAdsNum = 4;
  dm->gameData.rewardAdsNum = 0;
  // With 4 ads watched no threshold is reached, so the two reports only add up: 0.25 + 0.5 = 0.75.
  fm->OnAdsRevenuePaidOnWatch(0.25, false);
  fm->OnAdsRevenuePaidOnWatch(0.5, false);
  EXPECT_TRUE(sdk().Events().empty());

  // The fifth ad: its show is locked, its display skipped; its revenue report sends.
  fm->LockRewardWatchedEvent();
  // The count rises to 5 here, but the lock uses up this check. Otherwise the bucket would go out
  // with 0.75, before the fifth ad's own revenue was added.
  fm->MarkRewardWatched();
  EXPECT_EQ(dm->gameData.rewardAdsNum, 1);
  EXPECT_TRUE(sdk().Events().empty());
  fm->OnAdsRevenuePaidOnWatch(0.125, true);
  auto events = sdk().Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "watch_ads_5_new");
  // 0.75 + 0.125 = 0.875. The amounts are sums of powers of two, so they are exact in binary and
  // their text can be compared literally.
  EXPECT_EQ(Params(events[0]), (V{"value:r=0.875", "currency:t=USD"}));

  // The next report sends the bucket again with only that ad's revenue.
  sdk().ClearRecords();
  // The count is still 5, so the bucket is due again, now holding just this report because the
  // last send emptied it.
  fm->OnAdsRevenuePaidOnWatch(0.0625, false);
  events = sdk().Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Params(events[0]), (V{"value:r=0.0625", "currency:t=USD"}));
  // The 10-ad bucket has never been sent and holds all four reports: 0.25 + 0.5 + 0.125 + 0.0625 =
  // 0.9375. The reward bucket holds only the 0.125 that was reported with true.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Kelvaro_Revenue_Watch_Ads_10_new"), "0.9375");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Kelvaro_Revenue_Watch_Ads_Reward_5_new"), "0.125");
}

TEST_F(StartupTest, RewardBucketsAndEveryPassedThresholdInOrder) {
  Boot();
  sdk().ClearRecords();
  fm->adsWatchedKeyLock = 0;
  // 10 + 5 = 15 ads in total pass the thresholds 5, 10 and 15, and 5 rewarded ads pass the first
  // reward threshold. One report therefore sends four events, the total buckets before the reward
  // one.
  dm->gameData.interAdsNum = 10;
  dm->gameData.rewardAdsNum = 5;
  engine::PlayerPrefs::SetString("Kelvaro_Revenue_Watch_Ads_15_new", "not a number");  // reads as 0
  fm->OnAdsRevenuePaidOnWatch(1.5, true);
  V names;
  for (const auto& e : sdk().Events()) names.push_back(e.name + "=" + Params(e)[0]);
  EXPECT_EQ(names, (V{"watch_ads_5_new=value:r=1.5", "watch_ads_10_new=value:r=1.5", "watch_ads_15_new=value:r=1.5",
                      "watch_reward_5_new=value:r=1.5"}));
  // 15 ads fall short of 20, so this bucket keeps its revenue instead of being emptied.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Kelvaro_Revenue_Watch_Ads_20_new"), "1.5");
}

TEST_F(StartupTest, TheLockSkipsOneCheckPerShow) {
  Boot();
  sdk().ClearRecords();
  EXPECT_EQ(fm->adsWatchedKeyLock, 2);  // two checks skipped after start
  dm->gameData.interAdsNum = 5;
  // This report and the MarkInterWatched after it use up one skip each, taking the lock from 2 to
  // 0. The report after those is the first to check the buckets.
  fm->OnAdsRevenuePaidOnWatch(0.1, false);
  fm->MarkInterWatched();
  EXPECT_TRUE(sdk().Events().empty());
  fm->OnAdsRevenuePaidOnWatch(0.1, false);
  ASSERT_EQ(sdk().Events().size(), 1u);
  // The count has gone past 5 and the event was still sent, so a threshold is met at or above its
  // number, not only on it.
  EXPECT_EQ(dm->gameData.interAdsNum, 6);
}
