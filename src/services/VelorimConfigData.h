#pragma once
// VelorimConfigData: the per-campaign ads record of the campaign-name handler's demonstration
// (VelorimCampNameDemo). JSON keys are the field names; a missing key keeps its default.
#include <cstdint>

#include "engine/json/Fields.h"

struct VelorimConfigData {
  int32_t interLevelIndex = 5;
  int32_t bannerLevelIndex = 0;
  int32_t numRefreshRw = 2;
  int32_t numClearRw = 2;
  int32_t numSortRw = 2;
  int32_t numSlotRw = 3;
  int32_t numReviveRw = 1;
  int32_t interCapping = 60;
  int32_t adsPenalty = 45;
  VELORIM_FIELDS(VelorimConfigData, interLevelIndex, bannerLevelIndex, numRefreshRw, numClearRw, numSortRw, numSlotRw,
                 numReviveRw, interCapping, adsPenalty)
};
