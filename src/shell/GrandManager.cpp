#include "shell/GrandManager.h"

#include <algorithm>

#include "player/DataManager.h"

// ---- Level configuration queries ----

bool GrandManager::IsIapCamp() const {
  if (!DataManager::ins) return false;
  const std::string& camp = DataManager::ins->gameData.campName;
  if (camp.empty()) return false;
  return std::find(iapCampName.begin(), iapCampName.end(), camp) != iapCampName.end();
}

// ---- Campaign states read at every level start ----

int GrandManager::GetCampNameState() const {
  if (!DataManager::ins) return 0;
  const GameData& data = DataManager::ins->gameData;
  return data.campName.empty() && data.campName_3.empty() ? 0 : 1;
}

int GrandManager::GetActionState() const {
  if (GetCampNameState() == 0 || GetRemoteConfigState() < 2) return 0;
  return IsActionOnClientForFirebase ? 1 : 2;
}
