#include "features/DailyRewardDataFragment.h"

void DailyRewardDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyReward", "baseOpenTime");
  if (gameData.itemFlags.size() > kItemCount) gameData.itemFlags.assign(kItemCount, false);
}

void DailyRewardDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void DailyRewardDataFragment::ResetData() {
  gameData = Data();
  gameData.itemFlags.assign(kItemCount, false);
}

void DailyRewardDataFragment::OverrideDate(int64_t timeLong, double lastFreeTime, const std::vector<bool>* flags) {
  gameData.baseOpenTimeLong = timeLong;
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyReward", "baseOpenTime");
  gameData.lastFreeTime = lastFreeTime;
  if (flags && flags->size() == kItemCount) gameData.itemFlags.assign(flags->begin(), flags->end());
}
