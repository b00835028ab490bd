// KingCupDataFragment's four game-server commands: each builds its request record, queues it
// through the session (which carries the token) and hands the reply to its caller by the
// contracts of the class header.
#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/TextUtil.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/KingCupMessages.h"
#include "player/ProfileDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/ServerReply.h"

using engine::Debug;
using engine::Ref;
using engine::Routine;

namespace {

using Table = KingCupDataFragment::Table;

// The empty id stands in for a missing session; Send refuses the request in that same state, so a
// body built without a session is not queued.
std::string PlayerIdInUse() { return PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : ""; }

// Drops the rows beyond a group's seats (a reply is outside input).
void KeepSeats(KingCupDataFragment::Rows& rows, const char* list) {
  // Rows are cut from the end in reply order, with no sort first: a list of 53 with 50 seats keeps
  // its first 50 and logs 3 as dropped.
  const size_t seats = KingCupDataFragment::MAX_PLAYERS_PARTICIPATE;
  if (rows.size() <= seats) return;
  Debug::LogWarningFormat("King Cup reply: {} holds {} rows, the {} beyond {} are dropped", list, rows.size(),
                          rows.size() - seats, seats);
  rows.resize(seats);
}

// Trims each list on its own, so a table may keep up to the seat limit in both; an empty optional
// passes through unchanged.
std::optional<Table> KeepSeats(std::optional<Table> d) {
  if (d) {
    KeepSeats(d->arr, "arr");
    KeepSeats(d->pArr, "pArr");
  }
  return d;
}

// Queues `body` (under `idempotencyKey` when one is given); good(reply text) runs on a reply,
// lost() on a transport error. Without the session object the request fails at once as a
// transport error.
void Send(std::string body, std::function<void(const std::string&)> good, std::function<void()> lost,
          std::string idempotencyKey = {}) {
  PlayerMindControl* session = PlayerMindControl::cur.get();
  // This path calls lost() before Send returns, so callers must have their shared state ready
  // beforehand; TryJoinKingCup creates its flag first for this reason.
  if (!session) {
    Debug::LogWarning("King Cup: no game-server session object, the request is not sent");
    if (lost) lost();
    return;
  }
  WebRequestMPtr request = session->MakeRequest(std::move(body), false);
  request->idempotencyKey = std::move(idempotencyKey);
  WebRequestM* raw = request.get();
  // The callbacks are stored in the request itself, so they hold a plain pointer to it; an owning
  // one would make the request keep itself alive.
  request->callbackSuccess = [raw, good] {
    Debug::Log("RAW RESPONSE: " + raw->jsonResponse);
    if (good) good(raw->jsonResponse);
  };
  request->callbackError = [raw, lost] {
    Debug::Log("RAW RESPONSE: " + raw->jsonResponse);
    if (lost) lost();
  };
  session->Send(request);
}

struct Profile {
  std::string name;
  int32_t a = 0;
};

Profile PlayerProfile() {
  Profile p;
  if (ProfileDataFragment::cur) {
    const auto& g = ProfileDataFragment::cur->gameData;
    p.name = g.userName;
    // Avatar 12 with frame 7 gives 12007. Frames must stay below 1000, or they would spill into
    // the avatar part.
    p.a = g.idAvatar * 1000 + g.idFrame;
  }
  return p;
}

// Waits until a reply handler sets the flag. The flag is shared because the handlers and this
// routine can end in either order, and if it is already true the wait has nothing left to wait
// for.
Routine AwaitFlag(std::shared_ptr<bool> done) {
  engine::WaitUntil answered([done] { return *done; });
  co_await answered;
}

}  // namespace

// All four commands take ti from here, so they agree on when a time is sent and when 0 is.
int64_t KingCupDataFragment::RequestTime() {
  return UnbiasedTime::isCheatableTime() ? PlayerMindControl::GetUnixTime() : 0;
}

// Not a coroutine itself: the request is built and sent during the call, and the returned routine
// only waits for the answer. Dropping that routine therefore does not stop the request. Both
// handlers must set the flag, or a routine that awaits this one would never resume.
Routine KingCupDataFragment::TryJoinKingCup(int numberOfUsersToFetch, Done<Table> onDone) {
  KingCupMessages::JoinEventRequestData body;
  body.id = PlayerIdInUse();
  const Profile profile = PlayerProfile();
  body.n = profile.name;
  body.a = profile.a;
  body.cc = PlayerMindControl::cur ? PlayerMindControl::cur->CountryCode() : "";
  body.lg = EngagementLevel();
  body.s = numberOfUsersToFetch;
  body.ti = RequestTime();
  const std::string text = engine::JsonUtility::ToJson(body);
  Debug::Log("Send Req");
  Debug::Log(text);
  auto done = std::make_shared<bool>(false);
  Ref<KingCupDataFragment> self(this);
  Send(
      text,
      [self, onDone, done](const std::string& reply) {
        auto r = ServerReply::ReadGood<KingCupMessages::ServerResponseJoinKingCup>(reply);
        // A reply can read well with status 0 and still carry no table, so d is tested too; that
        // case reaches onDone as an empty optional, just like a transport error.
        const bool good = r && r->d;
        if (self && self->isShowDebug) Debug::Log(good ? "JOIN KING CUP SUCCESS \n" + reply : "JOIN KING CUP FAIL");
        *done = true;
        if (onDone) onDone(good ? KeepSeats(std::move(r->d)) : std::nullopt);
      },
      [self, onDone, done] {
        if (self && self->isShowDebug) Debug::Log("JOIN KING CUP FAIL 2");
        *done = true;
        if (onDone) onDone(std::nullopt);
      });
  return AwaitFlag(done);
}

// onSuccess runs only on a good reply; after a bad reply or a transport error the caller hears
// nothing. The body text is captured so that the failure log can show what was sent. Each call
// makes a new key, so two calls with the same score are two separate pushes.
void KingCupDataFragment::TryPushKingCupScore(int score, Callback onSuccess) {
  KingCupMessages::ScoreEventRequestData body;
  body.id = PlayerIdInUse();
  body.sc = score;
  body.ti = RequestTime();
  const std::string text = engine::JsonUtility::ToJson(body);
  Ref<KingCupDataFragment> self(this);
  Send(
      text,
      [self, onSuccess, text](const std::string& reply) {
        const bool good = ServerReply::ReadGood<KingCupMessages::ResponseScoreKingCup>(reply).has_value();
        if (self && self->isShowDebug)
          Debug::Log(good ? " PUSH KING CUP SCORE SUCCESS \n" + reply : " PUSH KING CUP SCORE FAIL \n" + text);
        if (good && onSuccess) onSuccess();
      },
      [self] {
        if (self && self->isShowDebug) Debug::Log(" PUSH KING CUP SCORE FAIL 2");
      },
      engine::Guid::NewGuid().ToString());  // a score counts once, whatever the transport repeats
}

// The two failures differ for the caller. A bad reply, or one without a table, runs onFail and
// then onDone with an empty optional; a transport error runs onFail alone. Code that gives both
// callbacks must accept both orders of events.
void KingCupDataFragment::TryGetYesterdayReward(Done<Table> onDone, Callback onFail) {
  KingCupMessages::YesterdayRewardStateRequestData body;
  body.id = PlayerIdInUse();
  body.ti = RequestTime();
  const std::string text = engine::JsonUtility::ToJson(body);
  Debug::Log("Request body + " + text);
  Ref<KingCupDataFragment> self(this);
  Send(
      text,
      [self, onDone, onFail](const std::string& reply) {
        auto r = ServerReply::ReadGood<KingCupMessages::ResponseYesterdayRewardKingCup>(reply);
        if (r && r->d) {
          if (self && self->isShowDebug) Debug::Log("CHECK REWARD KING CUP SUCCESS \n" + reply);
          if (onDone) onDone(KeepSeats(std::move(r->d)));
          return;
        }
        if (self && self->isShowDebug) Debug::Log("CHECK REWARD KING CUP FAIL");
        if (onFail) onFail();
        if (onDone) onDone(std::nullopt);
      },
      [self, onFail] {
        if (self && self->isShowDebug) Debug::Log("CHECK REWARD KING CUP FAIL 2");
        if (onFail) onFail();
      });
}

// Keeps the failures apart: a reply without a usable rank calls onDone with an empty optional,
// while onLost means that no reply came, so the outcome of the claim is unknown here.
void KingCupDataFragment::TryClaimKingCupReward(Done<ResponsePlayerRank> onDone, Callback onLost) {
  KingCupMessages::ClaimRewardRequestData body;
  body.id = PlayerIdInUse();
  body.ti = RequestTime();
  const std::string text = engine::JsonUtility::ToJson(body);
  Debug::Log("Request body + " + text);
  Ref<KingCupDataFragment> self(this);
  Send(
      text,
      [self, onDone](const std::string& reply) {
        auto r = ServerReply::ReadGood<KingCupMessages::ResponseClaimKingCup>(reply);
        const bool good = r && r->d;
        if (self && self->isShowDebug) Debug::Log(good ? "CLAIM KING CUP SUCCESS \n" + reply : "CLAIM KING CUP FAIL");
        if (onDone) onDone(good ? r->d : std::nullopt);
      },
      [self, onLost] {
        if (self && self->isShowDebug) Debug::Log("CLAIM KING CUP FAIL 2");
        if (onLost) onLost();
      });
}

// Sends a full join without asking IsNeedToFetchData. With no onDone the returned table is
// dropped, so the cached table and the fetch time stay as they were.
void KingCupDataFragment::JoinKingCup() { Timer::PlayCoroutine(TryJoinKingCup(MAX_PLAYERS_PARTICIPATE, nullptr)); }

void KingCupDataFragment::CheckKingcupStatement() { JoinKingCup(); }
