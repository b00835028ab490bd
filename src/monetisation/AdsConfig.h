#pragma once
// AdsConfig: the remote ads configuration (one JSON object; keys are the field names). A missing
// key keeps its default. The level gates compare the saved 0-based level (LevelDataFragment::cur;
// none: level 0).
#include <cstdint>

#include "engine/json/Fields.h"

struct AdsConfig {
  int32_t interLevelIndex = 10;
  int32_t bannerLevelIndex = 0;
  int32_t numRefreshRw = 2;
  int32_t numClearRw = 2;
  int32_t numSortRw = 2;
  int32_t numSlotRw = 3;
  int32_t numReviveRw = 1;
  int32_t interCapping = 120;
  int32_t adsPenalty = 45;
  VELORIM_FIELDS(AdsConfig, interLevelIndex, bannerLevelIndex, numRefreshRw, numClearRw, numSortRw, numSlotRw,
                 numReviveRw, interCapping, adsPenalty)

  bool IsShowInter() const;
  bool IsShowBanner() const;
};
