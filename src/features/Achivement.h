#pragma once
// Achivement: one achievement's goal ladder (a plain record; nothing in the game counts towards
// achievements yet). GetCurrentAchiveState steps to the next goal once `current` reaches it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

enum class AchiveIdentify : int32_t {
  KillEnemy = 0,
  GoldDigger = 1,
  CardCArd = 2,
  Diamond = 3,
  Chest = 4,
  SaveToddler = 5,
  UpgradeCard = 6
};

class Achivement {
 public:
  AchiveIdentify achiveType = AchiveIdentify::KillEnemy;
  std::string achiveName;
  std::vector<int32_t> achiveGoal;
  int32_t current = 0;
  int32_t curIndex = 0;
  int32_t goldReward = 1500;
  VELORIM_FIELDS(Achivement, achiveType, achiveName, achiveGoal, current, curIndex, goldReward)

  /// False without a next goal or below it; else curIndex moves to the next goal and true.
  bool GetCurrentAchiveState();
};
