#pragma once
// OtherClass: demonstration wiring of VelorimCampNameDemo and the rewarded-ad allowance. Nothing
// in the game calls it.
#include <string>

class OtherClass {
 public:
  static constexpr const char* kPlaceholderList = "placeholder";
  /// Wires the handler (both waits always true, a placeholder list), feeds it the text
  /// "conversion_data", asks the endpoint, then sets up the rewarded-ad allowance (1000 ads, the
  /// handler's campaign, targets "camp_1,camp_2,camp_3") and marks one rewarded ad watched.
  static void Demo();
  static void CheatCampName(const std::string& newCampName);
};
