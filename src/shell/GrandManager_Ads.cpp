// GrandManager: interstitial pacing and the ads configuration.
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/json/Json.h"
#include "engine/time/Time.h"
#include "monetisation/AdsManager.h"
#include "monetisation/VipPassDataFragment.h"
#include "player/DataManager.h"
#include "services/CheckinCounter.h"
#include "services/ConfigHolder.h"
#include "shell/GrandManager.h"

namespace {
// Without a LevelDataFragment the level counts as 0, so a gate above 0 stays closed.
int CurrentLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
float GameTime() { return static_cast<float>(engine::Time::time); }
}  // namespace

bool AdsConfig::IsShowInter() const { return CurrentLevel() >= interLevelIndex; }
bool AdsConfig::IsShowBanner() const { return CurrentLevel() >= bannerLevelIndex; }

bool GrandManager::RequireInter(bool isLose, const std::string& placement, std::function<void()> onDone) {
  // Every refusal leaves through this helper, so the callback has already run by the time the
  // caller gets false.
  auto skip = [&onDone] {
    if (onDone) onDone();
    return false;
  };
  const int level = CurrentLevel();
  // These two refusals come before the counters, so a finish under the level gate or with ads
  // blocked adds nothing to the win and lose counts.
  if (level < adsConfig.interLevelIndex) return skip();
  if (VipPassDataFragment::cur && VipPassDataFragment::cur->IsBlockAds()) return skip();
  // Counted before the capping gate below, so finishes under that gate still add up. A win does
  // not clear the lose count, nor a lose the win count; only an interstitial request or
  // ResetCapping zeroes them.
  if (isLose) {
    ++LoseConcurrentNum;
  } else {
    ++WinConcurrentNum;
    FlagIsFirstLose = true;
  }
  ConfigHolder::CappingInterOnFinishLevel capping;
  if (ConfigHolder::cur && ConfigHolder::cur->cappingInterOnFinishLevel.config)
    capping = *ConfigHolder::cur->cappingInterOnFinishLevel.config;
  const int gate = isLose ? capping.indexInterLose : capping.indexInterWin;
  const int seconds = isLose ? capping.cappingInterLose : capping.cappingInterWin;
  if (level < gate) return skip();
  engine::Debug::LogFormat("REQ INTER CONFIG {} {}", seconds, level);
  const double elapsed = static_cast<double>(GameTime()) - static_cast<double>(interTimePoint);
  bool ask = false;
  if (elapsed > seconds) {
    // The first lose after a win is let off once. The time point and counts stay as they are, so
    // the next lose past the capping does ask.
    if (FlagIsFirstLose && isLose) {
      FlagIsFirstLose = false;
      return skip();
    }
    ask = true;
  } else {
    // Inside the capping window a run of finishes can still ask. With seconds 60, time point 100
    // and time 130, elapsed is 30, so it takes a second win or a third lose.
    ask = WinConcurrentNum >= 2 || LoseConcurrentNum > 2;
  }
  if (!ask) return skip();
  // The callback is moved into the facade or run here, never both; it must not be used after this
  // point.
  if (AdsManager::Ins)
    AdsManager::Ins->ShowInterstitial(placement, std::move(onDone));
  else if (onDone)
    onDone();
  interTimePoint = GameTime();
  WinConcurrentNum = 0;
  LoseConcurrentNum = 0;
  return true;
}

void GrandManager::TruncateTimePoint() {
  if (!AdsManager::Ins) return;
  const float capping = static_cast<float>(AdsManager::Ins->Ads_Capping);
  // Limits the elapsed time to the capping: with capping 60, time point 100 and time 500, the
  // point moves to 440.
  if (GameTime() - interTimePoint > capping) interTimePoint = GameTime() - capping;
}

void GrandManager::TriggerPenalty() {
  // Truncating first keeps a long wait from swallowing the penalty. Continuing at 440 with penalty
  // 30, the point becomes 470 and elapsed drops from 60 to 30.
  TruncateTimePoint();
  if (AdsManager::Ins) interTimePoint += static_cast<float>(AdsManager::Ins->Ads_Penalty);
}

void GrandManager::ResetCapping() {
  WinConcurrentNum = 0;
  LoseConcurrentNum = 0;
  interTimePoint = GameTime();
}

void GrandManager::FetchConfig(const std::string& json) {
  std::optional<AdsConfig> parsed;
  if (!json.empty()) {
    AdsConfig c;
    switch (engine::JsonConvert::PopulateObject(json, c)) {
      case engine::JsonStatus::Ok:
        // Only a full parse is taken over; whatever a failed one left in c is dropped.
        parsed = c;
        break;
      case engine::JsonStatus::NoRecord:
        break;
      case engine::JsonStatus::Failed:
        engine::Debug::LogError("BUG R BAN EI");
        break;
    }
  }
  adsConfig = parsed ? *parsed : GetNewAdsConfig();
  if (AdsManager::Ins) {
    AdsManager::Ins->Ads_Capping = adsConfig.interCapping;
    AdsManager::Ins->Ads_Penalty = adsConfig.adsPenalty;
  }
  const AdsConfig& c = adsConfig;
  engine::Debug::LogFormat("ADS CONFIG {} {} {} {} {} {} {} {} {} {}", c.interLevelIndex, c.bannerLevelIndex,
                           c.numRefreshRw, c.numClearRw, c.numSortRw, c.numSlotRw, c.numReviveRw, c.interCapping,
                           c.adsPenalty, json);
  if (DataManager::ins && !DataManager::ins->gameData.campName.empty()) CheckinCounter::IsRemoteSet = true;
}

bool GrandManager::IsHideAdsOfferInHomeAndVictory() const {
  const int threshold = AdsManager::Ins ? AdsManager::Ins->HideAdsOfferLevel : 30;
  return CurrentLevel() >= threshold;
}

void GrandManager::ConvertConfigToJson() { configJsonString = engine::JsonConvert::SerializeObject(adsConfig); }

void GrandManager::OverrideConfigForCampIap() {
  if (!IsIapCamp()) return;
  // Kept because the reset to defaults below would lose the four gates that players above
  // analytics level 20 get back.
  const AdsConfig old = adsConfig;
  adsConfig = GetNewAdsConfig();
  adsConfig.numRefreshRw = adsConfig.numClearRw = adsConfig.numSortRw = adsConfig.numSlotRw = adsConfig.numReviveRw = 0;
  // Without a level fragment this is 1, which leads to the closed gates.
  const int analyticsLevel = LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1;
  if (analyticsLevel > 20) {
    adsConfig.interLevelIndex = old.interLevelIndex;
    adsConfig.bannerLevelIndex = old.bannerLevelIndex;
    adsConfig.interCapping = old.interCapping;
    adsConfig.adsPenalty = old.adsPenalty;
  } else {
    constexpr int32_t kNever = 27102000;
    adsConfig.interLevelIndex = adsConfig.bannerLevelIndex = adsConfig.interCapping = adsConfig.adsPenalty = kNever;
  }
  if (AdsManager::Ins) {
    AdsManager::Ins->IsTurnOffAdsOnLoseForIapCamp = true;
    AdsManager::Ins->Ads_Capping = adsConfig.interCapping;
    AdsManager::Ins->Ads_Penalty = adsConfig.adsPenalty;
  }
}

void GrandManager::SetRemoteTime(const engine::DateTime& time) {
  // No save is requested here. GetRemoteConfigState compares this value with the campaign time.
  if (DataManager::ins) DataManager::ins->GetGameData().remoteConfigTime = time.ToBinary();
}
