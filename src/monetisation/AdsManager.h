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

  void Awake() override;
};
