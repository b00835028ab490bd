#pragma once
// MinionStandPosHolder: the stand points of one map's main passenger queue, index 0 at the head.
#include <vector>

#include "engine/math/Vector.h"

struct MinionStandPosHolder {
  std::vector<engine::Vector3> posList;
};
