// Record checksum of the data files: 0xB58C plus every 16-bit little-endian
// word of the record except the last, modulo 65536. Kept in one place so the
// reading side's helper can take its place.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sim {

inline constexpr std::uint16_t kChecksumSeed = 0xB58C;

// Sum over `words` 16-bit words starting at `bytes`.
inline std::uint16_t record_checksum(const std::uint8_t* bytes, std::size_t words) {
  std::uint32_t sum = kChecksumSeed;
  for (std::size_t i = 0; i < words; ++i) {
    sum += static_cast<std::uint32_t>(bytes[2 * i]) |
           (static_cast<std::uint32_t>(bytes[2 * i + 1]) << 8);
  }
  return static_cast<std::uint16_t>(sum & 0xFFFFu);
}

}  // namespace sim
