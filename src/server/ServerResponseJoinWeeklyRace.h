#pragma once
// ServerResponseJoinWeeklyRace: the "jwc" reply, and the record the "swc" reply is read as
// (stt starts at 0).
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/ResponseJoinWeeklyRace.h"

class ServerResponseJoinWeeklyRace {
 public:
  int32_t stt = 0;
  std::optional<ResponseJoinWeeklyRace> d;
  VELORIM_FIELDS(ServerResponseJoinWeeklyRace, stt, d)
};
