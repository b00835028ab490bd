#include "platform/attribution/Attribution.h"

#include "engine/core/Engine.h"
#include "platform/attribution/LocalAttribution.h"

namespace platform {

namespace {

struct AttributionHolder final : engine::EngineService {
  std::unique_ptr<IAttribution> sdk;
};

AttributionHolder& Holder() { return engine::Engine::Get().Service<AttributionHolder>(); }

}  // namespace

IAttribution& Attribution::Sdk() {
  AttributionHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalAttribution>();
  return *h.sdk;
}

LocalAttribution* Attribution::Local() { return dynamic_cast<LocalAttribution*>(&Sdk()); }

void Attribution::Install(std::unique_ptr<IAttribution> sdk) { Holder().sdk = std::move(sdk); }

}  // namespace platform
