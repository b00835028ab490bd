#pragma once
// The attribution SDK as the game sees it: its start (debug switch, initialisation with the
// developer key and app id, additional data, start) and the ad-revenue report.
//
// Contract (binding for every implementation):
// - Every call is made on the main thread and returns at once.
// - InitSdk before StartSdk; calls made before InitSdk are still accepted.
// - LogAdRevenue takes one impression's revenue: the network that served it, the mediation SDK
//   that chose it, the ISO 4217 currency and the amount, with extra text parameters in the order
//   given. It may throw; callers that must go on catch.
// - Attribution::Sdk() is the current engine's SDK: a LocalAttribution unless a test installed
//   another.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The mediation SDK that chose an impression, in the attribution SDK's own codes.
enum class MediationNetwork { Custom, Applovin };

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0.0;
};

/// Extra text parameters, in order.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void SetAdditionalData(AttributionParameters data) = 0;
  virtual void StartSdk() = 0;
  virtual void LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) = 0;
};

class LocalAttribution;

class Attribution {
 public:
  /// The current engine's SDK.
  static IAttribution& Sdk();
  /// The in-process SDK when it is the one installed (tests read what it recorded), else nullptr.
  static LocalAttribution* Local();
  /// Replaces the SDK of the current engine.
  static void Install(std::unique_ptr<IAttribution> sdk);
};

}  // namespace platform
