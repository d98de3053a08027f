// Date values as ISO 8601 text for the command line's reports.
#pragma once

#include <cstdio>
#include <string>

#include "date_value.h"

namespace surfscope::cli {

// "2024-03-07T09:05:00"; empty for 0 (no time found) and for values that are
// not calendar times.
inline std::string IsoTime(double date_value) {
  if (date_value == 0.0) return {};
  const auto t = datafiles::to_calendar(date_value);
  if (!t) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t->year, t->month, t->day,
                t->hour, t->minute, t->second);
  return text;
}

}  // namespace surfscope::cli
