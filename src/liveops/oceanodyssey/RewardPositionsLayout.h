#pragma once
// RewardPositionsLayout: the target points of a Doduz Orezuva rank prize of one bundle count (the
// victory section flies bundle i to positions[i]; a missing point leaves it at the spawn point).
#include <vector>

#include "engine/core/Core.h"

namespace LiveOps::OceanOdyssey {

struct RewardPositionsLayout {
  std::vector<engine::Ref<engine::Transform>> positions;
};

}  // namespace LiveOps::OceanOdyssey
