/*
 * Scans the first block of a file byte by byte for the three configuration records. At each sync
 * byte, a record of a kind not yet found is offered to the ConfigSet, and the scan stops once all
 * three are accepted.
 */
#include "config_scan.h"

#include "record_catalogue.h"

namespace datafiles {

ConfigFound scan_configuration(ByteView block, ConfigSet& set) {
  ConfigFound found;
  if (block.size() < 2) return found;
  // The candidate view runs to the end of the block, so accept rejects a record that is cut off
  // there. Stopping one byte early keeps the id byte readable.
  for (std::size_t p = 0; p + 1 < block.size(); ++p) {
    if (block[p] != kSyncByte) continue;
    const ByteView candidate = block.subspan(p);
    switch (block[p + 1]) {
      case record_id::kUserConfig:
        if (!found.user && set.accept(ConfigRecord::User, candidate)) {
          found.user = true;
          // The record is still accepted; misplaced only reports that it lay away from its usual
          // offset.
          if (p != kUserConfigOffset) found.misplaced = true;
        }
        break;
      case record_id::kHeadConfig:
        if (!found.head && set.accept(ConfigRecord::Head, candidate)) {
          found.head = true;
          if (p != kHeadConfigOffset) found.misplaced = true;
        }
        break;
      case record_id::kHardwareConfig:
        if (!found.hardware && set.accept(ConfigRecord::Hardware, candidate)) {
          found.hardware = true;
          if (p != kHardwareConfigOffset) found.misplaced = true;
        }
        break;
      default:
        break;
    }
    if (found.all()) break;
  }
  return found;
}

}  // namespace datafiles
