#pragma once
// ServerRequestReadLeaderboard: the "readLdb" command of the leaderboard server: the global board
// (cc "") or the country board (cc = the player's country), rows skip .. skip + limit.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestReadLeaderboard {
 public:
  std::string command = "readLdb";
  int64_t pjId = 0;
  std::string id;
  std::string cc;
  int32_t skip = 0;
  int32_t limit = 0;
  VELORIM_FIELDS(ServerRequestReadLeaderboard, command, pjId, id, cc, skip, limit)
};
