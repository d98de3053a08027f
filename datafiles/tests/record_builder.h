// A tiny record builder for data-file fixtures: frame (sync byte, id, size
// field), fields at offsets, checksum in the last word.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "checksum.h"
#include "record_clock.h"

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;
using datafiles::CalendarTime;

class Record {
 public:
  // A record of `size` bytes (even) with its size field set to size / 2.
  Record(std::uint8_t id, std::size_t size) : bytes_(size, 0) {
    bytes_[0] = 0xA5;
    bytes_[1] = id;
    u16(2, static_cast<std::uint16_t>(size / 2));
  }
  Record& u8(std::size_t offset, std::uint8_t v) {
    bytes_.at(offset) = v;
    return *this;
  }
  Record& u16(std::size_t offset, std::uint16_t v) {
    bytes_.at(offset) = static_cast<std::uint8_t>(v & 0xFF);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(v >> 8);
    return *this;
  }
  Record& s16(std::size_t offset, std::int16_t v) {
    return u16(offset, static_cast<std::uint16_t>(v));
  }
  Record& u32(std::size_t offset, std::uint32_t v) {
    u16(offset, static_cast<std::uint16_t>(v & 0xFFFF));
    return u16(offset + 2, static_cast<std::uint16_t>(v >> 16));
  }
  Record& size_field(std::uint16_t words) { return u16(2, words); }
  Record& text(std::size_t offset, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
      bytes_.at(offset + i) = static_cast<std::uint8_t>(s[i]);
    return *this;
  }
  Record& clock(std::size_t offset, const datafiles::CalendarTime& t) {
    const auto c = datafiles::encode_record_clock(t);
    for (std::size_t i = 0; i < c.size(); ++i) bytes_.at(offset + i) = c[i];
    return *this;
  }
  // The record with a good checksum (or a wrong one).
  Bytes build(bool good_checksum = true) const {
    Bytes out = bytes_;
    const std::size_t words = out.size() / 2 - 1;
    std::uint16_t sum = datafiles::record_checksum(out.data(), words);
    if (!good_checksum) sum = static_cast<std::uint16_t>(sum ^ 0x5A5A);
    out[2 * words] = static_cast<std::uint8_t>(sum & 0xFF);
    out[2 * words + 1] = static_cast<std::uint8_t>(sum >> 8);
    return out;
  }

 private:
  Bytes bytes_;
};

inline void append(Bytes& file, const Bytes& more) {
  file.insert(file.end(), more.begin(), more.end());
}

inline datafiles::CalendarTime at(int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second};
}

// Configuration records with the fields the kind decision and the burst rules
// read; tests set further fields on the returned Record.
inline Record hardware_config(std::string_view serial) { return Record(0x05, 48).text(4, serial); }
inline Record head_config(std::string_view head_serial, std::uint16_t khz,
                          std::uint16_t beams = 3) {
  return Record(0x04, 224).u16(6, khz).text(10, head_serial).u16(220, beams);
}
inline Record user_config(std::uint16_t beams = 3, std::uint16_t cells = 1) {
  return Record(0x00, 512).u16(18, beams).u16(34, cells);
}

// The three configuration records at their usual places.
inline Bytes configuration(const Record& hardware, const Record& head, const Record& user) {
  Bytes file;
  append(file, hardware.build());
  append(file, head.build());
  append(file, user.build());
  return file;
}

// Wave records.
inline Record wave_header(const datafiles::CalendarTime& t, std::uint16_t samples) {
  return Record(0x31, 60).clock(4, t).u16(10, samples);
}
inline Record wave_sample(std::uint16_t pressure_mm) {
  return Record(0x30, 24).u16(4, pressure_mm);
}
inline Record single_point_sample(const datafiles::CalendarTime& t, int beams = 3) {
  const std::size_t size = static_cast<std::size_t>(3 * beams + 32 + ((3 * beams) & 1));
  return Record(0x80, size).clock(4, t);
}
inline Record velocimeter_header(const datafiles::CalendarTime& t, std::uint16_t samples) {
  return Record(0x12, 42).clock(4, t).u16(10, samples);
}
inline Record velocimeter_sample(int beams = 3) {
  return Record(0x10, static_cast<std::size_t>(4 * beams + 12));
}

}  // namespace fixtures
