// Numbers as the settings store and the parameter edits hold them: text with a
// leading number, written with two decimals unless that would lose the value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace surfscope::gui {

// The leading decimal number of a text, as a standard text-to-number
// conversion reads it: leading blanks and a "+" are skipped, trailing
// characters ("f", "d", anything) are ignored. Empty when the text has no
// leading number or its value is not finite (for example "1e999" or "nan").
std::optional<double> LeadingNumber(std::string_view text);

// The leading integer of a text ("64d" gives 64, "64.7" gives 64). Empty when
// there is none or it does not fit an int.
std::optional<int> LeadingInteger(std::string_view text);

// The value as a float: empty when it lies outside the float range.
std::optional<float> AsFloat(double value);

// A float as "%.2f" text; when two decimals would not read back as the same
// float (a step of 0.005 would come back as 0), the fewest further decimals
// that do (so "0.005").
std::string FloatText(float value);

}  // namespace surfscope::gui
