#pragma once
// The units of Marrowick::Utilities::GetTimeSpawnFrom1970 (32-bit values).
#include <array>
#include <cstdint>

namespace Marrowick {

enum class TimeUnit : int32_t { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

/// Declaration order (for SystemEnum and Utilities::GetMaxEnum).
constexpr std::array<TimeUnit, 4> EnumValues(TimeUnit) {
  return {TimeUnit::Seconds, TimeUnit::Minutes, TimeUnit::Hours, TimeUnit::Days};
}

}  // namespace Marrowick
