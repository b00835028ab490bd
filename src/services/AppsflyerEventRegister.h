#pragma once
// AppsflyerEventRegister: the in-app events the game sends to the attribution SDK, one static
// method per event, so that campaigns can be measured on retention, ad engagement, level progress
// and purchases. Callers: the ad wrapper, the level screens and the level-end records, the
// purchase flow, the boot routine and the campaign handling. Unlike the analytics events these
// are sent in development builds too. Values are text; numbers are written as decimal text.
//
// - The analytics level number L is LevelDataFragment::GetFireBaseLevel() (1 without the store).
// - pass_level: "pass_level_L" for L <= 30, for L <= 100 when L is a multiple of 5, for L <= 500
//   when a multiple of 10, never above 500; then always "af_level_achieved" {"level": L}.
// - af_Purchase: "af_revenue" is af_revenue x 0.67 as a 32-bit float in its shortest text.
// - get_campaign_D5 is not sent while AdsManager's daysPlayed is above 5.
// - The three "try"/"iap" campaign events are sent once per install, marked by 2710 under their
//   PlayerPrefs keys.
// - af_inters_api_called, af_rewarded_ad_eligible and af_rewarded_api_called send nothing.
#include <map>
#include <string>

class AppsflyerEventRegister {
 public:
  static constexpr const char* kCampIapFromAfKey = "kelvaro_camp_iap_from_af";
  static constexpr const char* kCampIapFromServerKey = "kelvaro_camp_iap_from_server";
  static constexpr const char* kGetCampNameIapKey = "kelvaro_get_campname_iap";
  static constexpr int kMarker = 2710;

  // ---- Advertising ----
  static void af_inters_ad_eligible();
  static void af_inters_api_called() {}
  static void af_inters_displayed();
  static void af_rewarded_ad_eligible() {}
  static void af_rewarded_api_called() {}
  static void af_rewarded_displayed();
  static void af_rewarded_ad_completed();
  static void af_ads_reward_booster();
  static void af_ads_reward_slot();
  static void af_ads_reward_revive();

  // ---- Level progress ----
  static void af_level_win();
  static void af_level_lose();
  static void pass_level();

  // ---- Purchases ----
  static void af_Purchase(double af_revenue, const std::string& af_currency, int af_quantity,
                          const std::string& af_content_id);

  // ---- Campaign ----
  static void get_campaign_D5(const std::string& campName);
  static void camp_startsession(const std::string& campName);
  static void get_camp_name(const std::string& campName, const std::string& campSource);
  static void get_campname_iap_0528(const std::string& campName, const std::string& campSource);
  static void try_log_camp_iap_from_af(const std::string& campName);
  static void try_log_camp_iap_from_server(const std::string& campName);

  // ---- Without a caller ----
  static void af_inters_ad_missing();
  static void af_Level_Achived(int level, int score);
  static void af_achievement_unlocked(const std::string& content_id, int af_level);
  static void af_Tutorial_Completion(const std::string& tutId, bool isComplete);
  static void get_campname_iap(const std::string& campName, const std::string& campSource);

  /// The one send path: the attribution SDK's in-app event.
  static void Send(const std::string& name, const std::map<std::string, std::string>& values = {});
  /// Whether pass_level sends "pass_level_L" for analytics level L.
  static bool IsPassLevelNumbered(int level);

 private:
  /// Sends once per install: nothing when `key` exists, else 2710 there and the event.
  static void SendOnce(const char* key, const std::string& name, const std::map<std::string, std::string>& values);
};
