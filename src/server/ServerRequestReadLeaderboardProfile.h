#pragma once
// ServerRequestReadLeaderboardProfile: the "readPrf" command of the leaderboard server.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestReadLeaderboardProfile {
 public:
  std::string command = "readPrf";
  int64_t pjId = 0;
  std::string id;
  VELORIM_FIELDS(ServerRequestReadLeaderboardProfile, command, pjId, id)
};
