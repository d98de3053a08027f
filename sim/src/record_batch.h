// The records of one burst (with the current records before it), encoded but
// not yet written, with what the file assembler needs to know about each.
#pragma once

#include <cstdint>
#include <vector>

namespace sim {

enum class RecordRole { BurstHeader, Sample, Other, PartialTail };

struct RecordMark {
  std::size_t offset = 0;  // in the batch's bytes
  std::size_t size = 0;
  std::uint8_t id = 0;
  RecordRole role = RecordRole::Other;
  bool dated = false;
  std::int64_t time_s = 0;  // clock of a dated record, whole seconds
  int sample = -1;          // sample index within the burst
};

struct RecordBatch {
  int burst = 0;
  std::vector<std::uint8_t> bytes;
  std::vector<RecordMark> marks;

  void clear() {
    bytes.clear();
    marks.clear();
  }
  // Marks the record that an encoder has just appended at `offset`.
  void mark(std::size_t offset, RecordRole role, bool dated = false, std::int64_t time_s = 0,
            int sample = -1) {
    marks.push_back(
        {offset, bytes.size() - offset, bytes[offset + 1], role, dated, time_s, sample});
  }
};

}  // namespace sim
