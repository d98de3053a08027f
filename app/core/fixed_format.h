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

}  // namespace surfscope
