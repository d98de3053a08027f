// Rounding to an integer with halves away from zero, as the data-file side
// rounds every displayed and derived value. Guards the float-to-int conversion:
// NaN gives 0 and values beyond the 32-bit range saturate.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace datafiles {

// Nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline std::int64_t round_half_away(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLimit = 9.0e15;  // well inside the exactly representable integers
  if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
  if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  const double whole = std::trunc(value);
  const double rest = value - whole;
  std::int64_t result = static_cast<std::int64_t>(whole);
  if (rest >= 0.5) ++result;
  if (rest <= -0.5) --result;
  return result;
}

// The same, saturated to the int32 range for values printed with "%d".
inline std::int32_t round_to_int(double value) {
  const std::int64_t r = round_half_away(value);
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// floor() of a real as an int32, saturated; NaN gives 0.
inline std::int32_t floor_to_int(double value) {
  if (std::isnan(value)) return 0;
  const double f = std::floor(value);
  if (f >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (f <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(f);
}

}  // namespace datafiles
