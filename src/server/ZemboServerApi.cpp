/*
 * Queues JSON requests and sends them to the game or leaderboard server one after another, driven
 * by coroutines that advance with the frames. Start copies the addresses and starts the send loop;
 * the loop takes the oldest request and hands it to its own exchange coroutine, which ends in a
 * callback. The flag _waitServerResponse links them: an exchange or a country lookup raises it,
 * and the loop starts nothing until it drops. Each coroutine tests its Ref again after a yield,
 * because the component can be destroyed while the coroutine is suspended.
 */
#include "server/ZemboServerApi.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"
#include "server/IpInfo.h"

using engine::Debug;
using engine::Ref;
using engine::Routine;

namespace {

struct ZemboServerState final : engine::EngineService {
  ZemboServerSettings settings;
};

std::string WithPath(const char* path) {
  const std::string& base = ZemboServerApi::settings().serverUrl;
  if (base.empty()) return "";
  std::string url = base;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + path;
}

// Runs for each request, so a certificate setting changed later applies from the next request on.
// With both fields empty neither setter is called.
void Trust(engine::WebRequest& request) {
  const ZemboServerSettings& s = ZemboServerApi::settings();
  if (!s.caCertificatePem.empty()) request.SetCaCertificatePem(s.caCertificatePem);
  if (!s.caCertificateFile.empty()) request.SetCaCertificateFile(s.caCertificateFile);
}

// The engine request's own limit is off: only the frame-time abort below ends an exchange.
std::shared_ptr<engine::WebRequest> Prepared(std::shared_ptr<engine::WebRequest> request) {
  request->timeout = 0;
  Trust(*request);
  return request;
}

}  // namespace

// Returns a reference to the engine's own settings, so a write through it is seen by the next
// read. The addresses are an exception: Start copies them, and a serverUrl changed afterwards
// reaches only the country lookup.
ZemboServerSettings& ZemboServerApi::settings() { return engine::Engine::Get().Service<ZemboServerState>().settings; }

std::string ZemboServerApi::UrlServerTest() { return WithPath(kGameServerPath); }
std::string ZemboServerApi::UrlServerProduct() { return WithPath(kGameServerPath); }
std::string ZemboServerApi::UrlServerLeaderboardTest() { return WithPath(kLeaderboardServerPath); }
std::string ZemboServerApi::UrlServerLeaderboardProduct() { return WithPath(kLeaderboardServerPath); }

bool ZemboServerApi::IsHttpsAddress(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  const char host = url[scheme.size()];
  if (host == '/' || host == '?' || host == '#' || host == ':') return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
  return true;
}

bool ZemboServerApi::IsCountryToken(const std::string& token) {
  if (token.size() != 14) return false;
  for (char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

void ZemboServerApi::Awake() {
  ins = this;
  DontDestroyOnLoad(gameObject());
}

Routine ZemboSendLoop(Ref<ZemboServerApi> self);

void ZemboServerApi::Start() {
  const bool product = serverType == ServerType::ServerProduct;
  _serverUrl = product ? UrlServerProduct() : UrlServerTest();
  _leaderboardServerUrl = product ? UrlServerLeaderboardProduct() : UrlServerLeaderboardTest();
  _projectId = product ? ProjectIdServerProduct : ProjectIdServerTest;
  StartCoroutine(ZemboSendLoop(Ref<ZemboServerApi>(this)));
}

void ZemboServerApi::SendWebRequest(WebRequestMPtr request) {
  if (request) _queueRequest.push_back(std::move(request));
}

Routine ZemboExchange(Ref<ZemboServerApi> self, WebRequestMPtr request);

// Coroutine parameters are taken by value: the frame keeps its own copies across yields, when the
// starter's variables are long gone.
Routine ZemboSendLoop(Ref<ZemboServerApi> self) {
  if (!self) co_return;
  self->_waitServerResponse = false;
  co_yield nullptr;
  while (self) {
    if (!self->_waitServerResponse && !self->_queueRequest.empty()) {
      // The request leaves the queue before its exchange starts, so QueuedCount leaves out the one
      // in flight, and a failed request is not sent again from here.
      WebRequestMPtr next = std::move(self->_queueRequest.front());
      self->_queueRequest.pop_front();
      self->StartCoroutine(ZemboExchange(self, std::move(next)));
    }
    co_yield nullptr;
  }
}

Routine ZemboExchange(Ref<ZemboServerApi> self, WebRequestMPtr request) {
  if (!self) co_return;
  self->_waitServerResponse = true;
  const std::string target = request->isUseLeaderBoardServer ? self->_leaderboardServerUrl : self->_serverUrl;
  std::string error;
  bool success = false;
  if (target.empty()) {
    error = "no game server is set";
  } else {
    auto web = Prepared(engine::WebRequest::Post(target, request->jsonRequest, "application/json"));
    if (!request->bearerToken.empty()) web->SetRequestHeader("Authorization", "Bearer " + request->bearerToken);
    if (!request->idempotencyKey.empty()) web->SetRequestHeader("Idempotency-Key", request->idempotencyKey);
    web->SendWebRequest();
    // Elapsed time grows before the first yield. With serverTimeout 3.0 and a steady delta of 0.5,
    // the sixth pass reaches 3.0 and aborts, five yields after sending.
    double elapsed = 0.0;
    while (!web->isDone()) {
      elapsed += engine::Time::deltaTime;
      if (elapsed >= self->serverTimeout) {
        Debug::LogError("Request timeout!");
        web->Abort();
        break;
      }
      co_yield nullptr;
      // The owner is gone: the transfer is stopped and neither callback runs, so callers can't
      // count on one after the component's destruction.
      if (!self) {
        web->Abort();
        co_return;
      }
    }
    request->responseCode = web->responseCode();
    success = web->result() == engine::WebRequestResult::Success;
    if (success)
      request->jsonResponse = web->text();
    else
      error = web->error();
  }
  // Dropped before the callbacks run, so a callback already sees the client as free and may queue
  // a follow-up request.
  self->_waitServerResponse = false;
  if (success) {
    if (request->callbackSuccess) request->callbackSuccess();
    co_return;
  }
  Debug::LogWarning("RspError: " + error);
  request->jsonResponse = error;
  if (request->callbackError) request->callbackError();
}

Routine ZemboServerApi::ie_SendGetCountryCode(std::function<void(std::string)> onDone) {
  return ZemboCountryLookup(Ref<ZemboServerApi>(this), std::move(onDone));
}

void ZemboServerApi::TestCountryCode() {
  StartCoroutine(ie_SendGetCountryCode([](const std::string&) {}));
}

// Uses the same frame-time limit as an exchange but bypasses the queue. onDone also runs after a
// failure; only the component's destruction ends the lookup without it.
Routine ZemboCountryLookup(Ref<ZemboServerApi> self, std::function<void(std::string)> onDone) {
  if (!self) co_return;
  self->_waitServerResponse = true;
  const std::string root = WithPath("/");
  std::string body;
  std::string error;
  bool success = false;
  if (root.empty()) {
    error = "no game server is set";
  } else {
    // The token goes in the query only; the address is never logged.
    const std::string url = root + "?token=" + engine::WebRequest::EscapeURL(ZemboServerApi::settings().countryToken);
    auto web = Prepared(engine::WebRequest::Get(url));
    web->SendWebRequest();
    double elapsed = 0.0;
    while (!web->isDone()) {
      elapsed += engine::Time::deltaTime;
      if (elapsed >= self->serverTimeout) {
        Debug::LogError("Request timeout!");
        web->Abort();
        break;
      }
      co_yield nullptr;
      if (!self) {
        web->Abort();
        co_return;
      }
    }
    success = web->result() == engine::WebRequestResult::Success;
    body = success ? web->text() : "";
    error = success ? "" : web->error();
  }
  self->_waitServerResponse = false;
  if (success)
    Debug::Log("Country Code Response: " + body);
  else
    Debug::LogWarning("Country Code RspError: " + error);
  const std::optional<IpInfo> info = engine::JsonConvert::DeserializeObject<IpInfo>(body);
  // A reply that yields no IpInfo becomes an empty country, so onDone can't tell it from a reply
  // without a country.
  const std::string country = info ? info->country : "";
  Debug::Log("CC " + country);
  if (onDone) onDone(country);
}
