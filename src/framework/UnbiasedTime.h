#pragma once
// UnbiasedTime: the trusted clock. Device time corrected by one offset, in seconds, measured from
// the date header of an HTTPS reply of a public web server; every timed feature reads the time
// through it.
//
// Contract:
// - The component registers itself in `cur` when created (no duplicate handling) and copies its
//   designer flag `isCheatTime` into the static `isCheatableTime` (test mode: the offset is ignored
//   by the trusted reads and validity is forced true at every reset point).
// - Check (a routine on the component; run once at Start, on every resume and by the retries):
//   while another check is in flight it waits for it and ends without a request of its own.
//   Otherwise it GETs the configured address and reads the "date" header, exactly in
//   FORMAT_DATETIME (universal time). Success: timeOffset = server time - device time - the
//   whole round trip (measured on unscaled real time), clamped to +-MAX_OFFSET_SECONDS; the
//   clock is valid, tryNum = 0, onUpdateTime is raised. Failure (no reply, time-out, an error
//   status, a missing or malformed header): logged, timeOffset = 0, validity = isCheatableTime,
//   tryNum = min(tryNum + 1, 2) and a retry after 2^tryNum s of unscaled time (2 s, then 4 s,
//   without end while failures continue).
// - Pause, resume and quit clear validity (to isCheatableTime); the offset is kept; a resume
//   starts a check.
// - SafeAddSeconds saturates 2 days inside the representable range; ToUnixTimeSecondsSafe gives 0
//   for a value that cannot be converted. Nothing throws.
// - The static state (offset, validity, test mode, settings) is per engine.
//
// Settings: the server address (https only) and the request time-out. They start from the asset
// "config/UnbiasedTime" ({"serverUrl": "...", "timeoutSeconds": 10}) when it exists, else the
// built-in defaults; the app's command line overrides them (and refuses an address that is not
// https at start, see IsHttpsAddress). A bad address or time-out is logged
// at request time and the default is used. TLS verification is always on; a CA certificate may be
// added for a private server.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/text/DateTime.h"
#include "framework/EventChannels.h"

namespace engine {
class WebRequest;
}

struct UnbiasedTimeSettings {
  static constexpr const char* kDefaultServerUrl = "https://www.google.com/";
  static constexpr double kDefaultTimeoutSeconds = 10.0;

  std::string serverUrl = kDefaultServerUrl;
  /// Seconds of real time; past it the request counts as failed.
  double timeoutSeconds = kDefaultTimeoutSeconds;
  /// Extra authority to trust (PEM text or a file); empty: the system's.
  std::string caCertificatePem;
  std::string caCertificateFile;
  /// No request is sent and every check fails at once (runs that must not reach outside hosts,
  /// such as headless runs without a time server given).
  bool offline = false;
};

class UnbiasedTime : public engine::MonoBehaviour {
 public:
  static constexpr const char* FORMAT_DATETIME = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
  static constexpr double MAX_OFFSET_SECONDS = 3.1536e9;

  static inline engine::Ref<UnbiasedTime> cur;

  // ---- designer values ----
  bool isCheatTime = false;
  engine::Ref<VoidEventChannelSO> onUpdateTime;

  // ---- instance state ----
  /// A check request is in flight.
  bool IsChecking = false;
  /// Consecutive failed checks, capped at 2.
  int tryNum = 0;

  // ---- static state (per engine) ----
  /// Server time minus device time, seconds.
  static double timeOffset();
  static void SetTimeOffset(double seconds);
  static bool IsValidTime();
  static void SetIsValidTime(bool valid);
  static bool isCheatableTime();
  static void SetIsCheatableTime(bool cheatable);
  /// This engine's settings (read from the config asset on first use).
  static UnbiasedTimeSettings& settings();

  // ---- trusted reads ----
  /// Device local now + timeOffset (+ 0 in test mode).
  static engine::DateTime TrueDateTime();
  /// Device universal now + timeOffset (+ 0 in test mode).
  static engine::DateTime TrueUtcDateTime();
  static int64_t TrueUnixTimeSeconds();
  /// Device local now + timeOffset, even in test mode.
  static engine::DateTime ForceTrueDateTime();
  /// Device local now + timeOffset.
  engine::DateTime Now() const;

  /// True for an address the check may use: "https://" (any case) and a host, no blanks.
  static bool IsHttpsAddress(const std::string& url);

  static engine::DateTime SafeAddSeconds(engine::DateTime time, double seconds);
  static int64_t ToUnixTimeSecondsSafe(engine::DateTime time);

  // ---- session and test shifts ----
  void SessionStart();
  void SessionEnd();
  void AddTime1();
  void AddTime2();
  void AddTime3();
  void AddTime4();

  /// The check routine (see the contract); start it on this component.
  engine::Routine Check();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  friend engine::Routine UnbiasedTimeCheck(engine::Ref<UnbiasedTime> self);
  /// The request of one check, built from the validated settings.
  static std::shared_ptr<engine::WebRequest> MakeRequest();
  void OnCheckSucceeded(double offsetSeconds);
  void OnCheckFailed(const std::string& reason);
  void AddTime(double seconds);
};
