#pragma once
// Pool kinds of the template framework's unit pool (Marrowick::SimplePool).
#include <cstdint>

namespace Marrowick {

enum class PoolType : int32_t {
  MoveAgent = 0,
};

}  // namespace Marrowick
