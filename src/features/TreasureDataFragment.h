#pragma once
// TreasureDataFragment: the treasure hunt's store (static cur, set when its asset loads; JSON
// under its key). This unit holds its reward vocabulary, which the wallet and the rewards of
// every event share (stored as 32-bit integers; values from 5 on are the chests and gifts,
// Chest_1 = 5 ... Vip_Gift_3 = 16; the wallet credits 0 to 4), and the saved record with its
// Load / Save / ResetData. The premium pass purchase sets isVipActivated. The event's rules
// (periods, ladder, recording) are not part of this unit.
//
// - Save writes baseOpenTimeLong from baseOpenTime; Load rebuilds baseOpenTime from it (a twin
//   that is not a date keeps the date text, logged). The four claim-flag lists have fixed lengths
//   (20, 20, 15, 15): a stored list replaces the default one. Loading with
//   shouldClearTreasureOnKillApp set (the app was killed during a level) zeroes recordedNum and
//   clears the flag.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "framework/Variables.h"
#include "player/DataFragment.h"

class TreasureDataFragment : public DataFragment {
 public:
  enum class RewardType : int32_t {
    Gold = 0,
    Refresh = 1,
    Clear = 2,
    Sort = 3,
    Live = 4,
    Chest_1 = 5,
    Vip_Gift_3 = 16
  };
  enum class TreasureType : int32_t { Minion = 0, Bus = 1 };
  static constexpr int MINION_PRIZE_NUM = 20;
  static constexpr int BUS_PRIZE_NUM = 15;

  struct Data {
    engine::DateTime baseOpenTime = Variables::rootDate;
    int64_t baseOpenTimeLong = Variables::rootDate.ToBinary();
    int32_t recordedNum = 0;
    TreasureType lastTreasureType = TreasureType::Minion;
    TreasureType currentTreasureType = TreasureType::Minion;
    int32_t currentProgress = 0;
    int32_t currentLevel = 0;
    bool shouldClearTreasureOnKillApp = false;
    bool isTreasureOpened = false;
    bool isVipActivated = false;
    engine::ArrayField<bool> minionClaimFlag = engine::ArrayField<bool>(MINION_PRIZE_NUM, false);
    engine::ArrayField<bool> minionVipClaimFlag = engine::ArrayField<bool>(MINION_PRIZE_NUM, false);
    engine::ArrayField<bool> busClaimFlag = engine::ArrayField<bool>(BUS_PRIZE_NUM, false);
    engine::ArrayField<bool> busVipClaimFlag = engine::ArrayField<bool>(BUS_PRIZE_NUM, false);
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, recordedNum, lastTreasureType, currentTreasureType,
                   currentProgress, currentLevel, shouldClearTreasureOnKillApp, isTreasureOpened, isVipActivated,
                   minionClaimFlag, minionVipClaimFlag, busClaimFlag, busVipClaimFlag)
  };

  static inline engine::Ref<TreasureDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override {
    if (!LoadData(gameData, key)) ResetData();
    RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "treasure", "baseOpenTime");
    if (gameData.shouldClearTreasureOnKillApp) {
      gameData.recordedNum = 0;
      gameData.shouldClearTreasureOnKillApp = false;
    }
  }
  void Save() override {
    gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
    SaveData(gameData, key);
  }
  void ResetData() override { gameData = Data(); }
  /// The premium pass is active for this period (no caller: the purchase sets the flag itself).
  void ActivateVipPass() { gameData.isVipActivated = true; }
};
