/*
 * Finds the dated record nearest either end of a block. Each position is tested for a sync byte, a
 * dated id, a record that fits together with its clock, and a good checksum; the first hit in scan
 * order gives its clock's date value.
 */
#include "time_scan.h"

#include "checksum.h"
#include "record_catalogue.h"
#include "record_clock.h"

namespace datafiles {

namespace {

constexpr std::size_t kClockOffset = 4;

// True when a dated record with a good checksum starts at p.
bool dated_record_at(ByteView block, std::size_t p) {
  if (block[p] != kSyncByte || p + 1 >= block.size()) return false;
  if (!record_rule(block[p + 1]).dated) return false;
  const std::size_t size = 2u * le_u16(block, p + 2);
  const std::size_t available = block.size() - p;
  // The size check keeps the checksum inside the block, and the clock check keeps the clock read
  // inside it even when the record itself is shorter.
  if (size < 4 || available < size || available < kClockOffset + kRecordClockSize) return false;
  return checksum_holds(block.data() + p, size);
}

}  // namespace

double first_measurement_time(ByteView block) {
  for (std::size_t p = 0; p + 1 < block.size(); ++p) {
    if (dated_record_at(block, p)) return record_clock_date_value(block.data() + p + kClockOffset);
  }
  return 0.0;
}

double last_measurement_time(ByteView block) {
  for (std::size_t p = block.size(); p-- > 1;) {
    if (dated_record_at(block, p)) return record_clock_date_value(block.data() + p + kClockOffset);
  }
  return 0.0;
}

}  // namespace datafiles
