#pragma once
// FacebookManager: the social-network SDK's app events (static methods), so that the social
// network's advertising can optimise for valuable players. The boot routine starts the SDK (Init),
// the ad wrapper reports every paid impression (LogAdImpression, LogAdRevenueForVO) and the
// purchase flow every completed purchase (LogPurchasedEvent). Before the SDK has finished its
// initialisation every logging method returns without sending (those events are lost).
// - LogAdImpression: revenue above IMPRESSION_THRESHOLD -> "AdImpression", value to sum = the
//   revenue (32-bit float), "fb_currency" "USD".
// - LogAdRevenueForVO: revenue above VO_THRESHOLD -> a purchase of the revenue in "USD" with
//   "fb_content_type" "ad_revenue" and "fb_currency" "USD".
#include <string>

#include "platform/ads/Ads.h"

class FacebookManager {
 public:
  static constexpr double IMPRESSION_THRESHOLD = 0.01;
  static constexpr double VO_THRESHOLD = 0.03;

  /// Already initialised: the app is activated again (and logged); else the SDK initialises.
  static void Init();
  static void InitCallback();
  static void OnHideUnity(bool isGameShown) {}
  static void LogAdImpression(const platform::AdInfo& adInfo);
  static void LogAdRevenueForVO(double adRevenueUsd);
  static void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                const std::string& currency, double price);
};
