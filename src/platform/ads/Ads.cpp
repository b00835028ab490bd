/*
 * Keeps one ad SDK per engine, created on first use, and supplies the screen arithmetic and event
 * names that go with it. Sdk, Local and Install share the holder service, so an Install takes
 * effect at the next Sdk call.
 */
#include "platform/ads/Ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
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

// Goes through Sdk, so asking for the local SDK also creates it when none is installed.
LocalAds* Ads::Local() { return dynamic_cast<LocalAds*>(&Sdk()); }

void Ads::Install(std::unique_ptr<IAds> sdk) { Holder().sdk = std::move(sdk); }

float Ads::GetScreenDensity() {
  const float dpi = engine::Screen::dpi();
  // A screen that reports no DPI counts as density 1, which keeps the width division below valid.
  return dpi > 0.0f ? dpi / 160.0f : 1.0f;
}

float Ads::GetAdaptiveBannerHeight() {
  const float widthDp = static_cast<float>(engine::Screen::width()) / GetScreenDensity();
  // 1080 pixels at density 2.625 are about 411 dp, giving 64; 800 dp would give 125 and is held to
  // 90.
  return std::clamp(std::round(widthDp * 50.0f / 320.0f), 50.0f, 90.0f);
}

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
