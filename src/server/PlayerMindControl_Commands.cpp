// PlayerMindControl's leaderboard and contest commands: each builds its request record, sends it
// through the queue and hands the reply's result (or none) to its caller.
#include <memory>
#include <utility>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/TextUtil.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/LeaderboardUserInfo.h"
#include "server/PlayerMindControl.h"
#include "server/ServerReply.h"
#include "server/ServerRequestClaimWeeklyRace.h"
#include "server/ServerRequestGetTopMonth.h"
#include "server/ServerRequestJoinWeeklyRace.h"
#include "server/ServerRequestPushLeaderboardProfile.h"
#include "server/ServerRequestPushTopMonthScore.h"
#include "server/ServerRequestPushWeeklyScore.h"
#include "server/ServerRequestReadLeaderboard.h"
#include "server/ServerRequestReadLeaderboardProfile.h"
#include "server/ServerResponseClaimWeeklyRace.h"
#include "server/ServerResponseGetTopMonth.h"
#include "server/ServerResponseJoinWeeklyRace.h"
#include "server/ServerResponsePushTopMonthScore.h"
#include "server/ServerResponseReadLeaderboard.h"
#include "server/ServerResponseReadLeaderboardProfile.h"
#include "server/ZemboServerApi.h"

using engine::Ref;
using engine::Routine;

namespace {

// Without a client the test id merely fills the field, since Send then fails the request without
// sending it.
int64_t ProjectIdInUse() {
  return ZemboServerApi::ins ? ZemboServerApi::ins->ProjectId() : ZemboServerApi::ProjectIdServerTest;
}

struct Messages {
  /// The good-reply message from (reply text, request text).
  std::function<std::string(const std::string&, const std::string&)> good;
  // Logged when a reply arrived but did not read as good.
  std::string bad;
  // Logged when the exchange itself failed.
  std::string failed;
};

// Sends a read; the handled flag is raised after onDone has run. Null when the session is not
// established (nothing is sent).
template <class Reply, class Result>
std::shared_ptr<bool> SendRead(const Ref<PlayerMindControl>& self, std::string body, bool leaderboard,
                               std::function<std::optional<Result>(const Reply&)> pick,
                               PlayerMindControl::Done<Result> onDone, Messages messages) {
  // A null result makes AwaitHandled end at once, and onDone is dropped without being called.
  if (!self || !self->IsSaveInThisSession()) return nullptr;
  // Shared because the callbacks and the waiting routine all outlive this call.
  auto handled = std::make_shared<bool>(false);
  WebRequestMPtr request = self->MakeRequest(body, leaderboard);
  WebRequestM* raw = request.get();
  request->callbackSuccess = [self, raw, pick, onDone, messages, handled, body] {
    const auto reply = ServerReply::ReadGood<Reply>(raw->jsonResponse);
    std::optional<Result> result;
    if (reply) {
      // Only the logging depends on the object. onDone runs even after the object is gone, so it
      // must not count on it.
      if (self) self->LogDebug(messages.good(raw->jsonResponse, body));
      result = pick(*reply);
    } else if (self) {
      self->LogDebug(messages.bad);
    }
    // A bad reply hands over none, just as a failed exchange does; the caller cannot tell the two
    // apart except through the log.
    if (onDone) onDone(std::move(result));
    *handled = true;
  };
  request->callbackError = [self, onDone, messages, handled] {
    if (self) self->LogDebug(messages.failed);
    if (onDone) onDone(std::nullopt);
    *handled = true;
  };
  // With no client the error callback has already run when Send returns; the flag then comes back
  // raised and the wait on it ends straight away.
  self->Send(request);
  return handled;
}

// One kind of score push: the store's stash and points in flight for it, the request text for a
// number of points, the reply check and the log lines.
struct ScorePush {
  // Member pointers let the same code serve both kinds of push by naming which fields of the store
  // to use. The stash and the points in flight are in its Data, the active flag in the fragment
  // itself.
  int32_t LeaderboardDataFragment::Data::*stash;
  LeaderboardDataFragment::InFlight LeaderboardDataFragment::Data::*inFlight;
  bool LeaderboardDataFragment::*active;
  // Called anew for each send, with the number of points in that batch.
  std::function<std::string(int32_t)> body;
  std::function<bool(const std::string&)> good;
  std::string label;
};

// Declared ahead because SendPoints and OnPointsAnswered call each other.
void SendPoints(const Ref<PlayerMindControl>& self, const Ref<LeaderboardDataFragment>& store, const ScorePush& kind);

// The reply to the points in flight: good clears them (and sends what was stashed meanwhile); a
// bad reply gives them back to the stash; a failed exchange keeps them in flight, to go again
// under the same key.
void OnPointsAnswered(const Ref<PlayerMindControl>& self, const Ref<LeaderboardDataFragment>& store,
                      const ScorePush& kind, std::optional<bool> good) {
  // The bookkeeping depends on the store alone, so the points are settled even when the
  // PlayerMindControl is gone.
  if (!store) return;
  LeaderboardDataFragment::Data& data = store->gameData;
  LeaderboardDataFragment::InFlight& flight = data.*kind.inFlight;
  // Taken now for the log lines, since two of the branches below reset the points in flight.
  const std::string sent = std::to_string(flight.score);
  // Lowered for all three outcomes, so that the next won level can send again; a follow-up batch
  // raises it once more.
  store.get()->*kind.active = false;
  if (good.value_or(false)) {
    if (self) self->LogDebug(kind.label + " SUCCESS " + sent);
    flight = {};
  } else if (good.has_value()) {
    if (self) self->LogDebug(kind.label + " FAIL " + sent);
    // Added, not assigned, because levels won meanwhile may have stashed points: 5 refused with 2
    // stashed makes 7. The cleared flight makes the next send draw a new key.
    data.*kind.stash += flight.score;
    flight = {};
  } else if (self) {
    // The server may have counted the points before the exchange broke. Score and key therefore
    // stay untouched, so that a repeat can be recognised as the same push.
    self->LogDebug(kind.label + " FAIL 2 " + sent);
  }
  store->Save();
  // Only a good reply sends the rest at once. After a bad one the same points would go straight
  // out again, in a loop for as long as the server refuses them.
  if (good.value_or(false) && data.*kind.stash > 0 && self && self->IsSaveInThisSession())
    SendPoints(self, store, kind);
}

// Sends the points in flight, first taking the stash into them when none are left over.
void SendPoints(const Ref<PlayerMindControl>& self, const Ref<LeaderboardDataFragment>& store, const ScorePush& kind) {
  LeaderboardDataFragment::Data& data = store->gameData;
  LeaderboardDataFragment::InFlight& flight = data.*kind.inFlight;
  // Leftover points go out alone, because adding the stash would change the amount under a key
  // already used. With 3 in flight and 2 stashed, 3 go under the old key, then 2 under a new one
  // after a good reply.
  if (flight.score <= 0) {
    flight.score = data.*kind.stash;
    flight.key = engine::Guid::NewGuid().ToString();
    data.*kind.stash = 0;
  }
  // Raised before Send, which can fail at once and lower it again; raised afterwards, it would
  // stay up and hold back later pushes of this kind.
  store.get()->*kind.active = true;
  // Saved before sending, so that the score and its key are in the store should the game end
  // before the reply.
  store->Save();
  WebRequestMPtr request = self->MakeRequest(kind.body(flight.score), false);
  request->idempotencyKey = flight.key;
  WebRequestM* raw = request.get();
  // The kind is captured by value: callers pass a temporary that is gone long before the reply
  // comes.
  request->callbackSuccess = [self, store, kind, raw] {
    OnPointsAnswered(self, store, kind, kind.good(raw->jsonResponse));
  };
  request->callbackError = [self, store, kind] { OnPointsAnswered(self, store, kind, std::nullopt); };
  self->Send(request);
}

// A won level's point: stashed while no session or another push of the kind is out, else sent
// with everything stashed (points left in flight by an earlier run go first, under their key).
void PushPoint(PlayerMindControl& pmc, int32_t base, const ScorePush& kind) {
  Ref<LeaderboardDataFragment> store = LeaderboardDataFragment::cur;
  if (!store) return;
  // The point goes through the stash even when it can be sent now, so SendPoints has one source: 4
  // stashed plus a new 1 go out as 5.
  store->gameData.*kind.stash += base;
  pmc.LogDebug(kind.label + " STASH " + std::to_string(base));
  // While a push is out, its good reply sends what gathers here. Points stashed without a session
  // wait for the next won level after it is established.
  if (!pmc.IsSaveInThisSession() || store.get()->*kind.active) {
    store->Save();
    return;
  }
  SendPoints(Ref<PlayerMindControl>(&pmc), store, kind);
}

// The pointer is taken by value so that the routine keeps the flag alive. There is no time limit
// here: the wait ends only when one of the request's callbacks has run.
Routine AwaitHandled(std::shared_ptr<bool> handled) {
  if (!handled) co_return;
  engine::WaitUntil done([handled] { return *handled; });
  co_await done;
}

}  // namespace

void PlayerMindControl::TryPushLeaderboardProfile() {
  // Nothing is kept for later here; the end of the next successful round pushes the profile again.
  if (!isSaveInThisSession_) return;
  ServerRequestPushLeaderboardProfile body;
  body.pjId = ProjectIdInUse();
  body.id = playerId;
  body.name = ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData.userName : "";
  body.cc = countryCode_;
  body.ava = 0;
  // A stored level of 9 is sent as 10, and a missing level store as 1.
  body.sc = (LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0) + 1;
  LeaderboardUserInfo info;
  info.Fetch();
  body.FetchInfo(info);
  // The text is built once and serves both as the request body and in the log lines of either
  // outcome.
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

// This is a plain function, not a coroutine: the request goes out during the call itself, and the
// returned routine only waits for the answer. onDone therefore runs even if the caller never runs
// the routine.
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
  // The country is filled in only for the national board; for the global one cc keeps its default.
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
  // Sent to the game server, whose result sits in `d`; the two leaderboard reads above go to the
  // other server and take theirs from `data`.
  return AwaitHandled(SendRead<Reply, ResponseTopMonthData>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), false, [](const Reply& r) { return r.d; },
      std::move(onDone),
      {[](const std::string& reply, const std::string&) { return "LOAD TOP MONTH SUCCESS \n" + reply; },
       "LOAD TOP MONTH FAIL", "LOAD TOP MONTH FAIL 2"}));
}

Routine PlayerMindControl::TryJoinWeeklyRace(Done<ResponseJoinWeeklyRace> onDone) {
  ServerRequestJoinWeeklyRace body;
  body.id = playerId;
  // A copy, or default values when there is no profile store, so the fields below can be read
  // without further tests.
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
  // Tested here because SendRead would drop onDone without a session, while a claim's caller is
  // promised an answer.
  if (!isSaveInThisSession_) {
    LogDebug("CLAIM WEEKLY RACE FAIL 2");
    if (onDone) onDone(std::nullopt);
    return;
  }
  // The returned flag is not needed, as nobody waits on it; the callbacks hold their own
  // references.
  SendRead<Reply, ResponseClaimWeeklyRace>(
      Ref<PlayerMindControl>(this), engine::JsonUtility::ToJson(body), false, [](const Reply& r) { return r.d; },
      std::move(onDone),
      {[](const std::string& reply, const std::string&) { return "CLAIM WEEKLY RACE SUCCESS \n" + reply; },
       "CLAIM WEEKLY RACE FAIL", "CLAIM WEEKLY RACE FAIL 2"});
}

void PlayerMindControl::TryPushTopMonth(int32_t level) {
  using Store = LeaderboardDataFragment;
  // Copied as the level is won. The body function keeps these values for a follow-up batch too,
  // even if the name or the id has changed by then.
  const std::string id = playerId, country = countryCode_;
  const std::string name = ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData.userName : "";
  PushPoint(*this, Store::GetTopMonthScore(level),
            {&Store::Data::stashTopMonthScore, &Store::Data::topMonthInFlight, &Store::topMonthPushActive,
             [id, name, country](int32_t sc) {
               ServerRequestPushTopMonthScore body;
               body.id = id;
               body.n = name;
               body.a = 0;
               body.cc = country;
               body.sc = sc;
               return engine::JsonUtility::ToJson(body);
             },
             [](const std::string& reply) {
               // Only whether the reply is good matters; its contents are not used.
               return ServerReply::ReadGood<ServerResponsePushTopMonthScore>(reply).has_value();
             },
             "PUSH TOP MONTH"});
}

void PlayerMindControl::TryPushWeeklyScore(int32_t level) {
  using Store = LeaderboardDataFragment;
  const std::string id = playerId;
  // The reply is read with the same type as that of a join, and here too only its being good
  // counts.
  PushPoint(
      *this, Store::GetWeeklyScore(level),
      {&Store::Data::stashWeeklyScore, &Store::Data::weeklyInFlight, &Store::weeklyPushActive,
       [id](int32_t sc) {
         ServerRequestPushWeeklyScore body;
         body.id = id;
         body.sc = sc;
         // Read when the body is built, so a follow-up batch carries the clock of its own sending,
         // not that of the win.
         body.ti = ContestClock();
         return engine::JsonUtility::ToJson(body);
       },
       [](const std::string& reply) { return ServerReply::ReadGood<ServerResponseJoinWeeklyRace>(reply).has_value(); },
       "PUSH WEEKLY SCORE"});
}

// ---- records' own operations ----

void LeaderboardUserInfo::Fetch() {
  // Without a profile store the fields keep the values they had; in the profile push those are the
  // defaults of a fresh record.
  if (!ProfileDataFragment::cur) return;
  iI = ProfileDataFragment::cur->gameData.idAvatar;
  fI = ProfileDataFragment::cur->gameData.idFrame;
}

std::string LeaderboardUserInfo::ToJson() const { return engine::JsonConvert::SerializeObject(*this); }

LeaderboardUserInfo ServerLeaderboardProfileData::ExtractInfo() const {
  // An empty info gives the defaults silently, while one such as "abc" gives them with a warning,
  // so a damaged row still shows up on the board.
  auto read = engine::JsonConvert::DeserializeObject<LeaderboardUserInfo>(info);
  if (!read && !info.empty()) engine::Debug::LogWarning("Board row " + id + ": info does not read, avatar 0, frame 0");
  return read.value_or(LeaderboardUserInfo());
}

// The avatar and the frame travel as JSON text inside a string field of the body; ExtractInfo
// reads such text back on the receiving side.
void ServerRequestPushLeaderboardProfile::FetchInfo(const LeaderboardUserInfo& userInfo) { info = userInfo.ToJson(); }
