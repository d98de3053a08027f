// Builds one framed record: sync byte 0xA5, id, size in 16-bit words, body and
// the checksum in the last word. Fields are written little-endian at named
// offsets; values outside a field's range saturate.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calendar.h"
#include "clock_encoding.h"
#include "record_checksum.h"

namespace sim {

inline constexpr std::uint8_t kSync = 0xA5;

// Rounds half away from zero and saturates to [lo, hi]; NaN gives 0.
inline std::int64_t quantise(double value, std::int64_t lo, std::int64_t hi) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(lo)) return lo;
  if (value >= static_cast<double>(hi)) return hi;
  return static_cast<std::int64_t>(std::round(value));
}

// Appends one record to a byte stream and fills it in place; offsets are
// relative to the record's first byte.
class RecordBuffer {
 public:
  // A record of `size_bytes` bytes (even) with the given id and a zero body,
  // appended to `out`. `out` must not grow elsewhere until finish().
  RecordBuffer(std::vector<std::uint8_t>& out, std::uint8_t id, std::size_t size_bytes)
      : out_(out), base_(out.size()), size_(size_bytes) {
    out_.resize(base_ + size_, 0);
    out_[base_] = kSync;
    out_[base_ + 1] = id;
    put_u16(2, static_cast<std::uint16_t>(size_bytes / 2));
  }

  void put_u8(std::size_t at, std::uint8_t v) { out_[base_ + at] = v; }
  void put_u16(std::size_t at, std::uint16_t v) {
    out_[base_ + at] = static_cast<std::uint8_t>(v & 0xFF);
    out_[base_ + at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  void put_s16(std::size_t at, std::int16_t v) { put_u16(at, static_cast<std::uint16_t>(v)); }
  void put_u32(std::size_t at, std::uint32_t v) {
    put_u16(at, static_cast<std::uint16_t>(v & 0xFFFF));
    put_u16(at + 2, static_cast<std::uint16_t>(v >> 16));
  }
  // Saturating fields from real values already in counts.
  void put_u16_counts(std::size_t at, double counts) {
    put_u16(at, static_cast<std::uint16_t>(quantise(counts, 0, 65535)));
  }
  void put_s16_counts(std::size_t at, double counts) {
    put_s16(at, static_cast<std::int16_t>(quantise(counts, -32768, 32767)));
  }
  void put_u8_counts(std::size_t at, double counts) {
    put_u8(at, static_cast<std::uint8_t>(quantise(counts, 0, 255)));
  }
  // Fixed-width text, padded with `pad`.
  void put_text(std::size_t at, std::size_t width, std::string_view text, char pad = '\0') {
    for (std::size_t i = 0; i < width; ++i) {
      out_[base_ + at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : pad);
    }
  }
  void put_clock(std::size_t at, const CalendarTime& time) {
    const auto clock = encode_record_clock(time);
    for (std::size_t i = 0; i < clock.size(); ++i) out_[base_ + at + i] = clock[i];
  }
  // A 24-bit pressure in counts: the high byte at `msb`, the low word at `lsw`.
  void put_pressure24(std::size_t msb, std::size_t lsw, double counts) {
    const auto v = static_cast<std::uint32_t>(quantise(counts, 0, 0xFFFFFF));
    put_u8(msb, static_cast<std::uint8_t>(v >> 16));
    put_u16(lsw, static_cast<std::uint16_t>(v & 0xFFFF));
  }

  // Writes the checksum into the last word; returns the record's offset in `out`.
  std::size_t finish() {
    put_u16(size_ - 2, record_checksum(out_.data() + base_, size_ / 2 - 1));
    return base_;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t base_;
  std::size_t size_;
};

}  // namespace sim
