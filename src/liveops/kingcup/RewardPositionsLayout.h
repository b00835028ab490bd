#pragma once
// LiveOps::KingCup::RewardPositionsLayout: where the flying rewards of the victory page land when
// there are n of them (the page holds one layout per count).
#include <vector>

#include "engine/core/Core.h"

namespace LiveOps::KingCup {

struct RewardPositionsLayout {
  std::vector<engine::Ref<engine::Transform>> positions;
};

}  // namespace LiveOps::KingCup
