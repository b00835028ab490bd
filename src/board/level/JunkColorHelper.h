#pragma once
// JunkColorHelper: the two conversions between a normal colour and its leader colour.
// ConvertToLeader: 0..10 (compared unsigned, so negatives are out) become colour + 100, any other
// value is returned as it is. ConvertFromLeader: 100..110 become colour - 100, others unchanged.
#include "board/level/JunkColor.h"

namespace Game::Scripts::Bus {

class JunkColorHelper {
 public:
  static constexpr JunkColor ConvertToLeader(JunkColor c) {
    return static_cast<uint32_t>(c) <= 10u ? static_cast<JunkColor>(static_cast<int32_t>(c) + 100) : c;
  }
  static constexpr JunkColor ConvertFromLeader(JunkColor c) {
    int32_t v = static_cast<int32_t>(c);
    return v >= 100 && v <= 110 ? static_cast<JunkColor>(v - 100) : c;
  }
};

}  // namespace Game::Scripts::Bus
