#include "features/SpinDataFragment.h"

#include <limits>

#include "engine/core/Debug.h"

void SpinDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Spin", "baseOpenTime");
}

void SpinDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void SpinDataFragment::PassedLevel() {
  if (gameData.levelPassedNum < std::numeric_limits<int32_t>::max()) ++gameData.levelPassedNum;
}
