#pragma once
// ServerRequestJoinWeeklyRace: the "jwc" command: join (or read) this week's contest group. a packs
// avatar x 1000 + frame; lg is the player's league; ti the contest clock (0 off the debug clock).
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestJoinWeeklyRace {
 public:
  std::string cmd = "jwc";
  std::string id;
  std::string n;
  int32_t a = 0;
  std::string cc;
  int32_t lg = 0;
  int64_t ti = 0;
  VELORIM_FIELDS(ServerRequestJoinWeeklyRace, cmd, id, n, a, cc, lg, ti)

  /// a = avatarIndex x 1000 + frameIndex.
  void ConvertIdToFormattedThing(int32_t avatarIndex, int32_t frameIndex) { a = avatarIndex * 1000 + frameIndex; }
};
