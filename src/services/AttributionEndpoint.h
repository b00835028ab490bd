#pragma once
// AttributionEndpoint: where the install-campaign request goes. The host (an https address,
// "https://host[:port]") is a setting; while it is empty no request is made. The request is an
// HTTPS GET of /api/appflyerdata/{id}/campaign/{app}/android with "Content-Type"
// "application/json", the id percent-encoded (so an id holding "/" or "?" stays one path
// segment), the engine's request time-out, and the CA file (when set) as the authority it trusts.
// Settings are per engine; Read() takes them from assets/config/AttributionEndpoint.json when it
// exists ({"host", "caCertificateFile", "timeoutSeconds"}) for what is not set yet (the command
// line sets them first).
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

struct AttributionEndpointSettings {
  std::string host;
  std::string caCertificateFile;
  double timeoutSeconds = 10.0;
};

class AttributionEndpoint {
 public:
  static AttributionEndpointSettings& settings();
  /// Fills settings() from the config asset (when present; once per engine).
  static void ReadConfigAsset();
  static bool HasHost() { return !settings().host.empty(); }
  static std::string Path(const std::string& attributionId, const std::string& appName);
  /// The full address; "" without a host.
  static std::string Url(const std::string& attributionId, const std::string& appName);
  /// A GET with the header, the time-out and the CA file set, not yet sent.
  static std::shared_ptr<engine::WebRequest> MakeRequest(const std::string& url);
};
