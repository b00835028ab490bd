#pragma once
// ResponseJoinWeeklyRace: the weekly contest as the game server last described it: this week's
// group (arr), last week's (pArr), and the player's places in them (rk, pRk; 1-based, 0 = none).
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "server/ServerJoinWeeklyRaceItem.h"

class ResponseJoinWeeklyRace {
 public:
  std::vector<ServerJoinWeeklyRaceItem> arr;
  std::vector<ServerJoinWeeklyRaceItem> pArr;
  int32_t pRk = 0;
  int32_t rk = 0;
  VELORIM_FIELDS(ResponseJoinWeeklyRace, arr, pArr, pRk, rk)
};
