/*
 * Reads numbers from text without regard to the process locale, and writes floats with the fewest
 * decimals, from two upward, that read back as the same float. NumberStart strips the leading
 * blanks and plus sign that from_chars will not accept, and LeadingNumber and LeadingInteger parse
 * what follows. FloatText formats each candidate with Printed and checks it with ReadsBackAs,
 * which goes back through LeadingNumber and AsFloat.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace surfscope::gui {
namespace {

// Skips what a standard conversion skips before the number: blanks and one "+".
std::string_view NumberStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                             text[i] == '\r' || text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  text.remove_prefix(i);
  // from_chars accepts a leading minus but not a plus, so only the plus is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

std::string Printed(float value, int decimals) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  if (n < 0) return {};
  // snprintf returns the length the whole text needs; when that reaches the buffer size the text
  // was cut, so it is printed again into n + 1 chars (room for the terminator) and trimmed to n.
  // FLT_MAX, with 39 integer digits, needs 70 chars at 30 decimals.
  if (static_cast<std::size_t>(n) >= sizeof buffer) {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.*f", decimals, static_cast<double>(value));
    big.resize(static_cast<std::size_t>(n));
    return big;
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

bool ReadsBackAs(const std::string& text, float value) {
  const auto back = LeadingNumber(text);
  if (!back) return false;
  const auto asFloat = AsFloat(*back);
  // The double is compared after narrowing to float, so "0.01" reads back equal to 0.01f even
  // though the parsed double differs from the float's exact value.
  return asFloat && *asFloat == value;
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  text = NumberStart(text);
  double value = 0.0;
  // from_chars is independent of the process locale, unlike strtod.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The general format also parses "inf" and "nan"; isfinite refuses them, and a value beyond the
  // double range fails with result_out_of_range.
  if (error != std::errc{} || end == text.data() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> LeadingInteger(std::string_view text) {
  text = NumberStart(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so "64.7" gives 64; a value too large for int fails with
  // result_out_of_range.
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return value;
}

std::optional<float> AsFloat(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Converting a double beyond FLT_MAX to float is undefined in C++, so such values are refused
  // here rather than cast.
  if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

std::string FloatText(float value) {
  // Infinity and NaN are written as "0.00".
  if (!std::isfinite(value)) return Printed(0.0f, 2);
  // Nine significant digits always identify a float; beyond 60 decimals
  // nothing changes for the smallest normal values either.
  for (int decimals = 2; decimals < 60; ++decimals) {
    std::string text = Printed(value, decimals);
    if (ReadsBackAs(text, value)) return text;
  }
  // Reached only if no decimal count up to 59 reads back; %.9g then gives nine significant digits.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace surfscope::gui
