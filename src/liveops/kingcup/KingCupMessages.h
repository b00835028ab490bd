#pragma once
// King Cup's game-server messages: the four request records, written with the engine's JSON
// utility (every field, in declaration order), and their reply records, read with the object
// serialiser; a reply is good when it reads and its stt is 0. `a` packs avatar x 1000 + frame;
// `ti` carries the trusted clock only while it is in its cheat mode (else 0).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Fields.h"
#include "liveops/EventRequestData.h"
#include "liveops/kingcup/KingCupDataFragment.h"

namespace KingCupMessages {

// "jdc", "rdc" and "cdc" are the shared leaderboard-event requests.
using JoinEventRequestData = LiveOps::JoinEventRequestData;
using YesterdayRewardStateRequestData = LiveOps::YesterdayRewardStateRequestData;
using ClaimRewardRequestData = LiveOps::ClaimRewardRequestData;

/// "sdc": add to today's score.
struct ScoreEventRequestData {
  std::string cmd = "sdc";
  std::string id;
  int64_t sc = 0;
  std::string i;
  int64_t ti = 0;
  VELORIM_FIELDS(ScoreEventRequestData, cmd, id, sc, i, ti)
};

struct ServerResponseJoinKingCup {
  int32_t stt = 0;
  std::optional<KingCupDataFragment::ResponseJoinKingCup> d;
  VELORIM_FIELDS(ServerResponseJoinKingCup, stt, d)
};

struct ResponseScoreKingCup {
  int32_t stt = 0;
  VELORIM_FIELDS(ResponseScoreKingCup, stt)
};

struct ResponseYesterdayRewardKingCup {
  int32_t stt = 0;
  std::optional<KingCupDataFragment::ResponseJoinKingCup> d;
  VELORIM_FIELDS(ResponseYesterdayRewardKingCup, stt, d)
};

struct ResponseClaimKingCup {
  int32_t stt = 0;
  std::optional<KingCupDataFragment::ResponsePlayerRank> d;
  VELORIM_FIELDS(ResponseClaimKingCup, stt, d)
};

}  // namespace KingCupMessages
