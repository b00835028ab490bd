// The Doduz Orezuva game-server commands: join ("jdc"), score ("sdc"), claim ("cdc") and
// yesterday's result ("rdc"), sent through the game-server queue with the session token. The
// event runs on the device and reaches none of them (its local steps PushToLocal and
// RequestLocal run instead); they are kept ready with their reply handling. A reply is good when
// it reads and its stt is 0; anything else is a refusal. `ti` carries the contest clock only
// while the trusted clock's debug mode is on.
#include <memory>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/Timer.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "player/ProfileDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/ServerReply.h"

namespace {

using namespace LiveOps::OceanOdyssey;

/// Queues `body` on the game server; `onReply(good body)` or `onFail()` when the transport fails.
void SendCommand(const std::string& body, bool showDebug, std::function<void(const std::string&)> onReply,
                 std::function<void()> onFail) {
  if (!PlayerMindControl::cur) {
    if (onFail) onFail();
    return;
  }
  if (showDebug) engine::Debug::LogFormat("OceanOdyssey request {}", body);
  WebRequestMPtr request = PlayerMindControl::cur->MakeRequest(body, false);
  WebRequestM* raw = request.get();
  request->callbackSuccess = [raw, onReply] {
    if (onReply) onReply(raw->jsonResponse);
  };
  request->callbackError = [onFail] {
    if (onFail) onFail();
  };
  PlayerMindControl::cur->Send(request);
}

std::string PlayerIdText() { return PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : std::string(); }

}  // namespace

int64_t OceanOdysseyDataFragment::GetUnixTime() { return PlayerMindControl::GetUnixTime(); }

engine::DateTime OceanOdysseyDataFragment::GetGMT_7_DateTime() { return PlayerMindControl::GetGMT_7_DateTime(); }

void OceanOdysseyDataFragment::JoinOceanOdyssey() { Timer::PlayCoroutine(TryJoinOceanOdyssey(50, nullptr)); }

void OceanOdysseyDataFragment::CheckOceanOdysseyStatement() { Timer::PlayCoroutine(TryJoinOceanOdyssey(50, nullptr)); }

engine::Routine OceanOdysseyDataFragment::TryJoinOceanOdyssey(int numberOfUsersToFetch, ServerTableCallback onDone) {
  JoinEventRequestData body;
  body.id = PlayerIdText();
  if (ProfileDataFragment::cur) {
    body.n = ProfileDataFragment::cur->gameData.userName;
    body.ConvertIdToFormattedThing(ProfileDataFragment::cur->gameData.idAvatar,
                                   ProfileDataFragment::cur->gameData.idFrame);
  }
  body.cc = PlayerMindControl::cur ? PlayerMindControl::cur->CountryCode() : std::string();
  body.lg = EngagementDataFragment::cur
                ? static_cast<int32_t>(EngagementDataFragment::cur->gameData.PlayerEngagementLevel())
                : 0;
  body.s = numberOfUsersToFetch;
  body.ti = PlayerMindControl::ContestClock();
  auto finished = std::make_shared<bool>(false);
  SendCommand(
      engine::JsonConvert::SerializeObject(body), isShowDebug,
      [finished, onDone](const std::string& reply) {
        *finished = true;
        const auto good = ServerReply::ReadGood<ServerResponseJoinOceanOdyssey>(reply);
        if (!onDone) return;
        if (good)
          onDone(&good->d);
        else
          onDone(nullptr);
      },
      [finished] { *finished = true; });
  engine::WaitUntil replied([finished] { return *finished; });
  co_await replied;
}

void OceanOdysseyDataFragment::PushToServer(int64_t score, std::function<void()> onSuccess) {
  ScoreEventRequestData body;
  body.id = PlayerIdText();
  body.sc = score;
  body.ti = PlayerMindControl::ContestClock();
  SendCommand(
      engine::JsonConvert::SerializeObject(body), isShowDebug,
      [onSuccess](const std::string& reply) {
        if (ServerReply::ReadGood<ResponseScoreOceanOdyssey>(reply) && onSuccess) onSuccess();
      },
      nullptr);
}

void OceanOdysseyDataFragment::RequestToServer(std::function<void(const ResponsePlayerRank*)> onDone) {
  ClaimRewardRequestData body;
  body.id = PlayerIdText();
  body.ti = PlayerMindControl::ContestClock();
  SendCommand(
      engine::JsonConvert::SerializeObject(body), isShowDebug,
      [onDone](const std::string& reply) {
        const auto good = ServerReply::ReadGood<ResponseClaimOceanOdyssey>(reply);
        if (onDone) onDone(good ? &good->d : nullptr);
      },
      nullptr);
}

void OceanOdysseyDataFragment::TryGetYesterdayReward(ServerTableCallback onDone, std::function<void()> onFail) {
  YesterdayRewardStateRequestData body;
  body.id = PlayerIdText();
  body.ti = PlayerMindControl::ContestClock();
  SendCommand(
      engine::JsonConvert::SerializeObject(body), isShowDebug,
      [onDone, onFail](const std::string& reply) {
        const auto good = ServerReply::ReadGood<ResponseYesterdayRewardOceanOdyssey>(reply);
        if (good) {
          if (onDone) onDone(&good->d);
          return;
        }
        if (onFail) onFail();
        if (onDone) onDone(nullptr);
      },
      onFail);
}
