/*
 * Wires the campaign handler and the ad allowance with fixed inputs, and lets a caller force a
 * campaign name.
 */
#include "services/OtherClass.h"

#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "services/VelorimCampNameDemo.h"

namespace {
std::vector<std::string> Split(const std::string& text) {
  // Starts with one empty entry so that out.back() is valid at once; empty text gives one empty
  // string, "a,,b" gives three entries.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}
}  // namespace

void OtherClass::Demo() {
  VelorimCampNameDemo::SetEveryThingNeeded(
      [](const std::string&) { engine::Debug::Log("Fire camp_name"); }, [] { return true; }, [] { return true; },
      [] { return std::string(kPlaceholderList); }, [](const VelorimConfigData&) { engine::Debug::Log("d"); });
  VelorimCampNameDemo::OnConversionDataSuccess([] { return true; }, "conversion_data");
  VelorimCampNameDemo::RequestAfServerInfo();
  AdsRewardPossibleForThatCamp::SetEveryThingNeeded([] { return 1000; }, [] { return VelorimCampNameDemo::CampName(); },
                                                    [] { return Split("camp_1,camp_2,camp_3"); });
  AdsRewardPossibleForThatCamp::MarkAdsRewardWatched();
}

void OtherClass::CheatCampName(const std::string& newCampName) {
  // Storing the name applies nothing by itself; TryApplyConfig starts the routine that looks up
  // its config once both waits and the fetch are done.
  VelorimCampNameDemo::SetCampName(newCampName);
  VelorimCampNameDemo::TryApplyConfig();
}
