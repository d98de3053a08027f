/*
 * Walks a byte view record by record. next() looks for the sync byte and sizes each candidate with
 * framed_size() against the catalogue rule of its id. Without a user configuration it derives beam
 * and cell counts from the records; it then skips configuration records, verifies checksums and
 * fills a WalkRecord that views the file's bytes. start() must run first, because it resets the
 * position, counters and counts that next(), observe() and finish() share; beams_ and cells_ carry
 * over from record to record.
 */
#include "record_walk.h"

#include <cstring>

#include "checksum.h"

namespace datafiles {

void RecordWalker::start(ByteView data, std::uint64_t start, bool user_config, int beams, int cells,
                         const WalkOptions& options) {
  data_ = data;
  // Indexed directly by the record's id byte in next().
  catalogue_ = record_catalogue().data();
  position_ = start;
  user_config_ = user_config;
  beams_ = beams;
  cells_ = cells;
  options_ = options;
  last_percent_ = -1;
  next_progress_ = 0;
  checksum_errors_ = 0;
  records_since_failure_ = 0;
  skipped_ = 0;
  ended_ = false;
}

std::uint64_t RecordWalker::framed_size(const RecordRule& rule, std::uint16_t field) const {
  // The size field counts 16-bit words: a field of 12 gives 24 bytes.
  const std::uint64_t size = 2u * std::uint64_t{field};
  switch (rule.size_rule) {
    case SizeRule::Invalid:
      return 0;
    case SizeRule::Fixed:
      return size == rule.base ? size : 0;
    case SizeRule::Table:
      // The size field is ignored here: the size follows from the beam count alone, with a
      // negative count taken as 0.
      return expected_size(rule, beams_ < 0 ? 0 : beams_, 1);
    case SizeRule::Computed:
      if (user_config_) {
        const auto beams = static_cast<std::uint64_t>(beams_ < 0 ? 0 : beams_);
        const auto cells = static_cast<std::uint64_t>(cells_ < 0 ? 0 : cells_);
        return size == expected_size(rule, beams, cells) ? size : 0;
      }
      // Without a user configuration any size is taken, as long as the record
      // holds its fixed part (a smaller one would give negative counts).
      return size >= rule.base ? size : 0;
    case SizeRule::Free:
      // A size field of 0 would not advance the walk.
      return size;
  }
  return 0;
}

void RecordWalker::derive_counts(const RecordRule& rule, std::uint64_t size) {
  // Beams come from the rule's fixed count or from the bytes past the fixed part. Cells then split
  // those bytes three per beam: 18 bytes past the base with 3 beams give 2 cells. Counts left
  // unchanged persist from earlier records.
  if (!rule.derives_beams) return;
  if (rule.fixed_beams != 0) {
    beams_ = rule.fixed_beams;
  } else if (rule.beam_divisor != 0) {
    beams_ = static_cast<std::int64_t>((size - rule.base) / rule.beam_divisor);
  }
  if (rule.derives_cells && beams_ > 0) {
    cells_ =
        static_cast<std::int64_t>((size - rule.base) / (3u * static_cast<std::uint64_t>(beams_)));
  }
}

void RecordWalker::report_progress(std::uint64_t pos) {
  // Called only once pos reaches next_progress_, so a walk divides once per
  // percent, not once per record.
  const std::uint64_t n = data_.size();
  const int percent = static_cast<int>(pos * 100 / n);
  // First position whose percentage is one higher, rounded up: n of 1000 and pos of 234 give
  // percent 23 and next_progress_ 240. It moves on even when no callback is set.
  next_progress_ = ((static_cast<std::uint64_t>(percent) + 1) * n + 99) / 100;
  if (options_.progress == nullptr || percent == last_percent_) return;
  last_percent_ = percent;
  options_.progress(options_.progress_context, percent);
}

inline void RecordWalker::observe(std::uint64_t pos, std::uint8_t id, std::uint64_t size,
                                  StepOutcome outcome) {
  if (options_.observer != nullptr) [[unlikely]] {
    WalkStep step;
    step.offset = pos;
    step.id = id;
    step.size = static_cast<std::uint32_t>(size);
    step.outcome = outcome;
    step.checksum_checked =
        options_.verify_checksums && outcome != StepOutcome::SkippedConfiguration;
    step.skipped_before = skipped_;
    options_.observer->on_step(step);
  }
  // Reset on every step, so skipped_before counts only the bytes passed over since the previous
  // step.
  skipped_ = 0;
}

void RecordWalker::finish(std::uint64_t pos) {
  ended_ = true;
  position_ = pos;
  // A damaged last record, cut off by the end of the recording, is not counted.
  if (records_since_failure_ == 0 && checksum_errors_ > 0) --checksum_errors_;
  if (options_.observer != nullptr) options_.observer->on_end(pos, skipped_);
  skipped_ = 0;
}

bool RecordWalker::next(WalkRecord& record) {
  if (ended_) return false;
  const std::uint8_t* const d = data_.data();
  const std::uint64_t n = data_.size();
  std::uint64_t pos = position_;
  for (;;) {
    // A frame header takes 4 bytes: sync, id and a little-endian word count.
    if (pos >= n || n - pos < 4) {
      finish(pos);
      return false;
    }
    if (d[pos] != kSyncByte) {
      // Jumps straight to the next sync byte and counts the gap as skipped; with none left, the
      // walk ends at n.
      const void* hit = std::memchr(d + pos + 1, kSyncByte, n - pos - 1);
      const std::uint64_t next =
          hit != nullptr ? static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(hit) - d)
                         : n;
      skipped_ += next - pos;
      pos = next;
      continue;
    }
    const std::uint8_t id = d[pos + 1];
    const RecordRule& rule = catalogue_[id];
    const std::uint64_t full_size =
        framed_size(rule, static_cast<std::uint16_t>(d[pos + 2] | d[pos + 3] << 8));
    // The view is capped at kMaxRecordBytes, but derive_counts gets the uncapped size.
    const std::uint64_t size = full_size < kMaxRecordBytes ? full_size : kMaxRecordBytes;
    if (size == 0 || size > n - pos) {  // size check failed, or reaches past the end
      ++pos;
      ++skipped_;
      continue;
    }
    // Runs before the configuration check, so a configuration record whose rule derives beams also
    // sets the counts.
    if (!user_config_) derive_counts(rule, full_size);
    if (rule.configuration) {
      observe(pos, id, size, StepOutcome::SkippedConfiguration);
      pos += size;
      continue;
    }
    if (pos >= next_progress_) report_progress(pos);
    ++records_since_failure_;
    bool held = true;
    if (options_.verify_checksums && !checksum_holds(d + pos, size)) {
      held = false;
      ++checksum_errors_;
      records_since_failure_ = 0;
      if (!rule.handed_on_when_failed) {
        observe(pos, id, size, StepOutcome::DroppedFailed);
        // Moves on one byte, not past the record, so a sync byte inside the damaged bytes can
        // start the next frame.
        ++pos;
        continue;
      }
    }
    observe(pos, id, size, held ? StepOutcome::HandedOn : StepOutcome::HandedOnFailed);
    record.offset = pos;
    record.id = id;
    record.bytes = data_.subspan(pos, size);
    record.checksum_ok = held;
    record.beams = static_cast<int>(beams_);
    record.cells = static_cast<int>(cells_);
    // A failed record that is handed on is also rescanned from the byte after its start on the
    // next call.
    position_ = held ? pos + size : pos + 1;
    return true;
  }
}

}  // namespace datafiles
