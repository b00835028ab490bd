/*
 * Turns game events into attribution events: a method builds the event name and its text values
 * and passes them to Send, which hands them to the SDK. Events limited to one per install go
 * through SendOnce, which keeps its marks in PlayerPrefs. Level events take their number from the
 * current LevelDataFragment at the moment of the call, so they must be sent while that still holds
 * the level meant.
 */
#include "services/AppsflyerEventRegister.h"

#include <fmt/format.h>

#include "board/LevelDataFragment.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "platform/attribution/Attribution.h"

namespace {
// Without level data the number is 1, so a win reported then goes out as "af_level_win_1".
int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1; }
}  // namespace

// Nothing is filtered or merged here: calling twice sends two events.
void AppsflyerEventRegister::Send(const std::string& name, const std::map<std::string, std::string>& values) {
  platform::Attribution::Sdk().SendEvent(name, values);
}

// Only the key's presence counts, not its value. The first call decides the values for good: a
// later call with another campaign name sends nothing. The mark is set before sending, so an
// exception from Send does not lead to a second attempt.
void AppsflyerEventRegister::SendOnce(const char* key, const std::string& name,
                                      const std::map<std::string, std::string>& values) {
  if (engine::PlayerPrefs::HasKey(key)) return;
  engine::PlayerPrefs::SetInt(key, kMarker);
  Send(name, values);
}

// ---- Advertising ----

void AppsflyerEventRegister::af_inters_ad_eligible() { Send("af_inters_ad_eligible"); }
void AppsflyerEventRegister::af_inters_displayed() { Send("af_inters_displayed"); }
void AppsflyerEventRegister::af_rewarded_displayed() { Send("af_rewarded_displayed"); }
void AppsflyerEventRegister::af_rewarded_ad_completed() { Send("af_rewarded_ad_completed"); }
// The three reward events go out without the "af_" prefix their methods carry.
void AppsflyerEventRegister::af_ads_reward_booster() { Send("ads_reward_booster"); }
void AppsflyerEventRegister::af_ads_reward_slot() { Send("ads_reward_slot"); }
void AppsflyerEventRegister::af_ads_reward_revive() { Send("ads_reward_revive"); }

// ---- Level progress ----

void AppsflyerEventRegister::af_level_win() { Send("af_level_win_" + std::to_string(Level())); }
void AppsflyerEventRegister::af_level_lose() { Send("af_level_lose_" + std::to_string(Level())); }

// The tests rely on their order, each range starting where the one before ends. Levels 30, 35 and
// 110 pass; 42, 105 and 510 do not.
bool AppsflyerEventRegister::IsPassLevelNumbered(int level) {
  if (level <= 30) return true;
  if (level <= 100) return level % 5 == 0;
  if (level <= 500) return level % 10 == 0;
  return false;
}

// The level is read once, so both events carry the same number. Level 45 sends "pass_level_45" and
// "af_level_achieved"; level 42 sends only the latter.
void AppsflyerEventRegister::pass_level() {
  const int level = Level();
  if (IsPassLevelNumbered(level)) Send("pass_level_" + std::to_string(level));
  Send("af_level_achieved", {{"level", std::to_string(level)}});
}

// ---- Purchases ----

void AppsflyerEventRegister::af_Purchase(double af_revenue, const std::string& af_currency, int af_quantity,
                                         const std::string& af_content_id) {
  // Narrowing to float keeps the text short, since the format then prints just the digits that
  // identify the float: 9.99 gives "6.6933". The quantity is not multiplied in.
  const float revenue = static_cast<float>(af_revenue * 0.67);
  Send("af_Purchase", {{"af_revenue", fmt::format("{}", revenue)},
                       {"af_currency", af_currency},
                       {"af_quantity", std::to_string(af_quantity)},
                       {"af_content_id", af_content_id}});
}

// ---- Campaign ----

void AppsflyerEventRegister::get_campaign_D5(const std::string& campName) {
  // Day 5 still sends and day 6 does not. Without an AdsManager the day is unknown and the event
  // is sent.
  if (AdsManager::Ins && AdsManager::Ins->daysPlayed > 5) return;
  Send("get_campaign_D5", {{"campName", campName}});
}

void AppsflyerEventRegister::camp_startsession(const std::string& campName) {
  Send("camp_startsession", {{"campName", campName}});
}

void AppsflyerEventRegister::get_camp_name(const std::string& campName, const std::string& campSource) {
  Send("get_camp_name", {{"campName", campName}, {"campSource", campSource}});
}

// Has no once-per-install mark and does not check the campaign; the caller decides when it
// applies.
void AppsflyerEventRegister::get_campname_iap_0528(const std::string& campName, const std::string& campSource) {
  Send("get_campname_iap_0528", {{"campName", campName}, {"campSource", campSource}});
}

// This and the server variant have separate keys, so one install can send one of each.
void AppsflyerEventRegister::try_log_camp_iap_from_af(const std::string& campName) {
  SendOnce(kCampIapFromAfKey, "camp_iap_from_af", {{"campName", campName}});
}

void AppsflyerEventRegister::try_log_camp_iap_from_server(const std::string& campName) {
  SendOnce(kCampIapFromServerKey, "camp_iap_from_server", {{"campName", campName}});
}

// ---- Without a caller ----

void AppsflyerEventRegister::af_inters_ad_missing() { Send("af_inters_ad_missing"); }

void AppsflyerEventRegister::af_Level_Achived(int level, int score) {
  Send("af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}

void AppsflyerEventRegister::af_achievement_unlocked(const std::string& content_id, int af_level) {
  Send("af_level_achieved", {{"content_id", content_id}, {"af_level", std::to_string(af_level)}});
}

// The flag travels as the text "True" or "False", with a capital letter.
void AppsflyerEventRegister::af_Tutorial_Completion(const std::string& tutId, bool isComplete) {
  Send("af_tutorial_completion", {{"af_success", isComplete ? "True" : "False"}, {"af_tutorial_id", tutId}});
}

void AppsflyerEventRegister::get_campname_iap(const std::string& campName, const std::string& campSource) {
  SendOnce(kGetCampNameIapKey, "get_campname_iap", {{"campName", campName}, {"campSource", campSource}});
}
