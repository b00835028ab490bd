/*
 * Runs interstitials, rewarded advertisements and the banner from one stream of SDK events. Setup
 * subscribes and starts the SDK; OnSdkEvent makes the first loads, then routes events by format
 * and unit id to the handler of that format. The full-screen Show methods park the caller's
 * callbacks in members, and a later event takes them out through FinishInter or FinishRewarded.
 * Input is blocked just before a full-screen show and released by the events that follow, so the
 * UnlockControl calls in the handlers are part of that pairing.
 */
#include "monetisation/MaxManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/media/AudioListener.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/ImpressionData.h"
#include "platform/attribution/Attribution.h"
#include "services/AppsflyerEventRegister.h"
#include "services/CheckinCounter.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/ZorazeAndIapBoostEvent.h"
#include "shell/GrandManager.h"
#include "shell/LevelEndScreens.h"

using platform::AdEvent;
using platform::AdEventType;
using platform::AdFormat;
using platform::Ads;

namespace {

bool HasNetwork() { return engine::Network::internetReachability() != engine::NetworkReachability::NotReachable; }

bool IsNoAds() { return AdsManager::isNoAds; }

void BlockControl() {
  if (AdsManager::Ins) AdsManager::Ins->BlockControl();
}
void UnlockControl() {
  if (AdsManager::Ins) AdsManager::Ins->UnlockControl();
}

// Null when there is no analytics object, so each use tests the pointer before reporting.
FirebaseManager* Analytics() { return FirebaseManager::Ins.get(); }

void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

// The asset is looked up in the folder listing before it is read, and the defaults stand when it
// is absent or not a JSON object. Each key is taken on its own, so a file holding just one id
// overrides that one alone.
MaxSettings MaxSettings::Read() {
  MaxSettings s;
  constexpr const char* kAsset = "config/MaxManager";
  auto names = engine::Resources::List("config");
  if (std::find(names.begin(), names.end(), kAsset) == names.end()) return s;
  auto j = engine::Resources::ReadJson(kAsset);
  if (!j || !j->is_object()) return s;
  ReadText(*j, "sdkKey", s.sdkKey);
  ReadText(*j, "interstitialAdUnitId", s.interstitialAdUnitId);
  ReadText(*j, "rewardedAdUnitId", s.rewardedAdUnitId);
  ReadText(*j, "bannerAdUnitId", s.bannerAdUnitId);
  return s;
}

void MaxManager::Awake() {
  if (Ins) {
    // The object is destroyed at once, so the duplicate must return without touching Ins or its
    // own members again.
    DestroyImmediate(gameObject());
    return;
  }
  Ins = this;
  DontDestroyOnLoad(gameObject());
  settings = MaxSettings::Read();
}

void MaxManager::OnDestroy() {
  if (subscription_) Ads::Sdk().Unsubscribe(subscription_);
  subscription_ = 0;
}

// ---- start ----

void MaxManager::Setup(std::function<void()> onReady) {
  onReady_ = std::move(onReady);
  auto& sdk = Ads::Sdk();
  // A repeated Setup replaces onReady_ but keeps the existing subscription; a second one would
  // deliver each event twice and double the counters and revenue reports.
  if (!subscription_) {
    // The handler holds a Ref and tests it, so an event that arrives after this object is gone is
    // ignored.
    engine::Ref<MaxManager> self(this);
    subscription_ = sdk.Subscribe([self](const AdEvent& e) {
      if (self) self->OnSdkEvent(e);
    });
  }
  // The attribution id is optional: if it can't be read, the SDK still starts, just without a user
  // id.
  try {
    sdk.SetUserId(platform::Attribution::Sdk().GetAppsFlyerId());
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("MAX user id: the attribution id is unavailable: ") + ex.what());
  }
  const bool debug = AdsManager::Ins && (AdsManager::Ins->IsCreativeDebug || AdsManager::Ins->isForceMaxCreativeDebug);
  if (debug) sdk.SetCreativeDebuggerEnabled(true);
  // The default -1 stands for no answer and is treated like a refusal: 1 gives consent true and
  // do-not-sell false, while 0 and -1 give the reverse. Both flags are set before Initialize so
  // that the SDK starts with them.
  const bool agreed = engine::PlayerPrefs::GetInt(kConsentKey, -1) == 1;
  sdk.SetHasUserConsent(agreed);
  sdk.SetDoNotSell(!agreed);
  sdk.Initialize();
}

void MaxManager::OnSdkEvent(const AdEvent& e) {
  if (e.type == AdEventType::SdkInitialized) {
    engine::Debug::Log("MAX SDK Initialized");
    // Guards against a repeated start event, which would otherwise load again and create the
    // banner a second time. A waiting onReady_ is still called in that case.
    if (!setupDone_) {
      setupDone_ = true;
      InitializeInterstitialAds();
      InitializeRewardedAds();
      InitializeBannerAds();
    }
    // The member is emptied before the call, so the callback runs once and may itself call Setup
    // with a new one.
    if (auto ready = std::exchange(onReady_, nullptr)) ready();
    return;
  }
  if (!setupDone_) return;
  // Revenue takes two steps: the reports common to all formats are sent here, then the same event
  // goes on to its format's handler for the format-specific ones.
  if (e.type == AdEventType::RevenuePaid) OnAdRevenuePaidEvent(e);
  switch (e.format) {
    case AdFormat::Interstitial:
      if (e.adUnitId == InterstitialAdUnitId()) OnInterEvent(e);
      break;
    case AdFormat::Rewarded:
      if (e.adUnitId == RewardedAdUnitId()) OnRewardedEvent(e);
      break;
    case AdFormat::Banner:
      if (e.adUnitId == ActiveBannerAdUnitId()) OnBannerEvent(e);
      break;
  }
}

// Callers raise their counter before asking, so the first failure passes 1 and waits 2 s, not 1 s.
// Attempt 3 gives 8 s; attempt 7 is capped to 4 and gives 16 s.
float MaxManager::RetryDelay(int attempt) { return static_cast<float>(std::pow(2.0, std::min(4, attempt))); }

// ---- interstitials ----

void MaxManager::InitializeInterstitialAds() { LoadInterstitial(); }

void MaxManager::LoadInterstitial() {
  // Also the entry point of the retry timer, so the conditions are judged afresh at each attempt.
  // When it returns here nothing is requested; the next ShowInterstitial that finds nothing ready
  // calls it again.
  if (IsNoAds() || !HasNetwork() || IsLoadInterstitial()) return;
  Ads::Sdk().Load(AdFormat::Interstitial, InterstitialAdUnitId());
}

bool MaxManager::IsLoadInterstitial() const {
  return Ads::Sdk().IsReady(AdFormat::Interstitial, InterstitialAdUnitId());
}

void MaxManager::RestoreAudio() {
  engine::AudioListener::SetPause(false);
  engine::AudioListener::SetVolume(1.0f);
}

void MaxManager::OnApplicationPause(bool paused) {
  if (!paused) RestoreAudio();
}

void MaxManager::OnApplicationFocus(bool focused) {
  if (focused) RestoreAudio();
}

void MaxManager::FinishInter() {
  // Emptying the member first makes a second call harmless, and lets the callback start another
  // interstitial whose own callback is then not overwritten.
  if (auto done = std::exchange(OnInter_Finish, nullptr)) done();
}

void MaxManager::ShowInterstitial(const std::string& placement, std::function<void()> onFinish) {
  try {
    AdsManager* ads = AdsManager::Ins.get();
    // Both counters must have reached their limits: with limits of 30 and 60, counts of 45 and 50
    // show nothing. Dismissing a rewarded advertisement resets _timeWatchAds, so it holds back
    // interstitials too. Without an AdsManager the result is false, which is why `ads` can be used
    // unchecked further down.
    const bool gapsPassed =
        ads && ads->_timeWatchAds >= ads->timeWatchAds && ads->_timeWatchAdsInter >= ads->timeWatchAdsInter;
    if (IsNoAds() || !gapsPassed) {
      if (onFinish) onFinish();
      return;
    }
    OnInter_Finish = std::move(onFinish);
    if (IsLoadInterstitial()) {
      BlockControl();
      if (auto* fb = Analytics()) {
        fb->ads_inter_click();
        fb->LockInterWatchedEvent();
      }
      AppsflyerEventRegister::af_inters_ad_eligible();
      showingVideoAds = true;
      // Reset at the request and again on dismissal, so that the gap is finally counted from the
      // moment the advertisement closed.
      ads->_timeWatchAdsInter = 0;
      if (auto* fb = Analytics()) fb->ads_inter_show_placement(placement);
      Ads::Sdk().ShowFullScreen(AdFormat::Interstitial, InterstitialAdUnitId(), placement);
    } else {
      // Nothing is ready: the missed chance is reported, a load is requested for next time, and
      // the caller continues at once instead of waiting for that load.
      if (auto* fb = Analytics()) fb->ads_inter_missing(placement);
      LoadInterstitial();
      FinishInter();
    }
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("ShowInterstitial failed: ") + ex.what());
    if (OnInter_Finish)
      FinishInter();
    else if (onFinish)
      onFinish();
  }
}

void MaxManager::OnInterEvent(const AdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded:
      interstitialRetryAttempt = 0;
      if (auto* fb = Analytics()) fb->ads_inter_load();
      AppsflyerEventRegister::af_inters_api_called();
      break;
    case AdEventType::LoadFailed: {
      ++interstitialRetryAttempt;
      Timer::Schedule(this, RetryDelay(interstitialRetryAttempt), Timer::Task(this, [this] { LoadInterstitial(); }));
      UnlockControl();
      if (auto* fb = Analytics()) fb->ads_inter_fail("Load Fail: " + e.error);
      break;
    }
    case AdEventType::DisplayFailed:
      LoadInterstitial();
      FinishInter();
      UnlockControl();
      showingVideoAds = false;
      if (auto* fb = Analytics()) fb->ads_inter_fail("Display Fail: " + e.error);
      break;
    case AdEventType::Displayed:
      interstitialRetryAttempt = 0;
      UnlockControl();
      if (auto* fb = Analytics()) {
        fb->ads_inter_show(AdsManager::Ins ? AdsManager::Ins->InterPlacement : std::string());
        fb->MarkInterWatched();
      }
      AppsflyerEventRegister::af_inters_displayed();
      // Counted on display rather than on request, so a show that fails does not add to the total.
      CheckinCounter::InterCount += 1;
      BuyingPackDataFragment::SetInterFlag();
      if (auto* fb = Analytics()) fb->CheckInterWatched();
      break;
    case AdEventType::Hidden:
      UnlockControl();
      if (AdsManager::Ins) AdsManager::Ins->_timeWatchAdsInter = 0;
      LoadInterstitial();
      // The callback runs while showingVideoAds is still true; for rewarded advertisements the
      // flag is already false when the callback runs on dismissal.
      FinishInter();
      showingVideoAds = false;
      RestoreAudio();
      break;
    case AdEventType::Clicked:
      interstitialRetryAttempt = 0;
      break;
    case AdEventType::RevenuePaid:
      // The general impression events were already sent by OnAdRevenuePaidEvent, so this adds just
      // what is particular to interstitials.
      if (auto* fb = Analytics()) fb->OnAdsRevenuePaidOnWatch(e.info.revenue, false);
      if (auto* z = ZorazeAndIapBoostEvent::cur.get()) z->OnAdsRevenuePaid(e.info.revenue, false);
      ReportImpression(e, "interstitial");
      break;
    default:
      break;
  }
}

// ---- rewarded ----

void MaxManager::InitializeRewardedAds() { LoadRewardedAd(); }

void MaxManager::LoadRewardedAd() {
  if (!HasNetwork() || isRewardedVideoAvailable()) return;
  // Lowered only when a request is really sent, and raised by the Loaded event. Whether an
  // advertisement can be shown is decided by asking the SDK, not by this flag.
  isVideoLoaded = false;
  Ads::Sdk().Load(AdFormat::Rewarded, RewardedAdUnitId());
}

bool MaxManager::isRewardedVideoAvailable() const { return Ads::Sdk().IsReady(AdFormat::Rewarded, RewardedAdUnitId()); }

void MaxManager::FinishRewarded(bool rewarded) {
  // Both callbacks are taken out before either runs. The one not chosen is dropped, so it can't
  // fire later, and the chosen one may start another rewarded advertisement without its new
  // callbacks being wiped.
  auto finish = std::exchange(OnRewardAds_Finish, nullptr);
  auto fail = std::exchange(OnRewardAds_Fail, nullptr);
  if (rewarded) {
    if (finish) finish();
  } else if (fail) {
    fail();
  }
}

void MaxManager::ShowRewardedAd(const std::string& placement, std::function<void()> onFinish,
                                std::function<void()> onFail) {
  // Kept because the handlers report failures, displays and completed rewards under this
  // placement, long after this call has returned.
  _rewardPlacement = placement;
  OnRewardAds_Finish = std::move(onFinish);
  OnRewardAds_Fail = std::move(onFail);
  // A reward flag left over from an earlier show must not pay for this one.
  recieveReward = false;
  try {
    if (isRewardedVideoAvailable()) {
      BlockControl();
      if (auto* fb = Analytics()) {
        fb->ads_reward_click(placement);
        fb->LockRewardWatchedEvent();
      }
      AppsflyerEventRegister::af_rewarded_ad_eligible();
      showingVideoAds = true;
      Ads::Sdk().ShowFullScreen(AdFormat::Rewarded, RewardedAdUnitId(), placement);
    } else {
      // Nothing is ready: input is released, a load is requested for a later try, and the caller
      // gets onFail straight away.
      UnlockControl();
      engine::Debug::LogWarning("Rewarded ad not ready: " + placement);
      LoadRewardedAd();
      FinishRewarded(false);
    }
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("ShowRewardedAd failed: ") + ex.what());
    showingVideoAds = false;
    UnlockControl();
    // If the exception came out of onFail itself, both members are already empty and this call
    // does nothing, so the callback is not repeated.
    FinishRewarded(false);
  }
}

void MaxManager::OnRewardedEvent(const AdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded:
      rewardedRetryAttempt = 0;
      isVideoLoaded = true;
      AppsflyerEventRegister::af_rewarded_api_called();
      break;
    case AdEventType::LoadFailed:
      isVideoLoaded = false;
      ++rewardedRetryAttempt;
      Timer::Schedule(this, RetryDelay(rewardedRetryAttempt), Timer::Task(this, [this] { LoadRewardedAd(); }));
      UnlockControl();
      if (auto* fb = Analytics()) fb->ads_reward_fail(_rewardPlacement, "Load Fail: " + e.error);
      break;
    case AdEventType::DisplayFailed:
      LoadRewardedAd();
      FinishRewarded(false);
      showingVideoAds = false;
      UnlockControl();
      if (auto* fb = Analytics()) fb->ads_reward_fail(_rewardPlacement, "Display Fail: " + e.error);
      break;
    case AdEventType::Displayed:
      recieveReward = false;
      UnlockControl();
      if (auto* fb = Analytics()) {
        fb->ads_reward_show(_rewardPlacement);
        fb->MarkRewardWatched();
      }
      AppsflyerEventRegister::af_rewarded_displayed();
      // Counts rewarded views during play only: the game must be running and the victory screen
      // must not be open.
      if (GrandManager::ins && GrandManager::ins->IsGame && !UIManager::IsUICanvasOpened<CanvasVictory>())
        CheckinCounter::AdsRewardIngameCount += 1;
      if (GrandManager::ins) GrandManager::ins->TriggerPenalty();
      if (auto* fb = Analytics()) fb->CheckRewardWatched();
      break;
    case AdEventType::RewardReceived:
      // The reward is only noted here; the caller's callback waits for Hidden, so the game does
      // not react while the advertisement still covers it.
      recieveReward = true;
      UnlockControl();
      if (auto* fb = Analytics()) {
        // Level 0 is reported when no level data exists.
        const int level = LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 0;
        fb->ads_reward_complete(_rewardPlacement, std::to_string(level));
      }
      AppsflyerEventRegister::af_rewarded_ad_completed();
      if (GrandManager::ins) GrandManager::ins->AdsRewardWatchedIngameNum += 1;
      break;
    case AdEventType::Hidden: {
      UnlockControl();
      LoadRewardedAd();
      // Reads and clears the flag in one step. RewardReceived followed by Hidden gives true and
      // runs onFinish; Hidden alone gives false and runs onFail.
      const bool rewarded = std::exchange(recieveReward, false);
      if (AdsManager::Ins) AdsManager::Ins->_timeWatchAds = 0;
      showingVideoAds = false;
      FinishRewarded(rewarded);
      RestoreAudio();
      break;
    }
    case AdEventType::Clicked:
      engine::Debug::Log("Rewarded ad clicked");
      break;
    case AdEventType::RevenuePaid:
      if (auto* fb = Analytics()) fb->OnAdsRevenuePaidOnWatch(e.info.revenue, true);
      if (auto* z = ZorazeAndIapBoostEvent::cur.get()) z->OnAdsRevenuePaid(e.info.revenue, false);
      ReportImpression(e, "video_reward");
      break;
    default:
      break;
  }
}

// ---- banner ----

void MaxManager::InitializeBannerAds() {
  const std::string unit = ActiveBannerAdUnitId();
  // The id is empty when isIOS is set or the setting is blank. _bannerCreated then stays false,
  // and that keeps ShowBanner from doing anything.
  if (unit.empty()) {
    engine::Debug::LogWarning("[MaxManager] Banner ad unit id is empty, skip banner init.");
    return;
  }
  // Besides the SDK's own answer, a squat screen counts as a tablet: 2048 by 1536 gives 1.33 and
  // passes 742, while 2400 by 1080 gives 2.22 and passes 0. A 1920 by 1080 screen gives 1.7778,
  // just under the limit, so it counts as a tablet too. The width test prevents a division by
  // zero.
  const bool tablet =
      Ads::Sdk().Configuration().isTablet ||
      (engine::Screen::width() > 0 &&
       static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) < 1.7787037f);
  Ads::Sdk().CreateBanner(unit, "tan cung noi dau", tablet ? 742.0f : 0.0f);
  _bannerCreated = true;
}

void MaxManager::ShowBanner() {
  if (IsNoAds() || isBannerShowing || ActiveBannerAdUnitId().empty() || !_bannerCreated) return;
  // Records the wish first. If the banner is loaded the show is scheduled now; otherwise the
  // Loaded event finds this flag and schedules it.
  _pendingBannerShow = true;
  if (_bannerLoaded) ScheduleBannerShow();
}

void MaxManager::ScheduleBannerShow() {
  // Any routine still waiting is replaced, so at most one show is pending.
  if (bannerShowRoutine_) StopCoroutine(bannerShowRoutine_);
  bannerShowRoutine_ = StartCoroutine(BannerShowRoutine(engine::Ref<MaxManager>(this)));
}

engine::Routine MaxManager::BannerShowRoutine(engine::Ref<MaxManager> self) {
  co_yield nullptr;
  if (!self) co_return;
  // The conditions are tested again after the yield, because advertisements may have been switched
  // off since ShowBanner was called.
  if (!IsNoAds() && !self->ActiveBannerAdUnitId().empty() && self->_bannerCreated) {
    try {
      Ads::Sdk().ShowBanner(self->ActiveBannerAdUnitId());
      // Set only once the SDK call has returned, so after an exception it stays false and a later
      // ShowBanner can try again.
      self->isBannerShowing = true;
    } catch (const std::exception& ex) {
      engine::Debug::LogWarning(std::string("[MaxManager] ShowBanner failed: ") + ex.what());
    }
  }
  self->_pendingBannerShow = false;
  self->bannerShowRoutine_ = {};
}

void MaxManager::HideBanner() {
  // A show that is still pending counts as well: its wish is withdrawn and its routine stopped, or
  // the banner would appear after being hidden.
  if ((!isBannerShowing && !_pendingBannerShow) || ActiveBannerAdUnitId().empty()) return;
  _pendingBannerShow = false;
  if (bannerShowRoutine_) StopCoroutine(bannerShowRoutine_);
  bannerShowRoutine_ = {};
  if (isBannerShowing) {
    try {
      Ads::Sdk().HideBanner(ActiveBannerAdUnitId());
    } catch (const std::exception& ex) {
      engine::Debug::LogWarning(std::string("[MaxManager] HideBanner failed: ") + ex.what());
    }
    isBannerShowing = false;
  }
}

void MaxManager::OnBannerEvent(const AdEvent& e) {
  switch (e.type) {
    case AdEventType::Loaded:
      _bannerLoaded = true;
      // Loaded can arrive before anyone wants the banner, in which case only the flag above
      // changes, or while it is already on screen, when no new show is needed.
      if (_pendingBannerShow && !isBannerShowing) ScheduleBannerShow();
      break;
    case AdEventType::LoadFailed:
      _bannerLoaded = false;
      engine::Debug::LogWarning("[MaxManager] Banner load failed: " + e.error);
      break;
    case AdEventType::RevenuePaid:
      // The last argument is true for banners and false for both full-screen formats.
      if (auto* z = ZorazeAndIapBoostEvent::cur.get()) z->OnAdsRevenuePaid(e.info.revenue, true);
      ReportImpression(e, "banner");
      CheckinCounter::BannerCount += 1;
      engine::Debug::LogFormat("BANNER COUNT {}", CheckinCounter::BannerCount);
      break;
    default:
      break;
  }
}

// ---- revenue ----

void MaxManager::OnAdRevenuePaidEvent(const AdEvent& e) {
  using platform::Parameter;
  // The same impression is sent under four names with the same value, so adding up revenue across
  // these names would count it four times.
  const char* names[] = {"ad_impression_zembo", "ad_impression", "ad_impression_D14", "ad_impression_D30"};
  for (const char* name : names) {
    FirebaseManager::SendEvent(
        name, {Parameter("ad_platform", "AppLovin"), Parameter("ad_source", e.info.networkName),
               Parameter("ad_unit_name", e.info.adUnitIdentifier), Parameter("ad_format", e.info.adFormat),
               Parameter("value", e.info.revenue), Parameter("currency", "USD")});
  }
  if (auto* fb = Analytics()) fb->total_revenue(e.info.revenue, "USD");
  FacebookManager::LogAdImpression(e.info);
  FacebookManager::LogAdRevenueForVO(e.info.revenue);
}

void MaxManager::ReportImpression(const AdEvent& e, const char* format) {
  ImpressionData data;
  data.CountryCode = Ads::Sdk().Configuration().countryCode;
  data.NetworkName = e.info.networkName;
  data.AdUnitIdentifier = e.info.adUnitIdentifier;
  data.Placement = e.info.placement;
  data.Revenue = e.info.revenue;
  // This is the game's own label ("interstitial", "video_reward" or "banner"), not the SDK's
  // adFormat text that the events above carry.
  data.AdFormat = format;
  if (auto* fb = Analytics()) fb->ADS_RevenuePain(data);
}
