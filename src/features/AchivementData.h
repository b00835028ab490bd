#pragma once
// AchivementData: the saved progress of one achievement: its identity, its count and the highest
// goal index reached (-1: none).
#include <cstdint>

#include "engine/json/Fields.h"
#include "features/Achivement.h"

class AchivementData {
 public:
  AchiveIdentify achiveIdentify = AchiveIdentify::KillEnemy;
  int32_t current = 0;
  int32_t maxINdex = -1;
  VELORIM_FIELDS(AchivementData, achiveIdentify, current, maxINdex)

  AchivementData() = default;
  explicit AchivementData(AchiveIdentify identify) : achiveIdentify(identify) {}
};
