#pragma once
// MaxManager: the ad-mediation wrapper (static Ins; a second instance destroys its object; kept
// across scene loads). It starts the SDK (platform::Ads), keeps one interstitial and one rewarded
// advertisement loaded, shows them for the facade (AdsManager), owns the bottom banner, and turns
// every paid impression into analytics events.
//
// Contract:
// - Nothing loads before Setup; once the SDK reports it has started: interstitials, then rewarded
//   advertisements, then the banner are set up, then onReady runs.
// - Failed loads retry after 2, 4, 8, 16, 16, ... s of game time (they wait while time is paused);
//   the counter returns to 0 on a load (and for interstitials on a display or a click).
// - ShowRewardedAd: exactly one of onFinish (the reward was reported before the advertisement was
//   dismissed) or onFail (not ready, display failed, dismissed without a reward, a show that
//   throws) runs, once. A later stray event finds no callback. ShowInterstitial: onFinish runs
//   exactly once on every path (nothing shown, display failed, dismissed, a show that throws).
// - Consent is reported to the SDK from the consent answer the game stored ("CDPR/CCPA": 1 agreed,
//   0 refused, absent not asked): not given, and sale of data opted out, until the player agreed.
// - The audio listener is un-paused and set to full volume when a full-screen advertisement is
//   dismissed (after its callback) and when the application resumes or regains focus.
// - The SDK key and unit ids are settings (assets/config/MaxManager.json; defaults below).
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "platform/ads/Ads.h"

struct MaxSettings {
  /// The SDK reads its key from its own settings; the game keeps it here for that configuration.
  std::string sdkKey = "LOCALADS-sdk-key-0000000000000000000000000000000000000000000000000000000000000000000";
  std::string interstitialAdUnitId = "0000000000000001";
  std::string rewardedAdUnitId = "0000000000000002";
  std::string bannerAdUnitId = "0000000000000003";
  /// The settings asset "config/MaxManager" over the defaults (a wrong-typed value keeps its default).
  static MaxSettings Read();
};

class MaxManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<MaxManager> Ins;
  static constexpr const char* kConsentKey = "CDPR/CCPA";

  std::function<void()> OnRewardAds_Finish;
  std::function<void()> OnRewardAds_Fail;
  std::function<void()> OnInter_Finish;
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  bool isVideoLoaded = false;
  bool recieveReward = false;
  bool showingVideoAds = false;
  bool isIOS = false;
  bool isShowMRECsAds = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  MaxSettings settings;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void Setup(std::function<void()> onReady);
  void ShowInterstitial(const std::string& placement, std::function<void()> onFinish);
  void LoadInterstitial();
  bool IsLoadInterstitial() const;
  void ShowRewardedAd(const std::string& placement, std::function<void()> onFinish, std::function<void()> onFail);
  void LoadRewardedAd();
  bool isRewardedVideoAvailable() const;
  void ShowBanner();
  void HideBanner();
  void ReShowBanner() { ShowBanner(); }
  void ShowMRECsAds(int) {}
  void HideMRECsAds() {}
  void InitializeMRecAds() {}
  /// Un-pauses the engine's audio listener and sets its volume to 1.
  static void RestoreAudio();

  std::string InterstitialAdUnitId() const { return isIOS ? std::string() : settings.interstitialAdUnitId; }
  std::string RewardedAdUnitId() const { return isIOS ? std::string() : settings.rewardedAdUnitId; }
  std::string ActiveBannerAdUnitId() const { return isIOS ? std::string() : settings.bannerAdUnitId; }
  bool bannerCreated() const { return _bannerCreated; }
  bool bannerLoaded() const { return _bannerLoaded; }
  bool pendingBannerShow() const { return _pendingBannerShow; }

 private:
  void OnSdkEvent(const platform::AdEvent& e);
  void OnInterEvent(const platform::AdEvent& e);
  void OnRewardedEvent(const platform::AdEvent& e);
  void OnBannerEvent(const platform::AdEvent& e);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void ScheduleBannerShow();
  void OnAdRevenuePaidEvent(const platform::AdEvent& e);
  void ReportImpression(const platform::AdEvent& e, const char* format);
  void FinishInter();
  void FinishRewarded(bool rewarded);
  static engine::Routine BannerShowRoutine(engine::Ref<MaxManager> self);
  static float RetryDelay(int attempt);

  std::function<void()> onReady_;
  int subscription_ = 0;
  bool setupDone_ = false;
  bool _bannerCreated = false;
  bool _bannerLoaded = false;
  bool _pendingBannerShow = false;
  engine::Coroutine bannerShowRoutine_;
  std::string _rewardPlacement;
};
