#pragma once
// Shortcut keys of the template framework's particle pool (Marrowick::ParticlePool).
#include <cstdint>

namespace Marrowick {

enum class ParticleType : int32_t {
  Flower = 0,
  CoinAttract = 1,
  StarFlash = 2,
  BubblePop = 3,
  WrongPosition = 4,
  BubbleExplore = 5,
};

}  // namespace Marrowick
