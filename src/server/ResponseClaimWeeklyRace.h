#pragma once
// ResponseClaimWeeklyRace: the place a "cwc" claim was granted for.
#include <cstdint>

#include "engine/json/Fields.h"

class ResponseClaimWeeklyRace {
 public:
  int32_t rk = 0;
  VELORIM_FIELDS(ResponseClaimWeeklyRace, rk)
};
