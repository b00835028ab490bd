/*
 * Keeps one interstitial and one rewarded advertisement ready through the AdNetwork SDK and ends
 * each show through callbacks held by MaxManager. A load stores a handle, and the SDK's events,
 * arriving through one shared subscription, are matched against the loaded and the shown handle to
 * move that format on. Closing or failing to present requests the next advertisement, while a
 * failed load schedules a retry. OnStartHandle has to come first, because it sets the shown flags
 * that let the first loads through.
 */
#include "monetisation/AdmobMediationManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/net/WebRequest.h"
#include "framework/Timer.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/MaxManager.h"
#include "services/AppsflyerEventRegister.h"
#include "services/FirebaseManager.h"

using platform::AdNetwork;
using platform::NetworkAdEvent;
using platform::NetworkAdEventType;
using platform::NetworkAdFormat;

namespace {

bool HasNetwork() { return engine::Network::internetReachability() != engine::NetworkReachability::NotReachable; }

// Gates both formats, the rewarded one as well as the interstitial.
bool BackFillAllowed() { return AppOpenAdsManager::Instance && AppOpenAdsManager::Instance->isBackFillInter; }

void BlockControl() {
  if (AdsManager::Ins) AdsManager::Ins->BlockControl();
}
void UnlockControl() {
  if (AdsManager::Ins) AdsManager::Ins->UnlockControl();
}

/// Runs `callback` (when there is one) on the next frame.
void RunNextFrame(std::function<void()> callback) {
  // The extra frame lets the event handler finish its own state changes before game code runs. An
  // empty function is dropped here, so callers need not test it.
  if (callback) Timer::ScheduleFrame(Timer::Task(std::move(callback)));
}

}  // namespace

void AdmobMediationManager::Awake() {
  ins = this;
  DontDestroyOnLoad(gameObject());
}

void AdmobMediationManager::OnDestroy() {
  if (subscription_) AdNetwork::Sdk().Unsubscribe(subscription_);
  subscription_ = 0;
  // The retries run on the timer's host and not on this component, so they are cancelled
  // explicitly.
  Timer::StopTimerSupreme(interRetry_);
  Timer::StopTimerSupreme(rewardRetry_);
}

void AdmobMediationManager::Subscribe() {
  // Every load calls this; returning early keeps a second subscription from delivering each event
  // twice.
  if (subscription_) return;
  engine::Ref<AdmobMediationManager> self(this);
  subscription_ = AdNetwork::Sdk().Subscribe([self](const NetworkAdEvent& e) {
    if (self) self->OnNetworkEvent(e);
  });
}

void AdmobMediationManager::OnNetworkEvent(const NetworkAdEvent& e) {
  // An empty slot also holds 0, so a zero handle would match it in the tests below.
  if (e.handle == 0) return;
  // The shown handle is accepted beside the loaded one because a newer load may already have
  // replaced it in interstitialAd. Events of any other handle are dropped.
  if (e.format == NetworkAdFormat::Interstitial && (e.handle == interstitialAd || e.handle == shownInter_))
    OnInterstitialEvent(e);
  else if (e.format == NetworkAdFormat::Rewarded && (e.handle == rewardedAd || e.handle == shownReward_))
    OnRewardedEvent(e);
}

float AdmobMediationManager::RetryDelay(int attempt) {
  // The clamp bounds the exponent to 0..6: attempt 2 gives 4 s, attempt 6 gives 64 s, attempt 9
  // still 64 s, and a negative attempt 1 s.
  return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, attempt))));
}

void AdmobMediationManager::OnStartHandle() {
  engine::Debug::Log("Init BackHill");
  // Marking both formats as already shown is what opens the guards in the two load methods; with
  // false they would return at once.
  isAdShowed = true;
  isRewardShowed = true;
  LoadInterstitialAd();
  LoadRewardedAd();
}

void AdmobMediationManager::OnLoadFailed(bool interstitial, const std::string& error) {
  int32_t& attempt = interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
  engine::Coroutine& retry = interstitial ? interRetry_ : rewardRetry_;
  // Computed before the increment, so a counter of 2 waits 4 s and leaves 3, which makes the next
  // failure wait 8 s.
  const float delay = RetryDelay(attempt);
  ++attempt;
  // Leaves at most one pending retry for each format.
  Timer::StopTimerSupreme(retry);
  retry = Timer::ScheduleSupreme(delay, Timer::Task(this, [this, interstitial] {
                                   if (interstitial)
                                     LoadInterstitialAd();
                                   else
                                     LoadRewardedAd();
                                 }));
  engine::Debug::LogWarning(std::string(interstitial ? "Back-fill interstitial" : "Back-fill rewarded") +
                            " load failed: " + error);
}

// ---- interstitial ----

void AdmobMediationManager::LoadInterstitialAd() {
  // A false isAdShowed means a loaded advertisement is still waiting and must be kept. The flag
  // stays true until the Loaded event, so a call during a pending load replaces that request.
  if (AdsManager::isNoAds || !HasNetwork() || !isAdShowed) return;
  auto& sdk = AdNetwork::Sdk();
  // The advertisement on screen is spared, since its Closed event still has to run the callback.
  if (interstitialAd && interstitialAd != shownInter_) sdk.Destroy(interstitialAd);
  Subscribe();
  interstitialAd = sdk.LoadFullScreen(NetworkAdFormat::Interstitial, interID, platform::AdRequest{});
}

bool AdmobMediationManager::ShowInterstitialAd() {
  if (!BackFillAllowed() || AdsManager::isNoAds || !HasNetwork()) return false;
  auto& sdk = AdNetwork::Sdk();
  if (interstitialAd && !isAdShowed && sdk.CanShowAd(interstitialAd)) {
    isAdShowed = true;
    // Recorded before Show, so an event raised from within that call already finds its handle.
    shownInter_ = interstitialAd;
    sdk.Show(interstitialAd);
    // Covers the gap until the advertisement opens. Opened, Closed and FailedToPresent each
    // release it, and BlockControl's own timer does so when no event arrives.
    BlockControl();
    if (FirebaseManager::Ins) FirebaseManager::Ins->ads_inter_click();
    AppsflyerEventRegister::af_inters_ad_eligible();
    if (MaxManager::Ins) MaxManager::Ins->showingVideoAds = true;
    if (AdsManager::Ins) AdsManager::Ins->_timeWatchAdsInter = 0;
    return true;
  }
  engine::Debug::LogError("Interstitial ad is not ready yet.");
  // Has no effect while an unshown advertisement is held. A false return leaves OnInter_Finish in
  // the wrapper.
  LoadInterstitialAd();
  return false;
}

void AdmobMediationManager::OnInterstitialEvent(const NetworkAdEvent& e) {
  MaxManager* max = MaxManager::Ins.get();
  // Empties the wrapper's slot while reading it, so a second end event gets an empty function.
  auto takeFinish = [max] { return max ? std::exchange(max->OnInter_Finish, nullptr) : std::function<void()>(); };
  switch (e.type) {
    case NetworkAdEventType::Loaded:
      // Ignores a load whose handle has since been replaced, which would otherwise mark the newer
      // request as ready.
      if (e.handle != interstitialAd) break;
      interstitialRetryAttempt = 2;
      if (FirebaseManager::Ins) FirebaseManager::Ins->ads_inter_load();
      isAdShowed = false;
      break;
    case NetworkAdEventType::LoadFailed:
      if (e.handle != interstitialAd) break;
      // Zeroed so that the retry does not try to destroy the failed handle.
      interstitialAd = 0;
      OnLoadFailed(true, e.error);
      if (FirebaseManager::Ins) FirebaseManager::Ins->ads_inter_fail("Load Fail: " + e.error);
      break;
    case NetworkAdEventType::Opened:
      UnlockControl();
      if (FirebaseManager::Ins) FirebaseManager::Ins->ads_inter_show("");
      AppsflyerEventRegister::af_inters_displayed();
      break;
    case NetworkAdEventType::Closed: {
      if (e.handle != shownInter_) break;
      // Must precede LoadInterstitialAd: once this is 0, the finished advertisement no longer
      // counts as on screen and the load destroys it before requesting another.
      shownInter_ = 0;
      if (max) max->showingVideoAds = false;
      UnlockControl();
      if (AdsManager::Ins) AdsManager::Ins->_timeWatchAdsInter = 0;
      LoadInterstitialAd();
      RunNextFrame(takeFinish());
      break;
    }
    case NetworkAdEventType::FailedToPresent: {
      if (e.handle != shownInter_) break;
      shownInter_ = 0;
      if (max) max->showingVideoAds = false;
      LoadInterstitialAd();
      RunNextFrame(takeFinish());
      UnlockControl();
      if (FirebaseManager::Ins) FirebaseManager::Ins->ads_inter_fail("Display Fail: " + e.error);
      break;
    }
    case NetworkAdEventType::Impression:
    case NetworkAdEventType::Clicked:
      engine::Debug::LogFormat("Back-fill interstitial {}", platform::ToString(e.type));
      break;
    default:
      break;
  }
}

// ---- rewarded ----

void AdmobMediationManager::LoadRewardedAd() {
  if (AdsManager::isNoAds || !HasNetwork()) return;
  auto& sdk = AdNetwork::Sdk();
  // Expired means it did load but the SDK will no longer show it. Testing rewardLoaded_ keeps a
  // request that is still pending from being taken for an expired one.
  const bool expired = rewardedAd && rewardLoaded_ && !sdk.CanShowAd(rewardedAd);
  // Loaded, unshown and still showable gives false and false, so the advertisement is kept; an
  // expired one passes even though it was never shown.
  if (!isRewardShowed && !expired) return;
  if (rewardedAd && rewardedAd != shownReward_) {
    if (expired) engine::Debug::Log("BACK FILL RW DESTROY");
    sdk.Destroy(rewardedAd);
  }
  Subscribe();
  rewardLoaded_ = false;
  rewardedAd = sdk.LoadFullScreen(NetworkAdFormat::Rewarded, rewardID, platform::AdRequest{});
}

// Unlike the interstitial, a refusal requests no new load; the wrapper's callbacks stay in place.
bool AdmobMediationManager::ShowRewardedAd() {
  if (!BackFillAllowed() || !HasNetwork()) return false;
  auto& sdk = AdNetwork::Sdk();
  if (rewardedAd && !isRewardShowed && sdk.CanShowAd(rewardedAd)) {
    isRewardShowed = true;
    engine::Debug::Log("SHOW BACK FILL RW ADS");
    shownReward_ = rewardedAd;
    sdk.Show(rewardedAd);
    return true;
  }
  engine::Debug::Log("CANT SHOW REWARD ADS NOW");
  return false;
}

void AdmobMediationManager::OnRewardedEvent(const NetworkAdEvent& e) {
  MaxManager* max = MaxManager::Ins.get();
  // Both callbacks of the pending request, taken from the wrapper: exactly one of them runs.
  auto take = [max] {
    std::pair<std::function<void()>, std::function<void()>> both;
    // Both slots are emptied together, so the callback that is not chosen cannot linger into a
    // later request.
    if (max) both = {std::exchange(max->OnRewardAds_Finish, nullptr), std::exchange(max->OnRewardAds_Fail, nullptr)};
    return both;
  };
  switch (e.type) {
    case NetworkAdEventType::Loaded:
      if (e.handle != rewardedAd) break;
      rewardLoaded_ = true;
      rewardedRetryAttempt = 2;
      isRewardShowed = false;
      break;
    case NetworkAdEventType::LoadFailed:
      if (e.handle != rewardedAd) break;
      rewardedAd = 0;
      OnLoadFailed(false, e.error);
      break;
    case NetworkAdEventType::Opened:
      // Clears a reward left from an earlier show before this one can earn its own.
      if (max) max->recieveReward = false;
      break;
    case NetworkAdEventType::RewardEarned:
      if (e.handle == shownReward_ && max) max->recieveReward = true;
      break;
    case NetworkAdEventType::Closed: {
      if (e.handle != shownReward_) break;
      shownReward_ = 0;
      LoadRewardedAd();
      // Reads and resets the flag in one step. Only a RewardEarned that came before this event
      // counts; without a wrapper the result is false and both callbacks are empty.
      const bool rewarded = max && std::exchange(max->recieveReward, false);
      auto [finish, fail] = take();
      RunNextFrame(rewarded ? std::move(finish) : std::move(fail));
      if (AdsManager::Ins) AdsManager::Ins->_timeWatchAds = 0;
      if (max) max->showingVideoAds = false;
      break;
    }
    case NetworkAdEventType::FailedToPresent: {
      if (e.handle != shownReward_) break;
      shownReward_ = 0;
      auto both = take();
      // Only the fail callback runs; the finish callback is discarded with the pair.
      RunNextFrame(std::move(both.second));
      LoadRewardedAd();
      break;
    }
    case NetworkAdEventType::Paid:
      engine::Debug::LogFormat("Back-fill rewarded paid {} {}", e.value, e.currency);
      break;
    default:
      break;
  }
}
