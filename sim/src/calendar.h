// Calendar times of the simulator: whole seconds since 1970-01-01 (UTC, no
// leap seconds) and their calendar fields, ISO texts and date values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

CalendarTime calendar_from_seconds(std::int64_t seconds);
std::int64_t seconds_from_calendar(const CalendarTime& time);

// "YYYY-MM-DDTHH:MM:SS" (a space instead of the T is accepted too).
std::optional<std::int64_t> parse_iso_time(const std::string& text);
std::string format_iso_time(std::int64_t seconds);

// Fractional days since 1899-12-30, the date value the reading side uses.
double date_value_from_seconds(double seconds);

}  // namespace sim
