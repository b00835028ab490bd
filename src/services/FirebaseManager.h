#pragma once
// FirebaseManager: the analytics facade. Every subsystem reports through the static Ins (the first
// instance registers itself, a later one destroys its object; callers test that it exists): one
// method per analytics event, the user properties, and the remote-configuration fetch that fills
// AdsManager's remote fields.
//
// Start-up (Start): the SDK's dependency check runs asynchronously; its completion (on the SDK's
// thread) is handed to the main thread, where firebaseIniting becomes false and, when every
// dependency is available, fireBaseReady true (else an error line; a check that throws is logged
// the same way). The routine waits a frame at a time until firebaseIniting is false; when ready it
// sets the SDK's log level to Debug and fetches the remote configuration (FirebaseManager_Remote-
// Config.cpp). Not ready: nothing is fetched and is_remote_config_done stays false.
//
// Sending: every event method goes through SendEvent, which drops the event in a development build
// (engine::Engine::IsDevelopmentBuild) and otherwise hands the name and the ordered parameters to
// the SDK. User properties are set in every build. Bools sent as text are "True"/"False" unless a
// method says otherwise; "level" is the analytics level number (LevelDataFragment::GetFireBaseLevel,
// 1 without the level store); the gold balance and booster counts are the wallet's (0 without it).
//
// Ad-revenue buckets (watch_ads_N_new / watch_reward_N_new, N = 5, 10, 15, 20): revenue of
// interstitials and rewarded ads accumulates in eight PlayerPrefs texts; once GameData's ad
// counters pass N, each revenue report sends the accumulated value of N and empties it. The lock
// (set before a show) makes the display itself skip the check. Accumulators are emptied in a
// development build too, without sending.
//
// The catalogue's own spellings are kept: "placemetn", "is_aquired_by_ace", "isFirstTry" as
// "yeah"/"no", lower-case "true"/"false" in "get_remote_config", "remaining_ticket" twice in
// "g_game_start".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "monetisation/ImpressionData.h"
#include "platform/analytics/Analytics.h"

class FirebaseManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<FirebaseManager> Ins;

  static constexpr const char* kFirstOpenForPredictionKey = "Kelvaro_FirstOpenForPrediction_iap_D3";
  static constexpr const char* kPredictionKey = "Kelvaro_Prediction_iap_D3";
  static constexpr const char* kResultWin = "win";
  static constexpr const char* kResultLose = "lose";
  static constexpr const char* kResultRestart = "restart";
  static constexpr const char* kRevenueWatchAdsKeys[4] = {
      "Kelvaro_Revenue_Watch_Ads_5_new", "Kelvaro_Revenue_Watch_Ads_10_new", "Kelvaro_Revenue_Watch_Ads_15_new",
      "Kelvaro_Revenue_Watch_Ads_20_new"};
  static constexpr const char* kRevenueWatchRewardKeys[4] = {
      "Kelvaro_Revenue_Watch_Ads_Reward_5_new", "Kelvaro_Revenue_Watch_Ads_Reward_10_new",
      "Kelvaro_Revenue_Watch_Ads_Reward_15_new", "Kelvaro_Revenue_Watch_Ads_Reward_20_new"};

  bool fireBaseReady = false;
  bool firebaseIniting = true;
  bool is_remote_config_done = false;
  int32_t adsWatchedKeyLock = 2;

  void Awake() override;
  void Start() override;
  bool IsFirebaseReady() const { return fireBaseReady; }

  /// The one send path of the catalogue: nothing in a development build.
  static void SendEvent(std::string_view name, std::vector<platform::Parameter> parameters = {});

  // ---- Remote configuration (FirebaseManager_RemoteConfig.cpp) ----
  /// Fetches with a cache expiration of zero; `completionHandler` gets true for a completed fetch.
  /// Either way the fetched (or earlier) values are then activated and mapped (RefrectProperties).
  void fetch(std::function<void(bool)> completionHandler);
  /// Copies the fourteen remote values into AdsManager in order, then WinStreakLevel = 20. A value
  /// of the wrong form stops the mapping there ("Error RefrectProperties: ..."); fields already
  /// written keep their new values. "REWARD_ADS_NUM" is clamped to [0, INT32_MAX].
  void RefrectProperties();

  // ---- Level play and boosters ----
  void g_levelplay_1stday(const std::string& level_max);
  void checkpoint_level(int check_point);
  /// "hardness_boost" is the play records' GetMixHardnessDueToWinStreak() (0 without the store),
  /// read when the event is built.
  void g_game_start(const std::string& level, bool isFirstTry, int campState, int rmcfState, int action,
                    int winstreak_count, int total_trigger, const std::string& update_time);
  void g_game_end(const std::string& level, bool isWin, bool isFirstTry, int duration, int completedPassengers,
                  int carDeparted, int pendingPassengers, int carPending, int winstreak_count,
                  const std::string& lose_type, int hardness_boost, const std::string& lose_final_heart,
                  const std::string& update_time);
  /// Not sent for level >= 2000 (nor adaptive_complete).
  void adaptive_start(int level, int start_count, int trigger_remove_start, int total_trigger,
                      const std::string& trigger_type);
  void adaptive_complete(int level, int start_count, int trigger_remove_win, int total_trigger,
                         const std::string& trigger_type);
  void g_gameplay_booster(int level, const std::string& booster);
  void g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count);
  /// Sends nothing.
  void check_point_end(int check_point);

  // ---- Economy, rewards and buttons ----
  void earn_virtual_currency(const std::string& virtual_currency_name, int value, const std::string& source);
  void spend_virtual_currency(const std::string& virtual_currency_name, int value, const std::string& spend_source);
  void reward_claim(const std::string& reward_type, const std::string& reward_id);
  void game_treasure_claim(const std::string& treasure_name, const std::string& reward_ID, const std::string& stage);
  void g_claim_7days_offline();
  void button_click(const std::string& name);
  void REVIVE_offer_popup(const std::string& level, const std::string& placement, const std::string& result);

  // ---- Feature-store events (FirebaseManager_FeatureEvents.cpp): each reads its store when
  // called, and is not sent (a warning) when that store does not exist ----
  /// "name" is the travel offer's current product.
  void travel_offer_claim(const std::string& milestone, int reward_tickets);
  /// "stage": "moon", "mars", "saturn" for mission index 0, 1, any other.
  void g_space_mission_start();
  /// The index before it advances.
  void g_space_mission_complete();
  /// "stage": "race_1", "race_2", "race_3" for race index 0, 1, any other.
  void g_car_race_start();
  /// The index already moved past the finished race: 1 gives "race_1", 2 "race_2", any other "race_3".
  void g_car_race_complete(const std::string& raceplace);
  /// The four weekly-contest events read the leaderboard store; a development build logs in
  /// place of sending ("weekly_contest_start", "weekly_contest_progress",
  /// "weekly_contest_reward_claim <type>    <value>", "weekly_contest_view_leaderboard <s>").
  void weekly_contest_start();
  void weekly_contest_progress();
  void weekly_contest_reward_claim(const std::string& rewardType, int rewardValue);
  /// Nothing is sent for a view time of 0 s or less.
  void weekly_contest_view_leaderboard();
  /// "week" is the mini-game's week number + 1.
  void g_challenge_play(const std::string& play_cost);
  void g_challenge_start();
  /// 5 parameters for "win", 7 for "lose" and "restart" (with the station's moved and remaining
  /// vehicles), 4 for any other result.
  void g_challenge_end(const std::string& result, const std::string& isFirstTry, float duration_level);
  void g_challenge_booster(const std::string& name);

  // ---- Events and features ----
  void g_lava_quest_start(int milestone_id);
  void g_lava_quest_complete(int milestone_id, int rewardValue, const std::string& reward_type);
  void g_lava_quest_fail(int milestone_id);
  void win_streak_event_join(const std::string& streak);
  void winstreak_event_claim(int stage, int rank);
  void win_streak_event_complete(const std::string& streak, int stage, int rank, int pearl);
  void g_winstreak_start();
  /// Logs "g_winstreak_start_checkpoint <index>" in every build. Checkpoints 0, 2, 5, 9, 14, 21,
  /// 30, 40, 52 for prize index 0 to 8, else 67.
  void g_winstreak_start_checkpoint(int prizeIndex);
  void g_winstreak_complete(int prizeIndex);
  static int StreakCheckpoint(int prizeIndex);
  void puzzle_break_impression(int required_level, int64_t event_start_ts, int64_t event_end_ts);
  void puzzle_break_start(const std::string& puzzle_id, int step_id, const std::string& board_size, int pieces_count,
                          const std::string& attempt_id);
  void puzzle_break_complete(const std::string& puzzle_id, int step_id, int piece_remaining, int64_t duration_ms);
  void puzzle_break_reward(const std::string& puzzle_id, int step_id, const std::string& reward, int value);

  // ---- Advertising ----
  void ads_inter_click();
  void ads_inter_show_placement(const std::string& placement);
  void ads_inter_missing(const std::string& placement);
  void ads_inter_load();
  void ads_inter_fail(const std::string& errormsg);
  void ads_inter_show(const std::string& placement);
  void ads_reward_click(const std::string& placement);
  void ads_reward_show(const std::string& placement);
  void ads_reward_fail(const std::string& placement, const std::string& errormsg);
  void ads_reward_complete(const std::string& placement, const std::string& level);
  void total_revenue(double value, const std::string& currency);
  void LockInterWatchedEvent();
  void LockRewardWatchedEvent();
  void MarkInterWatched();
  void MarkRewardWatched();
  void OnAdsRevenuePaidOnWatch(double value, bool isRewardWatched);
  /// Every paid impression of every format: "ad_revenue_pain" (ad platform "applovin", currency
  /// "USD", the impression's fields, level as int), then the same revenue to the attribution SDK
  /// (its failure is ignored). Neither in a development build.
  void ADS_RevenuePain(const ImpressionData& data);

  // ---- Purchases ----
  void iapPurchased(const std::string& pack_ID, const std::string& packName, const std::string& location,
                    const std::string& level);
  void iapPurchased_confirmed(const std::string& pack_ID, const std::string& packName, const std::string& location,
                              const std::string& level);
  void iap_firstpurchased(int duration_firstPurchase, const std::string& pack_ID, const std::string& packName,
                          const std::string& level, double revenue);
  void iap_show(const std::string& placement, const std::string& show_type, const std::string& trigger_type,
                const std::string& pack_ID, int iap_show_index, int level, int iap_duration, bool is_iap,
                bool is_clicked);

  // ---- Campaign, configuration and operations ----
  /// "getcamp", then "getcamp_remotecf" when GrandManager's remote-configuration state is 2.
  void getcamp(const std::string& source);
  void getcamp_remotecf();
  void requestAppsflyerdata(const std::string& afId);
  void get_remote_config(const std::string& campName, bool isTreatLikeIapCamp, int numReviveRw, int interLevelIndex,
                         int interCapping, int adsPenalty, int numSlotRw, const std::string& configString);
  void checkin(const std::string& session, int minute, int interCount, int bannerCount, int adsRewardIngame,
               const std::string& campName, const std::string& isAfCallback, const std::string& isServerCallback,
               const std::string& isClientSet, const std::string& isRemoteSet);
  /// Sends from a routine on the framework's shared host once the level store exists, three
  /// frames later. Not started in a development build.
  void deeplink_click(const std::string& deeplink_url);

  // ---- Events without a caller ----
  void level_revive(const std::string& level);
  void ads_reward_offer(const std::string& placement, int level);
  void iapPurchased_ingame(const std::string& pack_ID, const std::string& packName);
  void first_iap(const std::string& pack_ID, const std::string& place, const std::string& level);
  void daily_quest_claim(const std::string& quest_ID);
  void daily_reward_milestone(const std::string& quest_ID);
  void start_loading();
  void end_loading(double duration);
  void claim_daily_login(int day);
  void challenge_start(const std::string& day, const std::string& month);
  void challenge_win(const std::string& day, const std::string& month);
  void challenge_lose(const std::string& day, const std::string& month);
  void challenge_win_tut(const std::string& day, const std::string& month);
  void challenge_chest(const std::string& index);
  void parrot_touched(const std::string& level);
  void speedy(const std::string& level);
  void ldb_req();
  void ldb_fail(const std::string& cause);
  /// "check_point_time_0<n>" below 10, else "check_point_time_<n>".
  void check_point_time(int check_point, const std::string& name_game_cur, const std::string& name_game_max);

  // ---- User properties (FirebaseManager_UserProperties.cpp) ----
  /// Starts a routine that waits (a frame at a time) until the SDK is ready and the save system has
  /// loaded, then, outside development builds, runs CheckDayPlayed().
  void OnSetUserProperty();
  /// On a new trusted-clock day: dayPlayed + 1, the main record saved alone, and at dayPlayed 2
  /// "g_levelplay_1stday". "day_played" is always set.
  void CheckDayPlayed();
  /// Sets an SDK user property to the value's text; an SDK failure is logged with the key.
  void OnSetProperty(const std::string& key, const std::string& value);
  void OnSetProperty(const std::string& key, int64_t value);
  void OnSetProperty(const std::string& key, float value);
  void CheckRewardWatched();
  void CheckInterWatched();
  void CheckPurchasedValue(float value, const std::string& currencyCode);
  void CheckResolution(const std::string& resolution);
  void CheckCurrentLevel();
  void CheckDefaultCampName();
  void CheckCampaign(const std::string& campaignName);
  /// "campname_rmk" only when the name contains "remarketing" (case-sensitive).
  void CheckMktCampaign(const std::string& campaignName);
  void CheckCamName_3(const std::string& campName_3);
  void CheckCampSource(const std::string& source);
  void CheckUserSource(const std::string& us);
  void CheckAppsFlyerId(const std::string& appsflyerId);
  void CheckDefaultIapPackBought();
  void CheckIapPackBought();
  void CheckDefaultStarterPackBought();
  void CheckStarterPackBought();
  void CheckDefaultRemoveAdsPackBought();
  void CheckRemoveAdsPackBought();
  void CheckDefaultSeasonPackBought();
  void CheckSeasonPackBought();
  /// For N in 150, 180, 300, 350 with level number <= N: count (unless isDefaultCheck) and report.
  void Check_x2_reward_count(bool isDefaultCheck);
  void MarkFirstOpen();
  /// The trusted day of the month minus the stored first-open day of the month is above 2;
  /// false when the stored date is missing or unreadable.
  bool IsDay_4() const;
  /// Once, from the fourth day of the month after the first open: "Prediction_iap_D3" from the
  /// level, gold, boosters and losses by a full park (three tests, the last that holds wins).
  void CheckIapD_3();
  void CheckLevelGroup_5();
  void CheckLevelGroup_10();
  void CheckLevelGroup_20();
  void CheckLevelGroup_50();
  void CheckLevelGroup() {}
  void CheckWinStreak() {}
  void CheckGAID(const std::string& id);
  void CheckIDFA(const std::string& id);

 private:
  static engine::Routine StartRoutine(engine::Ref<FirebaseManager> self);
  static engine::Routine UserPropertyRoutine(engine::Ref<FirebaseManager> self);
  static engine::Routine DeeplinkRoutine(std::string deeplink_url);
  void CheckWatchedBuckets(bool isRewardWatched);
  void CheckLevelGroup(int k, const char* property);
  void CountPack(int32_t& counter, const char* property, bool add);
};
