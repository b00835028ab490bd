#pragma once
// LocalAnalytics: the in-process analytics SDK. It records what a real SDK would have sent and
// behaves in time as the service does, on the engine clock.
//
// Contract:
// - Events and user properties are kept in order with their exact kinds (Events(),
//   UserProperties(); thread-safe) and, when a data folder is set, appended one JSON object per
//   line to <data>/analytics_events.jsonl:
//     {"type":"event","name":...,"time":s,"params":[{"name":...,"kind":"text|int|real","value":...}]}
//     {"type":"user_property","name":...,"value":...,"time":s}
//   A file that cannot be written is logged once; recording goes on in memory.
// - Asynchronous calls complete after scripted delays of unscaled engine time (Options), in the
//   Poll phase of the first frame at or after the due time and never before the next frame. Their
//   callbacks run on the SDK's own worker thread (Options::callbacksOnWorker) while the main
//   thread waits for them, so tests see them in a known frame. Calls made from a callback are
//   scheduled as usual.
// - Remote values of the "server" come from SetServerValues or a JSON file of key -> value (texts
//   as they are; numbers, booleans, objects and arrays as their JSON text). A malformed file is
//   logged and the server holds nothing. A successful fetch is cached in
//   <data>/remote_config_cache.json; setting a data folder that holds a cache makes those values
//   the pending fetched set, so an activation after a failed fetch answers them.
// - The dependency check answers Options::dependencyStatus; the app-instance id comes after
//   Options::instanceIdDelay.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/analytics/Analytics.h"

namespace platform {

class LocalAnalytics final : public IAnalytics, private IRemoteConfig {
 public:
  struct Options {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double dependencyDelay = 0.1;
    double fetchDelay = 0.5;
    TaskStatus fetchOutcome = TaskStatus::RanToCompletion;
    double activateDelay = 0.0;
    double defaultsDelay = 0.0;
    /// Delay of the app-instance id's answer.
    double instanceIdDelay = 0.0;
    bool callbacksOnWorker = true;
  };

  LocalAnalytics();
  ~LocalAnalytics() override;

  // Configuration (tests, command line).
  void SetOptions(const Options& o);
  Options options() const;
  void SetDataFolder(std::filesystem::path folder);
  void SetServerValues(std::map<std::string, std::string> values);
  /// False (logged) when the file is missing or malformed; the server then holds nothing.
  bool LoadServerValuesFromFile(const std::filesystem::path& file);

  // What was recorded.
  std::vector<AnalyticsEvent> Events() const;
  std::vector<AnalyticsEvent> EventsNamed(std::string_view name) const;
  std::vector<UserPropertySet> UserProperties() const;
  /// Last value set for the property, or nullopt.
  std::optional<std::string> UserProperty(std::string_view name) const;
  AnalyticsLogLevel logLevel() const;
  void ClearRecords();
  /// Calls waiting for their completion.
  int PendingCalls() const;
  std::filesystem::path eventsFile() const;

  // IAnalytics
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetLogLevel(AnalyticsLogLevel level) override;
  void LogEvent(std::string_view name, std::vector<Parameter> parameters = {}) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void GetAnalyticsInstanceIdAsync(std::function<void(std::string)> done) override;
  IRemoteConfig& RemoteConfig() override { return *this; }

 private:
  // IRemoteConfig
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
  void ActivateAsync(std::function<void(bool changed)> done) override;
  ConfigValue GetValue(std::string_view key) const override;
  std::vector<std::string> Keys() const override;
  ConfigInfo Info() const override;

  struct Job {
    double due;
    int frame;  // frame when scheduled: runs in a later frame
    std::function<void()> fn;
  };
  void Schedule(double delay, std::function<void()> fn);
  void Poll();
  void RunCallback(const std::function<void()>& fn);
  void WorkerLoop();
  void AppendLine(const std::string& line);
  void WriteCache(const std::map<std::string, std::string>& values);

  mutable std::mutex mutex_;
  Options options_;
  std::optional<std::filesystem::path> dataFolder_;
  bool fileErrorLogged_ = false;
  std::vector<AnalyticsEvent> events_;
  std::vector<UserPropertySet> properties_;
  AnalyticsLogLevel logLevel_ = AnalyticsLogLevel::Info;
  std::string instanceId_;
  std::vector<Job> jobs_;

  std::map<std::string, std::string> server_;
  std::map<std::string, std::string> defaults_;
  std::optional<std::map<std::string, std::string>> fetched_;
  std::map<std::string, std::string> active_;
  ConfigInfo info_;

  // Worker thread: runs one callback at a time while the main thread waits.
  std::thread worker_;
  std::mutex workerMutex_;
  std::condition_variable workerCv_;
  std::deque<std::function<void()>> workerQueue_;
  bool stopping_ = false;
  engine::Engine::HookId hook_ = 0;
  engine::Engine* engine_ = nullptr;
};

}  // namespace platform
