// RecordClock: the 6-byte BCD time stamp of the data records.
//
// Byte order as the instruments store it: minute, second, day, hour, year
// within the century, month; each byte two BCD digits. A byte of 0x99 or more
// reads as 99; a byte is read as high nibble * 10 + low nibble. Two-digit years
// below 90 are 20xx, the others 19xx. Standalone on purpose: writers of data
// files (the simulator) use encode_record_clock.
#pragma once

#include <array>
#include <cstdint>

#include "date_value.h"

namespace datafiles {

inline constexpr std::size_t kRecordClockSize = 6;

// Value of one BCD byte with the 0x99 rule.
inline constexpr int bcd_value(std::uint8_t byte) {
  const int b = byte >= 0x99 ? 0x99 : byte;
  return (b >> 4) * 10 + (b & 0x0F);
}

// BCD byte of a value 0..99 (other values are reduced modulo 100).
inline constexpr std::uint8_t bcd_byte(int value) {
  const int v = ((value % 100) + 100) % 100;
  return static_cast<std::uint8_t>((v / 10) << 4 | (v % 10));
}

// Calendar fields of a clock (not checked for validity). `bytes` holds 6 bytes.
inline constexpr CalendarTime record_clock_calendar(const std::uint8_t* bytes) {
  CalendarTime t;
  t.minute = bcd_value(bytes[0]);
  t.second = bcd_value(bytes[1]);
  t.day = bcd_value(bytes[2]);
  t.hour = bcd_value(bytes[3]);
  const int yy = bcd_value(bytes[4]);
  t.year = yy < 90 ? 2000 + yy : 1900 + yy;
  t.month = bcd_value(bytes[5]);
  return t;
}

// Date value of a clock; 0 when the clock is not a valid calendar time.
inline double record_clock_date_value(const std::uint8_t* bytes) {
  return date_value_or_zero(record_clock_calendar(bytes));
}

// The 6 clock bytes of a calendar time (years 1990..2089 round-trip).
inline constexpr std::array<std::uint8_t, kRecordClockSize> encode_record_clock(
    const CalendarTime& t) {
  return {bcd_byte(t.minute), bcd_byte(t.second), bcd_byte(t.day),
          bcd_byte(t.hour),   bcd_byte(t.year),   bcd_byte(t.month)};
}

}  // namespace datafiles
