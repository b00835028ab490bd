#pragma once
// ServerRequestPushWeeklyScore: the "swc" command: points added to this week's contest row.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestPushWeeklyScore {
 public:
  std::string cmd = "swc";
  std::string id;
  int32_t sc = 0;
  int64_t ti = 0;
  VELORIM_FIELDS(ServerRequestPushWeeklyScore, cmd, id, sc, ti)
};
