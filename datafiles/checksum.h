// The record checksum of the instruments' data files.
//
// Every record ends in a 16-bit checksum word: start from 0xB58C and add every
// little-endian 16-bit word of the record before the last one (the sync byte
// and the id form the first word), modulo 65536. The record is intact when the
// sum equals its last word. Standalone on purpose: writers of data files (the
// simulator) use the same two functions.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace datafiles {

inline constexpr std::uint16_t kChecksumSeed = 0xB58C;

// Sum of `words` little-endian 16-bit words starting at `bytes`, seeded with
// 0xB58C, modulo 65536. `bytes` must hold at least 2 * words bytes.
inline std::uint16_t record_checksum(const std::uint8_t* bytes, std::size_t words) {
  // Four words at a time: each 64-bit load is split into two sums of 16-bit
  // words held in 32-bit lanes (0x0000FFFF0000FFFF masks), which cannot carry
  // into each other before 65 536 loads; only the sum modulo 65536 is kept.
  std::uint64_t even = 0;
  std::uint64_t odd = 0;
  std::size_t i = 0;
  constexpr std::uint64_t kLanes = 0x0000FFFF0000FFFFull;
  while (words - i >= 4) {
    const std::size_t block = std::min<std::size_t>((words - i) / 4, 65535) * 4;
    std::uint64_t e = 0, o = 0;
    for (const std::size_t end = i + block; i < end; i += 4) {
      std::uint64_t x;
      std::memcpy(&x, bytes + 2 * i, sizeof x);
      if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
      e += x & kLanes;
      o += (x >> 16) & kLanes;
    }
    even += (e & 0xFFFFFFFFu) + (e >> 32);
    odd += (o & 0xFFFFFFFFu) + (o >> 32);
  }
  std::uint64_t sum = kChecksumSeed + even + odd;
  for (; i < words; ++i) sum += static_cast<std::uint64_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return static_cast<std::uint16_t>(sum);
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
