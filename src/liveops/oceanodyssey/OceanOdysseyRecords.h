#pragma once
// The Doduz Orezuva records: the streak multiplier, the milestone prize state, one table row, the
// table, and the game-server request and reply records the store keeps (nothing sends them but
// the store's unreached server code). The store names them as its own nested types
// (OceanOdysseyDataFragment::PlayerResponseItemData and so on).
//
// A row's avatar and frame travel packed as avatar x 1000 + frame. Local rows have `ti` 0; rivals
// have the id "fake_" + 8 hexadecimal digits, the player an empty id and `isPlayer`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "liveops/EventRequestData.h"
#include "liveops/TableRowData.h"

namespace LiveOps::OceanOdyssey {

/// The streak multiplier; its value is the factor, its text form the name ("x1" ... "x100").
enum class MultiplierType : int32_t { x1 = 1, x5 = 5, x10 = 10, x20 = 20, x100 = 100 };

/// "x1", "x5", "x10", "x20", "x100"; any other stored value as "x" and its number.
std::string MultiplierText(MultiplierType m);
/// The value after a win: x1 -> x5 -> x10 -> x20 -> x100 -> x100; any other value -> x100.
MultiplierType NextMultiplier(MultiplierType m);

/// The state of one milestone prize.
enum class RewardState : int32_t { Lock = 0, Claimable = 1, Claimed = 2 };

/// One table row: the shared row fields and whether it is the player's.
struct PlayerResponseItemData : LiveOps::TableRowData {
  bool isPlayer = false;
  VELORIM_FIELDS(PlayerResponseItemData, cc, sc, a, ck, ti, cl, id, lg, gr, n, rank, priority, isPlayer)
  bool operator==(const PlayerResponseItemData&) const = default;
};

/// The table: `arr` the current rows; `pArr` the previous day's rows in the server form (empty
/// here); `pRk` and `rk` unused locally.
struct ResponseJoinOceanOdyssey {
  std::vector<PlayerResponseItemData> arr;
  std::vector<PlayerResponseItemData> pArr;
  int32_t pRk = 0;
  int32_t rk = 0;
  VELORIM_FIELDS(ResponseJoinOceanOdyssey, arr, pArr, pRk, rk)
  bool operator==(const ResponseJoinOceanOdyssey&) const = default;
};

struct ResponsePlayerRank {
  int32_t rk = 0;
  VELORIM_FIELDS(ResponsePlayerRank, rk)
};

// ---- game-server records (see OceanOdysseyDataFragment_Server.cpp) ----

// "jdc", "rdc" and "cdc" are the shared leaderboard-event requests.
using JoinEventRequestData = LiveOps::JoinEventRequestData;
using YesterdayRewardStateRequestData = LiveOps::YesterdayRewardStateRequestData;
using ClaimRewardRequestData = LiveOps::ClaimRewardRequestData;

struct ScoreEventRequestData {
  std::string cmd = "sdc";
  std::string id;
  int64_t sc = 0;
  int32_t i = 0;
  int64_t ti = 0;
  VELORIM_FIELDS(ScoreEventRequestData, cmd, id, sc, i, ti)
};

struct ServerResponseJoinOceanOdyssey {
  int32_t stt = 0;
  ResponseJoinOceanOdyssey d;
  VELORIM_FIELDS(ServerResponseJoinOceanOdyssey, stt, d)
};

struct ResponseScoreOceanOdyssey {
  int32_t stt = 0;
  VELORIM_FIELDS(ResponseScoreOceanOdyssey, stt)
};

struct ResponseClaimOceanOdyssey {
  int32_t stt = 0;
  ResponsePlayerRank d;
  VELORIM_FIELDS(ResponseClaimOceanOdyssey, stt, d)
};

struct ResponseYesterdayRewardOceanOdyssey {
  int32_t stt = 0;
  ResponseJoinOceanOdyssey d;
  VELORIM_FIELDS(ResponseYesterdayRewardOceanOdyssey, stt, d)
};

}  // namespace LiveOps::OceanOdyssey
