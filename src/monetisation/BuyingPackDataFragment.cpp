#include "monetisation/BuyingPackDataFragment.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"

void BuyingPackDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "offer scheduler", "baseOpenTime");
  RestoreDateFromTwin(gameData.neverGiveUpTimeLong, gameData.neverGiveUpTime, "offer scheduler", "neverGiveUpTime");
  RestoreDateFromTwin(gameData.eventTimeLong, gameData.eventTime, "offer scheduler", "eventTime");
  RestoreDateFromTwin(gameData.extraBoosterPackTimeLong, gameData.extraBoosterPackTime, "offer scheduler",
                      "extraBoosterPackTime");
  RestoreDateFromTwin(gameData.extraRevivePackTimeLong, gameData.extraRevivePackTime, "offer scheduler",
                      "extraRevivePackTime");
  if (gameData.currentEventCode != EVENT_CODE) {
    gameData.eventPackBuyIndex = 0;
    gameData.currentEventCode = EVENT_CODE;
  }
}

void BuyingPackDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  gameData.neverGiveUpTimeLong = gameData.neverGiveUpTime.ToBinary();
  gameData.eventTimeLong = gameData.eventTime.ToBinary();
  gameData.extraBoosterPackTimeLong = gameData.extraBoosterPackTime.ToBinary();
  gameData.extraRevivePackTimeLong = gameData.extraRevivePackTime.ToBinary();
  SaveData(gameData, key);
}

void BuyingPackDataFragment::OnBuyNGUPackTimeHandle() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  gameData.neverGiveUpTime = now.TryAddSeconds(-TIME_SPACE_FIFTEEN_MINUTES).value_or(now);
  engine::Debug::Log("ON BUY " + now.ToString());
  gameData.isBoughtNeverGiveUpLastTime = true;
}

void BuyingPackDataFragment::OnBuyingEventPackTimeHandle() {
  gameData.eventTime = UnbiasedTime::TrueDateTime();
  Save();
}

// ---- Sales and presentations ----

namespace {

int CurrentLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

engine::TimeSpan Remaining(int64_t end) {
  const int64_t left = end - UnbiasedTime::TrueUnixTimeSeconds();
  return left > 0 ? engine::TimeSpan::FromSeconds(static_cast<double>(left)) : engine::TimeSpan::Zero;
}

}  // namespace

void BuyingPackDataFragment::TryRefreshRemoveAdsSaleState() {
  Data& d = gameData;
  if (AdsManager::isNoAds) {
    d.removeAdsSaleEndTimeLong = 0;
    return;
  }
  if (!IsJustInter) return;
  const int64_t now = UnbiasedTime::TrueUnixTimeSeconds();
  const int64_t gap = static_cast<int64_t>(REMOVE_ADS_MIN_HOURS_BETWEEN_SALES * 3600);
  if (d.removeAdsLastSaleTriggerTimeLong != 0 && now - d.removeAdsLastSaleTriggerTimeLong <= gap) return;
  const int level = CurrentLevel();
  if (d.removeAdsSaleEndTimeLong != 0 && now >= d.removeAdsSaleEndTimeLong) {
    d.removeAdsSaleEndTimeLong = 0;
    if (level >= REMOVE_ADS_LEVEL_SUPER_SALE || d.removeAdsHighestMilestoneTriggered >= REMOVE_ADS_LEVEL_SUPER_SALE) {
      d.removeAdsRepeatSaleEnabled = true;
      if (d.removeAdsNextRepeatSaleLevel <= 0)
        d.removeAdsNextRepeatSaleLevel =
            std::max(level, REMOVE_ADS_LEVEL_SUPER_SALE) + REMOVE_ADS_REPEAT_LEVEL_INTERVAL;
    }
    Save();
  }
  const auto start = [&](int tier) {
    engine::Debug::Log("Remove Ads sale");
    d.removeAdsSaleEndTimeLong = now + REMOVE_ADS_SALE_DURATION_SECONDS;
    d.removeAdsLastSaleTriggerTimeLong = now;
    d.lastRemoveAdsShowTimeLong = 0;
    d.removeAdsHighestMilestoneTriggered = std::max(d.removeAdsHighestMilestoneTriggered, tier);
  };
  const bool top =
      level >= REMOVE_ADS_LEVEL_SUPER_SALE && d.removeAdsHighestMilestoneTriggered < REMOVE_ADS_LEVEL_SUPER_SALE;
  if (d.removeAdsSaleEndTimeLong != 0) {
    if (top) start(REMOVE_ADS_LEVEL_SUPER_SALE);
    return;
  }
  if (top) {
    start(REMOVE_ADS_LEVEL_SUPER_SALE);
  } else if (level >= REMOVE_ADS_LEVEL_SALE && level < REMOVE_ADS_LEVEL_SUPER_SALE &&
             d.removeAdsHighestMilestoneTriggered < REMOVE_ADS_LEVEL_SALE) {
    start(REMOVE_ADS_LEVEL_SALE);
  } else if (d.removeAdsRepeatSaleEnabled && level >= d.removeAdsNextRepeatSaleLevel) {
    start(REMOVE_ADS_LEVEL_SUPER_SALE);
    d.removeAdsNextRepeatSaleLevel = level + REMOVE_ADS_REPEAT_LEVEL_INTERVAL;
  }
}

void BuyingPackDataFragment::TryRefreshStarterSaleState() {
  Data& d = gameData;
  const int64_t now = UnbiasedTime::TrueUnixTimeSeconds();
  const int level = CurrentLevel();
  if (d.starterSaleEndTimeLong != 0 && now >= d.starterSaleEndTimeLong) {
    d.starterSaleEndTimeLong = 0;
    if (d.starterHighestMilestoneTriggered >= STARTER_LEVEL_SALE) {
      d.starterRepeatSaleEnabled = true;
      if (d.starterNextRepeatSaleLevel <= 0)
        d.starterNextRepeatSaleLevel = std::max(level, STARTER_LEVEL_SALE) + STARTER_REPEAT_LEVEL_INTERVAL;
    }
    Save();
  }
  const int64_t gap = static_cast<int64_t>(STARTER_MIN_HOURS_BETWEEN_SALES * 3600);
  if (d.starterLastSaleTriggerTimeLong != 0 && now - d.starterLastSaleTriggerTimeLong <= gap) return;
  const auto start = [&](int tier) {
    d.starterSaleEndTimeLong = now + STARTER_SALE_DURATION_SECONDS;
    d.starterLastSaleTriggerTimeLong = now;
    d.lastStarterPackShowTimeLong = 0;
    d.starterHighestMilestoneTriggered = std::max(d.starterHighestMilestoneTriggered, tier);
  };
  if (d.starterSaleEndTimeLong == 0 && level >= STARTER_LEVEL_SALE &&
      d.starterHighestMilestoneTriggered <= STARTER_LEVEL_SALE - 1) {
    start(STARTER_LEVEL_SALE);
  } else if (d.starterRepeatSaleEnabled && level >= d.starterNextRepeatSaleLevel) {
    start(STARTER_LEVEL_SALE);
    d.starterNextRepeatSaleLevel = level + STARTER_REPEAT_LEVEL_INTERVAL;
  }
}

bool BuyingPackDataFragment::HasActiveRemoveAdsSale() const {
  return gameData.removeAdsSaleEndTimeLong != 0 &&
         UnbiasedTime::TrueUnixTimeSeconds() < gameData.removeAdsSaleEndTimeLong;
}

bool BuyingPackDataFragment::HasActiveStarterSale() const {
  return gameData.starterSaleEndTimeLong != 0 && UnbiasedTime::TrueUnixTimeSeconds() < gameData.starterSaleEndTimeLong;
}

engine::TimeSpan BuyingPackDataFragment::GetRemoveAdsSaleTimeRemaining() const {
  return HasActiveRemoveAdsSale() ? Remaining(gameData.removeAdsSaleEndTimeLong) : engine::TimeSpan::Zero;
}

engine::TimeSpan BuyingPackDataFragment::GetStarterSaleTimeRemaining() const {
  return HasActiveStarterSale() ? Remaining(gameData.starterSaleEndTimeLong) : engine::TimeSpan::Zero;
}

RemoveAdsOfferPresentation BuyingPackDataFragment::GetRemoveAdsOfferPresentation() {
  TryRefreshRemoveAdsSaleState();
  const int level = CurrentLevel();
  if (HasActiveRemoveAdsSale() && level >= REMOVE_ADS_LEVEL_SALE) {
    if (level < REMOVE_ADS_LEVEL_SUPER_SALE)
      return {static_cast<int32_t>(OfferType::Sale), "com.velorim.removeads.sale", true,
              GetRemoveAdsSaleTimeRemaining()};
    return {static_cast<int32_t>(OfferType::Supersale), "com.velorim.removeads.supersale", true,
            GetRemoveAdsSaleTimeRemaining()};
  }
  return {static_cast<int32_t>(OfferType::Normal), "com.velorim.removeads", false, engine::TimeSpan::Zero};
}

StarterOfferPresentation BuyingPackDataFragment::GetStarterOfferPresentation() {
  TryRefreshStarterSaleState();
  if (HasActiveStarterSale() && CurrentLevel() > STARTER_LEVEL_SALE - 1)
    return {1, "com.velorim.starterpack.flashsale", true, GetStarterSaleTimeRemaining()};
  return {0, "com.velorim.starterpack", false, engine::TimeSpan::Zero};
}
