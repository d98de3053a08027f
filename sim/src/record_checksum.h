// Record checksum of the data files (0xB58C plus every 16-bit little-endian
// word but the last, modulo 65536), from the reading side's standalone helper:
// the checksum and the clock are the only pieces the simulator shares with the
// reader.
#pragma once

#include <cstddef>
#include <cstdint>

#include "datafiles/checksum.h"

namespace sim {

inline std::uint16_t record_checksum(const std::uint8_t* bytes, std::size_t words) {
  return datafiles::record_checksum(bytes, words);
}

}  // namespace sim
