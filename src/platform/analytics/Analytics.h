#pragma once
// The analytics SDK as the game sees it: dependency check, log level, events with ordered typed
// parameters, user properties, the app-instance id, and remote configuration.
//
// Contract (binding for every implementation):
// - Completion callbacks are asynchronous: they never run inside the call that asked for them,
//   and they may run on another thread than the main one. Code that must continue on the main
//   thread hands its work to Analytics::RunOnMainThread.
// - A parameter is a name and one of three kinds: text, int (64-bit) or real (double). Order is
//   kept exactly as given.
// - Remote configuration: GetValue answers the activated value (source Remote), else the default
//   set with SetDefaultsAsync (source Default), else the static default: empty text (source
//   Static). Fetch stores the server's values without making them current; Activate makes the
//   last fetched values current (its callback tells whether anything was pending).
// - Analytics::Sdk() is the current engine's SDK: a LocalAnalytics unless a test installed another.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther
};

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class ParameterKind { Text, Int, Real };

struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Parameter(std::string n, T v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
  Parameter(std::string n, float v) = delete;  // say which kind: double or int64_t
  Parameter(std::string n, bool v) = delete;   // the game sends bools as text

  ParameterKind kind() const { return static_cast<ParameterKind>(value.index()); }
  const std::string* text() const { return std::get_if<std::string>(&value); }
  const int64_t* integer() const { return std::get_if<int64_t>(&value); }
  const double* real() const { return std::get_if<double>(&value); }
};

/// The SDK's predefined parameter names.
inline constexpr std::string_view kParameterValue = "value";
inline constexpr std::string_view kParameterCurrency = "currency";

struct AnalyticsEvent {
  std::string name;
  std::vector<Parameter> parameters;
  double time = 0.0;  // engine unscaled seconds when logged
};

struct UserPropertySet {
  std::string name;
  std::string value;
  double time = 0.0;
};

enum class TaskStatus { RanToCompletion, Canceled, Faulted };
enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

struct ConfigValue {
  std::string StringValue;
  ValueSource Source = ValueSource::StaticValue;
  /// "true"/"1"/"yes"/"on" or "false"/"0"/"no"/"off"/"" (any case); nullopt otherwise.
  std::optional<bool> TryBooleanValue() const;
  std::optional<int64_t> TryLongValue() const;
  std::optional<double> TryDoubleValue() const;
  /// The same, with false / 0 for a value of another form.
  bool BooleanValue() const { return TryBooleanValue().value_or(false); }
  int64_t LongValue() const { return TryLongValue().value_or(0); }
  double DoubleValue() const { return TryDoubleValue().value_or(0.0); }
};

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  double fetchTime = 0.0;  // engine unscaled seconds of the last successful fetch
};

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done = {}) = 0;
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) = 0;
  virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  /// Keys of the activated values and the defaults.
  virtual std::vector<std::string> Keys() const = 0;
  virtual ConfigInfo Info() const = 0;
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetLogLevel(AnalyticsLogLevel level) = 0;
  virtual void LogEvent(std::string_view name, std::vector<Parameter> parameters = {}) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> done) = 0;
  virtual IRemoteConfig& RemoteConfig() = 0;
};

class LocalAnalytics;

class Analytics {
 public:
  /// The current engine's SDK.
  static IAnalytics& Sdk();
  /// The in-process SDK when it is the one installed (tests read what it recorded), else nullptr.
  static LocalAnalytics* Local();
  /// Replaces the SDK of the current engine.
  static void Install(std::unique_ptr<IAnalytics> sdk);
  /// Runs `fn` on the main thread in the next frame's Poll phase. Callable from any thread; it
  /// never touches the engine from the caller's thread. Dropped when no SDK was ever used in the
  /// running engine, or once that engine is gone.
  static void RunOnMainThread(std::function<void()> fn);
};

}  // namespace platform
