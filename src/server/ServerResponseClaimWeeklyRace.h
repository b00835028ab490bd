#pragma once
// ServerResponseClaimWeeklyRace: the "cwc" reply (stt starts at 0).
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/ResponseClaimWeeklyRace.h"

class ServerResponseClaimWeeklyRace {
 public:
  int32_t stt = 0;
  std::optional<ResponseClaimWeeklyRace> d;
  VELORIM_FIELDS(ServerResponseClaimWeeklyRace, stt, d)
};
