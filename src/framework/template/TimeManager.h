#pragma once
// BaseSystem::TimeManager: a process-wide clock that fetches the internet time and keeps it
// running. Nothing in the game starts it; the template data layer reads StartTimePoint.
//
// - _InitializeAsync(isDeviceDateTime) sets the device-time mode, makes `Ins` when there is none
//   and runs InitializeAsync on the hidden host (a routine on the main thread): device time into
//   realInternetTime, the fetch (GetTimeInternetAsync(3)), then StartUpdatingTime().
// - The fetch: in device-time mode it runs onFinish, logs "GetTimeInternet_Local_Cheat: <time>"
//   at error level and ends. Otherwise, until a time is obtained, each pass sends a HEAD request
//   to the web server's root (a `Date` header counts, whatever the status), then, failing that, a
//   GET of the world-time service's "/api/ip" read with PlainJsonParseDateTime(body, "datetime"),
//   then waits 5 s of real time. A failed or error-status second request runs onFail; every
//   request ends after `timeoutSeconds`. Success: realInternetTime, IsGetInternetTimeSuccessful,
//   onFinish, StartUpdatingTime().
// - The update loop runs on the engine's worker pool: each pass sets realInternetTime to
//   gotInternetTime + the device time elapsed since lastUpdateLocalTime (to the millisecond), then
//   queues the next pass 1 s of engine real time later, until the token source current at that
//   pass is cancelled (StopUpdatingTime ends every loop). Device time reaches the workers through
//   a copy of the engine's device clock refreshed by the host every frame.
// - realInternetTime is one atomic 64-bit word (device-local ticks); the flags are atomics.
//   RealDateTime and the counters may be read on any thread once the host exists; the device
//   branch of RealDateTime reads that copy.
// - The addresses and the trusted certificate are settings (`settings()`); HTTPS with TLS
//   verification. The host and the loops belong to the engine that started them.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/jobs/WorkerPool.h"
#include "engine/text/DateTime.h"

namespace BaseSystem {

struct TimeManagerSettings {
  /// The web server whose root page's `Date` header is read.
  std::string webServerUrl = "https://www.google.com/";
  /// The world-time service (scheme and host; "/api/ip" is appended).
  std::string worldTimeUrl = "https://worldtimeapi.org";
  /// PEM text of the authority to trust instead of the system's (tests: the loopback server's).
  std::string caCertificatePem;
};

class TimeManager {
 public:
  static constexpr const char* ZERO_Str = "0";
  static constexpr const char* ZEROpointZERO_Str = "0.0";

  static inline TimeManager* Ins = nullptr;
  static inline std::atomic<bool> isUseDeviceDateTime{false};
  static inline std::atomic<int64_t> realInternetTime{0};
  static inline std::atomic<bool> IsGetInternetTimeSuccessful{false};
  static inline const engine::DateTime StartTimePoint{2020, 1, 1};

  std::atomic<int64_t> gotInternetTime{0};
  std::atomic<int64_t> lastUpdateLocalTime{0};

  TimeManager();

  static TimeManagerSettings& settings();
  static void _InitializeAsync(bool isDeviceDateTime);
  engine::Coroutine InitializeAsync();
  engine::Coroutine GetTimeInternetAsync(double timeoutSeconds = 3, std::function<void()> onFinish = nullptr,
                                         std::function<void()> onFail = nullptr);
  void StartUpdatingTime();
  void StopUpdatingTime();

  static engine::DateTime RealDateTime();
  static int TimeSpanFromStartTimePoint();
  static int GetSecondsCounterFromStartTimePoint();
  static int GetMinutesCounterFromStartTimePoint();
  static int GetDaysCounterFromStartTimePoint();

  /// The date-time after "\"key\":\"" up to the next quote (no spaces allowed around the colon);
  /// an offset or "Z" is turned into device-local time. No value otherwise.
  static std::optional<engine::DateTime> PlainJsonParseDateTime(std::string_view json, std::string_view key);
  /// A `Date` header ("ddd, dd MMM yyyy HH:mm:ss 'GMT'") as a UTC date-time; no value otherwise.
  static std::optional<engine::DateTime> ParseDateHeader(std::string_view header);

  template <class... A>
  static std::string JoinString(const A&... objs);
  static std::array<int, 2> ConvertSecondToMinute(int seconds);
  static std::string ConvertSecondToMinuteStringMMSS(int seconds);

  /// Update loops currently queued on the worker pool (a test hook).
  static int RunningLoops() { return loops_.load(); }
  /// Back to the state of a new process (tests): loops stopped, flags cleared, no instance.
  static void Reset();

 private:
  static engine::Routine InitializeRoutine(TimeManager* self);
  static engine::Routine FetchRoutine(double timeoutSeconds, std::function<void()> onFinish,
                                      std::function<void()> onFail);
  static void Pass(engine::WorkerPool* pool, TimeManager* self);
  static void Succeed(engine::DateTime localTime, const std::function<void()>& onFinish);
  static engine::MonoBehaviour* Host();

  static inline std::mutex tokenMutex_;
  static inline std::shared_ptr<engine::CancellationSource> updateTokenSource_;
  static inline std::atomic<int> loops_{0};
  static inline std::unique_ptr<TimeManager> owned_;
};

}  // namespace BaseSystem

#include "framework/template/Timer.h"

namespace BaseSystem {
template <class... A>
std::string TimeManager::JoinString(const A&... objs) {
  return Timer::JoinString(objs...);
}
}  // namespace BaseSystem
