#pragma once
// Rounding helpers with the platform's rules: RoundHalfEven is the default rounding of the
// platform's maths (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); RoundAwayFromZero is the rule of number
// formatting; Truncate drops the fraction toward zero. TruncateToInt saturates at the int range
// (NaN gives 0) instead of invoking undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline double RoundHalfEven(double v) { return std::nearbyint(v); }

/// Rounds to `digits` decimals (0..15), half to even on the scaled value.
inline double RoundHalfEven(double v, int digits) {
  if (digits <= 0) return std::nearbyint(v);
  if (digits > 15) digits = 15;
  double p = std::pow(10.0, digits);
  double scaled = v * p;
  if (!std::isfinite(scaled)) return v;
  return std::nearbyint(scaled) / p;
}

inline double RoundAwayFromZero(double v) { return std::round(v); }

inline double Truncate(double v) { return std::trunc(v); }

inline int32_t TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

inline int64_t TruncateToLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace engine
