/*
 * Routines on a hidden host fetch the time on the main thread; passes on the worker pool then
 * advance it from a base pair, the fetched time and the device time at that moment. Clock values
 * cross threads as atomics, and the token source that ends the passes is shared under tokenMutex_.
 * Host() has to run before workers read the clock, because the host's Awake records the main
 * thread's id and starts the per-frame copy of device time.
 */
#include "framework/template/TimeManager.h"

#include <limits>
#include <thread>

#include "engine/net/WebRequest.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace BaseSystem {

namespace {

// Device-local ticks as of the current frame, for the worker threads.
std::atomic<int64_t> g_deviceLocalTicks{0};
// Until the host's Awake stores an id, this holds the default one, which equals no running
// thread's id.
std::atomic<std::thread::id> g_mainThread{};

class TimeManagerHost : public engine::MonoBehaviour {
 public:
  void Awake() override {
    g_mainThread.store(std::this_thread::get_id());
    g_deviceLocalTicks.store(engine::Engine::Get().device().LocalNowTicks());
    hook_ = engine::Engine::Get().AddHook(
        engine::FramePhase::Poll, [] { g_deviceLocalTicks.store(engine::Engine::Get().device().LocalNowTicks()); },
        -1);  // before the worker pool hands out the due passes
  }
  void OnDestroy() override {
    if (engine::Engine* e = engine::Engine::Current()) e->RemoveHook(hook_);
  }

 private:
  engine::Engine::HookId hook_ = 0;
};

engine::Ref<TimeManagerHost> g_host;

// Clamps instead of wrapping: seconds counted from 2020 pass the int range after about 68 years,
// and from then on the result stays at 2147483647.
int SaturatedInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

void SourceLog(const std::string& text) {
  // The source lines speak only in device-time mode, where the fetch never reaches them.
  if (TimeManager::isUseDeviceDateTime) engine::Debug::LogError(text);
}

std::shared_ptr<engine::WebRequest> Prepare(std::shared_ptr<engine::WebRequest> request, double timeoutSeconds) {
  request->timeout = timeoutSeconds;
  const std::string& pem = TimeManager::settings().caCertificatePem;
  if (!pem.empty()) request->SetCaCertificatePem(pem);
  request->SendWebRequest();
  return request;
}

}  // namespace

// The first instance built becomes the shared one; later ones leave Ins alone.
TimeManager::TimeManager() {
  if (!Ins) Ins = this;
}

TimeManagerSettings& TimeManager::settings() {
  static TimeManagerSettings s;
  return s;
}

engine::MonoBehaviour* TimeManager::Host() {
  if (!g_host) {
    auto* g = engine::GameObject::Create("[TimeManager]");
    engine::Object::DontDestroyOnLoad(g);
    g_host = g->AddComponent<TimeManagerHost>();
  }
  return g_host.get();
}

void TimeManager::_InitializeAsync(bool isDeviceDateTime) {
  isUseDeviceDateTime = isDeviceDateTime;
  // The constructor sets Ins, so the call below finds an instance either way. owned_ holds only an
  // instance made here, not one built elsewhere.
  if (!Ins) owned_ = std::make_unique<TimeManager>();
  Ins->InitializeAsync();
}

engine::Coroutine TimeManager::InitializeAsync() { return Host()->StartCoroutine(InitializeRoutine(this)); }

engine::Routine TimeManager::InitializeRoutine(TimeManager* self) {
  // Lowering the flag first lets the fetch loop run again after an earlier success.
  IsGetInternetTimeSuccessful = false;
  realInternetTime = DateTime::Now().Ticks();
  co_await FetchRoutine(3, nullptr, nullptr);
  // In device-time mode the fetch starts no loop, so this call is what keeps realInternetTime
  // moving on from the device time stored above.
  self->StartUpdatingTime();
}

engine::Coroutine TimeManager::GetTimeInternetAsync(double timeoutSeconds, std::function<void()> onFinish,
                                                    std::function<void()> onFail) {
  return Host()->StartCoroutine(FetchRoutine(timeoutSeconds, std::move(onFinish), std::move(onFail)));
}

void TimeManager::Succeed(DateTime localTime, const std::function<void()>& onFinish) {
  // The time is stored before the flag is raised, so a reader that sees the flag finds a fetched
  // value. StartUpdatingTime takes this value as its base and therefore has to come after it as
  // well.
  realInternetTime = localTime.Ticks();
  IsGetInternetTimeSuccessful = true;
  if (onFinish) onFinish();
  if (Ins) Ins->StartUpdatingTime();
}

engine::Routine TimeManager::FetchRoutine(double timeoutSeconds, std::function<void()> onFinish,
                                          std::function<void()> onFail) {
  if (isUseDeviceDateTime) {
    if (onFinish) onFinish();
    engine::Debug::LogError("GetTimeInternet_Local_Cheat: " + RealDateTime().ToString());
    co_return;
  }
  // The flag is shared by all fetches: a success in one ends the others at their next check, and a
  // fetch started after a success ends without running either callback.
  while (!IsGetInternetTimeSuccessful) {
    bool finished = false;
    auto head = Prepare(engine::WebRequest::Head(settings().webServerUrl), timeoutSeconds);
    engine::OperationAwaiter headReply{head};
    co_await headReply;
    if (auto utc = ParseDateHeader(head->GetResponseHeader("Date"))) {
      SourceLog("GetTimeInternet_Header: " + utc->ToString());
      finished = true;
      Succeed(utc->ToLocalTime(), onFinish);
    } else if (head->result() != engine::WebRequestResult::Success) {
      SourceLog("GetTimeInternet_Header failed: " + head->error());
    }
    if (!finished) {
      auto get = Prepare(engine::WebRequest::Get(settings().worldTimeUrl + "/api/ip"), timeoutSeconds);
      engine::OperationAwaiter getReply{get};
      co_await getReply;
      if (get->result() != engine::WebRequestResult::Success) {
        SourceLog("GetTimeInternet_WorldTime failed: " + get->error());
        // This can run once per pass, since the loop goes on retrying. A successful reply without
        // a readable "datetime" runs neither callback.
        if (onFail) onFail();
      } else if (auto value = PlainJsonParseDateTime(get->text(), "datetime")) {
        SourceLog("GetTimeInternet_WorldTime: " + value->ToString());
        finished = true;
        Succeed(*value, onFinish);
      }
    }
    if (!finished) {
      engine::WaitForSecondsRealtime wait(5.0f);
      co_await wait;
    }
  }
}

void TimeManager::StartUpdatingTime() {
  // Without the host's frame hook the device-time copy would stand still, and the passes would
  // keep computing the same elapsed time.
  Host();
  int64_t deviceNow = engine::Engine::Get().device().LocalNowTicks();
  // The copy and the base get the same reading, so a first pass that runs before the next frame
  // measures zero, not a negative time from an older copy.
  g_deviceLocalTicks = deviceNow;
  gotInternetTime = realInternetTime.load();
  lastUpdateLocalTime = deviceNow;
  {
    std::lock_guard lock(tokenMutex_);
    updateTokenSource_ = std::make_shared<engine::CancellationSource>();
  }
  ++loops_;
  engine::WorkerPool* pool = &engine::WorkerPool::Get();
  TimeManager* self = this;
  pool->Schedule([pool, self] { Pass(pool, self); });
}

void TimeManager::Pass(engine::WorkerPool* pool, TimeManager* self) {
  std::shared_ptr<engine::CancellationSource> source;
  {
    std::lock_guard lock(tokenMutex_);
    // Copying the pointer under the lock keeps the source alive for the check below, even if
    // StartUpdatingTime or Reset replaces it meanwhile. The source is looked up anew in each pass,
    // so loops queued earlier follow the newest one.
    source = updateTokenSource_;
  }
  if (!source || source->IsCancellationRequested()) {
    --loops_;
    return;
  }
  // Elapsed time is measured from the fixed base, not from the previous pass, so late passes and
  // the rounding do not add up. With 20,345,678 ticks passed, 5,678 are cut and the clock shows
  // the base plus 2.034 s.
  int64_t elapsed = g_deviceLocalTicks.load() - self->lastUpdateLocalTime.load();
  elapsed -= elapsed % engine::TimeSpan::TicksPerMillisecond;  // to the millisecond
  realInternetTime = DateTime(self->gotInternetTime.load()).AddTicks(elapsed).Ticks();
  pool->ScheduleAfter(1.0, [pool, self] { Pass(pool, self); });
}

void TimeManager::StopUpdatingTime() {
  std::lock_guard lock(tokenMutex_);
  if (updateTokenSource_) updateTokenSource_->Cancel();
}

DateTime TimeManager::RealDateTime() {
  if (!isUseDeviceDateTime && IsGetInternetTimeSuccessful)
    return DateTime(realInternetTime.load(), DateTimeKind::Local);
  // A worker gets the per-frame copy, which may lag by a frame. Zero means that the copy has not
  // been filled, and Now() is then used on any thread.
  if (std::this_thread::get_id() == g_mainThread.load() || g_deviceLocalTicks.load() == 0) return DateTime::Now();
  return DateTime(g_deviceLocalTicks.load(), DateTimeKind::Local);
}

int TimeManager::TimeSpanFromStartTimePoint() { return GetSecondsCounterFromStartTimePoint(); }

int TimeManager::GetSecondsCounterFromStartTimePoint() {
  return SaturatedInt((RealDateTime() - StartTimePoint).Ticks() / engine::TimeSpan::TicksPerSecond);
}

// The division drops the fraction toward zero: 90 s after the start point gives 1, and 90 s before
// it gives -1.
int TimeManager::GetMinutesCounterFromStartTimePoint() {
  return SaturatedInt((RealDateTime() - StartTimePoint).Ticks() / engine::TimeSpan::TicksPerMinute);
}

int TimeManager::GetDaysCounterFromStartTimePoint() {
  return SaturatedInt((RealDateTime() - StartTimePoint).Ticks() / engine::TimeSpan::TicksPerDay);
}

std::optional<DateTime> TimeManager::PlainJsonParseDateTime(std::string_view json, std::string_view key) {
  std::string needle;
  needle.reserve(key.size() + 5);
  needle += '"';
  needle += key;
  needle += "\":\"";
  // This is a plain text search: the first match at any nesting level counts, and the value ends
  // at the next quote, with no handling of escapes.
  size_t at = json.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  size_t start = at + needle.size();
  size_t end = json.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  auto value = DateTime::Parse(json.substr(start, end - start));
  if (!value) return std::nullopt;
  if (value->Kind() == DateTimeKind::Utc) return value->ToLocalTime();
  return value;
}

std::optional<DateTime> TimeManager::ParseDateHeader(std::string_view header) {
  while (!header.empty() && (header.front() == ' ' || header.front() == '\t')) header.remove_prefix(1);
  while (!header.empty() && (header.back() == ' ' || header.back() == '\t' || header.back() == '\r'))
    header.remove_suffix(1);
  if (header.empty()) return std::nullopt;
  auto parsed = DateTime::ParseExact(header, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
  if (!parsed) return std::nullopt;
  // 'GMT' is literal text in the format, so the kind is set here without shifting the hours. The
  // caller's ToLocalTime relies on it.
  return DateTime::SpecifyKind(*parsed, DateTimeKind::Utc);
}

std::array<int, 2> TimeManager::ConvertSecondToMinute(int seconds) { return Timer::ConvertSecondToMinute(seconds); }

std::string TimeManager::ConvertSecondToMinuteStringMMSS(int seconds) {
  return Timer::ConvertSecondToMinuteStringMMSS(seconds);
}

void TimeManager::Reset() {
  {
    std::lock_guard lock(tokenMutex_);
    // Cancelling as well as dropping the source reaches a pass that has already copied the pointer
    // but not yet checked it.
    if (updateTokenSource_) updateTokenSource_->Cancel();
    updateTokenSource_.reset();
  }
  isUseDeviceDateTime = false;
  IsGetInternetTimeSuccessful = false;
  realInternetTime = 0;
  loops_ = 0;
  g_deviceLocalTicks = 0;
  Ins = nullptr;
  owned_.reset();
}

}  // namespace BaseSystem
