#pragma once
// ServerRequestClaimWeeklyRace: the "cwc" command: claim last week's contest place.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestClaimWeeklyRace {
 public:
  std::string cmd = "cwc";
  std::string id;
  int64_t ti = 0;
  VELORIM_FIELDS(ServerRequestClaimWeeklyRace, cmd, id, ti)
};
