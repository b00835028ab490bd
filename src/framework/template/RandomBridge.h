#pragma once
// BaseSystem::RandomBridge: the engine's random range (floats include the upper bound, ints
// exclude it; points draw x, then y, then z).
#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace BaseSystem {

class RandomBridge {
 public:
  static float Range(float min, float max) { return engine::Random::Range(min, max); }
  static int Range(int min, int max) { return engine::Random::Range(min, max); }
  static engine::Vector2 Range(engine::Vector2 min, engine::Vector2 max) {
    float x = Range(min.x, max.x);
    float y = Range(min.y, max.y);
    return {x, y};
  }
  static engine::Vector3 Range(engine::Vector3 min, engine::Vector3 max) {
    float x = Range(min.x, max.x);
    float y = Range(min.y, max.y);
    float z = Range(min.z, max.z);
    return {x, y, z};
  }
};

}  // namespace BaseSystem
