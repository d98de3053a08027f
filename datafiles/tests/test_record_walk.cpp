/*
 * Tests RecordWalker, which steps through a byte buffer from a start offset and frames each record
 * by its id's size rule. It checks the checksum when asked and hands records on through next until
 * the data ends. The tests fix which records are handed on, marked failed or dropped, and where
 * the search resumes after a failure. They also cover how checksum errors near the end are
 * counted, how beam and cell counts size records, and what the observer and the progress callback
 * receive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "record_builder.h"
#include "record_walk.h"

namespace {

using datafiles::RecordWalker;
using datafiles::StepOutcome;
using datafiles::WalkOptions;
using datafiles::WalkRecord;
using fixtures::append;
using fixtures::Bytes;
using fixtures::Record;

// One handed-on record as the tests compare it: start offset, id, byte count and checksum result.
struct Seen {
  std::uint64_t offset;
  std::uint8_t id;
  std::size_t size;
  bool ok;
  bool operator==(const Seen&) const = default;
};

struct WalkResult {
  std::vector<Seen> records;
  std::int64_t errors = 0;
};

// Starts a walker at offset 0 with the given checksum, user configuration, beam and cell settings,
// drains next into a list, and reads the error count only after the walk has ended.
WalkResult walk(const Bytes& data, bool verify = true, bool user_config = false, int beams = 3,
                int cells = 1) {
  RecordWalker walker;
  WalkOptions options;
  options.verify_checksums = verify;
  walker.start(data, 0, user_config, beams, cells, options);
  WalkResult result;
  WalkRecord r;
  while (walker.next(r)) result.records.push_back({r.offset, r.id, r.bytes.size(), r.checksum_ok});
  result.errors = walker.checksum_errors();
  return result;
}

TEST(RecordWalk, GoodRecordsInOrder) {
  Bytes file;
  append(file, Record(0x31, 60).build());
  append(file, Record(0x30, 24).build());
  append(file, Record(0x30, 24).build());
  const auto r = walk(file);
  const std::vector<Seen> expected = {
      {0, 0x31, 60, true}, {60, 0x30, 24, true}, {84, 0x30, 24, true}};
  EXPECT_EQ(r.records, expected);
  EXPECT_EQ(r.errors, 0);
}

TEST(RecordWalk, ResynchronisesAtTheByteAfterAFailedRecord) {
  // A damaged wave header whose body holds a complete good wave sample: after
  // the failure the search starts at the header's second byte and finds it.
  Record damaged(0x31, 60);
  const Bytes inner = Record(0x30, 24).u16(4, 777).build();
  // The good record's 24 bytes land at offsets 10 to 33 of the header, and build(false) gives the
  // header a failing checksum.
  for (std::size_t i = 0; i < inner.size(); ++i) damaged.u8(10 + i, inner[i]);
  Bytes file;
  append(file, Record(0x30, 24).build());
  append(file, damaged.build(false));
  append(file, Record(0x30, 24).build());
  const auto r = walk(file);
  // Records come at 0, then at 34 inside the damaged header, then at 84; the header's bytes after
  // the inner record are passed over.
  const std::vector<Seen> expected = {
      {0, 0x30, 24, true}, {24 + 10, 0x30, 24, true}, {24 + 60, 0x30, 24, true}};
  EXPECT_EQ(r.records, expected);
  EXPECT_EQ(r.errors, 1);
}

TEST(RecordWalk, FailedSampleRecordsAreHandedOnMarkedFailed) {
  // For each of these sample ids a failing record is still handed on with checksum_ok false, the
  // walk goes on to the next record and one error is counted.
  for (std::uint8_t id : {0x30, 0x10, 0x80, 0x08, 0x09}) {
    const std::size_t size = id == 0x30   ? 24
                             : id == 0x10 ? 24
                             : id == 0x80 ? 42
                             : id == 0x08 ? 16
                                          : 20;
    Bytes file;
    append(file, Record(id, size).build(false));
    append(file, Record(0x31, 60).build());
    const auto r = walk(file);
    ASSERT_GE(r.records.size(), 2u) << "id " << int(id);
    EXPECT_EQ(r.records[0], (Seen{0, id, size, false})) << "id " << int(id);
    EXPECT_EQ(r.records.back(), (Seen{size, 0x31, 60, true})) << "id " << int(id);
    EXPECT_EQ(r.errors, 1) << "id " << int(id);
  }
}

// A failing 0x31 header, unlike the sample ids, is not handed on; only the sample after it is.
TEST(RecordWalk, FailedHeaderIsDropped) {
  Bytes file;
  append(file, Record(0x31, 60).build(false));
  append(file, Record(0x30, 24).build());
  const auto r = walk(file);
  EXPECT_EQ(r.records, (std::vector<Seen>{{60, 0x30, 24, true}}));
  EXPECT_EQ(r.errors, 1);
}

TEST(RecordWalk, VerificationOffHandsEverythingOn) {
  Bytes file;
  append(file, Record(0x31, 60).build(false));
  append(file, Record(0x30, 24).build(false));
  const auto r = walk(file, false);
  EXPECT_EQ(r.records, (std::vector<Seen>{{0, 0x31, 60, true}, {60, 0x30, 24, true}}));
  EXPECT_EQ(r.errors, 0);
}

// Errors count only failures followed by more data: a lone bad final record or a truncated one
// adds nothing, and of two bad records at the end only the first counts.
TEST(RecordWalk, EndOfDataCorrection) {
  const Bytes good = Record(0x30, 24).build();
  const Bytes bad = Record(0x30, 24).build(false);
  struct Row {
    const char* name;
    std::vector<Bytes> parts;
    std::size_t cut;  // bytes removed from the end
    std::int64_t errors;
  } rows[] = {
      {"cut-off last record counts nothing", {good, good, good}, 10, 0},
      {"single bad record at the end", {bad}, 0, 0},
      {"bad last record after good ones", {good, bad}, 0, 0},
      {"bad record in the middle counts", {good, bad, good}, 0, 1},
      {"two bad records at the end count one", {good, bad, bad}, 0, 1},
  };
  for (const auto& row : rows) {
    Bytes file;
    for (const auto& p : row.parts) append(file, p);
    file.resize(file.size() - row.cut);
    EXPECT_EQ(walk(file).errors, row.errors) << row.name;
  }
}

// Fixed-size ids must match their size field. Computed sizes are checked against the counts only
// with a user configuration, and otherwise need only reach the fixed part. Table sizes ignore the
// field, free sizes are taken as read, and the unknown id here is not framed.
TEST(RecordWalk, SizeChecks) {
  struct Row {
    const char* name;
    Bytes record;
    bool user_config;
    std::size_t taken;  // 0: not framed
  } rows[] = {
      {"fixed size matches", Record(0x31, 60).build(), false, 60},
      {"fixed size field differs", Record(0x31, 60).size_field(31).build(), false, 0},
      {"computed size with user configuration", Record(0x80, 42).build(), true, 42},
      {"computed size differs", Record(0x80, 44).build(), true, 0},
      {"computed size free without user configuration", Record(0x80, 44).build(), false, 44},
      {"computed size below its fixed part", Record(0x80, 30).build(), false, 0},
      {"table size ignores the field", Record(0x10, 24).size_field(3).build(), false, 24},
      {"free size taken as read", Record(0x42, 100).build(), false, 100},
      {"id outside the catalogue", Record(0x07, 24).build(), false, 0},
  };
  for (const auto& row : rows) {
    const auto r = walk(row.record, true, row.user_config);
    if (row.taken == 0) {
      EXPECT_TRUE(r.records.empty()) << row.name;
    } else {
      ASSERT_EQ(r.records.size(), 1u) << row.name;
      EXPECT_EQ(r.records[0].size, row.taken) << row.name;
    }
  }
}

TEST(RecordWalk, FreeSizeFieldZeroAndOne) {
  Bytes zero = {0xA5, 0x41, 0x00, 0x00};
  append(zero, Record(0x30, 24).build());
  // A size field of 0 frames nothing, so the sample at offset 4 is the only record.
  EXPECT_EQ(walk(zero).records, (std::vector<Seen>{{4, 0x30, 24, true}}));

  // Size field 1: two bytes; with verification the seed never equals the first
  // word, so it fails (and the walk moves on by one byte).
  Bytes one = {0xA5, 0x42, 0x01, 0x00};
  append(one, Record(0x30, 24).build());
  const auto verified = walk(one);
  EXPECT_EQ(verified.records, (std::vector<Seen>{{4, 0x30, 24, true}}));
  EXPECT_EQ(verified.errors, 1);
  const auto unverified = walk(one, false);
  // Unverified, the two-byte record at 0 is handed on and the walk then reaches offset 4.
  EXPECT_EQ(unverified.records, (std::vector<Seen>{{0, 0x42, 2, true}, {4, 0x30, 24, true}}));
}

TEST(RecordWalk, RecordReachingPastTheEndResynchronises) {
  // A stray frame near the end claims more bytes than remain: the records after
  // it are still read.
  Bytes file = {0xA5, 0x41, 0xFF, 0x7F};
  append(file, Record(0x30, 24).build());
  EXPECT_EQ(walk(file).records, (std::vector<Seen>{{4, 0x30, 24, true}}));
}

// A size field of 0xFFFF claims 131 070 bytes, all present in the 140 000-byte buffer, yet the
// handed-on record holds 51 200 bytes.
TEST(RecordWalk, LongRecordsAreCutTo51200Bytes) {
  Bytes file(70000, 0);
  file[0] = 0xA5;
  file[1] = 0x42;
  file[2] = 0xFF;
  file[3] = 0xFF;  // 131 070 bytes claimed
  file.resize(140000, 0);
  const auto r = walk(file, false);
  ASSERT_FALSE(r.records.empty());
  EXPECT_EQ(r.records[0].size, 51200u);
}

TEST(RecordWalk, BeamAndCellCountsFromRecordsWithoutUserConfiguration) {
  Bytes file;
  append(file, Record(0x80, 38).build());          // (38 - 32) / 3 = 2 beams
  append(file, Record(0x21, 32 + 9 * 4).build());  // 3 beams, 4 cells
  append(file, Record(0x23, 32 + 3 * 5).size_field((32 + 16) / 2).build());  // 1 beam, 5 cells
  append(file, Record(0x10, 24).build());  // sized by the current count: 4 * 1 + 12
  RecordWalker walker;
  walker.start(file, 0, false, 3, 1, WalkOptions{});
  WalkRecord r;
  std::vector<std::pair<int, int>> counts;
  while (walker.next(r)) counts.emplace_back(r.beams, r.cells);
  ASSERT_GE(counts.size(), 3u);
  EXPECT_EQ(counts[0], std::make_pair(2, 1));
  EXPECT_EQ(counts[1], std::make_pair(3, 4));
  EXPECT_EQ(counts[2], std::make_pair(1, 5));
  // The walker keeps the count from the 0x23 record, the last one that carried a count.
  EXPECT_EQ(walker.beams(), 1);
}

// With configured counts of 3 beams and 20 cells, a profile sized for 19 cells is rejected, not
// recounted.
TEST(RecordWalk, UserConfigurationCountsSizeTheRecords) {
  Bytes file;
  append(file, Record(0x21, 3 * 3 * 20 + 32).build());  // 3 beams, 20 cells
  append(file, Record(0x21, 3 * 3 * 19 + 32).build());  // wrong cell count: skipped
  EXPECT_EQ(walk(file, true, true, 3, 20).records.size(), 1u);
}

// A 0x05 record is skipped even with a failing checksum and adds no error.
TEST(RecordWalk, ConfigurationRecordsAreSkipped) {
  Bytes file;
  append(file, Record(0x05, 48).build(false));
  append(file, Record(0x30, 24).build());
  const auto r = walk(file);
  EXPECT_EQ(r.records, (std::vector<Seen>{{48, 0x30, 24, true}}));
  EXPECT_EQ(r.errors, 0);
}

// Observer that stores every step, the end offset and the skipped byte count.
class Recorder : public datafiles::WalkObserver {
 public:
  void on_step(const datafiles::WalkStep& s) override { steps.push_back(s); }
  void on_end(std::uint64_t offset, std::uint64_t skipped) override {
    end_offset = offset;
    end_skipped = skipped;
  }
  std::vector<datafiles::WalkStep> steps;
  std::uint64_t end_offset = 0, end_skipped = 0;
};

// Three loose bytes come before a failing header at 3. The sample at 63 follows the 59 bytes from
// the header's second byte onward. The single trailing byte ends the walk at its own offset, with
// nothing counted as skipped.
TEST(RecordWalk, ObserverSeesEveryStepWithTheBytesSkipped) {
  Bytes file = {1, 2, 3};
  append(file, Record(0x31, 60).build(false));
  append(file, Record(0x30, 24).build());
  file.push_back(9);
  Recorder recorder;
  RecordWalker walker;
  WalkOptions options;
  options.observer = &recorder;
  walker.start(file, 0, false, 3, 1, options);
  WalkRecord r;
  while (walker.next(r)) {
  }
  ASSERT_EQ(recorder.steps.size(), 2u);
  EXPECT_EQ(recorder.steps[0].offset, 3u);
  EXPECT_EQ(recorder.steps[0].outcome, StepOutcome::DroppedFailed);
  EXPECT_TRUE(recorder.steps[0].checksum_checked);
  EXPECT_EQ(recorder.steps[0].skipped_before, 3u);
  EXPECT_EQ(recorder.steps[1].offset, 63u);
  EXPECT_EQ(recorder.steps[1].outcome, StepOutcome::HandedOn);
  EXPECT_EQ(recorder.steps[1].skipped_before, 59u);  // the rest of the failed record
  EXPECT_EQ(recorder.end_offset, file.size() - 1);   // fewer than 4 bytes remain
  EXPECT_EQ(recorder.end_skipped, 0u);
}

// With 200 samples of 24 bytes, reported progress starts at 0 and ends at 99 without reaching 100,
// and each report is higher than the one before.
TEST(RecordWalk, ProgressRisesToTheLastRecord) {
  Bytes file;
  for (int i = 0; i < 200; ++i) append(file, Record(0x30, 24).build());
  std::vector<int> seen;
  RecordWalker walker;
  WalkOptions options;
  options.progress_context = &seen;
  options.progress = [](void* context, int percent) {
    static_cast<std::vector<int>*>(context)->push_back(percent);
  };
  walker.start(file, 0, false, 3, 1, options);
  WalkRecord r;
  while (walker.next(r)) {
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 99);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

}  // namespace
