/*
 * Decides whether an advertisement or banner may appear, then hands the request to MaxManager with
 * the caller's callbacks wrapped so that input is released after they run. It also counts the time
 * since the last advertisements and passes three remote texts to ConfigHolder. Both blocking
 * methods put their release timers in one shared list, which UnlockControl empties.
 */
#include "monetisation/AdsManager.h"

#include "board/LevelDataFragment.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "framework/Timer.h"
#include "monetisation/MaxManager.h"
#include "monetisation/VipPassDataFragment.h"
#include "platform/ads/Ads.h"
#include "services/ConfigHolder.h"
#include "shell/GrandManager.h"

void AdsManager::Awake() {
  if (Ins) {
    DestroyImmediate(gameObject());
    return;
  }
  Ins = this;
  DontDestroyOnLoad(gameObject());
}

void AdsManager::Update() {
  if (!_isAdsSetupDone) return;
  _timeWatchAds += engine::Time::deltaTime;
  _timeWatchAdsInter += engine::Time::deltaTime;
}

void AdsManager::LevelHardnessConfig(const std::string& value) {
  levelHardnessConfigString = value;
  // The text is stored even when there is no holder; in that case nothing is parsed here.
  if (ConfigHolder::cur) ConfigHolder::cur->highWeightConfig.ConfigString(value);
}

void AdsManager::HardnessConfigString(const std::string& value) {
  hardnessConfigString = value;
  if (ConfigHolder::cur) ConfigHolder::cur->hardnessConfig.ConfigString(value);
}

void AdsManager::MapConfig(const std::string& value) {
  mapConfigString = value;
  if (ConfigHolder::cur) ConfigHolder::cur->mapConfigData.ConfigString(value);
}

// ---- full-screen advertisements ----

void AdsManager::ShowRewardedAd(const std::string& placement, std::function<void()> onFinish,
                                std::function<void()> onFail) {
  RewardPlacement = placement;
  if (isMkt) {
    if (onFinish) onFinish();
    return;
  }
  // An advertisement can outlast this object. The caller's callback still runs then, and only the
  // unlock is skipped.
  engine::Ref<AdsManager> self(this);
  auto done = [self, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
    if (self) self->UnlockControl();
  };
  auto failed = [self, onFail = std::move(onFail)] {
    if (onFail) onFail();
    if (self) self->UnlockControl();
  };
  // A missing wrapper counts as a failure here, so no reward is granted, whereas ShowInterstitial
  // treats it as finished because its caller only waits to continue.
  if (!MaxManager::Ins) {
    failed();
    return;
  }
  MaxManager::Ins->ShowRewardedAd(placement, std::move(done), std::move(failed));
}

void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> onFinish) {
  InterPlacement = placement;
  engine::Ref<AdsManager> self(this);
  auto done = [self, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
    if (self) self->UnlockControl();
  };
  if (isNoAds || !canShowAds || isMkt || !MaxManager::Ins) {
    done();
    return;
  }
  MaxManager::Ins->ShowInterstitial(placement, std::move(done));
}

// ---- banner ----

bool AdsManager::VipBlocksAds() const { return VipPassDataFragment::cur && VipPassDataFragment::cur->IsBlockAds(); }

bool AdsManager::IsBannerCannotShow() const {
  // The level gate applies only once both the game manager and the level record exist; until then
  // it holds nothing back.
  const bool belowBannerLevel =
      GrandManager::ins && LevelDataFragment::cur && !GrandManager::ins->adsConfig.IsShowBanner();
  return isNoAds || isMkt || VipBlocksAds() || belowBannerLevel;
}

void AdsManager::ShowBanner() {
  // The level gate is not tested here; CheckBanner applies it before calling.
  if (isNoAds || isMkt || VipBlocksAds()) return;
  if (MaxManager::Ins) MaxManager::Ins->ShowBanner();
}

void AdsManager::HideBanner() {
  if (MaxManager::Ins) MaxManager::Ins->HideBanner();
}

void AdsManager::CheckBanner() {
  if (IsBannerCannotShow())
    HideBanner();
  else
    ShowBanner();
}

bool AdsManager::IsTabletOrSame() const {
  if (!isCheckTablet) return false;
  const int w = engine::Screen::width();
  if (w <= 0) return false;
  // The casts avoid integer division, which would turn 1920 / 1080 into 1. As floats that is about
  // 1.7778 and passes, while 2340 / 1080 is about 2.1667 and does not.
  return static_cast<float>(engine::Screen::height()) / static_cast<float>(w) < 1.7787037f;
}

// ---- input blocker ----

void AdsManager::BlockControl() {
  if (panelBlockControl) panelBlockControl->SetActive(true);
  engine::Ref<AdsManager> self(this);
  // Each call adds its own timer and the earliest one ends every block: with calls at 0 s and 1.5
  // s, the panel goes at 2 s.
  auto handle = Timer::SchedulePro(this, 2.0f, Timer::Task(this, [self] {
                                     if (self) self->UnlockControl();
                                   }));
  if (handle) unlockTimers_.push_back(handle);
}

void AdsManager::UnlockControl() {
  // A timer left running would hide the panel in the middle of a later block.
  for (auto& t : unlockTimers_) StopCoroutine(t);
  unlockTimers_.clear();
  if (panelBlockControl) panelBlockControl->SetActive(false);
}

void AdsManager::BlockControlAOA(float seconds) {
  if (panelBlockControl) panelBlockControl->SetActive(true);
  engine::Time::timeScale = 0.0f;
  engine::Ref<AdsManager> self(this);
  // The wait has to use real time, since a scaled timer would not advance at time scale 0.
  auto handle = Timer::SchedulePro(this, seconds, Timer::Task(this, [self] {
                                     if (self) self->UnlockControl();
                                   }));
  if (handle) unlockTimers_.push_back(handle);
}

void AdsManager::ShowMREC() {
  HideBanner();
  if (MaxManager::Ins) MaxManager::Ins->ShowMRECsAds(0);
}

bool AdsManager::IsConsentRequired() const {
  return platform::Ads::Sdk().Configuration().consentGeography == platform::ConsentGeography::Gdpr;
}
