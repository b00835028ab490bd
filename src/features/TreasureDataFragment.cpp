#include "features/TreasureDataFragment.h"

#include <algorithm>
#include <limits>

#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"
#include "services/ConfigHolder.h"
#include "shell/GrandManager.h"

using Game::Scripts::Bus::BusMapHardness;
using Game::Scripts::Bus::ParkingLot;

namespace {
int HardnessFactor() {
  if (!ParkingLot::cur) return 1;
  switch (ParkingLot::cur->MapHardness) {
    case BusMapHardness::Hard:
      return 2;
    case BusMapHardness::SuperHard:
      return 3;
    default:
      return 1;
  }
}
}  // namespace

void TreasureDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Treasure", "baseOpenTime");
  if (gameData.shouldClearTreasureOnKillApp) {
    gameData.recordedNum = 0;
    gameData.shouldClearTreasureOnKillApp = false;
  }
}

void TreasureDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void TreasureDataFragment::ResetData() {
  gameData = Data();
  CheckTreasureType();
  gameData.lastTreasureType = gameData.currentTreasureType;
  gameData.baseOpenTime = engine::DateTime(2020, 1, 1);
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
}

void TreasureDataFragment::CheckTreasureType() {
  const engine::DateTime weekStart = ExtensionHelpers::GetLastBeginOfWeekDate();
  const engine::DateTime vehicleHalf = weekStart.AddDays(splitWeekOffset);
  gameData.currentTreasureType =
      (UnbiasedTime::TrueDateTime() - vehicleHalf).TotalSeconds() > 0 ? TreasureType::Bus : TreasureType::Minion;
}

bool TreasureDataFragment::IsTreasureAvailable() {
  const ConfigHolder::EventUnlockLevelConfigData defaults;
  const auto& config = GrandManager::ins ? GrandManager::ins->EventConfigData() : defaults;
  if (config.IsTreasureUnlock()) gameData.isTreasureOpened = true;
  return gameData.isTreasureOpened;
}

void TreasureDataFragment::RecordObject(int amount, TreasureType treasureType) {
  if (!IsTreasureAvailable() || treasureType != gameData.currentTreasureType) return;
  const int64_t sum = static_cast<int64_t>(gameData.recordedNum) + static_cast<int64_t>(amount) * HardnessFactor();
  gameData.recordedNum = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
