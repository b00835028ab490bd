/*
 * Keeps one offset between a web server's clock and the device clock and adds it to the device
 * time on reads. Start, a resume and the retry timer start the check routine, which ends in
 * OnCheckSucceeded or OnCheckFailed. Both store the offset and validity and clear IsChecking, so a
 * new exit that skips them while the component lives would leave later checks waiting. Offset,
 * validity and test mode sit in an engine service, while IsChecking and tryNum belong to the
 * component.
 */
#include "framework/UnbiasedTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/net/WebRequest.h"
#include "framework/Timer.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::Debug;
using engine::Ref;
using engine::Routine;
using engine::TimeSpan;

namespace {

constexpr const char* kConfigAsset = "config/UnbiasedTime";

struct UnbiasedTimeState : engine::EngineService {
  double timeOffset = 0.0;
  bool isValidTime = false;
  bool isCheatableTime = false;
  std::optional<UnbiasedTimeSettings> settings;
};

// Null when no engine is current. The getters then answer 0.0 or false and the setters do nothing,
// so these calls need no engine.
UnbiasedTimeState* State() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->Service<UnbiasedTimeState>() : nullptr;
}

// Settings from the config asset; members it does not name keep their defaults.
UnbiasedTimeSettings ReadConfig() {
  UnbiasedTimeSettings s;
  auto names = engine::Resources::List("config");
  if (std::find(names.begin(), names.end(), kConfigAsset) == names.end()) return s;
  auto j = engine::Resources::ReadJson(kConfigAsset);
  if (!j || !j->is_object()) return s;
  // A member of the wrong type is skipped like a missing one: {"timeoutSeconds": "5"} leaves 10
  // seconds. Ranges and the https rule are checked later, in MakeRequest.
  if (auto it = j->find("serverUrl"); it != j->end() && it->is_string()) s.serverUrl = it->get<std::string>();
  if (auto it = j->find("timeoutSeconds"); it != j->end() && it->is_number()) s.timeoutSeconds = it->get<double>();
  return s;
}

}  // namespace

bool UnbiasedTime::IsHttpsAddress(const std::string& url) {
  constexpr std::string_view scheme = "https://";
  // Rejects the bare scheme too, which also makes the index url[scheme.size()] below valid.
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  char host = url[scheme.size()];
  if (host == '/' || host == '?' || host == '#') return false;
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and count
  // as a blank.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// ---- static state ----

double UnbiasedTime::timeOffset() {
  auto* s = State();
  return s ? s->timeOffset : 0.0;
}
void UnbiasedTime::SetTimeOffset(double seconds) {
  if (auto* s = State()) s->timeOffset = seconds;
}
bool UnbiasedTime::IsValidTime() {
  auto* s = State();
  return s && s->isValidTime;
}
void UnbiasedTime::SetIsValidTime(bool valid) {
  if (auto* s = State()) s->isValidTime = valid;
}
bool UnbiasedTime::isCheatableTime() {
  auto* s = State();
  return s && s->isCheatableTime;
}
void UnbiasedTime::SetIsCheatableTime(bool cheatable) {
  if (auto* s = State()) s->isCheatableTime = cheatable;
}

UnbiasedTimeSettings& UnbiasedTime::settings() {
  auto& s = engine::Engine::Get().Service<UnbiasedTimeState>();
  // Read once per engine. The returned reference is to the stored copy, so changes made through it
  // last and the asset is not read again.
  if (!s.settings) s.settings = ReadConfig();
  return *s.settings;
}

// ---- trusted reads ----

DateTime UnbiasedTime::TrueDateTime() {
  return SafeAddSeconds(DateTime::Now(), isCheatableTime() ? 0.0 : timeOffset());
}

DateTime UnbiasedTime::TrueUtcDateTime() {
  return SafeAddSeconds(DateTime::UtcNow(), isCheatableTime() ? 0.0 : timeOffset());
}

int64_t UnbiasedTime::TrueUnixTimeSeconds() { return ToUnixTimeSecondsSafe(TrueUtcDateTime()); }

DateTime UnbiasedTime::ForceTrueDateTime() { return SafeAddSeconds(DateTime::Now(), timeOffset()); }

DateTime UnbiasedTime::Now() const { return SafeAddSeconds(DateTime::Now(), timeOffset()); }

DateTime UnbiasedTime::SafeAddSeconds(DateTime time, double seconds) {
  // NaN must be caught first: it compares false with 0 and would otherwise risk ending up at the
  // upper limit.
  if (std::isnan(seconds)) return time;
  if (auto sum = time.TryAddSeconds(seconds)) return DateTime(sum->Ticks(), time.Kind());
  // The two spare days leave room for a later time zone shift without leaving the tick range.
  if (seconds < 0) return DateTime(DateTime::MinTicks + TimeSpan::TicksPerDay * 2, time.Kind());
  return DateTime(DateTime::MaxTicks - TimeSpan::TicksPerDay * 2, time.Kind());
}

int64_t UnbiasedTime::ToUnixTimeSecondsSafe(DateTime time) {
  int64_t utc = time.Ticks();
  // Local and unspecified kinds are both converted as device local time. With no current engine
  // the ticks are taken as universal unchanged.
  if (time.Kind() != DateTimeKind::Utc) {
    engine::Engine* e = engine::Engine::Current();
    if (e) utc = e->device().LocalToUtc(time.Ticks());
    // Tested before the DateTime is built, because the conversion can push a value near either end
    // out of range.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return 0;
  }
  return DateTime(utc, DateTimeKind::Utc).ToUnixTimeSeconds();
}

// ---- lifecycle ----

void UnbiasedTime::Awake() {
  cur = this;
  SetIsCheatableTime(isCheatTime);
}

void UnbiasedTime::Start() { StartCoroutine(Check()); }

void UnbiasedTime::OnApplicationPause(bool paused) {
  if (paused)
    SetIsValidTime(isCheatableTime());
  else
    SessionStart();
}

void UnbiasedTime::OnApplicationQuit() { SetIsValidTime(isCheatableTime()); }

void UnbiasedTime::SessionStart() {
  // Validity is dropped before the check starts, so readers don't rely on the old result while the
  // reply is pending.
  SetIsValidTime(isCheatableTime());
  StartCoroutine(Check());
}

void UnbiasedTime::SessionEnd() { SetIsValidTime(isCheatableTime()); }

void UnbiasedTime::AddTime(double seconds) {
  SetTimeOffset(timeOffset() + seconds);
  // Test mode has to go off, or TrueDateTime would ignore the shifted offset. The shift lasts
  // until the next check result overwrites it: -5 plus 3600 gives 3595 until then.
  SetIsCheatableTime(false);
}
void UnbiasedTime::AddTime1() { AddTime(60); }
void UnbiasedTime::AddTime2() { AddTime(3600); }
void UnbiasedTime::AddTime3() { AddTime(86400); }
void UnbiasedTime::AddTime4() { AddTime(604800); }

// ---- the check ----

std::shared_ptr<engine::WebRequest> UnbiasedTime::MakeRequest() {
  // A copy, so the fallbacks below serve this request only and the stored settings stay as they
  // were.
  UnbiasedTimeSettings s = settings();
  if (!IsHttpsAddress(s.serverUrl)) {
    Debug::LogError("UnbiasedTime: the time server address is not an https address; using the default");
    s.serverUrl = UnbiasedTimeSettings::kDefaultServerUrl;
  }
  // The isfinite test is needed because NaN <= 0.0 is false.
  if (!std::isfinite(s.timeoutSeconds) || s.timeoutSeconds <= 0.0) {
    Debug::LogError("UnbiasedTime: the request time-out must be a positive number of seconds; using the default");
    s.timeoutSeconds = UnbiasedTimeSettings::kDefaultTimeoutSeconds;
  }
  auto request = engine::WebRequest::Get(s.serverUrl);
  request->timeout = s.timeoutSeconds;
  if (!s.caCertificatePem.empty()) request->SetCaCertificatePem(s.caCertificatePem);
  if (!s.caCertificateFile.empty()) request->SetCaCertificateFile(s.caCertificateFile);
  return request;
}

Routine UnbiasedTimeCheck(Ref<UnbiasedTime> self);

Routine UnbiasedTime::Check() { return UnbiasedTimeCheck(Ref<UnbiasedTime>(this)); }

// A free coroutine taking the Ref by value: the parameter is copied into the coroutine frame, so
// it can be tested after each wait, where a member coroutine would hold only a raw this.
Routine UnbiasedTimeCheck(Ref<UnbiasedTime> self) {
  if (!self) co_return;
  if (self->IsChecking) {
    // Also ends the wait when the component is gone, since IsChecking could then no longer be
    // read.
    engine::WaitWhile otherCheck([self] { return self && self->IsChecking; });
    co_await otherCheck;
    co_return;
  }
  self->IsChecking = true;
  if (UnbiasedTime::settings().offline) {
    self->OnCheckFailed("offline: no time server in this run");
    co_return;
  }
  auto request = UnbiasedTime::MakeRequest();
  request->SendWebRequest();
  const double sendTime = engine::Time::realtimeSinceStartup;
  engine::OperationAwaiter reply{request};
  co_await reply;
  // The component may have been destroyed during the wait, so nothing of it may be touched before
  // this test.
  if (!self) co_return;

  if (request->result() != engine::WebRequestResult::Success) {
    self->OnCheckFailed(request->result() == engine::WebRequestResult::ProtocolError
                            ? "status " + std::to_string(request->responseCode())
                            : request->error());
    co_return;
  }
  const std::string header = request->GetResponseHeader("date");
  if (header.empty()) {
    self->OnCheckFailed("no date header");
    co_return;
  }
  auto parsed = DateTime::ParseExact(header, UnbiasedTime::FORMAT_DATETIME);
  if (!parsed) {
    self->OnCheckFailed("malformed date header");
    co_return;
  }
  const int64_t utcNow = DateTime::UtcNow().Ticks();
  const int64_t localNow = DateTime::Now().Ticks();
  // Shifts the universal server time by the device's zone offset so both sides are local; the
  // shift cancels out. At UTC+7, server 12:00:10 and device 12:00:00 become 19:00:10 and 19:00:00,
  // a difference of 10 s.
  const int64_t serverLocal = parsed->Ticks() + (localNow - utcNow);
  const double difference = static_cast<double>(serverLocal - localNow) / TimeSpan::TicksPerSecond;
  const double roundTrip = engine::Time::realtimeSinceStartup - sendTime;
  self->OnCheckSucceeded(difference - roundTrip);
}

void UnbiasedTime::OnCheckSucceeded(double offsetSeconds) {
  SetTimeOffset(std::clamp(offsetSeconds, -MAX_OFFSET_SECONDS, MAX_OFFSET_SECONDS));
  SetIsValidTime(true);
  tryNum = 0;
  // Raised after the offset and validity are stored, so listeners read the new time.
  if (onUpdateTime) onUpdateTime->RaiseEvent();
  IsChecking = false;
}

void UnbiasedTime::OnCheckFailed(const std::string& reason) {
  Debug::LogWarningFormat("UnbiasedTime: time check failed ({}); retrying", reason);
  SetTimeOffset(0.0);
  SetIsValidTime(isCheatableTime());
  // Raised before the delay is computed: from 0 the first failure gives 1 << 1 = 2 s, later ones 1
  // << 2 = 4 s.
  tryNum = std::min(tryNum + 1, 2);
  Ref<UnbiasedTime> self(this);
  Timer::ScheduleSupreme(static_cast<float>(1 << tryNum), Timer::Task(this, [self] {
                           // The timer can fire after the component is destroyed or its object
                           // deactivated; the retry is then dropped, and another call has to start
                           // the next check.
                           if (self && self->gameObject()->activeInHierarchy()) self->StartCoroutine(self->Check());
                         }));
  IsChecking = false;
}
