// FirebaseManager: the event catalogue. Each method builds its parameters in the catalogue's order
// and sends them through SendEvent.
#include <fmt/format.h>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/net/WebRequest.h"
#include "framework/Timer.h"
#include "platform/attribution/Attribution.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

using platform::Parameter;

namespace {

// Falls back to level 1 when the level store does not exist yet, so an event sent early in startup
// still carries a level. A reported 1 can therefore mean either the first level or a store that is
// not ready.
int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1; }
// Same value as Level(), but as text. Some events send the level as a string and others as a
// number. Analytics treats those as different types, so swapping one helper for the other changes
// the data of an existing event.
std::string LevelText() { return std::to_string(Level()); }
// The capitalised pair "True" and "False" is part of the event data. YeahNo below and the
// lowercase literals in get_remote_config use other spellings, so these are not interchangeable
// without changing what reports receive.
std::string TrueFalse(bool b) { return b ? "True" : "False"; }
std::string YeahNo(bool b) { return b ? "yeah" : "no"; }
// Reports "False" when the data manager is missing as well as when the flag is unset, so the null
// check keeps early events from dereferencing a null pointer at the price of merging the two
// cases.
std::string AcquiredByLink() { return TrueFalse(DataManager::ins && DataManager::ins->gameData.is_accquired_by_ace); }
// Counts each state other than NotReachable as connected, whatever kind of connection it is. The
// value is read at the moment the event is built.
std::string InternetConnect() {
  return TrueFalse(engine::Network::internetReachability() != engine::NetworkReachability::NotReachable);
}
// Without a resource store the balance reads as 0, so a 0 in a report can mean an empty wallet or
// a store that is not loaded. Refresh, Clear and Sort follow the same rule.
int Gold() { return ResourcesDataFragment::cur ? ResourcesDataFragment::cur->Gold() : 0; }
// The event catalogue and the resource store use different words for the boosters: refresh is read
// from SwapCarNum, clear from VipBusNum and sort from SwapMinionNum. Keep this mapping in mind
// when a store counter is renamed or split.
int Refresh() { return ResourcesDataFragment::cur ? ResourcesDataFragment::cur->SwapCarNum() : 0; }
int Clear() { return ResourcesDataFragment::cur ? ResourcesDataFragment::cur->VipBusNum() : 0; }
int Sort() { return ResourcesDataFragment::cur ? ResourcesDataFragment::cur->SwapMinionNum() : 0; }

}  // namespace

// ---- Level play and boosters ----

void FirebaseManager::g_levelplay_1stday(const std::string& level_max) {
  SendEvent("g_levelplay_1stday", {Parameter("level_max", level_max)});
}

// The number goes out as text under the key "level", although the argument is called check_point.
void FirebaseManager::checkpoint_level(int check_point) {
  SendEvent("checkpoint_level", {Parameter("level", std::to_string(check_point))});
}

// The level, try flag, states and counters come from the caller, while the balances, connection
// state and hardness are read here at the time of the call. Call it before the new game spends
// anything if the balances are to show what the player started with.
void FirebaseManager::g_game_start(const std::string& level, bool isFirstTry, int campState, int rmcfState, int action,
                                   int winstreak_count, int total_trigger, const std::string& update_time) {
  // Read from the player record here, whereas g_game_end receives its hardness_boost from the
  // caller. Without a record the value is 0, the same as no boost.
  const int hardness_boost =
      PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->GetMixHardnessDueToWinStreak() : 0;
  SendEvent(
      "g_game_start",
      {Parameter("level", level), Parameter("isFirstTry", YeahNo(isFirstTry)), Parameter("remaining_ticket", Gold()),
       Parameter("camp_state", campState), Parameter("rmcf_state", rmcfState), Parameter("action", action),
       Parameter("internet_connect", InternetConnect()), Parameter("winstreak_count", winstreak_count),
       Parameter("remaining_ticket", Gold()), Parameter("remaining_booster_refresh", Refresh()),
       Parameter("remaining_booster_clear", Clear()), Parameter("remaining_booster_sort", Sort()),
       Parameter("hardness_boost", hardness_boost), Parameter("total_trigger", total_trigger),
       Parameter("date_edit", update_time)});
}

// Combines the caller's result figures with counters and balances read at call time. The lose_type
// and lose_final_heart texts are sent as given even when isWin is true, so the caller chooses what
// they hold for a win.
void FirebaseManager::g_game_end(const std::string& level, bool isWin, bool isFirstTry, int duration,
                                 int completedPassengers, int carDeparted, int pendingPassengers, int carPending,
                                 int winstreak_count, const std::string& lose_type, int hardness_boost,
                                 const std::string& lose_final_heart, const std::string& update_time) {
  // The two in-game counters are read here but not reset. If they are cleared for a new game, this
  // event has to be sent first, or it reports 0 ads and 0 boosters. A missing GrandManager also
  // gives 0 for both.
  int adsReward = GrandManager::ins ? GrandManager::ins->AdsRewardWatchedIngameNum : 0;
  int boosters = GrandManager::ins ? GrandManager::ins->BoosterUsedIngameNum : 0;
  SendEvent("g_game_end", {Parameter("level", level),
                           Parameter("result", isWin ? "win" : "lose"),
                           Parameter("isFirstTry", YeahNo(isFirstTry)),
                           Parameter("duration_complete", duration),
                           Parameter("completed_passengers", completedPassengers),
                           Parameter("car_departed", carDeparted),
                           Parameter("pending_passengers", pendingPassengers),
                           Parameter("car_pending", carPending),
                           Parameter("internet_connect", InternetConnect()),
                           Parameter("winstreak_count", winstreak_count),
                           Parameter("ads_reward_count", adsReward),
                           Parameter("lose_type", lose_type),
                           Parameter("booster_count", boosters),
                           Parameter("remaining_ticket", Gold()),
                           Parameter("remaining_booster_refresh", Refresh()),
                           Parameter("remaining_booster_clear", Clear()),
                           Parameter("remaining_booster_sort", Sort()),
                           Parameter("hardness_boost", hardness_boost),
                           Parameter("lose_final_heart", lose_final_heart),
                           Parameter("date_edit", update_time)});
}

void FirebaseManager::adaptive_start(int level, int start_count, int trigger_remove_start, int total_trigger,
                                     const std::string& trigger_type) {
  // Levels from 2000 up send nothing: 1999 is reported, 2000 is dropped. adaptive_complete applies
  // the same limit, and the two must change together, or starts would be counted for levels that
  // can never show a completion.
  if (level >= 2000) return;
  SendEvent("adaptive_start", {Parameter("level", std::to_string(level)), Parameter("start_count", start_count),
                               Parameter("trigger_remove_start", trigger_remove_start),
                               Parameter("total_trigger", total_trigger), Parameter("trigger_type", trigger_type)});
}

void FirebaseManager::adaptive_complete(int level, int start_count, int trigger_remove_win, int total_trigger,
                                        const std::string& trigger_type) {
  // Same cut-off as adaptive_start, which keeps starts and completions comparable level by level.
  if (level >= 2000) return;
  SendEvent("adaptive_complete", {Parameter("level", std::to_string(level)), Parameter("start_count", start_count),
                                  Parameter("trigger_remove_win", trigger_remove_win),
                                  Parameter("total_trigger", total_trigger), Parameter("trigger_type", trigger_type)});
}

// Takes the level from the caller and sends it as text, whereas g_gameplay_earn_booster looks up
// the current level itself and sends it as a number.
void FirebaseManager::g_gameplay_booster(int level, const std::string& booster) {
  SendEvent("g_gameplay_booster", {Parameter("level", std::to_string(level)), Parameter("booster", booster)});
}

void FirebaseManager::g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count) {
  // The cast makes count a floating-point parameter, so 3 is sent as 3.0. Removing it would change
  // the parameter's type in the collected data.
  SendEvent("g_gameplay_earn_booster",
            {Parameter("booster", booster), Parameter("source", source), Parameter("count", static_cast<double>(count)),
             Parameter("level", Level()), Parameter("is_aquired_by_ace", AcquiredByLink())});
}

void FirebaseManager::check_point_end(int) {}

// ---- Economy, rewards and buttons ----

void FirebaseManager::earn_virtual_currency(const std::string& virtual_currency_name, int value,
                                            const std::string& source) {
  // The level and the acquisition flag are looked up at send time. The amount is passed through
  // unchecked, so its sign and range are up to the caller.
  SendEvent(
      "earn_virtual_currency",
      {Parameter("virtual_currency_name", virtual_currency_name), Parameter("value", value),
       Parameter("source", source), Parameter("level", LevelText()), Parameter("is_aquired_by_ace", AcquiredByLink())});
}

void FirebaseManager::spend_virtual_currency(const std::string& virtual_currency_name, int value,
                                             const std::string& spend_source) {
  // Mirrors earn_virtual_currency, but the origin is under "spend_source" instead of "source" and
  // there is no acquisition flag. A query that joins earning and spending has to allow for both
  // differences.
  SendEvent("spend_virtual_currency",
            {Parameter("virtual_currency_name", virtual_currency_name), Parameter("value", value),
             Parameter("spend_source", spend_source), Parameter("level", LevelText())});
}

void FirebaseManager::reward_claim(const std::string& reward_type, const std::string& reward_id) {
  SendEvent("reward_claim", {Parameter("reward_type", reward_type), Parameter("reward_id", reward_id),
                             Parameter("level", LevelText())});
}

void FirebaseManager::game_treasure_claim(const std::string& treasure_name, const std::string& reward_ID,
                                          const std::string& stage) {
  SendEvent("game_treasure_claim",
            {Parameter("treasure_name", treasure_name), Parameter("reward_ID", reward_ID), Parameter("stage", stage)});
}

void FirebaseManager::g_claim_7days_offline() {
  // The level is filed under "level_off" rather than the usual "level". It is the level at the
  // moment of the claim.
  SendEvent("g_claim_7days_offline", {Parameter("level_off", LevelText())});
}

void FirebaseManager::button_click(const std::string& name) {
  SendEvent("button_click", {Parameter("button_name", name), Parameter("level", LevelText())});
}

void FirebaseManager::REVIVE_offer_popup(const std::string& level, const std::string& placement,
                                         const std::string& result) {
  SendEvent("REVIVE_offer_popup",
            {Parameter("level", level), Parameter("placement", placement), Parameter("result", result)});
}

// ---- Events and features ----

void FirebaseManager::g_lava_quest_start(int milestone_id) {
  // The event name has no "g_" prefix, unlike the method; the same holds for the complete and fail
  // events. Search the analytics data by the string sent, not by the method name.
  SendEvent("lava_quest_start", {Parameter("level", Level()), Parameter("milestone_id", milestone_id)});
}

// Of the three lava quest events, this one adds the reward, with the amount under "value" and its
// kind under "reward_type". The shared milestone_id lets a completion or failure be matched to its
// start.
void FirebaseManager::g_lava_quest_complete(int milestone_id, int rewardValue, const std::string& reward_type) {
  SendEvent("lava_quest_complete", {Parameter("level", Level()), Parameter("milestone_id", milestone_id),
                                    Parameter("value", rewardValue), Parameter("reward_type", reward_type)});
}

void FirebaseManager::g_lava_quest_fail(int milestone_id) {
  SendEvent("lava_quest_fail", {Parameter("level", Level()), Parameter("milestone_id", milestone_id)});
}

void FirebaseManager::win_streak_event_join(const std::string& streak) {
  SendEvent("win_streak_event_join", {Parameter("level", Level()), Parameter("streak", streak)});
}

void FirebaseManager::winstreak_event_claim(int stage, int rank) {
  SendEvent("winstreak_event_claim", {Parameter("level", Level()), Parameter("stage", stage), Parameter("rank", rank)});
}

// Streak is text while stage, rank and pearl are numbers. The join event sends the same streak
// text and the claim event the same stage and rank, so the three can be compared on those fields.
void FirebaseManager::win_streak_event_complete(const std::string& streak, int stage, int rank, int pearl) {
  SendEvent("win_streak_event_complete",
            {Parameter("level", Level()), Parameter("streak", streak), Parameter("stage", stage),
             Parameter("rank", rank), Parameter("pearl", pearl)});
}

void FirebaseManager::g_winstreak_start() { SendEvent("g_winstreak_start", {Parameter("level", Level())}); }

// Turns a prize index into the streak length that is reported. Both g_winstreak_start_checkpoint
// and g_winstreak_complete go through it, so a start and a completion with the same index carry
// the same number.
int FirebaseManager::StreakCheckpoint(int prizeIndex) {
  static constexpr int kCheckpoints[9] = {0, 2, 5, 9, 14, 21, 30, 40, 52};
  // The range test runs before the array is read, so no index can reach past the table. Index 4
  // gives 14, index 8 gives 52, and index 9 or anything else outside 0 to 8 gives 67. If the table
  // grows, the array size and the 9 in this test must change together.
  return prizeIndex >= 0 && prizeIndex < 9 ? kCheckpoints[prizeIndex] : 67;
}

void FirebaseManager::g_winstreak_start_checkpoint(int prizeIndex) {
  engine::Debug::Log("g_winstreak_start_checkpoint " + std::to_string(prizeIndex));
  SendEvent("g_winstreak_start_checkpoint", {Parameter("streakCheckpoint", StreakCheckpoint(prizeIndex))});
}

void FirebaseManager::g_winstreak_complete(int prizeIndex) {
  SendEvent("g_winstreak_complete", {Parameter("streakCheckpoint", StreakCheckpoint(prizeIndex))});
}

// The two timestamps stay 64-bit all the way to the parameter. Their unit is not fixed here, so
// the caller has to use the same one for both.
void FirebaseManager::puzzle_break_impression(int required_level, int64_t event_start_ts, int64_t event_end_ts) {
  SendEvent("puzzle_break_impression",
            {Parameter("required_level", required_level), Parameter("event_start_ts", event_start_ts),
             Parameter("event_end_ts", event_end_ts)});
}

// attempt_id is sent with the start but not with the completion or the reward; those events share
// puzzle_id and step_id with it, and matching has to rely on these.
void FirebaseManager::puzzle_break_start(const std::string& puzzle_id, int step_id, const std::string& board_size,
                                         int pieces_count, const std::string& attempt_id) {
  SendEvent("puzzle_break_start",
            {Parameter("puzzle_id", puzzle_id), Parameter("step_id", step_id), Parameter("board_size", board_size),
             Parameter("pieces_count", pieces_count), Parameter("attempt_id", attempt_id)});
}

void FirebaseManager::puzzle_break_complete(const std::string& puzzle_id, int step_id, int piece_remaining,
                                            int64_t duration_ms) {
  SendEvent("puzzle_break_complete",
            {Parameter("puzzle_id", puzzle_id), Parameter("step_id", step_id),
             Parameter("piece_remaining", piece_remaining), Parameter("duration_ms", duration_ms)});
}

void FirebaseManager::puzzle_break_reward(const std::string& puzzle_id, int step_id, const std::string& reward,
                                          int value) {
  SendEvent("puzzle_break_reward", {Parameter("puzzle_id", puzzle_id), Parameter("step_id", step_id),
                                    Parameter("reward", reward), Parameter("value", value)});
}

// ---- Advertising ----

void FirebaseManager::ads_inter_click() { SendEvent("ads_inter_click"); }

void FirebaseManager::ads_inter_show_placement(const std::string& placement) {
  SendEvent("ads_inter_show_placement", {Parameter("placement", placement)});
}

void FirebaseManager::ads_inter_missing(const std::string& placement) {
  SendEvent("ads_inter_missing", {Parameter("placemetn", placement)});
}

void FirebaseManager::ads_inter_load() { SendEvent("ads_inter_load"); }

void FirebaseManager::ads_inter_fail(const std::string& errormsg) {
  SendEvent("ads_inter_fail", {Parameter("errormsg", errormsg)});
}

// Adds the current level as text, which ads_inter_show_placement leaves out. The two have separate
// event names and are counted apart.
void FirebaseManager::ads_inter_show(const std::string& placement) {
  SendEvent("ads_inter_show", {Parameter("placement", placement), Parameter("level", LevelText())});
}

void FirebaseManager::ads_reward_click(const std::string& placement) {
  SendEvent("ads_reward_click", {Parameter("placement", placement)});
}

void FirebaseManager::ads_reward_show(const std::string& placement) {
  SendEvent("ads_reward_show", {Parameter("placement", placement)});
}

void FirebaseManager::ads_reward_fail(const std::string& placement, const std::string& errormsg) {
  SendEvent("ads_reward_fail", {Parameter("placement", placement), Parameter("errormsg", errormsg)});
}

// The level comes from the caller here, so it can be the level in which the ad was started even if
// the current level has moved on by the time the reward arrives.
void FirebaseManager::ads_reward_complete(const std::string& placement, const std::string& level) {
  SendEvent("ads_reward_complete", {Parameter("placement", placement), Parameter("level", level)});
}

void FirebaseManager::total_revenue(double value, const std::string& currency) {
  // The keys come from the platform's constants instead of literals, so that they match the names
  // the platform reserves for value and currency.
  SendEvent("total_revenue", {Parameter(std::string(platform::kParameterValue), value),
                              Parameter(std::string(platform::kParameterCurrency), currency)});
}

// Reports one ad impression's revenue twice: first as an analytics event, then to the attribution
// SDK. The currency is fixed as "USD" in both, with no conversion of data.Revenue, so both places
// must change together if the currency ever does.
void FirebaseManager::ADS_RevenuePain(const ImpressionData& data) {
  SendEvent("ad_revenue_pain", {Parameter("ad_platform", "applovin"), Parameter("ad_source", data.NetworkName),
                                Parameter("ad_unit_name", data.AdUnitIdentifier), Parameter("currency", "USD"),
                                Parameter("value", data.Revenue), Parameter("placement", data.Placement),
                                Parameter("country_code", data.CountryCode), Parameter("ad_format", data.AdFormat),
                                Parameter("level", Level())});
  // Development builds stop here: the analytics event has gone out, but no revenue reaches
  // attribution, which keeps test impressions out of those figures. Moving this check above
  // SendEvent would silence the analytics event as well.
  if (engine::Engine::IsDevelopmentBuild()) return;
  try {
    // Attribution gets the network, currency and amount as the main record, and the country, unit,
    // format and placement as extra text pairs. The level is not passed on.
    platform::AdRevenueData revenue{data.NetworkName, platform::MediationNetwork::Applovin, "USD", data.Revenue};
    platform::Attribution::Sdk().LogAdRevenue(revenue, {{"country", data.CountryCode},
                                                        {"ad_unit", data.AdUnitIdentifier},
                                                        {"ad_type", data.AdFormat},
                                                        {"placement", data.Placement},
                                                        {"ad_format", data.AdFormat}});
  } catch (...) {
    // The attribution SDK's failure is its own; the analytics event is already sent.
  }
}

// ---- Purchases ----

void FirebaseManager::iapPurchased(const std::string& pack_ID, const std::string& packName, const std::string& location,
                                   const std::string& level) {
  SendEvent("iapPurchased", {Parameter("pack_ID", pack_ID), Parameter("packName", packName),
                             Parameter("location", location), Parameter("level", level)});
}

// Carries the same four fields as iapPurchased under a separate event name, so purchases and
// confirmations can be compared field by field. Keep the two parameter lists in step.
void FirebaseManager::iapPurchased_confirmed(const std::string& pack_ID, const std::string& packName,
                                             const std::string& location, const std::string& level) {
  SendEvent("iapPurchased_confirmed", {Parameter("pack_ID", pack_ID), Parameter("packName", packName),
                                       Parameter("location", location), Parameter("level", level)});
}

// Does not check that this is the first purchase; the caller must make sure it is sent once. The
// unit of duration_firstPurchase is also the caller's choice.
void FirebaseManager::iap_firstpurchased(int duration_firstPurchase, const std::string& pack_ID,
                                         const std::string& packName, const std::string& level, double revenue) {
  SendEvent("iap_firstpurchased",
            {Parameter("duration_firstPurchase", duration_firstPurchase), Parameter("pack_ID", pack_ID),
             Parameter("packName", packName), Parameter("level", level), Parameter("revenue", revenue)});
}

void FirebaseManager::iap_show(const std::string& placement, const std::string& show_type,
                               const std::string& trigger_type, const std::string& pack_ID, int iap_show_index,
                               int level, int iap_duration, bool is_iap, bool is_clicked) {
  // Both flags are sent as the numbers 1 and 0, unlike the text flags of other events, so they can
  // be summed directly, for example to count clicks.
  SendEvent("iap_show", {Parameter("placement", placement), Parameter("show_type", show_type),
                         Parameter("trigger_type", trigger_type), Parameter("pack_ID", pack_ID),
                         Parameter("iap_show_index", iap_show_index), Parameter("level", level),
                         Parameter("iap_duration", iap_duration), Parameter("is_iap", is_iap ? 1 : 0),
                         Parameter("is_clicked", is_clicked ? 1 : 0)});
}

// ---- Campaign, configuration and operations ----

void FirebaseManager::getcamp(const std::string& source) {
  SendEvent("getcamp", {Parameter("camp_source", source)});
  // A second event follows when the remote config state is already 2 at this moment. In any other
  // state, or without a GrandManager, getcamp goes out alone and nothing here retries later.
  // getcamp_remotecf can also be sent on its own.
  if (GrandManager::ins && GrandManager::ins->GetRemoteConfigState() == 2) getcamp_remotecf();
}

void FirebaseManager::getcamp_remotecf() { SendEvent("getcamp_remotecf"); }

void FirebaseManager::requestAppsflyerdata(const std::string& afId) {
  SendEvent("requestAppsflyerdata", {Parameter("AppsflyerID", afId)});
}

// Sends a snapshot of the configuration values as the caller passes them. The flag is written in
// lowercase "true" or "false", not in the capitalised form that TrueFalse gives. configString is
// not shortened here, so any length limit has to be met before or after this call.
void FirebaseManager::get_remote_config(const std::string& campName, bool isTreatLikeIapCamp, int numReviveRw,
                                        int interLevelIndex, int interCapping, int adsPenalty, int numSlotRw,
                                        const std::string& configString) {
  SendEvent("get_remote_config",
            {Parameter("campName", campName), Parameter("isTreatLikeIapCamp", isTreatLikeIapCamp ? "true" : "false"),
             Parameter("numReviveRw", numReviveRw), Parameter("interLevelIndex", interLevelIndex),
             Parameter("interCapping", interCapping), Parameter("adsPenalty", adsPenalty),
             Parameter("numSlotRw", numSlotRw), Parameter("configString", configString)});
}

// The four is_ values arrive as finished text and are forwarded unchanged, so their spelling is
// set by the caller. The minute argument is sent under the key "minutes".
void FirebaseManager::checkin(const std::string& session, int minute, int interCount, int bannerCount,
                              int adsRewardIngame, const std::string& campName, const std::string& isAfCallback,
                              const std::string& isServerCallback, const std::string& isClientSet,
                              const std::string& isRemoteSet) {
  SendEvent("checkin", {Parameter("session", session), Parameter("minutes", minute),
                        Parameter("inter_count", interCount), Parameter("banner_count", bannerCount),
                        Parameter("ads_reward_ingame", adsRewardIngame), Parameter("camp_name", campName),
                        Parameter("is_af_callback", isAfCallback), Parameter("is_server_callback", isServerCallback),
                        Parameter("is_client_set", isClientSet), Parameter("is_remote_set", isRemoteSet)});
}

// Starts a coroutine instead of sending at once, because a deep link can arrive before the level
// store exists. Development builds send nothing at all, whereas ADS_RevenuePain still sends its
// analytics event there.
void FirebaseManager::deeplink_click(const std::string& deeplink_url) {
  if (engine::Engine::IsDevelopmentBuild()) return;
  try {
    // The try block covers starting the routine. Once the routine has suspended and is resumed
    // later, anything it throws is outside this handler.
    Timer::PlayCoroutine(DeeplinkRoutine(deeplink_url));
  } catch (const std::exception&) {
  }
}

// The link is taken by value so that the coroutine frame owns its copy. With a reference, the
// caller's string could be gone by the time the wait ends and the event is built.
engine::Routine FirebaseManager::DeeplinkRoutine(std::string deeplink_url) {
  // Waits until the level store exists, since Level() would otherwise report its fallback of 1.
  // There is no timeout: if the store never appears, the event is never sent.
  engine::WaitUntil levelStore([] { return static_cast<bool>(LevelDataFragment::cur); });
  co_await levelStore;
  // Lets three more frames pass after the store appears, using a new awaiter for each. The level
  // is read after these frames, so a change made during them is included in the event.
  for (int i = 0; i < 3; ++i) {
    engine::NextFrame frame;
    co_await frame;
  }
  SendEvent("deeplink_click", {Parameter("level", Level()), Parameter("deeplink_url", deeplink_url)});
}

// ---- Events without a caller ----

void FirebaseManager::level_revive(const std::string& level) { SendEvent("level_revive", {Parameter("level", level)}); }

void FirebaseManager::ads_reward_offer(const std::string& placement, int level) {
  SendEvent("ads_reward_offer", {Parameter("placement", placement), Parameter("level", level)});
}

void FirebaseManager::iapPurchased_ingame(const std::string& pack_ID, const std::string& packName) {
  SendEvent("iapPurchased_confirmed", {Parameter("pack_ID", pack_ID), Parameter("packName", packName)});
}

void FirebaseManager::first_iap(const std::string& pack_ID, const std::string& place, const std::string& level) {
  SendEvent("first_iap", {Parameter("pack_ID", pack_ID), Parameter("place", place), Parameter("level", level)});
}

void FirebaseManager::daily_quest_claim(const std::string& quest_ID) {
  SendEvent("daily_quest_claim", {Parameter("quest_ID", quest_ID)});
}

void FirebaseManager::daily_reward_milestone(const std::string& quest_ID) {
  SendEvent("daily_reward_milestone", {Parameter("quest_ID", quest_ID)});
}

void FirebaseManager::start_loading() { SendEvent("start_loading"); }

// Duration is a floating-point number, so fractions are kept. start_loading carries no parameters,
// and the time is measured by the caller, not derived from the two events.
void FirebaseManager::end_loading(double duration) { SendEvent("end_loading", {Parameter("duration", duration)}); }

void FirebaseManager::claim_daily_login(int day) { SendEvent("claim_daily_login", {Parameter("day", day)}); }

// Day and month are sent as the caller's text, and the win, lose and tutorial events use the same
// two keys. They need the same formatting throughout, because "3" and "03" would count as
// different days.
void FirebaseManager::challenge_start(const std::string& day, const std::string& month) {
  SendEvent("challenge_start", {Parameter("day", day), Parameter("month", month)});
}

void FirebaseManager::challenge_win(const std::string& day, const std::string& month) {
  SendEvent("challenge_win", {Parameter("day", day), Parameter("month", month)});
}

void FirebaseManager::challenge_lose(const std::string& day, const std::string& month) {
  SendEvent("challenge_lose", {Parameter("day", day), Parameter("month", month)});
}

void FirebaseManager::challenge_win_tut(const std::string& day, const std::string& month) {
  SendEvent("challenge_win_tut", {Parameter("day", day), Parameter("month", month)});
}

void FirebaseManager::challenge_chest(const std::string& index) {
  SendEvent("challenge_chest", {Parameter("index", index)});
}

void FirebaseManager::parrot_touched(const std::string& level) {
  SendEvent("parrot_touched", {Parameter("level", level)});
}

void FirebaseManager::speedy(const std::string& level) { SendEvent("speedy", {Parameter("level", level)}); }

void FirebaseManager::ldb_req() { SendEvent("ldb_req"); }

void FirebaseManager::ldb_fail(const std::string& cause) { SendEvent("ldb_fail", {Parameter("cause", cause)}); }

// The checkpoint number becomes part of the event name, so each checkpoint is a separate event in
// analytics, and the two parameters hold the names alone.
void FirebaseManager::check_point_time(int check_point, const std::string& name_game_cur,
                                       const std::string& name_game_max) {
  // Pads numbers below 10 with a zero, so names sort in numeric order up to 99: 7 gives
  // check_point_time_07 and 12 gives check_point_time_12. Dropping the zero would start a new
  // event next to the one already collected.
  std::string name = check_point < 10 ? fmt::format("check_point_time_0{}", check_point)
                                      : fmt::format("check_point_time_{}", check_point);
  SendEvent(name, {Parameter("name_game_cur", name_game_cur), Parameter("name_game_max", name_game_max)});
}
