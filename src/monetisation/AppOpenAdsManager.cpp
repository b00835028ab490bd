/*
 * Runs an app-open advertisement and a collapsible banner over one shared network subscription.
 * Requests return handles at once and results arrive later as events, which OnNetworkEvent passes
 * on only when their handle matches one stored here. For app-open, the handle moves from
 * loadingAd_ to ad when loaded and is copied to shownAd_ when shown; closing or failing to present
 * clears it and requests the next one. ShowAOA wraps this in a timed wait, while the banner needs
 * CreateBannerView before LoadCBAd and ListenToAdEventsCollapsible before its events are handled.
 */
#include "monetisation/AppOpenAdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextUtil.h"
#include "framework/Timer.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MaxManager.h"
#include "platform/device/Device.h"

using platform::AdNetwork;
using platform::NetworkAdEvent;
using platform::NetworkAdEventType;
using platform::NetworkAdFormat;

void AppOpenAdsManager::Awake() {
  // A duplicate leaves before touching Instance, and as it has no subscription its OnDestroy has
  // nothing to undo.
  if (Instance) {
    DestroyImmediate(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void AppOpenAdsManager::OnDestroy() {
  if (subscription_) AdNetwork::Sdk().Unsubscribe(subscription_);
  subscription_ = 0;
}

void AppOpenAdsManager::Subscribe() {
  // Several entry points call this, so the guard keeps one subscription; a second would deliver
  // each event twice.
  if (subscription_) return;
  engine::Ref<AppOpenAdsManager> self(this);
  subscription_ = AdNetwork::Sdk().Subscribe([self](const NetworkAdEvent& e) {
    if (self) self->OnNetworkEvent(e);
  });
}

void AppOpenAdsManager::OnNetworkEvent(const NetworkAdEvent& e) {
  if (e.format == NetworkAdFormat::AppOpen && (e.handle == loadingAd_ || e.handle == shownAd_))
    OnAppOpenEvent(e);
  else if (e.format == NetworkAdFormat::Banner && e.handle == bannerView && listeningToBanner_)
    OnBannerEvent(e);
}

// ---- app-open advertisement ----

void AppOpenAdsManager::ShowAOA() {
  AdsManager* ads = AdsManager::Ins.get();
  if (!ads || !ads->IsAOA || AdsManager::isNoAds || ads->isMkt) return;
  // The old timer has to stop along with the old routine, or it would set waitEnded_ during the
  // new wait and cut it short.
  if (waitAndShow_) StopCoroutine(waitAndShow_);
  if (waitTimer_) StopCoroutine(waitTimer_);
  waitAndShow_ = StartCoroutine(WaitAndShowRoutine(engine::Ref<AppOpenAdsManager>(this)));
}

engine::Routine AppOpenAdsManager::WaitAndShowRoutine(engine::Ref<AppOpenAdsManager> self) {
  self->LoadAd();
  // Both flags may still be true from an earlier round: a stale dropAOA would suppress this show,
  // a stale waitEnded_ would end the wait at once.
  self->dropAOA = false;
  self->waitEnded_ = false;
  const float wait = AdsManager::Ins ? AdsManager::Ins->AOAWaitTime : 5.0f;
  self->waitTimer_ = Timer::Schedule(self.get(), wait, Timer::Task(self.get(), [self] {
                                       if (self) self->waitEnded_ = true;
                                     }));
  // On a timeout the load keeps running; ShowAdIfAvailable then finds nothing to show, but the
  // advertisement is kept for a later call when it arrives.
  engine::WaitUntil loadedOrLate([self] { return !self || self->IsAdAvailable() || self->waitEnded_; });
  co_await loadedOrLate;
  if (!self) co_return;
  if (self->waitTimer_) self->StopCoroutine(self->waitTimer_);
  self->waitTimer_ = {};
  self->waitAndShow_ = {};
  if (!self->dropAOA) self->ShowAdIfAvailable();
}

// Cancels the pending show, not the load: a request under way still completes and fills ad.
void AppOpenAdsManager::DropShowAOA() {
  if (waitAndShow_) StopCoroutine(waitAndShow_);
  if (waitTimer_) StopCoroutine(waitTimer_);
  waitAndShow_ = {};
  waitTimer_ = {};
  dropAOA = true;
}

void AppOpenAdsManager::LoadAd() {
  if (IsAdAvailable() || isLoading) return;
  isLoading = true;
  // Subscribing comes before the request so that its result cannot be missed.
  Subscribe();
  loadingAd_ = AdNetwork::Sdk().LoadFullScreen(NetworkAdFormat::AppOpen, AD_UNIT_ID, platform::AdRequest{});
}

void AppOpenAdsManager::ShowAdIfAvailable() {
  if (!platform::Device::IsAndroid()) return;  // never on a desktop player
  AdsManager* ads = AdsManager::Ins.get();
  // A missing facade counts as gaps not passed, so nothing is shown without it.
  const bool gapsPassed = ads && ads->_timeWatchAds >= kCappingSeconds && ads->_timeWatchAdsInter >= kCappingSeconds;
  const bool mediationOnScreen = MaxManager::Ins && MaxManager::Ins->showingVideoAds;
  if (!IsAdAvailable() || !gapsPassed || isShowingAd || mediationOnScreen) {
    engine::Debug::LogWarning("AOA_Loi thoi gian capping");
    return;
  }
  Subscribe();
  // Set before Show, not on Opened, so a second call in between is refused. shownAd_ is also set
  // first, since OnNetworkEvent needs it to let the show's events through.
  isShowingAd = true;
  shownAd_ = ad;
  AdNetwork::Sdk().Show(ad);
}

void AppOpenAdsManager::OnAppOpenEvent(const NetworkAdEvent& e) {
  auto unlock = [] {
    if (AdsManager::Ins) AdsManager::Ins->UnlockControl();
  };
  switch (e.type) {
    case NetworkAdEventType::Loaded:
      loadingAd_ = 0;
      isLoading = false;
      ad = e.handle;
      timeLoad = 0;
      break;
    case NetworkAdEventType::LoadFailed: {
      loadingAd_ = 0;
      isLoading = false;
      ++timeLoad;
      // The counter is raised first, so the first failure waits 2^1 = 2 s; the exponent stops at
      // 4, so the fifth failure waits 16 s like the fourth.
      const float delay = static_cast<float>(std::pow(2.0, std::min(4, timeLoad)));
      engine::Debug::LogWarning("AOA load failed: " + e.error);
      Timer::Schedule(this, delay, Timer::Task(this, [this] { LoadAd(); }));
      break;
    }
    case NetworkAdEventType::Closed: {
      // The handle must be cleared before LoadAd, which returns at once while an advertisement is
      // held.
      ad = 0;
      shownAd_ = 0;
      LoadAd();
      // The flag outlives the closing by 3 s, which keeps ShowAdIfAvailable from opening another
      // advertisement straight away; a failed presentation clears it without delay.
      Timer::Schedule(this, 3.0f, Timer::Task(this, [this] { isShowingAd = false; }));
      unlock();
      break;
    }
    case NetworkAdEventType::FailedToPresent:
      ad = 0;
      shownAd_ = 0;
      LoadAd();
      isShowingAd = false;
      unlock();
      break;
    case NetworkAdEventType::Opened:
      isShowingAd = true;
      unlock();
      break;
    case NetworkAdEventType::Impression:
      engine::Debug::Log("AOA impression");
      break;
    case NetworkAdEventType::Paid:
      engine::Debug::LogFormat("AOA paid {} {}", e.value, e.currency);
      break;
    default:
      break;
  }
}

// ---- collapsible banner ----

void AppOpenAdsManager::CreateBannerView(bool /*collapsible*/) {
  // Replacing the view destroys the old one first, as its handle would otherwise be lost. Whether
  // a banner is collapsible is decided per request in LoadCBAd.
  if (bannerView) DestroyBannerView();
  Subscribe();
  bannerView = AdNetwork::Sdk().CreateBannerView(adUnitId, platform::BannerSize::FullWidthAdaptivePortrait(),
                                                 platform::BannerPosition::Bottom);
}

void AppOpenAdsManager::DestroyBannerView() {
  if (!bannerView) return;
  AdNetwork::Sdk().Destroy(bannerView);
  bannerView = 0;
}

void AppOpenAdsManager::LoadCBAd(bool collapsible) {
  isBannerCollapsible = collapsible;
  if (!bannerView) {
    engine::Debug::LogWarning("Collapsible banner: no banner view to load into");
    return;
  }
  platform::AdRequest request;
  if (collapsible) {
    request.AddExtra("collapsible", "bottom");
    request.AddExtra("collapsible_request_id", engine::Guid::NewGuid().ToString());
  }
  AdNetwork::Sdk().LoadBanner(bannerView, request);
}

void AppOpenAdsManager::ShowBanner(bool on) {
  if (!bannerView) return;
  if (on)
    AdNetwork::Sdk().ShowBannerView(bannerView);
  else
    AdNetwork::Sdk().HideBannerView(bannerView);
}

void AppOpenAdsManager::ListenToAdEventsCollapsible() {
  isDoneCollaps = false;
  // Counts as failed until a Loaded event proves otherwise.
  isLoadFail = true;
  Subscribe();
  listeningToBanner_ = true;
}

void AppOpenAdsManager::OnBannerEvent(const NetworkAdEvent& e) {
  switch (e.type) {
    case NetworkAdEventType::Loaded:
      // The mediation banner is hidden only now that this one has loaded, so it stays up during
      // the request.
      ShowBanner(true);
      isLoadFail = false;
      loadFailNum = 0;
      AdsManager::HideBanner();
      break;
    case NetworkAdEventType::LoadFailed:
      if (!bannerView) break;
      if (AdsManager::Ins) AdsManager::Ins->ShowBanner();
      isLoadFail = true;
      break;
    case NetworkAdEventType::Closed:
      isDoneCollaps = true;
      break;
    default:
      engine::Debug::LogFormat("Collapsible banner {}", platform::ToString(e.type));
      break;
  }
}
