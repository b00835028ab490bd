#pragma once
// BusMapHardness: the hardness class of a level, derived from its asset index when it loads:
// asset number (index + 1) a multiple of 10 is SuperHard, else a multiple of 5 is Hard, else Easy.
#include <cstdint>
#include <string_view>

namespace Game::Scripts::Bus {

enum class BusMapHardness : int32_t { Easy = 0, Hard = 1, SuperHard = 2 };

constexpr BusMapHardness HardnessOfAssetIndex(int assetIndex) {
  int n = assetIndex + 1;
  if (n % 10 == 0) return BusMapHardness::SuperHard;
  if (n % 5 == 0) return BusMapHardness::Hard;
  return BusMapHardness::Easy;
}

constexpr std::string_view EnumName(BusMapHardness h) {
  switch (h) {
    case BusMapHardness::Easy:
      return "Easy";
    case BusMapHardness::Hard:
      return "Hard";
    case BusMapHardness::SuperHard:
      return "SuperHard";
  }
  return "";
}

}  // namespace Game::Scripts::Bus
