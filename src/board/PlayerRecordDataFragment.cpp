#include "board/PlayerRecordDataFragment.h"

#include "framework/UnbiasedTime.h"

using engine::DateTime;

void PlayerRecordDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  if (auto d = DateTime::TryFromBinary(gameData.firstOpenGameDateLong)) {
    gameData.firstOpenGameDate = *d;
  } else {
    engine::Debug::LogWarningFormat(
        "Play records: the 64-bit form of firstOpenGameDate ({}) is not a date; "
        "the date text is kept",
        gameData.firstOpenGameDateLong);
  }
  CheckFirstOpenDate();
}

void PlayerRecordDataFragment::Save() {
  gameData.firstOpenGameDateLong = gameData.firstOpenGameDate.ToBinary();
  SaveData(gameData, key);
}

void PlayerRecordDataFragment::CheckFirstOpenDate() {
  if (gameData.isSaveFirstOpen) return;
  gameData.isSaveFirstOpen = true;
  gameData.firstOpenGameDate = UnbiasedTime::TrueDateTime();
}
