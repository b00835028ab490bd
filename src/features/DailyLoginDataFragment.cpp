#include "features/DailyLoginDataFragment.h"

void DailyLoginDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyLogin", "baseOpenTime");
}

void DailyLoginDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void DailyLoginDataFragment::OverrideDate(int64_t timeLong, int32_t trackingDayIndex, bool isClaimedToDay) {
  gameData.baseOpenTimeLong = timeLong;
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyLogin", "baseOpenTime");
  gameData.trackingDayIndex = trackingDayIndex;
  gameData.isClaimedToday = isClaimedToDay;
}
