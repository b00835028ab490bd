/*
 * Keeps the endpoint settings in an engine service and turns them into a campaign request.
 * ReadConfigAsset fills the settings, Url joins the host with the escaped path, and MakeRequest
 * applies the time-out and the CA file to a GET that the caller still has to send. Settings are
 * read at each call, so a change affects later addresses and requests but not those already built.
 */
#include "services/AttributionEndpoint.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace {
struct EndpointHolder final : engine::EngineService {
  AttributionEndpointSettings settings;
  bool assetRead = false;
};
EndpointHolder& Holder() { return engine::Engine::Get().Service<EndpointHolder>(); }
}  // namespace

AttributionEndpointSettings& AttributionEndpoint::settings() { return Holder().settings; }

void AttributionEndpoint::ReadConfigAsset() {
  EndpointHolder& h = Holder();
  if (h.assetRead) return;
  // Set before the asset is looked up, so a missing or malformed asset also counts as read and is
  // not tried again.
  h.assetRead = true;
  constexpr const char* kAsset = "config/AttributionEndpoint";
  auto names = engine::Resources::List("config");
  if (std::find(names.begin(), names.end(), kAsset) == names.end()) return;
  auto j = engine::Resources::ReadJson(kAsset);
  if (!j || !j->is_object()) return;
  // The type test comes before get, which would throw on a mismatch; a host that is already set
  // wins over the asset.
  if (auto it = j->find("host"); it != j->end() && it->is_string() && h.settings.host.empty())
    h.settings.host = it->get<std::string>();
  if (auto it = j->find("caCertificateFile"); it != j->end() && it->is_string() && h.settings.caCertificateFile.empty())
    h.settings.caCertificateFile = it->get<std::string>();
  if (auto it = j->find("timeoutSeconds"); it != j->end() && it->is_number())
    h.settings.timeoutSeconds = it->get<double>();
}

std::string AttributionEndpoint::Path(const std::string& attributionId, const std::string& appName) {
  return "/api/appflyerdata/" + engine::WebRequest::EscapeURL(attributionId) + "/campaign/" +
         engine::WebRequest::EscapeURL(appName) + "/android";
}

std::string AttributionEndpoint::Url(const std::string& attributionId, const std::string& appName) {
  std::string host = settings().host;
  if (host.empty()) return {};
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + Path(attributionId, appName);
}

std::shared_ptr<engine::WebRequest> AttributionEndpoint::MakeRequest(const std::string& url) {
  const AttributionEndpointSettings& s = settings();
  auto request = engine::WebRequest::Get(url);
  request->SetRequestHeader("Content-Type", "application/json");
  // A zero, negative, infinite or NaN time-out leaves the request's own value in place.
  if (std::isfinite(s.timeoutSeconds) && s.timeoutSeconds > 0) request->timeout = s.timeoutSeconds;
  if (!s.caCertificateFile.empty()) request->SetCaCertificateFile(s.caCertificateFile);
  return request;
}
