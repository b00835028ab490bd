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

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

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
};
