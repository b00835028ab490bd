#pragma once
// ImpressionData: one paid advertisement impression as the mediation wrapper reports it to the
// analytics facade (FirebaseManager::ADS_RevenuePain). Revenue is in US dollars; AdFormat is
// "interstitial", "video_reward" or "banner".
#include <string>

class ImpressionData {
 public:
  std::string CountryCode;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  double Revenue = 0.0;
  std::string AdFormat;
};
