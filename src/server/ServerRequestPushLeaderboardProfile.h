#pragma once
// ServerRequestPushLeaderboardProfile: the "pushPrf" command of the leaderboard server (the
// player's board profile). Written with the object-graph serialiser; info is the JSON text of
// LeaderboardUserInfo.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class LeaderboardUserInfo;

class ServerRequestPushLeaderboardProfile {
 public:
  std::string command = "pushPrf";
  int64_t pjId = 0;
  std::string id;
  std::string name;
  std::string cc;
  int32_t ava = 0;
  /// The level number shown to the player (saved 0-based level + 1).
  int32_t sc = 0;
  std::string info;
  VELORIM_FIELDS(ServerRequestPushLeaderboardProfile, command, pjId, id, name, cc, ava, sc, info)

  void FetchInfo(const LeaderboardUserInfo& userInfo);
};
