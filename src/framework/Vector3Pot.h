#pragma once
// Vector3Pot: shared vectors. one, zero, up, right and forward are fixed; tempVector3 and freeVec
// are scratch values (zero at start) that any caller may overwrite. GetVector3 returns (x, y, z)
// and leaves it in tempVector3.
#include "engine/math/Vector.h"

class Vector3Pot {
 public:
  static constexpr engine::Vector3 one{1, 1, 1};
  static constexpr engine::Vector3 zero{0, 0, 0};
  static constexpr engine::Vector3 up{0, 1, 0};
  static constexpr engine::Vector3 right{1, 0, 0};
  static constexpr engine::Vector3 forward{0, 0, 1};
  static inline engine::Vector3 tempVector3{0, 0, 0};
  static inline engine::Vector3 freeVec{0, 0, 0};

  static engine::Vector3 GetVector3(float x, float y, float z) {
    tempVector3 = {x, y, z};
    return tempVector3;
  }
};
