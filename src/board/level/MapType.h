/*
 * Translates a passenger layout number into the four flags and into a name, both at compile time
 * if wanted. A new layout needs a value, a case in Of and a row in kMapTypeNames.
 */
#pragma once
// MapType: the passenger layout of a level. Loading clears the parking lot's four layout flags and
// sets them from this value (MapTypeFlags); any other value leaves all four cleared.
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class MapType : int32_t {
  SingleLine = 0,
  DoubleLine = 1,
  TripleLine = 2,
  DoubleBarrier = 3,
  TripleBarrier = 4,
  DoubleBarrierCount = 5,
  TripleBarrierCount = 6,
};

// Of fills the fields by position, so reordering them would silently change each layout.
// TripleBarrierCount, for example, gives {false, true, true, true}: third line, barrier and count,
// but not single line.
struct MapTypeFlags {
  bool isSingleLine = false;
  bool isThirdLineOpen = false;
  bool isBarrier = false;
  bool isCountMinion = false;
  bool operator==(const MapTypeFlags&) const = default;

  static constexpr MapTypeFlags Of(MapType t) {
    switch (t) {
      case MapType::SingleLine:
        return {true, false, false, false};
      // Two lines are the base case with no flag set, so the flags alone cannot tell DoubleLine
      // from an unknown value.
      case MapType::DoubleLine:
        return {};
      case MapType::TripleLine:
        return {false, true, false, false};
      case MapType::DoubleBarrier:
        return {false, false, true, false};
      case MapType::TripleBarrier:
        return {false, true, true, false};
      case MapType::DoubleBarrierCount:
        return {false, false, true, true};
      case MapType::TripleBarrierCount:
        return {false, true, true, true};
    }
    // Reached by numbers outside the list, which a cast from int32_t can produce.
    return {};
  }
};

inline constexpr auto kMapTypeNames = std::to_array<engine::EnumEntry<MapType>>({
    {MapType::SingleLine, "SingleLine"},
    {MapType::DoubleLine, "DoubleLine"},
    {MapType::TripleLine, "TripleLine"},
    {MapType::DoubleBarrier, "DoubleBarrier"},
    {MapType::TripleBarrier, "TripleBarrier"},
    {MapType::DoubleBarrierCount, "DoubleBarrierCount"},
    {MapType::TripleBarrierCount, "TripleBarrierCount"},
});

constexpr std::string_view EnumName(MapType t) { return engine::EnumNameIn(kMapTypeNames, t); }

}  // namespace Game::Scripts::Bus
