/*
 * Looks up the local time from internet sources in turn and falls back on the device clock.
 * RefreshRealtime wraps the caller's callback so that `localTime` is stored first, then starts the
 * routine, which ends at its first delivery. The routine is static and holds a Ref to the manager,
 * which it tests after each wait, because the manager can be destroyed meanwhile.
 */
#include "framework/template/NetworkManager.h"

#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "framework/template/TimeManager.h"

using engine::DateTime;

namespace Plugins::Marrowick::Scripts::Network {

namespace {
// The caller must hold the returned pointer across its wait, since it reads the result, header or
// text from it afterwards.
std::shared_ptr<engine::WebRequest> Send(std::string url) {
  auto request = engine::WebRequest::Get(std::move(url));
  const std::string& pem = NetworkManager::settings().caCertificatePem;
  if (!pem.empty()) request->SetCaCertificatePem(pem);
  request->SendWebRequest();
  return request;
}
}  // namespace

NetworkManager::Settings& NetworkManager::settings() {
  // One object for the whole process; Send reads it anew, so a change applies from the next
  // request.
  static Settings s;
  return s;
}

engine::Coroutine NetworkManager::RefreshRealtime(OnTime OnSucess, std::function<void()>) {
  engine::Ref<NetworkManager> self(this);
  // Captures the Ref instead of `this`, and tests `OnSucess` here so that the routine can call its
  // callback unchecked.
  OnTime deliver = [self, OnSucess](DateTime time) {
    if (self) self->localTime = time;
    if (OnSucess) OnSucess(time);
  };
  return StartCoroutine(GetTimeFromWorldTimeApi(self, std::move(deliver)));
}

// Bad JSON and an unreadable date both give nullopt. Only a time marked as UTC is shifted: 12:00
// becomes 14:00 on a device at UTC+2.
std::optional<DateTime> NetworkManager::ReadWorldTimeReply(std::string_view body) {
  auto reply = engine::JsonUtility::FromJson<WorldTimeApiResponse>(body);
  if (!reply) return std::nullopt;
  auto time = DateTime::Parse(reply->utc_datetime);
  if (!time) return std::nullopt;
  return time->Kind() == engine::DateTimeKind::Utc ? time->ToLocalTime() : *time;
}

engine::Routine NetworkManager::GetTimeFromWorldTimeApi(engine::Ref<NetworkManager> self, OnTime OnSuccess) {
  int tryBudget = 4;
  while (tryBudget > 0) {
    // Each round pays for its two requests up front: 4, 2, 0, so the loop runs twice.
    tryBudget -= 2;
    auto page = Send(settings().webServerUrl);
    engine::OperationAwaiter pageReply{page};
    co_await pageReply;
    // With the manager gone the routine ends silently and the caller's callback is not called.
    if (!self) co_return;
    if (page->result() == engine::WebRequestResult::Success) {
      std::string header = page->GetResponseHeader("Date");
      if (auto utc = BaseSystem::TimeManager::ParseDateHeader(header)) {
        DateTime local = utc->ToLocalTime();
        engine::Debug::Log("NetworkManager: time from the Date header: " + local.ToString());
        OnSuccess(local);
        co_return;
      }
      engine::Debug::LogError(header.empty()
                                  ? "NetworkManager: the Date header is empty"
                                  : "NetworkManager: the Date header is not a date; trying the time service");
    } else {
      engine::Debug::LogError("NetworkManager: the web server request failed: " + page->error());
    }

    auto api = Send(settings().timeApiUrl);
    engine::OperationAwaiter apiReply{api};
    co_await apiReply;
    if (!self) co_return;
    if (api->result() == engine::WebRequestResult::Success) {
      if (auto local = ReadWorldTimeReply(api->text())) {
        engine::Debug::Log("NetworkManager: time from the time service: " + local->ToString());
        OnSuccess(*local);
        co_return;
      }
      engine::Debug::LogWarning("NetworkManager: the time service's reply has no readable utc_datetime");
    } else {
      engine::Debug::LogWarning("NetworkManager: the time service request failed: " + api->error());
    }
    // The pause also follows the last round, so the device time arrives only after it.
    engine::WaitForSeconds wait(2.0f);
    co_await wait;
    if (!self) co_return;
  }
  engine::Debug::LogWarning("NetworkManager: no internet time; the device time is used");
  // Delivered through the same callback, so the caller cannot tell this time from an internet one.
  OnSuccess(DateTime::Now());
}

}  // namespace Plugins::Marrowick::Scripts::Network
