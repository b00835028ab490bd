#pragma once
// BusMapHardness: the hardness class of a level, derived from its asset index when it loads:
// asset number (index + 1) a multiple of 10 is SuperHard, else a multiple of 5 is Hard, else Easy.
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class BusMapHardness : int32_t { Easy = 0, Hard = 1, SuperHard = 2 };

constexpr BusMapHardness HardnessOfAssetIndex(int assetIndex) {
  int n = assetIndex + 1;
  if (n % 10 == 0) return BusMapHardness::SuperHard;
  if (n % 5 == 0) return BusMapHardness::Hard;
  return BusMapHardness::Easy;
}

inline constexpr auto kBusMapHardnessNames = std::to_array<engine::EnumEntry<BusMapHardness>>({
    {BusMapHardness::Easy, "Easy"},
    {BusMapHardness::Hard, "Hard"},
    {BusMapHardness::SuperHard, "SuperHard"},
});

constexpr std::string_view EnumName(BusMapHardness h) { return engine::EnumNameIn(kBusMapHardnessNames, h); }

}  // namespace Game::Scripts::Bus
