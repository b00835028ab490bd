#pragma once
// AdsManager: the advertising facade (static Ins; a second instance destroys its object; kept
// across scene loads). Screens ask it for rewarded advertisements, the pacing for interstitials,
// the game manager and the grants for the banner; it forwards to the wrapper (MaxManager) after
// the ad-free states (no-ads pack, marketing mode, VIP pass). It also runs the boot routine
// and holds the global tuning values (constructor defaults; a value set on
// the scene object replaces the default; level values are the saved 0-based level) and the
// remote-configuration strings the boot routine hands on.
//
// Contract:
// - ShowRewardedAd: exactly one of onFinish (the reward was earned) or onFail runs, once, and the
//   input blocker is released after it; marketing mode finishes at once without an advertisement.
//   No no-ads or VIP gate: rewarded advertisements always play.
// - ShowInterstitial: onFinish runs exactly once (at once when nothing is shown).
// - BlockControl shows the blocking panel and releases it after 2 s of real time unless
//   UnlockControl does first; UnlockControl cancels every pending automatic release.
// - The counters since the last rewarded and interstitial advertisement run on scaled time once
//   IsAdsSetupDone is true.
// - The raw keys "NoAds", "timeInstall", "timeLastOpen", "dayLastOpen", "daysPlayed" and
//   "FirstGame" are plain store integers (read and written by the boot routine).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

class AdsManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<AdsManager> Ins;
  static inline bool isNoAds = false;
  static constexpr const char* NO_ADS_KEY = "NoAds";

  int32_t timeInstall = 0;
  int32_t timeLastOpen = 0;
  int32_t daysPlayed = 0;
  int32_t dayLastOpen = 0;
  bool isMkt = false;
  bool canShowAds = false;
  bool isCheckTablet = false;
  bool isForceMaxCreativeDebug = false;
  float timeWatchAds = 15.0f;
  float timeWatchAdsInter = 15.0f;
  float AOAWaitTime = 5.0f;
  bool isCDPR_CCPA = false;
  engine::Ref<engine::GameObject> panelBlockControl;
  bool AOA_FirstOpen = false;
  bool AOA_SessionStart = false;
  bool AOA_SwitchApps = false;
  int64_t AOA_SwitchApps_Seconds = 0;
  float _timeWatchAds = 0.0f;
  float _timeWatchAdsInter = 0.0f;
  bool _isAdsSetupDone = false;
  bool IsMaxInitialize = false;
  bool IsAOA = false;
  bool IsCreativeDebug = false;

  int32_t Ads_Level = 5;
  int32_t Ads_Capping = 180;
  int32_t Ads_Penalty = 45;
  /// Player levels up to and including this one are the baby-sit (tutorial) levels.
  int32_t Babysit_Level = 4;
  int32_t TreasureLevel = 15;
  int32_t RatingLevel = 5;
  int32_t SwapCarTutLevel = 4;
  int32_t VipBUsTutLevel = 9;
  int32_t SwapMinionTutLEvel = 14;
  int32_t WinStreakLevel = 25;
  bool IsNewCheckPointLevel = false;
  std::string SuperLevelData;
  int32_t ChangeColorLevelThreshold = 9999999;
  std::string AdsConfigPrime;
  float TriggerTruncateThreshold = 27102000.0f;
  int32_t HideAdsOfferLevel = 30;
  int32_t IncreaseHardnessLevel = 20;

  // Remote-configuration values (those without a consumer in code are kept for the mapping)
  std::string CampTier_0, CampTier_1, CampTier_2, CampTier_3, CampTier_4, CampTier_N, CampTier_1_No_Ads, CampTier_A;
  std::string IapCampName, IapTriggerConfig, IapTunnelConfig, NormalTriggerConfig, NormalTunnelConfig;
  bool IsTreatLikeIapCamp = false;
  bool IsOffDailyRewardForIapCamp = false;
  bool IsTurnOffAdsOnLoseForIapCamp = false;
  bool IsShowAdsRwButtonOnVictoryForIapCamp = false;
  std::string CountryCode;
  bool IsCheckInternet = false;
  bool IsMinigame = false;
  std::string MinigameTimeString;
  std::string kuDornExchangeRateConfigString, kuDornIapMultipleEventConfigString, kuDornZorazeConfigString;
  std::string specialTreatmentLevelConfig, anotherColorTruncateConfig, playButtonIconConfig, colorTruncateConfig,
      triggerTruncateConfig, hardnessPenaltyAntiCheatConfigDataString;
  std::string InterPlacement;
  std::string RewardPlacement;

  // Remote-configuration values: filled by FirebaseManager::RefrectProperties or set on the scene,
  // handed on by the boot sequence. The three properties also feed their configuration holder
  // (ConfigHolder::cur), which parses the text at once.
  bool IsShowAdsRwButton = false;
  std::string winTicketPrizeForIapCampString;
  std::string levelWatchAdsForIapCampString;
  std::string cappingInterOnWinLoseForIapCampString;
  std::string cappingInterOnFinishLevelString;
  std::string reviveTicketTaxString;
  std::string dailyRewardForCampIapString;
  std::string levelUpdateString;
  std::string levelHardnessConfigString;
  std::string hardnessConfigString;
  std::string mapConfigString;
  std::string eventUnlockLevelConfigString;
  std::string startResourcesConfigString;
  /// The cheat key as fetched (Base64); compared only, never logged or shown.
  std::string secretKey;
  bool cheatEnabled = false;
  bool addSlotOnRevive = false;
  int32_t RewardAdsNum = 0;
  std::string BlendedCampName;

  const std::string& LevelHardnessConfig() const { return levelHardnessConfigString; }
  void LevelHardnessConfig(const std::string& value);
  const std::string& HardnessConfigString() const { return hardnessConfigString; }
  void HardnessConfigString(const std::string& value);
  const std::string& MapConfig() const { return mapConfigString; }
  void MapConfig(const std::string& value);

  void Awake() override;
  /// Starts the boot routine (AdsManager_Boot.cpp).
  void Start() override;
  void Update() override;

  bool IsAdsSetupDone() const { return _isAdsSetupDone; }

  void ShowRewardedAd(const std::string& placement, std::function<void()> onFinish, std::function<void()> onFail);
  void ShowInterstitial(const std::string& placement, std::function<void()> onFinish);
  void ShowBanner();
  static void HideBanner();
  void CheckBanner();
  bool IsBannerCannotShow() const;
  /// False unless isCheckTablet; else true when screen height / width < 1921/1080.
  bool IsTabletOrSame() const;
  void BlockControl();
  void UnlockControl();
  /// Shows the blocker, pauses the game (time scale 0) and releases the blocker after `seconds`
  /// of real time.
  void BlockControlAOA(float seconds);
  /// Hides the banner and asks the wrapper for a medium rectangle (which shows nothing).
  void ShowMREC();
  /// The mediation SDK reports the user's consent geography as GDPR.
  bool IsConsentRequired() const;
  /// Shows the mediation SDK's consent flow to a user who has already answered (the settings
  /// screen's consent button); its completion does nothing.
  void LoadAndShowCmpFlow();
  /// Shows the consent SDK's privacy-options form; once it is closed, `privacyButton` (when given
  /// and still there) is shown exactly when privacy options are required.
  void ShowPrivacyOptionsForm(engine::GameObject* privacyButton);
  bool IsPrivacyOptionRequired() const;
  /// The consent-information update finished (`error` empty: it succeeded). With an error the
  /// mediation SDK starts at once; otherwise the game slows to time scale 0.0912 while the SDK
  /// has not started, the consent form shows when one is required, and the SDK starts when it
  /// closes. Either start sets IsMaxInitialize when the SDK is ready.
  void OnConsentInfoUpdated(const std::string& error);
  void ShowAOA() {}
  void DropAOA() {}
  /// Starts a routine that only waits until the game manager exists and reports a connection.
  void ShowAOAPro();

  static engine::Routine BootRoutine(engine::Ref<AdsManager> self);
  static engine::Routine AOAProRoutine(engine::Ref<AdsManager> self);

 private:
  bool VipBlocksAds() const;
  bool remoteWaitGaveUp_ = false;
  std::vector<engine::Coroutine> unlockTimers_;
};
