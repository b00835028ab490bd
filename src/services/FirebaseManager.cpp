/*
 * Brings up the analytics SDK, sends events through one gate and keeps the ad-revenue buckets.
 * Start launches a coroutine that waits for the dependency check and then fetches the remote
 * configuration. Ad views raise counters in DataManager while paid revenue adds to texts in
 * PlayerPrefs, and CheckWatchedBuckets combines the two to decide what to send. A small adapter at
 * the end lets the player layer report through the same instance.
 */
#include "services/FirebaseManager.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>

#include "engine/storage/PlayerPrefs.h"
#include "player/DataManager.h"
#include "player/PlayerGameLinks.h"

using platform::Analytics;
using platform::Parameter;

namespace {

std::string_view StatusName(platform::DependencyStatus s) {
  using platform::DependencyStatus;
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the listed enumerators; the switch has no default.
  return "Unknown";
}

/// An accumulator: a missing or unreadable text counts as 0.
double ReadAccumulator(const char* key) {
  std::string text = engine::PlayerPrefs::GetString(key, "0");
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1.5x" parses up to the x but still counts as 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0.0;
  return value;
}

/// The shortest decimal text that reads back exactly, with "." as the decimal point.
void WriteAccumulator(const char* key, double value) { engine::PlayerPrefs::SetString(key, fmt::format("{}", value)); }

}  // namespace

void FirebaseManager::Awake() {
  // Ins must keep pointing at the first instance, so a duplicate leaves before it touches any
  // state.
  if (Ins) {
    DestroyImmediate(gameObject());
    return;
  }
  Ins = this;
  firebaseIniting = true;
}

void FirebaseManager::Start() { StartCoroutine(StartRoutine(engine::Ref<FirebaseManager>(this))); }

engine::Routine FirebaseManager::StartRoutine(engine::Ref<FirebaseManager> self) {
  try {
    Analytics::Sdk().CheckAndFixDependenciesAsync([self](platform::DependencyStatus status) {
      // On the SDK's thread: the flags are written on the main thread.
      Analytics::RunOnMainThread([self, status] {
        // The object can be gone by the time the main thread runs this, so the reference is tested
        // before the flags are written.
        if (!self) return;
        self->firebaseIniting = false;
        if (status == platform::DependencyStatus::Available)
          self->fireBaseReady = true;
        else
          engine::Debug::LogErrorFormat("Could not resolve all Firebase dependencies: {}", StatusName(status));
      });
    });
  } catch (const std::exception& e) {
    // No completion may follow a throw, so the flag is cleared here; otherwise the wait below
    // would not end.
    self->firebaseIniting = false;
    engine::Debug::LogErrorFormat("Firebase dependency check failed: {}", e.what());
  }
  // A destroyed object also ends the wait, and the test after it then leaves the routine before
  // any member is used.
  engine::WaitWhile initing([self] { return self && self->firebaseIniting; });
  co_await initing;
  if (!self) co_return;
  if (!self->fireBaseReady) {
    engine::Debug::LogError("Firebase is not ready: no remote configuration is fetched");
    co_return;
  }
  Analytics::Sdk().SetLogLevel(platform::AnalyticsLogLevel::Debug);
  self->fetch([](bool) {});
}

void FirebaseManager::SendEvent(std::string_view name, std::vector<Parameter> parameters) {
  if (engine::Engine::IsDevelopmentBuild()) return;
  Analytics::Sdk().LogEvent(name, std::move(parameters));
}

// ---- Ad-revenue buckets ----

void FirebaseManager::LockInterWatchedEvent() { adsWatchedKeyLock = 1; }

void FirebaseManager::LockRewardWatchedEvent() { adsWatchedKeyLock = 1; }

void FirebaseManager::MarkInterWatched() {
  // The counter goes up before the check, so the current view already counts towards the
  // thresholds.
  if (DataManager::ins) DataManager::ins->gameData.interAdsNum += 1;
  CheckWatchedBuckets(false);
}

void FirebaseManager::MarkRewardWatched() {
  if (DataManager::ins) DataManager::ins->gameData.rewardAdsNum += 1;
  CheckWatchedBuckets(true);
}

void FirebaseManager::OnAdsRevenuePaidOnWatch(double value, bool isRewardWatched) {
  // Every bucket gets the full value, not a share. A rewarded ad paying 0.02 adds 0.02 to all
  // eight texts, an interstitial to the first four only.
  for (const char* key : kRevenueWatchAdsKeys) WriteAccumulator(key, ReadAccumulator(key) + value);
  if (isRewardWatched)
    for (const char* key : kRevenueWatchRewardKeys) WriteAccumulator(key, ReadAccumulator(key) + value);
  CheckWatchedBuckets(isRewardWatched);
}

void FirebaseManager::CheckWatchedBuckets(bool isRewardWatched) {
  // Without DataManager both counts are 0, so no threshold is met and the accumulated amounts stay
  // stored.
  int64_t inter = DataManager::ins ? DataManager::ins->gameData.interAdsNum : 0;
  int64_t reward = DataManager::ins ? DataManager::ins->gameData.rewardAdsNum : 0;
  int64_t totalAds = inter + reward;
  // A locked check uses up one lock and sends nothing; the revenue stays in the accumulators for
  // the next check.
  if (adsWatchedKeyLock > 0) {
    adsWatchedKeyLock -= 1;
    return;
  }
  static constexpr int kThresholds[4] = {5, 10, 15, 20};
  auto sendBucket = [](const char* key, const std::string& event) {
    double amount = ReadAccumulator(key);
    // Emptied before sending, so the next event carries only revenue that came in after this one.
    WriteAccumulator(key, 0.0);
    SendEvent(event, {Parameter(std::string(platform::kParameterValue), amount),
                      Parameter(std::string(platform::kParameterCurrency), "USD")});
  };
  // Thresholds are tested independently. With 12 ads in total the buckets for 5 and 10 are sent
  // and emptied, while those for 15 and 20 go on collecting.
  for (int i = 0; i < 4; ++i)
    if (totalAds >= kThresholds[i])
      sendBucket(kRevenueWatchAdsKeys[i], fmt::format("watch_ads_{}_new", kThresholds[i]));
  // An interstitial does not change the rewarded count or its revenue, so the rewarded buckets are
  // left alone.
  if (!isRewardWatched) return;
  for (int i = 0; i < 4; ++i)
    if (reward >= kThresholds[i])
      sendBucket(kRevenueWatchRewardKeys[i], fmt::format("watch_reward_{}_new", kThresholds[i]));
}

namespace {
// The save system's and the wallet's reports, passed on to the facade (Ins) as they come.
class FacadeReports final : public PlayerAnalytics {
 public:
  // Uses Ins without a test; this relies on the accessor below handing out the adapter only while
  // Ins is set.
  void g_gameplay_booster(int level, const std::string& booster) override {
    FirebaseManager::Ins->g_gameplay_booster(level, booster);
  }
  void g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count) override {
    FirebaseManager::Ins->g_gameplay_earn_booster(booster, source, count);
  }
  void earn_virtual_currency(const std::string& virtual_currency_name, int value, const std::string& source) override {
    FirebaseManager::Ins->earn_virtual_currency(virtual_currency_name, value, source);
  }
  void spend_virtual_currency(const std::string& virtual_currency_name, int value,
                              const std::string& spend_source) override {
    FirebaseManager::Ins->spend_virtual_currency(virtual_currency_name, value, spend_source);
  }
  void OnSetUserProperty() override { FirebaseManager::Ins->OnSetUserProperty(); }
};

// The player layer's analytics entry: the facade while it exists.
[[maybe_unused]] const bool kPlayerLinks = [] {
  // Runs during static initialisation, before any FirebaseManager exists, so it stores a function
  // that looks at Ins on every call rather than a fixed pointer. Callers should ask again each
  // time, since the result becomes null once the facade is gone.
  PlayerGameLinks::Get().analytics = []() -> PlayerAnalytics* {
    // One adapter without state of its own serves all callers; it has static lifetime, so they
    // must not delete it.
    static FacadeReports reports;
    return FirebaseManager::Ins ? &reports : nullptr;
  };
  return true;
}();
}  // namespace
