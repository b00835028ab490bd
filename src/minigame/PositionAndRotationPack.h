#pragma once
// PositionAndRotationPack: a parked vehicle's place as the level-design sandbox records it.
#include "engine/math/Vector.h"

struct PositionAndRotationPack {
  engine::Vector3 position;
  /// Degrees.
  engine::Vector3 eulerAngle;
};
