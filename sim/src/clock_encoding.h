// The 6-byte BCD clock of the data records (minute, second, day, hour, year
// within the century, month), encoded with the reading side's standalone clock
// helper: the clock and the checksum are the only pieces the simulator shares
// with the reader. Years 1990..2089 are representable.
#pragma once

#include <array>
#include <cstdint>

#include "calendar.h"
#include "datafiles/record_clock.h"

namespace sim {

inline std::array<std::uint8_t, 6> encode_record_clock(const CalendarTime& t) {
  return datafiles::encode_record_clock({t.year, t.month, t.day, t.hour, t.minute, t.second});
}

inline bool clock_representable(int year) { return year >= 1990 && year <= 2089; }

}  // namespace sim
