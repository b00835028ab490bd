#pragma once
// AdsManager: the advertising facade (static Ins, set when the component wakes; callers test that
// it exists). This unit holds the facade's global tuning values, with their constructor defaults;
// a value set on the scene object replaces the default. Level values are the saved 0-based level.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"

class AdsManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<AdsManager> Ins;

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
};
