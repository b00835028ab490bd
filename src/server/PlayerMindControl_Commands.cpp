// PlayerMindControl's leaderboard and contest commands: each builds its request record, sends it
// through the queue and hands the reply's result (or none) to its caller.
#include <memory>
#include <utility>

#include "board/LevelDataFragment.h"
#include "engine/json/Json.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/LeaderboardUserInfo.h"
#include "server/PlayerMindControl.h"
#include "server/ServerReply.h"
#include "server/ServerRequestClaimWeeklyRace.h"
#include "server/ServerRequestGetTopMonth.h"
#include "server/ServerRequestJoinWeeklyRace.h"
#include "server/ServerRequestPushLeaderboardProfile.h"
#include "server/ServerRequestReadLeaderboard.h"
#include "server/ServerRequestReadLeaderboardProfile.h"
#include "server/ServerResponseClaimWeeklyRace.h"
#include "server/ServerResponseGetTopMonth.h"
#include "server/ServerResponseJoinWeeklyRace.h"
#include "server/ServerResponseReadLeaderboard.h"
#include "server/ServerResponseReadLeaderboardProfile.h"
#include "server/ZemboServerApi.h"

using engine::Ref;
using engine::Routine;

namespace {

int64_t ProjectIdInUse() {
  return ZemboServerApi::ins ? ZemboServerApi::ins->ProjectId() : ZemboServerApi::ProjectIdServerTest;
}

struct Messages {
  /// The good-reply message from (reply text, request text).
  std::function<std::string(const std::string&, const std::string&)> good;
  std::string bad;
  std::string failed;
};

// Sends a read; the handled flag is raised after onDone has run. Null when the session is not
// established (nothing is sent).
template <class Reply, class Result>
std::shared_ptr<bool> SendRead(const Ref<PlayerMindControl>& self, std::string body, bool leaderboard,
                               std::function<std::optional<Result>(const Reply&)> pick,
                               PlayerMindControl::Done<Result> onDone, Messages messages) {
  if (!self || !self->IsSaveInThisSession()) return nullptr;
  auto handled = std::make_shared<bool>(false);
  WebRequestMPtr request = self->MakeRequest(body, leaderboard);
  WebRequestM* raw = request.get();
  request->callbackSuccess = [self, raw, pick, onDone, messages, handled, body] {
    const auto reply = ServerReply::ReadGood<Reply>(raw->jsonResponse);
    std::optional<Result> result;
    if (reply) {
      if (self) self->LogDebug(messages.good(raw->jsonResponse, body));
      result = pick(*reply);
    } else if (self) {
      self->LogDebug(messages.bad);
    }
    if (onDone) onDone(std::move(result));
    *handled = true;
  };
  request->callbackError = [self, onDone, messages, handled] {
    if (self) self->LogDebug(messages.failed);
    if (onDone) onDone(std::nullopt);
    *handled = true;
  };
  self->Send(request);
  return handled;
}

Routine AwaitHandled(std::shared_ptr<bool> handled) {
  if (!handled) co_return;
  engine::WaitUntil done([handled] { return *handled; });
  co_await done;
}

}  // namespace

void PlayerMindControl::TryPushLeaderboardProfile() {
  if (!isSaveInThisSession_) return;
  ServerRequestPushLeaderboardProfile body;
  body.pjId = ProjectIdInUse();
  body.id = playerId;
  body.name = ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData.userName : "";
  body.cc = countryCode_;
  body.ava = 0;
  body.sc = (LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0) + 1;
  LeaderboardUserInfo info;
  info.Fetch();
  body.FetchInfo(info);
  const std::string text = engine::JsonConvert::SerializeObject(body);
  WebRequestMPtr request = MakeRequest(text, true);
  Ref<PlayerMindControl> self(this);
  request->callbackSuccess = [self, text] {
    if (self) self->LogDebug("PUSH LEADER BOARD SUCCESS " + text);
  };
  request->callbackError = [self, text] {
    if (self) self->LogDebug("PUSH LEADER BOARD FAIL " + text);
  };
  Send(request);
}

Routine PlayerMindControl::TryGetProfile(Done<ServerLeaderboardProfileData> onDone) {
  ServerRequestReadLeaderboardProfile body;
  body.pjId = ProjectIdInUse();
  body.id = playerId;
  using Reply = ServerResponseReadLeaderboardProfile;
  return AwaitHandled(SendRead<Reply, ServerLeaderboardProfileData>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), true, [](const Reply& r) { return r.data; },
      std::move(onDone),
      {[](const std::string& reply, const std::string& request) {
         return "READ LEADERBOARD PROFILE SUCCESS \n" + reply + "\n" + request;
       },
       "READ LEADERBOARD PROFILE FAIL", "READ LEADERBOARD PROFILE FAIL 2"}));
}

Routine PlayerMindControl::TryReadLeaderboard(bool isGlobalLead, int32_t limit,
                                              Done<ResponseReadLeaderboardData> onDone) {
  ServerRequestReadLeaderboard body;
  body.pjId = ProjectIdInUse();
  body.id = playerId;
  if (!isGlobalLead) body.cc = countryCode_;
  body.skip = 0;
  body.limit = limit;
  using Reply = ServerResponseReadLeaderboard;
  return AwaitHandled(
      SendRead<Reply, ResponseReadLeaderboardData>(Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body),
                                                   true, [](const Reply& r) { return r.data; }, std::move(onDone),
                                                   {[](const std::string& reply, const std::string& request) {
                                                      return "READ LEADERBOARD SUCCESS " + reply + "\n" + request;
                                                    },
                                                    "READ LEADERBOARD FAIL", "READ LEADERBOARD FAIL 2"}));
}

Routine PlayerMindControl::TryLoadTopMonth(Done<ResponseTopMonthData> onDone) {
  ServerRequestGetTopMonth body;
  body.id = playerId;
  using Reply = ServerResponseGetTopMonth;
  return AwaitHandled(SendRead<Reply, ResponseTopMonthData>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), false, [](const Reply& r) { return r.d; },
      std::move(onDone),
      {[](const std::string& reply, const std::string&) { return "LOAD TOP MONTH SUCCESS \n" + reply; },
       "LOAD TOP MONTH FAIL", "LOAD TOP MONTH FAIL 2"}));
}

Routine PlayerMindControl::TryJoinWeeklyRace(Done<ResponseJoinWeeklyRace> onDone) {
  ServerRequestJoinWeeklyRace body;
  body.id = playerId;
  const ProfileDataFragment::Data profile =
      ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData : ProfileDataFragment::Data();
  body.n = profile.userName;
  body.ConvertIdToFormattedThing(profile.idAvatar, profile.idFrame);
  body.cc = countryCode_;
  body.lg = LeaderboardDataFragment::GetPlayerLeague();
  body.ti = ContestClock();
  using Reply = ServerResponseJoinWeeklyRace;
  return AwaitHandled(SendRead<Reply, ResponseJoinWeeklyRace>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), false, [](const Reply& r) { return r.d; },
      std::move(onDone),
      {[](const std::string& reply, const std::string&) { return "JOIN WEEKLY RACE SUCCESS \n" + reply; },
       "JOIN WEEKLY RACE FAIL", "JOIN WEEKLY RACE FAIL 2"}));
}

void PlayerMindControl::TryClaimWeeklyRace(Done<ResponseClaimWeeklyRace> onDone) {
  ServerRequestClaimWeeklyRace body;
  body.id = playerId;
  body.ti = ContestClock();
  using Reply = ServerResponseClaimWeeklyRace;
  SendRead<Reply, ResponseClaimWeeklyRace>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), false, [](const Reply& r) { return r.d; },
      std::move(onDone),
      {[](const std::string& reply, const std::string&) { return "CLAIM WEEKLY RACE SUCCESS \n" + reply; },
       "CLAIM WEEKLY RACE FAIL", "CLAIM WEEKLY RACE FAIL 2"});
}

// ---- records' own operations ----

void LeaderboardUserInfo::Fetch() {
  if (!ProfileDataFragment::cur) return;
  iI = ProfileDataFragment::cur->gameData.idAvatar;
  fI = ProfileDataFragment::cur->gameData.idFrame;
}

std::string LeaderboardUserInfo::ToJson() const { return engine::JsonConvert::SerializeObject(*this); }

LeaderboardUserInfo ServerLeaderboardProfileData::ExtractInfo() const {
  return engine::JsonConvert::DeserializeObject<LeaderboardUserInfo>(info).value_or(LeaderboardUserInfo());
}

void ServerRequestPushLeaderboardProfile::FetchInfo(const LeaderboardUserInfo& userInfo) { info = userInfo.ToJson(); }
