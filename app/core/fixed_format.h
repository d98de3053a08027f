// Exact "%W.Pf" formatting without the C library's printf machinery: the same
// bytes as snprintf in the default rounding mode (the exact binary value
// rounded half to even), several times faster. Used for the spectrum files,
// whose full directional spectrum alone takes 90 values per frequency.
#pragma once

#include <string>

namespace surfscope {

// Appends value as snprintf("%*.*f", width, precision) would, for precision
// 0 to 9. Values that are not finite or not below 1e9 in magnitude go
// through snprintf itself.
void AppendFixed(std::string& out, double value, int width, int precision);

// The same for a single-precision value (printed after widening to double, as
// printf does), on a shorter exact path: a 24-bit mantissa times 10^precision
// fits in 64 bits.
void AppendFixed(std::string& out, float value, int width, int precision);

// Room WriteFixed needs for one float at a width up to 16.
inline constexpr int kMaxFixedFloatChars = 64;

// Writes a float as AppendFixed does into dst, which has room for
// kMaxFixedFloatChars characters; returns the end of what was written.
char* WriteFixed(char* dst, float value, int width, int precision);

}  // namespace surfscope
