#pragma once
// ServerResponsePushWeeklyScore: the declared "swc" reply; the reply is read as
// ServerResponseJoinWeeklyRace instead (only its stt is used).
#include <cstdint>

#include "engine/json/Fields.h"

class ServerResponsePushWeeklyScore {
 public:
  int32_t stt = 0;
  VELORIM_FIELDS(ServerResponsePushWeeklyScore, stt)
};
