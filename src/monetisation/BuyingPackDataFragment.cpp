#include "monetisation/BuyingPackDataFragment.h"

#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"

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
