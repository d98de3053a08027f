// The record walk: framed records from a data file's bytes, one per step, with
// resynchronisation after damage and the count of checksum errors.
//
// A step searches for the sync byte 0xA5, checks the record's size against the
// catalogue (the beam and cell counts size the computed kinds; without a user
// configuration those counts are derived from the records themselves), skips
// configuration records, verifies the checksum when asked and hands the record
// on. A candidate that fails the size check, or that would reach past the end
// of the data, moves the search on by one byte; a record whose checksum fails
// is counted and the search resumes at the byte after its start. A step makes
// no system call and no allocation: records are views into the file's bytes.
#pragma once

#include <cstdint>

#include "byte_reader.h"
#include "record_catalogue.h"

namespace datafiles {

// One framed record handed on by the walk.
struct WalkRecord {
  std::uint64_t offset = 0;  // of its sync byte in the file
  std::uint8_t id = 0;
  // The whole record (cut to 51 200 bytes): a view into the file's bytes, valid
  // until the reader is closed or opens another file.
  ByteView bytes;
  bool checksum_ok = true;  // false only for a failed record that is still handed on
  int beams = 3;            // beam count in force for this record
  int cells = 1;            // cell count in force for this record
};

// What one walk step did with a framed candidate.
enum class StepOutcome : std::uint8_t {
  HandedOn,              // checksum held (or not verified): handed on
  HandedOnFailed,        // checksum failed, handed on marked failed (ids 0x08 0x09 0x10 0x30 0x80)
  DroppedFailed,         // checksum failed, dropped
  SkippedConfiguration,  // a configuration record, skipped
};

// One walk step, for diagnostic dumps.
struct WalkStep {
  std::uint64_t offset = 0;
  std::uint8_t id = 0;
  std::uint32_t size = 0;  // bytes taken as the record
  StepOutcome outcome = StepOutcome::HandedOn;
  bool checksum_checked = false;
  std::uint64_t skipped_before = 0;  // bytes passed over since the previous step
};

// Receives every step of a walk (optional; costs one call per record).
class WalkObserver {
 public:
  virtual ~WalkObserver() = default;
  virtual void on_step(const WalkStep& step) = 0;
  // The end of the data at `offset`, with the bytes passed over before it.
  virtual void on_end(std::uint64_t offset, std::uint64_t skipped_before) {
    (void)offset;
    (void)skipped_before;
  }
};

// Progress report: a plain function with its context and a percentage 0..100
// (position of the record being read x 100 / file length, truncated).
using ProgressCallback = void (*)(void* context, int percent);

struct WalkOptions {
  bool verify_checksums = true;
  ProgressCallback progress = nullptr;  // called when the percentage changes
  void* progress_context = nullptr;
  WalkObserver* observer = nullptr;
};

class RecordWalker {
 public:
  // Starts a walk over `data` at `start`. `user_config` says whether a user
  // configuration was found: with it the computed sizes are checked against
  // `beams` and `cells`; without it those counts are derived from the records.
  // Resets the counters.
  void start(ByteView data, std::uint64_t start, bool user_config, int beams, int cells,
             const WalkOptions& options);

  // The next record; false at the end of the data, where the end-of-data
  // correction has been applied to the checksum error count.
  bool next(WalkRecord& record);

  std::int64_t checksum_errors() const { return checksum_errors_; }
  std::int64_t records_since_failure() const { return records_since_failure_; }
  std::uint64_t position() const { return position_; }
  bool ended() const { return ended_; }
  int beams() const { return static_cast<int>(beams_); }
  int cells() const { return static_cast<int>(cells_); }

  // Size in bytes of a candidate record with id rule `rule` and size field
  // `field` under the current counts; 0 when the size check fails.
  std::uint64_t framed_size(const RecordRule& rule, std::uint16_t field) const;

 private:
  void derive_counts(const RecordRule& rule, std::uint64_t size);
  void report_progress(std::uint64_t pos);
  void finish(std::uint64_t pos);
  void observe(std::uint64_t pos, std::uint8_t id, std::uint64_t size, StepOutcome outcome);

  ByteView data_;
  const RecordRule* catalogue_ = nullptr;
  std::uint64_t position_ = 0;
  bool user_config_ = false;
  std::int64_t beams_ = 3;
  std::int64_t cells_ = 1;
  WalkOptions options_;
  int last_percent_ = -1;
  std::uint64_t next_progress_ = 0;  // first position whose percentage differs
  std::int64_t checksum_errors_ = 0;
  std::int64_t records_since_failure_ = 0;
  std::uint64_t skipped_ = 0;
  bool ended_ = true;
};

}  // namespace datafiles
