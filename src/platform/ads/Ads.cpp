#include "platform/ads/Ads.h"

#include "engine/core/Engine.h"
#include "platform/ads/LocalAds.h"

namespace platform {
namespace {
struct AdsHolder final : engine::EngineService {
  std::unique_ptr<IAds> sdk;
};
AdsHolder& Holder() { return engine::Engine::Get().Service<AdsHolder>(); }
}  // namespace

IAds& Ads::Sdk() {
  AdsHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalAds>();
  return *h.sdk;
}

LocalAds* Ads::Local() { return dynamic_cast<LocalAds*>(&Sdk()); }

void Ads::Install(std::unique_ptr<IAds> sdk) { Holder().sdk = std::move(sdk); }

const char* ToString(AdEventType type) {
  switch (type) {
    case AdEventType::SdkInitialized:
      return "SdkInitialized";
    case AdEventType::Loaded:
      return "Loaded";
    case AdEventType::LoadFailed:
      return "LoadFailed";
    case AdEventType::DisplayFailed:
      return "DisplayFailed";
    case AdEventType::Displayed:
      return "Displayed";
    case AdEventType::Hidden:
      return "Hidden";
    case AdEventType::Clicked:
      return "Clicked";
    case AdEventType::RevenuePaid:
      return "RevenuePaid";
    case AdEventType::RewardReceived:
      return "RewardReceived";
  }
  return "?";
}

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Banner:
      return "BANNER";
  }
  return "?";
}

}  // namespace platform
