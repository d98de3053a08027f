// Finding the three configuration records in the first block of a data file.
#pragma once

#include "config_set.h"

namespace datafiles {

// Which configuration records the scan found, and whether any lay elsewhere
// than at its usual place (hardware at 0, head at 48, user at 272).
struct ConfigFound {
  bool hardware = false;
  bool head = false;
  bool user = false;
  bool misplaced = false;
  bool all() const { return hardware && head && user; }
  bool operator==(const ConfigFound&) const = default;
};

// Usual offsets of the configuration records in a data file.
inline constexpr std::size_t kHardwareConfigOffset = 0;
inline constexpr std::size_t kHeadConfigOffset = 48;
inline constexpr std::size_t kUserConfigOffset = 272;

// Scans `block` (the first bytes of the file, at most 51 200) for the records:
// at every sync byte the record of the following id is offered to `set` when
// that kind was not found yet; the first accepted record of each kind wins. The
// scan stops once all three are found. Uses set's verify-checksums flag; does
// not decide the kind (the caller does).
ConfigFound scan_configuration(ByteView block, ConfigSet& set);

}  // namespace datafiles
