#pragma once
// The attribution SDK as the game sees it: its start (debug switch, initialisation with the
// developer key, the app id and a conversion listener, additional data, start), the install's id,
// the uninstall token, in-app events, the ad-revenue report, and its two utilities (the log line
// and the conversion-data reader).
//
// Contract (binding for every implementation):
// - Every call is made on the main thread and returns at once. The listener's callbacks run on
//   the main thread, never inside the call that caused them.
// - InitSdk before StartSdk; calls made before InitSdk are still accepted. The conversion data
//   (or its failure) comes after StartSdk, once per start, or never.
// - GetAppsFlyerId may answer empty text, and may throw; callers that must go on catch.
// - SendEvent takes an event name and text values (keys unique, in key order).
// - LogAdRevenue takes one impression's revenue: the network that served it, the mediation SDK
//   that chose it, the ISO 4217 currency and the amount, with extra text parameters in the order
//   given. It may throw; callers that must go on catch.
// - Attribution::Sdk() is the current engine's SDK: a LocalAttribution unless a test installed
//   another.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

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
/// An in-app event's values.
using AttributionValues = std::map<std::string, std::string>;

/// The four conversion callbacks; an empty one is not called.
struct ConversionListener {
  std::function<void(const std::string&)> onConversionDataSuccess;
  std::function<void(const std::string&)> onConversionDataFail;
  std::function<void(const std::string&)> onAppOpenAttribution;
  std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void SetIsDebug(bool isDebug) = 0;
  /// `listener` empty: no conversion data is delivered.
  virtual void InitSdk(const std::string& devKey, const std::string& appId,
                       std::optional<ConversionListener> listener = std::nullopt) = 0;
  virtual void SetAdditionalData(AttributionParameters data) = 0;
  virtual void StartSdk() = 0;
  virtual std::string GetAppsFlyerId() = 0;
  virtual void UpdateServerUninstallToken(const std::string& token) = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) = 0;
  /// The SDK's log utility.
  virtual void AFLog(const std::string& method, const std::string& text) = 0;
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
  /// The SDK's conversion-data reader: a JSON object's members as text (strings as they are,
  /// null as "null", other values as their JSON text). Not a JSON object: nullopt.
  static std::optional<AttributionValues> CallbackStringToDictionary(const std::string& text);
};

/// The push-messaging SDK's token event (the game uses nothing else of it).
class PushMessaging {
 public:
  /// Raised on the main thread with each new token.
  static engine::Event<const std::string&>& TokenReceived();
  /// The stand-in's push service: raises TokenReceived with `token`.
  static void RaiseToken(const std::string& token);
};

}  // namespace platform
