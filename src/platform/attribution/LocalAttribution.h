#pragma once
// LocalAttribution: the in-process attribution SDK. It records what a real SDK would have been
// told, in order, for tests and tools to read, and plays the conversion data from a script.
//
// Contract:
// - Records: the debug switch, the initialisation (the key is kept in memory only, never written
//   to a file or a log), the additional data, the start, the uninstall token, every in-app event
//   and every ad-revenue report. With a data folder set, events, revenue reports, the start and
//   the token are also appended to <data>/attribution_events.jsonl:
//     {"type":"event","name":...,"values":{...},"time":s}
//     {"type":"ad_revenue","network":...,"currency":...,"revenue":x,"params":[[k,v],...],"time":s}
// - Conversion data (Options::conversion): after StartSdk, once `conversionDelay` seconds of
//   unscaled engine time have passed (and never before the next frame), the listener given to
//   InitSdk gets `conversionData` (Success) or `conversionError` (Fail); Never delivers nothing,
//   nor does a start without a listener.
// - The install's id (Options::id): the generated id, empty text, or a throw.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/JsonLinesFile.h"
#include "platform/attribution/Attribution.h"

namespace platform {

struct AdRevenueReport {
  AdRevenueData data;
  AttributionParameters parameters;
};

struct AttributionEvent {
  std::string name;
  AttributionValues values;
  double time = 0.0;
};

class LocalAttribution final : public IAttribution {
 public:
  enum class Conversion { Success, Fail, Never };
  enum class IdMode { Given, Empty, Throws };
  struct Options {
    Conversion conversion = Conversion::Success;
    std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";
    std::string conversionError = "conversion data unavailable";
    double conversionDelay = 1.0;
    IdMode id = IdMode::Given;
    /// With IdMode::Given: this id instead of the generated one (when not empty).
    std::string givenId;
  };

  LocalAttribution();
  ~LocalAttribution() override;

  // Configuration (tests, command line).
  void SetOptions(const Options& o) { options_ = o; }
  const Options& options() const { return options_; }
  /// Conversion data delivered with Success, from a file (its text as it is). False when the
  /// file cannot be read.
  bool LoadConversionDataFromFile(const std::string& path);
  void SetDataFolder(const std::string& folder) { file_.SetFolder(folder); }

  // What was recorded.
  bool isDebug() const { return isDebug_; }
  bool isInitialised() const { return initialised_; }
  bool hasConversionListener() const { return listener_.has_value(); }
  const std::string& devKey() const { return devKey_; }
  const std::string& appId() const { return appId_; }
  const AttributionParameters& additionalData() const { return additionalData_; }
  bool isStarted() const { return started_; }
  const std::string& uninstallToken() const { return uninstallToken_; }
  const std::string& appsFlyerId() const { return id_; }
  const std::vector<AdRevenueReport>& AdRevenueReports() const { return adRevenue_; }
  const std::vector<AttributionEvent>& Events() const { return events_; }
  std::vector<std::string> EventNames() const;
  const std::vector<std::string>& LogLines() const { return logs_; }
  void ClearRecords() {
    adRevenue_.clear();
    events_.clear();
  }

  // IAttribution
  void SetIsDebug(bool isDebug) override { isDebug_ = isDebug; }
  void InitSdk(const std::string& devKey, const std::string& appId,
               std::optional<ConversionListener> listener = std::nullopt) override;
  void SetAdditionalData(AttributionParameters data) override { additionalData_ = std::move(data); }
  void StartSdk() override;
  std::string GetAppsFlyerId() override;
  void UpdateServerUninstallToken(const std::string& token) override;
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) override;
  void AFLog(const std::string& method, const std::string& text) override;

 private:
  void Poll();

  Options options_;
  bool isDebug_ = false;
  bool initialised_ = false;
  std::string devKey_;
  std::string appId_;
  std::optional<ConversionListener> listener_;
  AttributionParameters additionalData_;
  bool started_ = false;
  bool conversionPending_ = false;
  double conversionDue_ = 0.0;
  int startFrame_ = 0;
  std::string uninstallToken_;
  std::string id_;
  std::vector<AdRevenueReport> adRevenue_;
  std::vector<AttributionEvent> events_;
  std::vector<std::string> logs_;
  JsonLinesFile file_{"attribution_events.jsonl"};
  engine::Engine* engine_ = nullptr;
  engine::Engine::HookId hook_ = 0;
};

}  // namespace platform
