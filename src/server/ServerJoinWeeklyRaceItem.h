#pragma once
// ServerJoinWeeklyRaceItem: one row of a weekly-contest group as the game server sends it (this
// week's or last week's group of the "jwc" reply). `a` packs avatar x 1000 + frame.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/Fields.h"

class ServerJoinWeeklyRaceItem {
 public:
  std::string cc;
  int32_t sc = 0;
  int32_t a = 0;
  /// Week id.
  int32_t wk = 0;
  int64_t ti = 0;
  bool cl = false;
  std::string id;
  int32_t lg = 0;
  /// Contest group id.
  int32_t gr = 0;
  std::string n;
  VELORIM_FIELDS(ServerJoinWeeklyRaceItem, cc, sc, a, wk, ti, cl, id, lg, gr, n)

  /// (avatar index, frame index).
  std::pair<int32_t, int32_t> GetAvatarAndFrameIndex() const { return {a / 1000, a % 1000}; }
};
