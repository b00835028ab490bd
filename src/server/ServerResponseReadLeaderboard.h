#pragma once
// ServerResponseReadLeaderboard: the "readLdb" reply (status starts at 0).
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/ResponseReadLeaderboardData.h"

class ServerResponseReadLeaderboard {
 public:
  std::optional<ResponseReadLeaderboardData> data;
  int32_t status = 0;
  VELORIM_FIELDS(ServerResponseReadLeaderboard, data, status)
};
