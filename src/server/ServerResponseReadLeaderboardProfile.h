/*
 * Pairs the reply's status with an optional board row, which must be checked for presence before
 * it is read.
 */
#pragma once
// ServerResponseReadLeaderboardProfile: the "readPrf" reply (status starts at 0).
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/ServerLeaderboardProfileData.h"

class ServerResponseReadLeaderboardProfile {
 public:
  std::optional<ServerLeaderboardProfileData> data;
  int32_t status = 0;
  VELORIM_FIELDS(ServerResponseReadLeaderboardProfile, data, status)
};
