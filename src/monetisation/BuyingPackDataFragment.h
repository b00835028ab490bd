#pragma once
// BuyingPackDataFragment: the offer scheduler's saved state (static cur, set when its asset loads;
// JSON under its key). It decides when the shop offers appear and keeps the timed pack windows'
// state, in one record. This unit holds the record with its Load / Save / ResetData, the
// start-up reset check of the boot routine (CheckResetPackForUs, which resets nothing in this
// game) and the two purchase stamps the pack grants call (OnBuyNGUPackTimeHandle,
// OnBuyingEventPackTimeHandle). The scheduling rules that read the record (show flags, sales,
// capping, home queue) are not part of this unit.
//
// - Date-times are the trusted local clock. Save writes the five binary twins from their dates;
//   Load rebuilds the dates from the twins (a twin that is not a date keeps the date text, logged).
// - Load: the stored record, or a reset one; when currentEventCode is not EVENT_CODE the event
//   buy index starts again at 0 under EVENT_CODE.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

// ---- Offer presentations (read by the shop and the home screen) ----
/// Which variant an offer screen shows.
enum class OfferType : int32_t { Normal = 0, Sale = 1, Supersale = 2 };

/// What a remove-ads offer screen shows.
struct RemoveAdsOfferPresentation {
  int32_t offerType = 0;
  std::string iapProductId;
  bool showSaleCountdown = false;
  engine::TimeSpan saleTimeRemaining;
};

/// What a starter offer screen shows.
struct StarterOfferPresentation {
  int32_t offerType = 0;
  std::string iapProductId;
  bool showSaleCountdown = false;
  engine::TimeSpan saleTimeRemaining;
};

class BuyingPackDataFragment : public DataFragment {
 public:
  static constexpr int TIME_SPACE_FIFTEEN_MINUTES = 900;
  static constexpr int EVENT_PACK_NUM = 3;
  static constexpr int EVENT_CODE = 2262026;
  static inline const engine::DateTime kResetDate{2022, 1, 1};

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

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override { gameData = Data(); }

  /// The boot routine's reset check: nothing is reset in this game.
  static void CheckResetPackForUs() {}
  /// The never-give-up pack was bought: its window ends at once (neverGiveUpTime = now - 900 s),
  /// logged "ON BUY <date>", and the last window counts as bought.
  void OnBuyNGUPackTimeHandle();
  /// An event bundle was bought (after the grant raised eventPackBuyIndex): eventTime = now; saved.
  void OnBuyingEventPackTimeHandle();

  // ---- Sales and presentations, and the run-only showing flags (the shop, the travel offer and
  // the welcome-back pop-up read them) ----
  // - Remove-ads sale: cleared while no-ads is owned; it starts only right after an interstitial
  //   and at most once every 48 h: tier 50 from level 50, tier 80 from level 80 (also inside a
  //   running tier-50 sale), then repeated tier-80 sales every 50 levels once the top tier ended.
  //   A sale lasts 24 h.
  // - Starter flash sale: tier 75 from level 75, then every 35 levels once it ended, at most once
  //   every 36 h; 12 h long; no interstitial needed.
  // - Presentations: the sale variant while its sale runs (remove ads: level 50 to 79 the sale,
  //   80 on the super sale; starter: above level 74), else the normal one.
  static constexpr int REMOVE_ADS_LEVEL_SALE = 50;
  static constexpr int REMOVE_ADS_LEVEL_SUPER_SALE = 80;
  static constexpr int REMOVE_ADS_SALE_DURATION_SECONDS = 86400;
  static constexpr int REMOVE_ADS_REPEAT_LEVEL_INTERVAL = 50;
  static constexpr double REMOVE_ADS_MIN_HOURS_BETWEEN_SALES = 48.0;
  static constexpr int STARTER_LEVEL_SALE = 75;
  static constexpr int STARTER_SALE_DURATION_SECONDS = 43200;
  static constexpr int STARTER_REPEAT_LEVEL_INTERVAL = 35;
  static constexpr double STARTER_MIN_HOURS_BETWEEN_SALES = 36.0;

  bool IsShowingTravelOffer = false;
  bool IsShowingRemoveAdsBundle = false;
  bool IsShowingStarter = false;
  bool IsShowingRemoveAds = false;
  bool IsShowingNeverGiveUp = false;
  bool IsShowingEventPack = false;
  bool IsShowingWelcomeBack = false;
  /// An interstitial was shown since the last remove-ads decision.
  bool IsJustInter = false;

  void TryRefreshRemoveAdsSaleState();
  void TryRefreshStarterSaleState();
  bool HasActiveRemoveAdsSale() const;
  bool HasActiveStarterSale() const;
  engine::TimeSpan GetRemoveAdsSaleTimeRemaining() const;
  engine::TimeSpan GetStarterSaleTimeRemaining() const;
  RemoveAdsOfferPresentation GetRemoveAdsOfferPresentation();
  StarterOfferPresentation GetStarterOfferPresentation();
};
