#pragma once
// LevelDataFragment: the player's level progress store (static cur, set when the asset loads).
// This unit holds the saved record, the store operations and the level queries the wallet and
// analytics read:
// - GetFireBaseLevel(): player level + 1 (the level number shown and reported).
// - IsBabySitLevel(): player level <= AdsManager::Ins->Babysit_Level (4 without the facade).
// Saved record: the twelve fields below, in order; the constructor and ResetData set
// permutationIndex -1, currentLoseThreshold 27102000, levelMark -1, everything else 0 / false.
#include <cstdint>

#include "engine/json/Fields.h"
#include "player/DataFragment.h"

class LevelDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t level = 0;
    bool isSwapCarTutShowed = false;
    bool isVipBusTutShowed = false;
    bool isSwapMinionTutShowed = false;
    int32_t permutationIndex = -1;
    int32_t loseNumAtCurrentLevel = 0;
    int32_t currentLoseThreshold = 27102000;
    int32_t levelMark = -1;
    int32_t hardnessPenaltyCount = 0;
    int32_t currentFirstTruncateColorMilestone = 0;
    bool isCurrentLevelCanCutAnotherColor = false;
    bool isBoosterUsedThisLevel = false;
    VELORIM_FIELDS(Data, level, isSwapCarTutShowed, isVipBusTutShowed, isSwapMinionTutShowed, permutationIndex,
                   loseNumAtCurrentLevel, currentLoseThreshold, levelMark, hardnessPenaltyCount,
                   currentFirstTruncateColorMilestone, isCurrentLevelCanCutAnotherColor, isBoosterUsedThisLevel)
  };

  static inline engine::Ref<LevelDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  int GetFireBaseLevel() const { return gameData.level + 1; }
  bool IsBabySitLevel() const;
};
