#pragma once
// ServerResponsePushTopMonthScore: the "stm" reply (stt starts at 0: a reply without it is good).
#include <cstdint>

#include "engine/json/Fields.h"

class ServerResponsePushTopMonthScore {
 public:
  int32_t stt = 0;
  VELORIM_FIELDS(ServerResponsePushTopMonthScore, stt)
};
