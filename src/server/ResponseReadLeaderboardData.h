#pragma once
// ResponseReadLeaderboardData: the board rows of a "readLdb" reply (rk is the server's).
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "server/ServerLeaderboardProfileData.h"

class ResponseReadLeaderboardData {
 public:
  std::vector<ServerLeaderboardProfileData> arr;
  int32_t rk = 0;
  VELORIM_FIELDS(ResponseReadLeaderboardData, arr, rk)
};
