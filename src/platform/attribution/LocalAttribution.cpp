#include "platform/attribution/LocalAttribution.h"

namespace platform {

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId) {
  initialised_ = true;
  devKey_ = devKey;
  appId_ = appId;
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) {
  adRevenue_.push_back({data, std::move(additionalParameters)});
}

}  // namespace platform
