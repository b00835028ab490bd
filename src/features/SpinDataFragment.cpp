#include "features/SpinDataFragment.h"

#include <limits>

#include "engine/core/Debug.h"

void SpinDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  if (auto d = engine::DateTime::TryFromBinary(gameData.baseOpenTimeLong)) {
    gameData.baseOpenTime = *d;
    return;
  }
  engine::Debug::LogWarningFormat("Spin: the twin of baseOpenTime ({}) is not a date; the date text is kept",
                                  gameData.baseOpenTimeLong);
}

void SpinDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void SpinDataFragment::PassedLevel() {
  if (gameData.levelPassedNum < std::numeric_limits<int32_t>::max()) ++gameData.levelPassedNum;
}
