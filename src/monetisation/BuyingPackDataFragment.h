#pragma once
// BuyingPackDataFragment: the offer scheduler (static cur, set when its asset loads; its record is
// saved as JSON under its key with every feature store). It decides which offer pop-ups the home
// screen opens by itself (remove-ads bundle, starter pack, remove-ads pack), how often, when the
// remove-ads and starter packs go on a timed sale and which product and countdown the offer
// screens show; it keeps the interstitial and consecutive-loss counters other screens feed it, and
// the timed pack windows (never give up, event pack, extra booster and revive packs, starter mini)
// in the same record. Every "now" is the trusted clock; "level" is the saved 0-based level.
//
// Record and lifecycle:
// - Date-times are the trusted local clock. Save writes the five binary twins from their dates;
//   Load rebuilds the dates from the twins (a twin that is not a date keeps the date text, logged),
//   runs the show-flag update and both sale refreshes, and, when currentEventCode is not
//   EVENT_CODE, starts the event buy index again at 0 under EVENT_CODE.
// - A reset record is all zero / false / earliest, except baseOpenTime, neverGiveUpTime and
//   starterPackMiniDate at 2022-01-01 (with the first two twins).
// - The run-only values (IsShowing... flags, the interstitial counters, the float time points)
//   start fresh at every start; consecutiveLoseNum is saved.
//
// Companions: _Sales.cpp (the two sales and the presentations), _Windows.cpp (the timed pack
// windows), _Home.cpp (the home queue and its pop-up tests).
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "monetisation/OfferPresentation.h"
#include "player/DataFragment.h"

class BuyingPackDataFragment : public DataFragment {
 public:
  /// The home screen's arrival queue: routines run one after the other, each to its end.
  using HomeQueue = std::vector<std::function<engine::Routine()>>;

  static constexpr int TIME_SPACE_THREE_MINUTES = 180;
  static constexpr int TIME_SPACE_EIGHT_MINUTES = 480;
  static constexpr int TIME_SPACE_TWELVE_MINUTES = 720;
  static constexpr int TIME_SPACE_FIFTEEN_MINUTES = 900;
  static constexpr int TIME_SPACE_45_MINUTE = 2700;
  static constexpr int TIME_SPACE_TEN_MINUTES = 600;
  static constexpr int TIME_SPACE_TWO_HOURS = 7200;
  static constexpr int TIME_SPACE_FIVE_HOURS = 18000;
  static constexpr int TIME_SPACE_EIGHT_HOURS = 28800;
  static constexpr int TIME_SPACE_THIRTY_MINUTES = 1800;
  static constexpr int TIME_SPACE_TWELVE_HOURS = 43200;
  static constexpr int EVENT_PACK_NUM = 3;
  static constexpr int EVENT_CODE = 2262026;
  static constexpr int REMOVE_ADS_LEVEL_SALE = 50;
  static constexpr int REMOVE_ADS_LEVEL_SUPER_SALE = 80;
  static constexpr int REMOVE_ADS_SALE_DURATION_SECONDS = 86400;
  static constexpr int REMOVE_ADS_REPEAT_LEVEL_INTERVAL = 50;
  static constexpr double REMOVE_ADS_MIN_HOURS_BETWEEN_SALES = 48.0;
  static constexpr int REMOVE_ADS_INTER_SHOW_CAP = 5;
  static constexpr int STARTER_LEVEL_SALE = 75;
  static constexpr int STARTER_SALE_DURATION_SECONDS = 43200;
  static constexpr int STARTER_REPEAT_LEVEL_INTERVAL = 35;
  static constexpr double STARTER_MIN_HOURS_BETWEEN_SALES = 36.0;
  static constexpr int STARTER_INTER_SHOW_CAP = 5;
  /// The marker written into a counter to mean "already due".
  static constexpr int MARKER = 2710;
  static inline const engine::DateTime kResetDate{2022, 1, 1};
  /// The season's last day: the default event pack takes over at this local trusted time.
  static inline const engine::DateTime kSeasonEnd{2026, 3, 13};
  static inline const engine::TimeSpan twoHoursSpan = engine::TimeSpan::FromHours(2);

  struct Data {
    engine::DateTime baseOpenTime = kResetDate;
    int64_t baseOpenTimeLong = kResetDate.ToBinary();
    engine::DateTime neverGiveUpTime = kResetDate;
    int64_t neverGiveUpTimeLong = kResetDate.ToBinary();
    engine::DateTime eventTime = engine::DateTime::MinValue;
    int64_t eventTimeLong = 0;
    engine::DateTime extraBoosterPackTime = engine::DateTime::MinValue;
    int64_t extraBoosterPackTimeLong = 0;
    bool isExtraBoosterPackBought = false;
    engine::DateTime extraRevivePackTime = engine::DateTime::MinValue;
    int64_t extraRevivePackTimeLong = 0;
    bool isExtraRevivePackBought = false;
    engine::DateTime defaultPackTime = engine::DateTime::MinValue;
    int32_t defaultPackIndex = 0;
    engine::DateTime starterPackMiniDate = kResetDate;
    bool isUnlockStarterPackMini = false;
    int32_t consecutiveLoseNum = 0;
    bool isShowRemoveAds = false;
    bool isShowStarterPack = false;
    bool isShowRemoveAdsBundle = false;
    bool isShowNeverGiveUp = false;
    bool isShowEventPack = false;
    bool isStarterPackBought = false;
    int32_t eventPackBuyIndex = 0;
    int32_t currentEventCode = 0;
    bool isNeverGiveUpEnable = false;
    bool isBoughtNeverGiveUpLastTime = false;
    bool isResetForUsPack = false;
    engine::DateTime lastSeasonEventShowTime = engine::DateTime::MinValue;
    engine::DateTime lastRemoveAdsShowTime = engine::DateTime::MinValue;
    engine::DateTime lastStarterPackShowTime = engine::DateTime::MinValue;
    engine::DateTime lastRemoveAdsBundleShowTime = engine::DateTime::MinValue;
    int64_t lastRemoveAdsShowTimeLong = 0;
    int64_t lastStarterPackShowTimeLong = 0;
    int64_t lastRemoveAdsBundleShowTimeLong = 0;
    engine::DateTime lastNeverGiveUpShowTime = engine::DateTime::MinValue;
    int64_t removeAdsSaleEndTimeLong = 0;
    int64_t removeAdsLastSaleTriggerTimeLong = 0;
    int32_t removeAdsHighestMilestoneTriggered = 0;
    int32_t removeAdsNextRepeatSaleLevel = 0;
    bool removeAdsRepeatSaleEnabled = false;
    int64_t starterSaleEndTimeLong = 0;
    int64_t starterLastSaleTriggerTimeLong = 0;
    int32_t starterHighestMilestoneTriggered = 0;
    int32_t starterNextRepeatSaleLevel = 0;
    bool starterRepeatSaleEnabled = false;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, neverGiveUpTime, neverGiveUpTimeLong, eventTime, eventTimeLong,
                   extraBoosterPackTime, extraBoosterPackTimeLong, isExtraBoosterPackBought, extraRevivePackTime,
                   extraRevivePackTimeLong, isExtraRevivePackBought, defaultPackTime, defaultPackIndex,
                   starterPackMiniDate, isUnlockStarterPackMini, consecutiveLoseNum, isShowRemoveAds, isShowStarterPack,
                   isShowRemoveAdsBundle, isShowNeverGiveUp, isShowEventPack, isStarterPackBought, eventPackBuyIndex,
                   currentEventCode, isNeverGiveUpEnable, isBoughtNeverGiveUpLastTime, isResetForUsPack,
                   lastSeasonEventShowTime, lastRemoveAdsShowTime, lastStarterPackShowTime, lastRemoveAdsBundleShowTime,
                   lastRemoveAdsShowTimeLong, lastStarterPackShowTimeLong, lastRemoveAdsBundleShowTimeLong,
                   lastNeverGiveUpShowTime, removeAdsSaleEndTimeLong, removeAdsLastSaleTriggerTimeLong,
                   removeAdsHighestMilestoneTriggered, removeAdsNextRepeatSaleLevel, removeAdsRepeatSaleEnabled,
                   starterSaleEndTimeLong, starterLastSaleTriggerTimeLong, starterHighestMilestoneTriggered,
                   starterNextRepeatSaleLevel, starterRepeatSaleEnabled)
  };

  static inline engine::Ref<BuyingPackDataFragment> cur;
  Data gameData;

  // ---- run-only values (not saved) ----
  bool IsShowingTravelOffer = false;
  bool IsShowingRemoveAdsBundle = false;
  bool IsShowingStarter = false;
  bool IsShowingRemoveAds = false;
  bool IsShowingNeverGiveUp = false;
  bool IsShowingEventPack = false;
  bool IsShowingWelcomeBack = false;
  /// An interstitial was shown since the last remove-ads decision.
  bool IsJustInter = false;
  /// Interstitials since the last automatic remove-ads offer.
  int InterShowedNum = 0;
  bool isEventShowedSinceOpen = false;
  /// Engine seconds since start of the last welcome-back automatic pop.
  float welcomeBackTimePoint = std::numeric_limits<float>::lowest();
  float staterPackCappingTimePoint = std::numeric_limits<float>::lowest();
  float adsBundleTimePoint = std::numeric_limits<float>::lowest();
  float happyBirthdayTimePoint = std::numeric_limits<float>::lowest();

  /// Creation: cur, the run-only resets (ResetStuff) and consecutiveLoseNum 0 on the record held
  /// before loading (the load replaces it).
  void OnLoaded() override;
  void Load() override;
  void Save() override;
  void ResetData() override;

  int ConsecutiveLoseNum() const { return gameData.consecutiveLoseNum; }
  void SetConsecutiveLoseNum(int value) { gameData.consecutiveLoseNum = value; }
  /// One more consecutive loss (a recorded loss, a restart, a quit); nothing without the scheduler.
  static void AddConsecutiveLose() {
    if (cur) cur->gameData.consecutiveLoseNum += 1;
  }

  /// An interstitial has been displayed: InterShowedNum + 1, IsJustInter, "Just Inter". Nothing
  /// without the scheduler.
  static void SetInterFlag();
  /// The sticky unlocks by level and interstitial, then the default event pack rotation and both
  /// sale refreshes. Run at load and at every home check.
  void UpdateShowFlag();
  /// Appends the offer pop-ups due on this home visit to the home screen's arrival queue, in the
  /// order travel offer, remove-ads bundle, starter pack, remove-ads pack (none on the treasure
  /// unlock level while the treasure has not been opened).
  void CheckShowOnHome(HomeQueue& list);

  // ---- sales and presentations (_Sales.cpp) ----
  RemoveAdsOfferPresentation GetRemoveAdsOfferPresentation();
  StarterOfferPresentation GetStarterOfferPresentation();
  void TryRefreshRemoveAdsSaleState();
  void TryRefreshStarterSaleState();
  bool HasActiveRemoveAdsSale() const;
  bool HasActiveStarterSale() const;
  /// Whole seconds left of the running sale; zero when none runs.
  engine::TimeSpan GetRemoveAdsSaleTimeRemaining() const;
  engine::TimeSpan GetStarterSaleTimeRemaining() const;
  /// Refresh, then "HH:MM:SS" of what is left (no caller).
  std::string GetRemoveAdsSaleCountdownText();
  std::string GetStarterSaleCountdownText();
  void ClearRemoveAdsSaleState() { gameData.removeAdsSaleEndTimeLong = 0; }
  void ClearStarterSaleState() { gameData.starterSaleEndTimeLong = 0; }

  /// The country-specific pack layout is never chosen.
  static bool IsShowPackForUS() { return false; }
  /// The boot routine's reset check: nothing is reset in this game.
  static void CheckResetPackForUs() {}
  /// The cheat panel's capping cheat: lowers two run-only points that no rule reads.
  void CheatCapping();
  /// The creation-time resets of the run-only values again (no caller).
  void ResetStuff();
  /// The capping tests of the home queue on their own (no caller): each stamps its show time and
  /// saves when it passes.
  bool IsRemoveAdsCapping();
  bool IsCappingStarter();
  bool IsCappingRemoveAdsBundle();
  /// Trusted Unix seconds of now, and of a trusted date-time (0 out of range).
  static int64_t UnixTime();
  static int64_t GetUnixTime(engine::DateTime dateTime);

  // ---- timed pack windows (_Windows.cpp) ----
  /// The never-give-up window: open 900 s, then closed 7200 s (8 hours from a purchase), then a
  /// new window starts at the next check. Not saved by itself.
  bool CheckNeverGiveUpAvailable(engine::TimeSpan& timeLeft);
  /// The never-give-up pack was bought: its window ends at once (neverGiveUpTime = now - 900 s),
  /// logged "ON BUY <date>", and the last window counts as bought.
  void OnBuyNGUPackTimeHandle();
  bool IsEventPackEndedSoCanSwitchToDefault() const;
  /// The event pack may be offered: not during the jigsaw event; unlocked, fewer than 3 bought and
  /// more than 180 s since the last purchase.
  bool IsEventPackAvailable();
  /// From the season's end on, a new week restarts the event buy index and advances the default
  /// pack's rotation.
  void CheckDefaultEventIndexAndResetIfNeed();
  /// An event bundle was bought (after the grant raised eventPackBuyIndex): eventTime = now; saved.
  void OnBuyingEventPackTimeHandle();
  bool CheckExtraBoosterPackAvailable(engine::TimeSpan& timeLeft);
  void TriggerExtraBoosterPack();
  void OnBuyExtraBoosterPack();
  bool CheckExtraRevivePackAvailable(engine::TimeSpan& timeLeft);
  void TriggerExtraRevivePack();
  void OnBuyExtraRevivePack();
  /// The starter mini window: opened once at level 50, for 2 hours. Not saved by itself.
  bool CheckStaterPackMini(engine::TimeSpan& timeLeft);

  // ---- pop-up tests of the home queue without a caller (_Home.cpp) ----
  bool IsNeverGiveUpPack(HomeQueue& list);
  bool IsEventPack(HomeQueue& list);
  bool IsHappyBirthdayPack(HomeQueue& list);
  /// The welcome-back pack is on offer and more than 480 s of engine time passed since the last.
  bool IsWelcomeBackPack(HomeQueue& list);
  static constexpr float WELCOME_BACK_POP_SPACE_SECONDS = 480.0f;

 private:
  static int Level();
  /// now - then in Unix seconds, saturated (a stored stamp may hold any value).
  static int64_t Elapsed(int64_t now, int64_t then);
  void StartRemoveAdsSale(int tier);
  void StartStarterSale(int tier);
  bool RemoveAdsBundleTest();
  bool StarterTest();
  bool RemoveAdsTest();
};
