/*
 * Runs one session round as a coroutine that sends a request, sleeps on a flag and is woken by the
 * reply's callback. The round raises waitingReply_ before each send; the handlers in PlayerSession
 * lower it and leave their verdict in needRetry_, which decides between another attempt and the
 * next step. A round ends with isSaveInThisSession_ set or in GiveUp, which schedules the next
 * one. Requests leave through Send, whose wrapped error callback can wipe the identity in the
 * middle of a round. The single commands near the end share MakeRequest and Send but leave the two
 * reply flags alone.
 */
#include "server/PlayerMindControl.h"

#include <algorithm>
#include <charconv>

#include "board/LevelDataFragment.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "platform/device/Device.h"
#include "player/DataFragment.h"
#include "player/DataManager.h"
#include "player/PlayerGameLinks.h"
#include "player/ProfileDataFragment.h"
#include "server/PlayerSavedData.h"
#include "server/ServerReply.h"
#include "server/ServerRequestLoadPlayerData.h"
#include "server/ServerRequestPlayerId.h"
#include "server/ServerRequestSavePlayerData.h"
#include "server/ServerResponseLoadPlayerData.h"
#include "server/ServerResponsePlayerId.h"
#include "server/ServerResponseSavePlayerData.h"
#include "server/ZemboServerApi.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::Ref;
using engine::Routine;

namespace {

// The hearts store's cloud-save trigger.
[[maybe_unused]] const bool kPlayerLinks = [] {
  // The lambda runs once, while static objects are initialised, for its side effect of installing
  // the hook; the bool only gives the initialiser something to fill.
  PlayerGameLinks::Get().cloudSave = [] { PlayerMindControl::TrySaveData(); };
  return true;
}();

// The whole text has to be a number: "42" gives 42, while "", "42x" and a value too large for
// int64_t give 0. With 0, a cloud copy of any positive vrs counts as newer.
int64_t ParseVersion(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

// A token fit for a header: printable ASCII without spaces, of a sane length.
bool IsUsableToken(const std::string& token) {
  if (token.empty() || token.size() > 512) return false;
  // The lower bound keeps out CR and LF, which would end the header line early. Bytes from 0x80 up
  // fail whether char is signed (negative) or unsigned (above 0x7f).
  return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

// Two ASCII letters, upper-cased; anything else "NULL".
std::string CountryFromRegion(const std::string& region) {
  // "vn" becomes "VN"; "VNM" fails on its length and "V1" on its digit.
  if (region.size() != 2) return "NULL";
  std::string code;
  for (char c : region) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return "NULL";
    // The check above leaves only letters, and lower case lies above upper case in ASCII, so c >=
    // 'a' is enough to pick those to shift: 'v' - 'a' + 'A' is 'V'.
    code += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  }
  return code;
}

// The reply's text for the log, the session token hidden.
std::string Redacted(ServerResponsePlayerId reply) {
  // An empty token stays empty, so the log still shows that the reply brought none.
  if (reply.d && !reply.d->tk.empty()) reply.d->tk = "<hidden>";
  return engine::JsonConvert::SerializeObject(reply);
}

}  // namespace

// The reply handlers of the session round: each clears waitingReply_ first, then records in
// needRetry_ whether the attempt was used up.
struct PlayerSession {
  static void SendPlayerId(const Ref<PlayerMindControl>& self) {
    ServerRequestPlayerId body;
    body.id = PlayerMindControl::GetUniqueId();
    WebRequestMPtr request = self->MakeRequest(engine::JsonUtility::ToJson(body), false);
    // A stored token may be left over without its id. Sending none also keeps a 401 here from
    // counting as a refused token in Send.
    request->bearerToken.clear();
    // The callbacks live inside the request, so capturing the shared pointer would make a cycle
    // that never frees it. The raw pointer relies on the request being held until its callback has
    // run.
    WebRequestM* raw = request.get();
    request->callbackSuccess = [self, raw] {
      if (!self) return;
      self->waitingReply_ = false;
      self->needRetry_ = !TakePlayerId(*self, raw->jsonResponse, true);
    };
    request->callbackError = [self] {
      if (!self) return;
      self->waitingReply_ = false;
      self->needRetry_ = true;
    };
    self->Send(request);
  }

  /// Reads a "gn" reply; a good one sets the id and the token (kept in the store when `keep`).
  static bool TakePlayerId(PlayerMindControl& pmc, const std::string& text, bool keep) {
    const auto reply = engine::JsonConvert::DeserializeObject<ServerResponsePlayerId>(text);
    if (reply) {
      const std::string shown = Redacted(*reply);
      pmc.LogDebug("PLAYER ID: " + shown);
      pmc.LogDebug("PLAYER ID: " + shown);
      pmc.LogDebug("PLAYER ID: " + std::to_string(reply->stt) + "   --  " + (reply->d ? reply->d->nId : ""));
    } else {
      pmc.LogDebug("PLAYER ID: the reply does not read");
    }
    // Nothing is changed until all checks have passed, so a bad reply leaves the current id and
    // token as they were.
    if (!reply || reply->stt != 0 || !reply->d || reply->d->nId.empty()) return false;
    if (!IsUsableToken(reply->d->tk)) {
      Debug::LogWarning("PlayerMindControl: the player id reply carries no usable session token; the id is not taken");
      return false;
    }
    pmc.playerId = reply->d->nId;
    pmc.playerToken_ = reply->d->tk;
    // Without `keep` the pair lives in memory only, and the default user name below is not given
    // either.
    if (!keep) return true;
    // Both keys are written ahead of the one commit: an id stored without its token is of no use,
    // as the next round would ask for a new one.
    PlayerPrefs::SetString(PlayerMindControl::PLAYER_ID, pmc.playerId);
    PlayerPrefs::SetString(PlayerMindControl::PLAYER_TOKEN, pmc.playerToken_);
    SavePoint::CommitUnlessInside();
    // Fills in a name only where there is none: id 1234 gives "User1234", and a name already
    // chosen stays.
    if (ProfileDataFragment::cur && ProfileDataFragment::cur->gameData.userName.empty())
      ProfileDataFragment::cur->gameData.userName = "User" + pmc.playerId;
    return true;
  }

  // This request keeps the token from MakeRequest, so on a 401 Send clears the identity first and
  // only then runs the error callback below.
  static void SendLoad(const Ref<PlayerMindControl>& self) {
    ServerRequestLoadPlayerData body;
    body.id = self->playerId;
    WebRequestMPtr request = self->MakeRequest(engine::JsonUtility::ToJson(body), false);
    WebRequestM* raw = request.get();
    request->callbackSuccess = [self, raw] {
      if (!self) return;
      self->waitingReply_ = false;
      self->needRetry_ = !TakeCloudCopy(*self, raw->jsonResponse);
    };
    request->callbackError = [self] {
      if (!self) return;
      self->waitingReply_ = false;
      self->needRetry_ = true;
    };
    self->Send(request);
  }

  /// Reads an "lg" reply; a good one marks the first load and applies a newer copy in range.
  static bool TakeCloudCopy(PlayerMindControl& pmc, const std::string& text) {
    const auto reply = ServerReply::ReadGood<ServerResponseLoadPlayerData>(text);
    if (!reply || !reply->d) {
      pmc.LogDebug("LOAD DATA FROM SERVER FAIL");
      return false;
    }
    // Set for any good reply with data, even when the copy turns out absent, older or out of
    // range. Later rounds test only that the key exists and then skip the load.
    PlayerPrefs::SetInt(PlayerMindControl::IS_EVER_LOAD, PlayerMindControl::kMark);
    const std::optional<PlayerServerData> copy = reply->d->GetData();
    pmc.LogDebug("LOAD DATA FROM SERVER SUCCESS \n" + (copy ? engine::JsonUtility::ToJson(*copy) : "") + "\n" + text);
    if (!copy) {
      PlayerPrefs::SetInt(PlayerMindControl::IS_FIRST_LOAD_EVER, PlayerMindControl::kMark);
    } else if (pmc.dataVersion < reply->d->vrs) {
      std::string why;
      if (copy->IsInRange(why)) {
        pmc.currentServerData = copy;
        copy->FetchCurrentData();
      } else {
        Debug::LogWarning("PlayerMindControl: the cloud copy is refused (" + why + "); the local game is kept");
      }
    }
    // The commit comes after the copy is applied; with the load mark committed first, an
    // interruption could leave an installation that skips the load without having the copy.
    SavePoint::CommitUnlessInside();
    return true;
  }

  // The first answer sticks, even "NULL", because only the key's presence is tested; a later
  // change of the device's region is not picked up.
  static void SettleCountry(PlayerMindControl& pmc) {
    if (PlayerPrefs::HasKey(PlayerMindControl::COUNTRY_CODE)) {
      pmc.countryCode_ = PlayerPrefs::GetString(PlayerMindControl::COUNTRY_CODE, "NULL");
      return;
    }
    pmc.countryCode_ = CountryFromRegion(platform::Device::Region());
    PlayerPrefs::SetString(PlayerMindControl::COUNTRY_CODE, pmc.countryCode_);
    SavePoint::CommitUnlessInside();
    Debug::Log("Country Code " + pmc.countryCode_);
  }
};

void PlayerMindControl::Awake() {
  cur = this;
  DontDestroyOnLoad(gameObject());
}

void PlayerMindControl::Start() { StartRound(); }

// Only a round that gave up is restarted on resume. StartRound then drops the pending retry, so
// the player need not sit out the delay.
void PlayerMindControl::OnApplicationPause(bool paused) {
  if (!paused && sessionGaveUp_) StartRound();
}

void PlayerMindControl::TrySaveData() {
  // The cloud copy is not sent from here: the trigger is kept so that its callers stay wired.
}

std::string PlayerMindControl::GetUniqueId() { return platform::Device::UniqueIdentifier(); }

engine::DateTime PlayerMindControl::GetGMT_7_DateTime() { return UnbiasedTime::TrueUtcDateTime().AddHours(7); }

// The shifted ticks are relabelled as UTC so that the conversion does not take the 7 hours off
// again. The result runs 25,200,000 ms ahead of ordinary Unix time.
int64_t PlayerMindControl::GetUnixTime() {
  const engine::DateTime gmt7 = GetGMT_7_DateTime();
  return engine::DateTime(gmt7.Ticks(), engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
}

int64_t PlayerMindControl::ContestClock() { return UnbiasedTime::isCheatableTime() ? GetUnixTime() : 0; }

WebRequestMPtr PlayerMindControl::MakeRequest(std::string body, bool leaderboard) const {
  auto request = std::make_shared<WebRequestM>();
  request->jsonRequest = std::move(body);
  request->jsonResponse = "";
  request->isUseLeaderBoardServer = leaderboard;
  // The token is copied now, so a request built before the identity changes still carries the old
  // one.
  request->bearerToken = playerToken_;
  return request;
}

void PlayerMindControl::Send(const WebRequestMPtr& request) {
  WebRequestM* raw = request.get();
  Ref<PlayerMindControl> self(this);
  // The old callback is moved into the wrapper before the wrapper takes its place. Callers
  // therefore have to set callbackError before Send; one set afterwards would replace the 401
  // handling.
  request->callbackError = [self, raw, inner = std::move(request->callbackError)] {
    if (self && raw->responseCode == 401 && !raw->bearerToken.empty()) self->ClearIdentity();
    if (inner) inner();
  };
  if (ZemboServerApi::ins) {
    ZemboServerApi::ins->SendWebRequest(request);
    return;
  }
  // Here the error callback runs before Send returns, so callers must have their flags and
  // callbacks ready beforehand.
  raw->jsonResponse = "no game server client";
  request->callbackError();
}

void PlayerMindControl::LogDebug(const std::string& text) const {
  if (isShowDebug) Debug::Log(text);
}

void PlayerMindControl::ClearIdentity() {
  // Several requests may come back with 401 for the same token; once the first has cleared the
  // identity, the rest stop here.
  if (playerId.empty() && playerToken_.empty()) return;
  Debug::LogWarning(
      "PlayerMindControl: the game server refused the session token; the player id and the token are "
      "cleared");
  playerId.clear();
  playerToken_.clear();
  PlayerPrefs::DeleteKey(PLAYER_ID);
  PlayerPrefs::DeleteKey(PLAYER_TOKEN);
  SavePoint::CommitUnlessInside();
  const bool wasEstablished = isSaveInThisSession_;
  isSaveInThisSession_ = false;
  // A running round gives up by itself, and after an earlier GiveUp a retry is already scheduled.
  // Only the loss of an established session needs one started from here.
  if (wasEstablished && !sessionRunning_) GiveUp();
}

Routine PlayerSessionRetry(Ref<PlayerMindControl> self, float seconds) {
  engine::WaitForSecondsRealtime wait(seconds);
  // The wait counts real time, so the game's time scale does not stretch it. The object may be
  // destroyed meanwhile, hence the test afterwards.
  co_await wait;
  if (self) self->StartRound();
}

void PlayerMindControl::StartRound() {
  if (sessionRunning_ || isSaveInThisSession_ || !ZemboServerApi::HasServer()) return;
  // After an early start on resume, the retry left by GiveUp would otherwise still fire and could
  // cut a later, longer delay short.
  if (retry_) StopCoroutine(retry_);
  StartCoroutine(CheckLoadData());
}

void PlayerMindControl::GiveUp() {
  sessionRunning_ = false;
  sessionGaveUp_ = true;
  Debug::LogWarning("PlayerMindControl: no server session in this round; the next round starts in " +
                    std::to_string(static_cast<int>(retrySeconds_)) + " s");
  retry_ = StartCoroutine(PlayerSessionRetry(Ref<PlayerMindControl>(this), retrySeconds_));
  // The delay just used is doubled for the next time: 30, 60, 120, 240, 480, then 600 s from there
  // on.
  retrySeconds_ = std::min(retrySeconds_ * 2.0f, kLastRetrySeconds);
}

// The round is a free function taking a Ref by value, so its coroutine frame holds the Ref and can
// notice after each wait that the object is gone.
Routine PlayerMindControl::CheckLoadData() { return PlayerSessionRound(Ref<PlayerMindControl>(this)); }

Routine PlayerSessionRound(Ref<PlayerMindControl> self) {
  if (!self) co_return;
  // Raised ahead of the first wait, so that StartRound refuses a second round while the stores are
  // still loading.
  self->sessionRunning_ = true;
  self->sessionGaveUp_ = false;
  engine::WaitUntil stores([] { return DataManager::ins && DataManager::ins->IsDoneLoadData(); });
  co_await stores;
  if (!self) co_return;
  self->isSaveInThisSession_ = false;
  // Read afresh in each round: after ClearIdentity the keys are gone, both strings come back empty
  // and the round asks for a new id.
  self->playerId = PlayerPrefs::GetString(PlayerMindControl::PLAYER_ID, "");
  self->playerToken_ = PlayerPrefs::GetString(PlayerMindControl::PLAYER_TOKEN, "");
  self->dataVersion = ParseVersion(PlayerPrefs::GetString(PlayerMindControl::DATA_VERSION, "0"));

  // An id is only usable with its token: without one the server refuses every command.
  if (self->playerId.empty() || self->playerToken_.empty()) {
    bool got = false;
    for (int attempt = 0; attempt < PlayerMindControl::kAttempts && !got; ++attempt) {
      // Both flags are set before sending because Send can fail at once; raising waitingReply_
      // afterwards would leave the round waiting for a reply already handled.
      self->waitingReply_ = true;
      self->needRetry_ = false;
      PlayerSession::SendPlayerId(self);
      // The predicate also turns false when the object is destroyed, which ends the wait and leads
      // to the co_return below.
      engine::WaitWhile reply([self] { return self && self->waitingReply_; });
      co_await reply;
      if (!self) co_return;
      got = !self->needRetry_;
    }
    if (!got) {
      self->GiveUp();
      co_return;
    }
  }

  if (!PlayerPrefs::HasKey(PlayerMindControl::IS_EVER_LOAD)) {
    bool loaded = false;
    // A 401 to the load empties playerId. The loop then stops instead of sending an empty id, and
    // the round gives up so that the next one can ask for a new id.
    for (int attempt = 0; attempt < PlayerMindControl::kAttempts && !loaded && !self->playerId.empty(); ++attempt) {
      self->waitingReply_ = true;
      self->needRetry_ = false;
      PlayerSession::SendLoad(self);
      engine::WaitWhile reply([self] { return self && self->waitingReply_; });
      co_await reply;
      if (!self) co_return;
      loaded = !self->needRetry_;
    }
    if (!loaded) {
      self->GiveUp();
      co_return;
    }
  }

  // The order matters: the profile push copies countryCode_ and returns early unless
  // isSaveInThisSession_ is set. sessionRunning_ has to be down as well, or a 401 to that push
  // would end the session without scheduling another round.
  PlayerSession::SettleCountry(*self);
  self->isSaveInThisSession_ = true;
  self->sessionRunning_ = false;
  // A session lost later starts again from the shortest delay.
  self->retrySeconds_ = PlayerMindControl::kFirstRetrySeconds;
  self->TryPushLeaderboardProfile();
}

// ---- The single commands nothing in the game calls ----

void PlayerMindControl::GetId() {
  ServerRequestPlayerId body;
  body.id = GetUniqueId();
  WebRequestMPtr request = MakeRequest(engine::JsonUtility::ToJson(body), false);
  request->bearerToken.clear();
  WebRequestM* raw = request.get();
  Ref<PlayerMindControl> self(this);
  request->callbackSuccess = [self, raw] {
    if (!self) return;
    const auto reply = engine::JsonConvert::DeserializeObject<ServerResponsePlayerId>(raw->jsonResponse);
    const std::string shown = reply ? Redacted(*reply) : "";
    Debug::Log("PLAYER ID: " + shown);
    Debug::Log("PLAYER ID: " + shown);
    Debug::Log("PLAYER ID: " + std::to_string(reply ? reply->stt : -1) + "   --  " +
               (reply && reply->d ? reply->d->nId : ""));
    if (reply && reply->d && !reply->d->nId.empty() && IsUsableToken(reply->d->tk)) {
      // Kept in memory only; the next round overwrites both with the stored pair.
      self->playerId = reply->d->nId;
      self->playerToken_ = reply->d->tk;
    }
  };
  Send(request);
}

void PlayerMindControl::LoadData() {
  ServerRequestLoadPlayerData body;
  body.id = playerId;
  WebRequestMPtr request = MakeRequest(engine::JsonUtility::ToJson(body), false);
  WebRequestM* raw = request.get();
  Ref<PlayerMindControl> self(this);
  request->callbackSuccess = [self, raw] {
    if (!self) return;
    const auto reply = engine::JsonConvert::DeserializeObject<ServerResponseLoadPlayerData>(raw->jsonResponse);
    const std::optional<PlayerServerData> copy =
        reply && reply->stt == 0 && reply->d ? reply->d->GetData() : std::nullopt;
    if (!copy) {
      Debug::Log("LOAD DATA FROM SERVER FAIL");
      return;
    }
    Debug::Log("LOAD DATA FROM SERVER SUCCESS \n" + engine::JsonUtility::ToJson(*copy) + "\n" + raw->jsonResponse);
    std::string why;
    if (!copy->IsInRange(why)) {
      Debug::LogWarning("PlayerMindControl: the cloud copy is refused (" + why + "); the local game is kept");
      return;
    }
    self->currentServerData = copy;
    // The level decides here, not vrs: a copy at level 12 replaces a local 10, while one at level
    // 10 does not. Without a level store, any copy above 0 is applied.
    const int local = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
    if (copy->l > local) copy->FetchCurrentData();
  };
  Send(request);
}

void PlayerMindControl::SaveData() {
  PlayerServerData copy;
  copy.GetCurrentData();
  ServerRequestSavePlayerData body;
  body.id = playerId;
  body.ConvertToString(copy);
  body.pl = 0;
  body.aV = 0;
  body.vrs = dataVersion;
  WebRequestMPtr request = MakeRequest(engine::JsonUtility::ToJson(body), false);
  WebRequestM* raw = request.get();
  // Only the log is written, so no Ref to this object is needed. No error callback is set either;
  // Send's wrapper tests for that before calling it.
  request->callbackSuccess = [raw] {
    const auto reply = ServerReply::ReadGood<ServerResponseSavePlayerData>(raw->jsonResponse);
    Debug::Log(reply ? "SAVE DATA TO SERVER SUCCESS" : "SAVE DATA TO SERVER FAIL");
  };
  Send(request);
}
