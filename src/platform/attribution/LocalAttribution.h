#pragma once
// LocalAttribution: the in-process attribution SDK. It records what a real SDK would have been
// told, in order, for tests and tools to read: the debug switch, the initialisation, the
// additional data, whether it was started, and every ad-revenue report with its parameters.
#include <string>
#include <vector>

#include "platform/attribution/Attribution.h"

namespace platform {

struct AdRevenueReport {
  AdRevenueData data;
  AttributionParameters parameters;
};

class LocalAttribution final : public IAttribution {
 public:
  // What was recorded.
  bool isDebug() const { return isDebug_; }
  bool isInitialised() const { return initialised_; }
  const std::string& devKey() const { return devKey_; }
  const std::string& appId() const { return appId_; }
  const AttributionParameters& additionalData() const { return additionalData_; }
  bool isStarted() const { return started_; }
  const std::vector<AdRevenueReport>& AdRevenueReports() const { return adRevenue_; }
  void ClearRecords() { adRevenue_.clear(); }

  // IAttribution
  void SetIsDebug(bool isDebug) override { isDebug_ = isDebug; }
  void InitSdk(const std::string& devKey, const std::string& appId) override;
  void SetAdditionalData(AttributionParameters data) override { additionalData_ = std::move(data); }
  void StartSdk() override { started_ = true; }
  void LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) override;

 private:
  bool isDebug_ = false;
  bool initialised_ = false;
  std::string devKey_;
  std::string appId_;
  AttributionParameters additionalData_;
  bool started_ = false;
  std::vector<AdRevenueReport> adRevenue_;
};

}  // namespace platform
