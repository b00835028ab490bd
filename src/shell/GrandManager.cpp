#include "shell/GrandManager.h"

#include <algorithm>

#include "player/DataManager.h"

// ---- Level configuration queries ----

bool GrandManager::IsIapCamp() const {
  if (IsTreatLikeIapCampSwitch()) return true;
  if (!DataManager::ins) return false;
  const std::string& camp = DataManager::ins->gameData.campName;
  if (camp.empty()) return false;
  return std::find(iapCampName.begin(), iapCampName.end(), camp) != iapCampName.end();
}

