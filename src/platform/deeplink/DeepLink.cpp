/*
 * Holds the latest link and its event in a per-engine service; SetLaunchUrl stores a link
 * silently, while Activate also notifies.
 */
#include "platform/deeplink/DeepLink.h"

#include "engine/core/Engine.h"

namespace platform {

namespace {
struct DeepLinkHolder final : engine::EngineService {
  std::string url;
  engine::Event<const std::string&> activated;
};
DeepLinkHolder& Holder() { return engine::Engine::Get().Service<DeepLinkHolder>(); }
}  // namespace

const std::string& DeepLink::absoluteURL() { return Holder().url; }

void DeepLink::SetLaunchUrl(const std::string& url) { Holder().url = url; }

engine::Event<const std::string&>& DeepLink::deepLinkActivated() { return Holder().activated; }

void DeepLink::Activate(const std::string& url) {
  DeepLinkHolder& h = Holder();
  // Stored before the event is raised, so a handler that reads absoluteURL already sees the new
  // link.
  h.url = url;
  h.activated.Invoke(url);
}

}  // namespace platform
