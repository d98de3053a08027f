// The time scans of a data file's first and last blocks.
#pragma once

#include "byte_reader.h"

namespace datafiles {

// Date value of the first dated record in `block` with a good checksum, scanning
// forward byte by byte; 0 when there is none. A candidate is a sync byte
// followed by a dated id whose record (twice its size field, at least its clock)
// lies inside the block and whose checksum holds.
double first_measurement_time(ByteView block);

// The same scanning backward from the block's last byte (its first byte is not
// examined): the date value of the last such record; 0 when there is none.
double last_measurement_time(ByteView block);

}  // namespace datafiles
