#include "platform/ads/Ads.h"

#include "engine/core/Engine.h"
#include "engine/text/EnumText.h"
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

constexpr auto kAdEventTypeNames = std::to_array<engine::EnumEntry<AdEventType>>({
    {AdEventType::SdkInitialized, "SdkInitialized"},
    {AdEventType::Loaded, "Loaded"},
    {AdEventType::LoadFailed, "LoadFailed"},
    {AdEventType::DisplayFailed, "DisplayFailed"},
    {AdEventType::Displayed, "Displayed"},
    {AdEventType::Hidden, "Hidden"},
    {AdEventType::Clicked, "Clicked"},
    {AdEventType::RevenuePaid, "RevenuePaid"},
    {AdEventType::RewardReceived, "RewardReceived"},
});

const char* ToString(AdEventType type) { return engine::EnumNameIn(kAdEventTypeNames, type, "?").data(); }

constexpr auto kAdFormatNames = std::to_array<engine::EnumEntry<AdFormat>>({
    {AdFormat::Interstitial, "INTER"},
    {AdFormat::Rewarded, "REWARDED"},
    {AdFormat::Banner, "BANNER"},
});

const char* ToString(AdFormat format) { return engine::EnumNameIn(kAdFormatNames, format, "?").data(); }

}  // namespace platform
