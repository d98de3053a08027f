/*
 * HeaderLines builds the header as one string, each call appending whole CR LF lines: line() pads
 * labels to a fixed width, section() writes blank line, title and separator, and format() renders
 * values.
 */
#include "header_file_lines.h"

#include <cstdarg>
#include <cstdio>

namespace datafiles::header_detail {

void HeaderLines::line(std::string_view label, std::string_view value, std::size_t width) {
  text_.append(label);
  // A label at least as long as the width is kept whole, and the value follows with no space.
  if (label.size() < width) text_.append(width - label.size(), ' ');
  text_.append(value);
  text_.append(kLineEnd);
}

void HeaderLines::raw(std::string_view text) {
  text_.append(text);
  text_.append(kLineEnd);
}

void HeaderLines::separator() { raw(std::string(69, '-')); }

void HeaderLines::section(std::string_view title) {
  raw("");
  raw(title);
  separator();
}

std::string format(const char* fmt, ...) {
  char buf[256];
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buf)
    return std::string(buf, static_cast<std::size_t>(n));
  // Output over 255 characters is formatted again into n + 1 bytes, then trimmed to n; va_start
  // restarts the consumed arguments.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, fmt);
  std::vsnprintf(text.data(), text.size(), fmt, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::string_view power_level_text(int level) {
  switch (level) {
    case 3:
      return "LOW";
    case 2:
      return "LOW+";
    case 1:
      return "HIGH-";
    default:
      return "HIGH";
  }
}

}  // namespace datafiles::header_detail
