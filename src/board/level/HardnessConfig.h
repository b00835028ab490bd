#pragma once
// HardnessConfig: one hardness row's payload: the map shape, the high-weight setting and the nerf
// flag of a level. Level assets carry an authored copy; remote hardness rows carry the live ones.
#include "board/level/HighWeightConfig.h"
#include "board/level/MapLoopType.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HardnessConfig {
 public:
  MapLoopType type = MapLoopType::None;
  HighWeightConfig highWeight;
  bool isTriggerNerfUser = false;
  VELORIM_FIELDS(HardnessConfig, type, highWeight, isTriggerNerfUser)
};

}  // namespace Game::Scripts::Bus
