// libFuzzer target: the game-server client's reply reader. The first byte picks the reply record
// (every record of both servers, King Cup's and Doduz Orezuva's replies, the IP-info reply and the
// cloud copy); the rest is the body.
// Nothing may crash; a good reply is one whose status is 0, and it writes back to a text that
// reads again as a good reply; a cloud copy that reads is range-checked and writes back to the
// same copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "liveops/kingcup/KingCupMessages.h"
#include "liveops/oceanodyssey/OceanOdysseyRecords.h"
#include "server/IpInfo.h"
#include "server/PlayerSavedData.h"
#include "server/PlayerServerData.h"
#include "server/ServerReply.h"
#include "server/ServerResponseClaimWeeklyRace.h"
#include "server/ServerResponseGetTopMonth.h"
#include "server/ServerResponseJoinWeeklyRace.h"
#include "server/ServerResponseLoadPlayerData.h"
#include "server/ServerResponsePlayerId.h"
#include "server/ServerResponsePushTopMonthScore.h"
#include "server/ServerResponsePushWeeklyScore.h"
#include "server/ServerResponseReadLeaderboard.h"
#include "server/ServerResponseReadLeaderboardProfile.h"
#include "server/ServerResponseSavePlayerData.h"

namespace {

// A refused body passes, because arbitrary text need not be a reply. For an accepted one, the
// rewritten text must be accepted again, but the fields of the two replies are not compared.
template <class Reply>
void Check(std::string_view body) {
  const auto reply = ServerReply::ReadGood<Reply>(body);
  if (!reply) return;
  if (ServerReply::StatusOf(*reply) != 0) std::abort();
  const std::string again = engine::JsonConvert::SerializeObject(*reply);
  if (!ServerReply::ReadGood<Reply>(again)) std::abort();
}

// Wraps the text in a PlayerSavedData so that it goes through GetData. A copy that is out of range
// is not dropped: it must still survive the round trip below.
void CheckCopy(std::string_view text) {
  PlayerSavedData saved;
  saved.d = std::string(text);
  const auto copy = saved.GetData();
  if (!copy) return;
  std::string why;
  // The order matters: IsInRange fills why, so why can be tested only after the call.
  if (!copy->IsInRange(why) && why.empty()) std::abort();  // every refusal names its field
  const auto back = engine::JsonUtility::FromJson<PlayerServerData>(engine::JsonUtility::ToJson(*copy));
  // Comparing the written texts covers just the fields that ToJson writes.
  if (!back || engine::JsonUtility::ToJson(*back) != engine::JsonUtility::ToJson(*copy)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser runs once, on the first input. This target switches the console off
  // without building an Engine.
  static const bool quiet = [] {
    engine::Debug::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  // Guards the read of data[0] and keeps size - 1 from wrapping.
  if (size == 0) return 0;
  // A view into the fuzzer's buffer, with no terminator, valid only during this call.
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Remainders 11 and 12 have no case of their own and reach default; a first byte of 32, for
  // example, gives 11 and is read as a cloud copy.
  switch (data[0] % 21) {
    case 0:
      Check<ServerResponsePlayerId>(body);
      break;
    case 1: {
      Check<ServerResponseLoadPlayerData>(body);
      // The body is read a second time because Check keeps its reply to itself. A good reply may
      // still lack d, so that is tested before the inner text is used.
      if (auto r = ServerReply::ReadGood<ServerResponseLoadPlayerData>(body); r && r->d) CheckCopy(r->d->d);
      break;
    }
    case 2:
      Check<ServerResponseSavePlayerData>(body);
      break;
    case 3:
      Check<ServerResponseReadLeaderboardProfile>(body);
      break;
    case 4: {
      Check<ServerResponseReadLeaderboard>(body);
      // Runs ExtractInfo on rows straight from the body; the results are dropped, as a crash is
      // all that is looked for.
      if (auto r = ServerReply::ReadGood<ServerResponseReadLeaderboard>(body); r && r->data)
        for (const auto& row : r->data->arr) (void)row.ExtractInfo();
      break;
    }
    case 5:
      Check<ServerResponsePushTopMonthScore>(body);
      break;
    case 6:
      Check<ServerResponseGetTopMonth>(body);
      break;
    case 7: {
      Check<ServerResponseJoinWeeklyRace>(body);
      if (auto r = ServerReply::ReadGood<ServerResponseJoinWeeklyRace>(body); r && r->d)
        for (const auto& row : r->d->arr) (void)row.GetAvatarAndFrameIndex();
      break;
    }
    case 8:
      Check<ServerResponsePushWeeklyScore>(body);
      break;
    case 9:
      Check<ServerResponseClaimWeeklyRace>(body);
      break;
    // Does not go through Check, so neither a status nor a round trip is required here.
    case 10:
      (void)engine::JsonConvert::DeserializeObject<IpInfo>(body);
      break;
    case 13: {
      Check<KingCupMessages::ServerResponseJoinKingCup>(body);
      if (auto r = ServerReply::ReadGood<KingCupMessages::ServerResponseJoinKingCup>(body); r && r->d) {
        for (const auto& row : r->d->arr) (void)row.GetAvatarAndFrameIndex();
        // Ranks pArr, a different list from the arr walked above. It belongs to the local reply,
        // so any reordering ends with this case.
        KingCupDataFragment::SortAndRecalculateRank(r->d->pArr);
      }
      break;
    }
    case 14:
      Check<KingCupMessages::ResponseScoreKingCup>(body);
      break;
    case 15:
      Check<KingCupMessages::ResponseYesterdayRewardKingCup>(body);
      break;
    case 16:
      Check<KingCupMessages::ResponseClaimKingCup>(body);
      break;
    case 17: {
      Check<LiveOps::OceanOdyssey::ServerResponseJoinOceanOdyssey>(body);
      // Here d is a plain member rather than something that may be absent, so testing r is enough.
      if (auto r = ServerReply::ReadGood<LiveOps::OceanOdyssey::ServerResponseJoinOceanOdyssey>(body))
        for (const auto& row : r->d.arr) (void)row.GetAvatarAndFrameIndex();
      break;
    }
    case 18:
      Check<LiveOps::OceanOdyssey::ResponseScoreOceanOdyssey>(body);
      break;
    case 19:
      Check<LiveOps::OceanOdyssey::ResponseClaimOceanOdyssey>(body);
      break;
    case 20:
      Check<LiveOps::OceanOdyssey::ResponseYesterdayRewardOceanOdyssey>(body);
      break;
    default:
      CheckCopy(body);
      break;
  }
  return 0;
}
