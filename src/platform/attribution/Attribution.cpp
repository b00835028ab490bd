/*
 * Keeps one attribution SDK and one push-token event per engine, both in a holder service. The SDK
 * is chosen lazily: unless one was installed first, the first call to Sdk creates a
 * LocalAttribution, and later calls share it.
 */
#include "platform/attribution/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "platform/attribution/LocalAttribution.h"

namespace platform {

namespace {

struct AttributionHolder final : engine::EngineService {
  std::unique_ptr<IAttribution> sdk;
  engine::Event<const std::string&> tokenReceived;
};

AttributionHolder& Holder() { return engine::Engine::Get().Service<AttributionHolder>(); }

}  // namespace

IAttribution& Attribution::Sdk() {
  AttributionHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalAttribution>();
  return *h.sdk;
}

LocalAttribution* Attribution::Local() { return dynamic_cast<LocalAttribution*>(&Sdk()); }

// The previous SDK is destroyed here, so references obtained from Sdk earlier must not be used
// afterwards.
void Attribution::Install(std::unique_ptr<IAttribution> sdk) { Holder().sdk = std::move(sdk); }

std::optional<AttributionValues> Attribution::CallbackStringToDictionary(const std::string& text) {
  // With exceptions switched off, malformed text yields a discarded value, which the next line
  // turns into nullopt.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  AttributionValues out;
  for (auto& [k, v] : j.items())
    out[k] = v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return out;
}

engine::Event<const std::string&>& PushMessaging::TokenReceived() { return Holder().tokenReceived; }

void PushMessaging::RaiseToken(const std::string& token) { Holder().tokenReceived.Invoke(token); }

}  // namespace platform
