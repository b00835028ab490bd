/*
 * Fills a record with new-game values; fields that Init() does not set, such as itemDictVer, keep
 * what they held, so NewGame() starts from a fresh GameData.
 */
#include "player/template/GameData.h"

#include "framework/template/TimeManager.h"

namespace Plugins::Marrowick::Scripts::Data {

void GameData::Init() {
  dataKey = 10320232;
  isFirstOpen = true;
  musicVolume = 1.0f;
  soundVolume = 1.0f;
  isVibrateOn = true;
  baseOpenTime = BaseSystem::TimeManager::StartTimePoint;
  baseOpenTimeLong = baseOpenTime.ToBinary();
  dayPlayed = 0;
  isHoldingGift = false;
  isEverLose = false;
}

}  // namespace Plugins::Marrowick::Scripts::Data
