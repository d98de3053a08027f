// Little-endian field reads over a record's bytes.
//
// Every decoder checks a record's length once on entry and then reads its fields
// at named offsets through these helpers. They never read outside the view: a
// field that does not fit reads as 0, so a wrong offset can only give a wrong
// value, never an out-of-bounds read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace datafiles {

using ByteView = std::span<const std::uint8_t>;

inline std::uint8_t le_u8(ByteView view, std::size_t offset) {
  return offset < view.size() ? view[offset] : 0;
}

inline std::uint16_t le_u16(ByteView view, std::size_t offset) {
  if (offset >= view.size() || view.size() - offset < 2) return 0;
  return static_cast<std::uint16_t>(view[offset] | (view[offset + 1] << 8));
}

inline std::int16_t le_s16(ByteView view, std::size_t offset) {
  return static_cast<std::int16_t>(le_u16(view, offset));
}

inline std::uint32_t le_u32(ByteView view, std::size_t offset) {
  if (offset >= view.size() || view.size() - offset < 4) return 0;
  return static_cast<std::uint32_t>(view[offset]) |
         (static_cast<std::uint32_t>(view[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(view[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(view[offset + 3]) << 24);
}

}  // namespace datafiles
