// Line building shared by the header file's sections.
#pragma once

#include <string>
#include <string_view>

#include "config_set.h"
#include "instrument_model.h"

namespace datafiles::header_detail {

inline constexpr std::size_t kLabelWidth = 38;
inline constexpr std::string_view kLineEnd = "\r\n";

// Collects the header's lines.
class HeaderLines {
 public:
  // label padded with spaces to `width` characters, then value.
  void line(std::string_view label, std::string_view value, std::size_t width = kLabelWidth);
  // A continuation line: 38 spaces, then value.
  void more(std::string_view value) { line("", value); }
  // A line written as is.
  void raw(std::string_view text);
  // An empty line, the section title and the separator.
  void section(std::string_view title);
  void separator();
  std::string& text() { return text_; }

 private:
  std::string text_;
};

// printf into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// "ENABLED" / "DISABLED", "YES" / "NO", "ON" / "OFF".
inline std::string_view enabled(bool on) { return on ? "ENABLED" : "DISABLED"; }
inline std::string_view yes_no(bool on) { return on ? "YES" : "NO"; }

// Power level text of the two-bit code: 3 LOW, 2 LOW+, 1 HIGH-, else HIGH.
std::string_view power_level_text(int level);

// The sections.
void user_setup_section(HeaderLines& out, InstrumentKind kind, const ConfigSet& config,
                        const InstrumentModel& model, const std::string& time_locale);
void hardware_section(HeaderLines& out, InstrumentKind kind, const ConfigSet& config);
void head_section(HeaderLines& out, const ConfigSet& config);

}  // namespace datafiles::header_detail
