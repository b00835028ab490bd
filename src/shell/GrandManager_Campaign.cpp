// GrandManager: the campaign states reported with the analytics events.
#include "engine/text/DateTime.h"
#include "player/DataManager.h"
#include "shell/GrandManager.h"

int GrandManager::GetRemoteConfigState() const {
  if (!DataManager::ins) return 0;
  const GameData& data = DataManager::ins->gameData;
  if (data.campName.empty() && data.campName_3.empty()) return 0;
  engine::DateTime remote = engine::DateTime::TryFromBinary(data.remoteConfigTime).value_or(engine::DateTime());
  engine::DateTime camp = engine::DateTime::TryFromBinary(data.campNameTime).value_or(engine::DateTime());
  return remote > camp ? 2 : 1;
}
