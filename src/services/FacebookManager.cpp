/*
 * Starts the social SDK and forwards ad revenue and purchases to it as app events. Init either
 * activates an SDK that is already running or starts it and leaves the activation to InitCallback.
 * Each logging method checks the initialised state itself and queues nothing.
 */
#include "services/FacebookManager.h"

#include "engine/core/Debug.h"
#include "platform/social/Social.h"

using platform::Social;

void FacebookManager::Init() {
  auto& sdk = Social::Sdk();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    engine::Debug::Log("Facebook SDK already initialized");
    return;
  }
  sdk.Init([] { InitCallback(); }, [](bool shown) { OnHideUnity(shown); });
}

void FacebookManager::InitCallback() {
  auto& sdk = Social::Sdk();
  // The callback alone does not prove success, so the state is asked again before activation.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    engine::Debug::Log("Facebook SDK initialized");
  } else {
    engine::Debug::LogWarning("Failed to Initialize the Facebook SDK");
  }
}

void FacebookManager::LogAdImpression(const platform::AdInfo& adInfo) {
  auto& sdk = Social::Sdk();
  if (!sdk.IsInitialized()) return;
  const double revenue = adInfo.revenue;
  engine::Debug::LogFormat("Facebook ad impression revenue: {}", revenue);
  // The comparison is strict: revenue of exactly 0.01 is logged locally but not sent. Each
  // impression is judged alone, so small amounts are not added up.
  if (revenue <= IMPRESSION_THRESHOLD) return;
  sdk.LogAppEvent("AdImpression", static_cast<float>(revenue), {{"fb_currency", std::string("USD")}});
  engine::Debug::Log("Facebook AdImpression sent");
}

void FacebookManager::LogAdRevenueForVO(double adRevenueUsd) {
  auto& sdk = Social::Sdk();
  // Has a higher bar than LogAdImpression: 0.02 passes there but stops here, while 0.05 passes
  // both.
  if (adRevenueUsd <= VO_THRESHOLD || !sdk.IsInitialized()) return;
  sdk.LogPurchase(adRevenueUsd, "USD",
                  {{"fb_content_type", std::string("ad_revenue")}, {"fb_currency", std::string("USD")}});
}

void FacebookManager::LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                        const std::string& currency, double price) {
  auto& sdk = Social::Sdk();
  // Unlike the ad methods there is no minimum amount; the price goes out in the currency given by
  // the caller.
  if (!sdk.IsInitialized()) return;
  sdk.LogPurchase(price, currency,
                  {{"fb_num_items", static_cast<int64_t>(numItems)},
                   {"fb_content_type", contentType},
                   {"fb_content_id", contentId},
                   {"fb_currency", currency}});
}
