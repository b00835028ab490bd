#pragma once
// HighWeightConfig: how the station calls heavy vehicles' colours early: every `anchorPoint`
// vehicle moves a high-weight point comes, where up to `busCount` vehicles of at least
// `minWeight` passengers are called at once. A level asset carries one; a remote hardness row
// may replace it.
#include <cstdint>

#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HighWeightConfig {
 public:
  int32_t anchorPoint = 0;
  int32_t minWeight = 0;
  int32_t busCount = 0;
  VELORIM_FIELDS(HighWeightConfig, anchorPoint, minWeight, busCount)
};

}  // namespace Game::Scripts::Bus
