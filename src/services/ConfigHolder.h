#pragma once
// ConfigHolder: the tuning records that come as JSON text from the remote configuration or the
// scene, one CustomRemoteDataHolder per record (static cur; kept across scene loads). The boot
// sequence hands the holders their text once per start; the victory and lose screens, the
// interstitial pacing, the daily reward and the travel offer read the parsed records. Most of the
// records tune the treatment of players from a purchase campaign. Nothing here is saved.
#include <cstdint>
#include <vector>

#include "board/level/HardnessRemoteConfig.h"
#include "board/level/HighWeightLevelConfig.h"
#include "board/level/LevelUpdateRemoteDataHolder.h"
#include "board/level/MapConfigData.h"
#include "engine/core/Core.h"
#include "engine/json/Fields.h"
#include "player/StartResourcesConfig.h"
#include "services/CustomRemoteDataHolder.h"

class ConfigHolder : public engine::MonoBehaviour {
 public:
  /// Gold won on a normal, hard and super-hard map by a purchase-campaign player.
  class WinTicketPrizeForIapCampConfigData {
   public:
    int32_t normalTicket = 10;
    int32_t hardTicket = 20;
    int32_t superHardTicket = 30;
    /// Prizes below 0 become 0; above kMaxGold, kMaxGold.
    bool ClampToSafeRange();
    VELORIM_FIELDS(WinTicketPrizeForIapCampConfigData, normalTicket, hardTicket, superHardTicket)
  };

  /// Level indexes on which a purchase-campaign player is offered the more-reward advertisement.
  class LevelWatchAdsForIapCampConfigData {
   public:
    std::vector<int32_t> levelIndexList;
    bool IsWatchAdsLevel(int levelIndex) const;
    VELORIM_FIELDS(LevelWatchAdsForIapCampConfigData, levelIndexList)
  };

  /// Not used by the game.
  class CappingInterOnWinAndLoseForIapCampConfigData {
   public:
    int32_t cappingLose = 0;
    int32_t cappingWin = 0;
    VELORIM_FIELDS(CappingInterOnWinAndLoseForIapCampConfigData, cappingLose, cappingWin)
  };

  /// The interstitial pacing's per-result gates (levels) and capping seconds.
  class CappingInterOnFinishLevel {
   public:
    int32_t indexInterWin = 5;
    int32_t indexInterLose = 10;
    int32_t cappingInterWin = 120;
    int32_t cappingInterLose = 120;
    VELORIM_FIELDS(CappingInterOnFinishLevel, indexInterWin, indexInterLose, cappingInterWin, cappingInterLose)
  };

  /// A gold revive costs the base price plus `increaseNum` per gold revive already bought in the
  /// level, at most `maxNum`.
  class ReviveTicketTax {
   public:
    int32_t increaseNum = 0;
    int32_t maxNum = 250;
    /// Both below 0 become 0; above kMaxGold, kMaxGold (a negative price would pay the player).
    bool ClampToSafeRange();
    VELORIM_FIELDS(ReviveTicketTax, increaseNum, maxNum)
  };

  /// The daily reward of purchase-campaign players; the others get these defaults.
  class DailyRewardForCampIapConfigData {
   public:
    int32_t unlockLevelIndex = 0;
    int32_t freeReward = 5;
    std::vector<int32_t> adsRewardList{15, 25, 25, 45};
    /// Rewards below 0 become 0; above kMaxGold, kMaxGold.
    bool ClampToSafeRange();
    /// The level store's asset index has reached unlockLevelIndex (locked without the store).
    bool IsUnlock() const;
    VELORIM_FIELDS(DailyRewardForCampIapConfigData, unlockLevelIndex, freeReward, adsRewardList)
  };

  /// The 0-based level from which each event or feature opens: unlocked when the saved level
  /// (LevelDataFragment) is at or above the index. No level store: locked.
  class EventUnlockLevelConfigData {
   public:
    int32_t kelvaroWinStreakUnlockLevelIndex = 20;
    int32_t carRaceUnlockLevelIndex = 30;
    int32_t spaceMissionUnlockLevelIndex = 30;
    int32_t puzzleBreakUnlockLevelIndex = 40;
    int32_t lavaQuestUnlockLevelIndex = 25;
    int32_t dailyRewardUnlockLevelIndex = 0;
    int32_t dailyLoginUnlockLevelIndex = 0;
    int32_t treasureUnlockLevelIndex = 15;
    int32_t oceanOdysseyUnlockLevelIndex = 45;
    int32_t travelOfferUnlockLevelIndex = 65;

    bool IsKelvaroWinStreakUnlock() const { return Reached(kelvaroWinStreakUnlockLevelIndex); }
    bool IsCarRaceUnlock() const { return Reached(carRaceUnlockLevelIndex); }
    bool IsSpaceMissionUnlock() const { return Reached(spaceMissionUnlockLevelIndex); }
    bool IsPuzzleBreakUnlock() const { return Reached(puzzleBreakUnlockLevelIndex); }
    bool IsLavaQuestUnlock() const { return Reached(lavaQuestUnlockLevelIndex); }
    bool IsDailyRewardUnlock() const { return Reached(dailyRewardUnlockLevelIndex); }
    bool IsDailyLoginUnlock() const { return Reached(dailyLoginUnlockLevelIndex); }
    bool IsTreasureUnlock() const { return Reached(treasureUnlockLevelIndex); }
    bool IsOceanOdysseyUnlock() const { return Reached(oceanOdysseyUnlockLevelIndex); }

    VELORIM_FIELDS(EventUnlockLevelConfigData, kelvaroWinStreakUnlockLevelIndex, carRaceUnlockLevelIndex,
                   spaceMissionUnlockLevelIndex, puzzleBreakUnlockLevelIndex, lavaQuestUnlockLevelIndex,
                   dailyRewardUnlockLevelIndex, dailyLoginUnlockLevelIndex, treasureUnlockLevelIndex,
                   oceanOdysseyUnlockLevelIndex, travelOfferUnlockLevelIndex)

   private:
    static bool Reached(int32_t levelIndex);
  };

  /// Upper bound of a remote gold amount: far above any pack, far below overflowing the wallet.
  static constexpr int32_t kMaxGold = 1'000'000;

  static inline engine::Ref<ConfigHolder> cur;

  CustomRemoteDataHolder<WinTicketPrizeForIapCampConfigData> winTicketPrizeForIapCamp;
  CustomRemoteDataHolder<LevelWatchAdsForIapCampConfigData> levelWatchAdsForIapCamp;
  CustomRemoteDataHolder<CappingInterOnWinAndLoseForIapCampConfigData> cappingInterOnWinLoseForIapCamp;
  CustomRemoteDataHolder<ReviveTicketTax> reviveTicketTax;
  CustomRemoteDataHolder<DailyRewardForCampIapConfigData> dailyRewardForCampIap;
  CustomRemoteDataHolder<Game::Scripts::Bus::HighWeightLevelConfig> highWeightConfig;
  CustomRemoteDataHolder<CappingInterOnFinishLevel> cappingInterOnFinishLevel;
  CustomRemoteDataHolder<Game::Scripts::Bus::MapConfigData> mapConfigData;
  CustomRemoteDataHolder<EventUnlockLevelConfigData> eventUnlockLevel;
  CustomRemoteDataHolder<StartResourcesConfig> resourcesConfig;
  CustomRemoteDataHolder<Game::Scripts::Bus::HardnessRemoteConfig> hardnessConfig;
  LevelUpdateRemoteDataHolder levelUpdateConfig;

  /// Sets cur and keeps the object across scene loads.
  void Awake() override;
};
