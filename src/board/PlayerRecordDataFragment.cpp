#include "board/PlayerRecordDataFragment.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"

using engine::DateTime;

namespace {
int PlayerLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
}  // namespace

void PlayerRecordDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.firstOpenGameDateLong, gameData.firstOpenGameDate, "Play records", "firstOpenGameDate");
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

int PlayerRecordDataFragment::GetFirstWinWinStreak(bool atStart) const {
  const int level = PlayerLevel();
  if (atStart) return std::max(0, level - gameData.lastLoseLevelIndex - 1);
  return level - gameData.lastLoseLevelIndex;
}

void PlayerRecordDataFragment::MarkLastUsedBoosterLevelIndex() {
  if (LevelDataFragment::cur && LevelDataFragment::cur->IsUsedAnyBooster)
    gameData.lastUsedBoosterLevelIndexMark = PlayerLevel();
}

int PlayerRecordDataFragment::GetMixHardnessDueToWinStreak() {
  const int level = PlayerLevel();
  const int from = AdsManager::Ins ? AdsManager::Ins->IncreaseHardnessLevel : 20;
  if (level < from) {
    gameData.lastUsedBoosterLevelIndexMark = level;
    return 0;
  }
  using Game::Scripts::Bus::ParkingLot;
  const bool singleLine = ParkingLot::cur && ParkingLot::cur->isSingleLine;
  return GetFirstWinWinStreak(true) > 1 && singleLine ? 5 : 0;
}
