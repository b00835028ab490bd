#pragma once
// TableRowData: one row of a live-ops leaderboard table (King Cup, Doduz Orezuva), as a server
// reply carries it and as the stores save it: country, score, avatar, ... Each event's row record
// derives from it and lists its saved fields itself, so each keeps its own JSON keys.
//
// `a` packs the avatar index x 1000 + frame index. `ti` is the server's time stamp (the earlier
// ranks higher on equal scores; 0 for simulated rows); `rank` is the position in the table, set
// locally from 1; `priority` is the last tie-break ([0, 49] for simulated rows).
#include <cstdint>
#include <string>
#include <utility>

namespace LiveOps {

struct TableRowData {
  std::string cc;
  int64_t sc = 0;
  int32_t a = 0;
  int32_t ck = 0;
  int64_t ti = 0;
  bool cl = false;
  std::string id;
  int32_t lg = 0;
  int32_t gr = 0;
  std::string n;
  int32_t rank = 0;
  int32_t priority = 0;

  /// (avatar index, frame index): (a / 1000, a mod 1000).
  std::pair<int32_t, int32_t> GetAvatarAndFrameIndex() const { return {a / 1000, a % 1000}; }
  bool operator==(const TableRowData&) const = default;
};

}  // namespace LiveOps
