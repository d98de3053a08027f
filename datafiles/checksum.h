// The record checksum of the instruments' data files.
//
// Every record ends in a 16-bit checksum word: start from 0xB58C and add every
// little-endian 16-bit word of the record before the last one (the sync byte
// and the id form the first word), modulo 65536. The record is intact when the
// sum equals its last word. Standalone on purpose: writers of data files (the
// simulator) use the same two functions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace datafiles {

inline constexpr std::uint16_t kChecksumSeed = 0xB58C;

// Sum of `words` little-endian 16-bit words starting at `bytes`, seeded with
// 0xB58C, modulo 65536. `bytes` must hold at least 2 * words bytes.
inline std::uint16_t record_checksum(const std::uint8_t* bytes, std::size_t words) {
  // The low and high bytes are summed in two lanes and combined once, which the
  // compiler turns into wide vector adds. Unsigned wrap-around of the lanes is
  // harmless: only the sum modulo 65536 is kept.
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  for (std::size_t i = 0; i < words; ++i) {
    low += bytes[2 * i];
    high += bytes[2 * i + 1];
  }
  return static_cast<std::uint16_t>(kChecksumSeed + low + (high << 8));
}

// True when the record of `size_bytes` bytes (even, at least 2) carries the
// checksum of its other words in its last word.
inline bool checksum_holds(const std::uint8_t* record, std::size_t size_bytes) {
  if (size_bytes < 2) return false;
  const std::size_t words = size_bytes / 2 - 1;
  const std::uint16_t stored =
      static_cast<std::uint16_t>(record[2 * words] | (record[2 * words + 1] << 8));
  return record_checksum(record, words) == stored;
}

}  // namespace datafiles
