#pragma once
// BusType: the body of a vehicle, which fixes its capacity in passenger rows (a row is
// Bus::seatMultiply = 4 passengers): Car 4, Van 6, Bus 10. The double-decker has its own capacity.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class BusType : int32_t { Car = 0, Van = 1, Bus = 2 };

/// Rows of a body; nullopt for a value outside the three bodies (the invalid-value case).
constexpr std::optional<int> BusTypeRows(BusType t) {
  switch (t) {
    case BusType::Car:
      return 4;
    case BusType::Van:
      return 6;
    case BusType::Bus:
      return 10;
  }
  return std::nullopt;
}

inline constexpr auto kBusTypeNames = std::to_array<engine::EnumEntry<BusType>>({
    {BusType::Car, "Car"},
    {BusType::Van, "Van"},
    {BusType::Bus, "Bus"},
});

constexpr std::string_view EnumName(BusType t) { return engine::EnumNameIn(kBusTypeNames, t); }

}  // namespace Game::Scripts::Bus
