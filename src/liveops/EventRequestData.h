#pragma once
// The game-server requests the daily leaderboard events (King Cup, Doduz Orezuva) send alike,
// written with the engine's JSON utility (every field, in declaration order). Each event names
// them as its own (KingCupMessages::JoinEventRequestData and so on). `a` packs avatar x 1000 +
// frame; `ti` carries the trusted clock only while it is in its cheat mode (else 0).
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

namespace LiveOps {

/// "jdc": join today's group (or read it) and ask for `s` rows.
struct JoinEventRequestData {
  std::string cmd = "jdc";
  std::string id;
  std::string n;
  int32_t a = 0;
  std::string cc;
  int32_t lg = 0;
  std::string info;
  int32_t s = 0;
  int64_t ti = 0;
  VELORIM_FIELDS(JoinEventRequestData, cmd, id, n, a, cc, lg, info, s, ti)
  /// a = frame + avatar x 1000.
  void ConvertIdToFormattedThing(int32_t avatar, int32_t frame) { a = frame + avatar * 1000; }
};

/// "rdc": the previous contest while its reward is unclaimed.
struct YesterdayRewardStateRequestData {
  std::string cmd = "rdc";
  std::string id;
  int64_t ti = 0;
  VELORIM_FIELDS(YesterdayRewardStateRequestData, cmd, id, ti)
};

/// "cdc": claim the previous contest.
struct ClaimRewardRequestData {
  std::string cmd = "cdc";
  std::string id;
  int64_t ti = 0;
  VELORIM_FIELDS(ClaimRewardRequestData, cmd, id, ti)
};

}  // namespace LiveOps
