#pragma once
// ServerLeaderboardProfileData: one row of the global or country board (and the "readPrf"
// result): the game reads name, sc, id and info; time is carried over when the player's own row
// is replaced.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "server/LeaderboardUserInfo.h"

class ServerLeaderboardProfileData {
 public:
  std::string cc;
  int64_t sc = 0;
  std::string name;
  std::string id;
  int64_t time = 0;
  int32_t ava = 0;
  std::string info;
  VELORIM_FIELDS(ServerLeaderboardProfileData, cc, sc, name, id, time, ava, info)

  /// info read back (a text that does not read gives avatar 0, frame 0; logged).
  LeaderboardUserInfo ExtractInfo() const;
};
