// The 6-byte BCD clock of the data records: minute, second, day, hour, year
// within the century, month, each byte two decimal digits. Years 1990..2089
// are representable (two-digit years below 90 mean 20xx). Kept in one place so
// the reading side's helper can take its place.
#pragma once

#include <array>
#include <cstdint>

#include "calendar.h"

namespace sim {

inline std::uint8_t to_bcd(int value) {
  return static_cast<std::uint8_t>(((value / 10) % 10) << 4 | (value % 10));
}

inline std::array<std::uint8_t, 6> encode_record_clock(const CalendarTime& t) {
  return {to_bcd(t.minute), to_bcd(t.second),     to_bcd(t.day),
          to_bcd(t.hour),   to_bcd(t.year % 100), to_bcd(t.month)};
}

inline bool clock_representable(int year) { return year >= 1990 && year <= 2089; }

}  // namespace sim
