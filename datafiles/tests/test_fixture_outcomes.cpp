// The seed corpus: every fixture's expected outcome, the committed files
// against their builder, and a deterministic mutation sweep over all of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "burst_trace.h"
#include "fixture_files.h"

namespace {

using datafiles::DataFileReader;
using datafiles::InstrumentKind;
using fixtures::Bytes;
using fixtures::FixtureFile;

// One expected result per fixture: whether open_bytes accepts the bytes, then the checksum error,
// wave burst and measurement counts and the event summary that trace_bursts reports after walking
// the file.
struct Outcome {
  bool opens;
  std::int64_t checksum_errors;
  std::int64_t wave_bursts;
  std::int64_t measurements;
  const char* events;  // summary of the burst events
};

// Expected outcome of each fixture with checksum verification on.
const std::map<std::string, Outcome>& expected_outcomes() {
  // Built once on the first call and shared by every test in this file. Keys must equal
  // FixtureFile::name exactly, and a new fixture needs a row here or the first test fails.
  static const std::map<std::string, Outcome> table = {
      {"family_corvella", {true, 0, 4, 18, "H S7 C H R H S7 C H"}},
      {"family_corvella_profiler", {true, 0, 1, 16, "H S16 C"}},
      {"family_stilet", {true, 0, 1, 260, "H S256 C"}},
      {"family_tervo_mlmst", {true, 0, 2, 32, "H S16 C H S16 C"}},
      {"family_tervo_mlm", {true, 0, 1, 16, "H S16 C"}},
      {"family_lumex", {true, 0, 0, 0, ""}},
      {"family_ferrun", {true, 0, 0, 0, ""}},
      {"record_id_01", {true, 1, 0, 0, ""}},
      {"record_id_06", {true, 1, 0, 0, ""}},
      {"record_id_08", {true, 1, 0, 0, ""}},
      {"record_id_09", {true, 1, 0, 0, ""}},
      {"record_id_10", {true, 1, 0, 3, ""}},
      {"record_id_11", {true, 1, 0, 0, ""}},
      {"record_id_12", {true, 1, 2, 0, "H2"}},
      {"record_id_20", {true, 1, 0, 0, ""}},
      {"record_id_21", {true, 1, 0, 0, ""}},
      {"record_id_22", {true, 1, 0, 0, ""}},
      {"record_id_23", {true, 1, 0, 0, ""}},
      {"record_id_24", {true, 1, 0, 0, ""}},
      {"record_id_25", {true, 1, 0, 0, ""}},
      {"record_id_26", {true, 1, 0, 0, ""}},
      {"record_id_30", {true, 1, 0, 3, "S C S C S C"}},
      {"record_id_31", {true, 1, 2, 0, "H2"}},
      {"record_id_40", {true, 1, 0, 0, ""}},
      {"record_id_41", {true, 1, 0, 0, ""}},
      {"record_id_42", {true, 1, 0, 0, ""}},
      {"record_id_80", {true, 1, 2, 3, "H S C H"}},
      {"last_record_truncated", {true, 0, 1, 4, "H S4"}},
      {"free_size_record_size0", {true, 0, 0, 0, ""}},
      {"free_size_record_size1", {true, 1, 0, 0, ""}},
      {"bad_checksum_mid", {true, 1, 2, 7, "H S4 R H S3"}},
      {"short_file", {true, 0, 0, 0, ""}},
      {"empty_file", {false, 0, 0, 0, ""}},
      {"no_dated_record", {true, 0, 0, 4, "S4"}},
      {"crv_folder_holding_trv_file", {true, 0, 1, 16, "H S16 C"}},
      {"unknown_extension", {false, 0, 0, 0, ""}},
      {"kind_mismatch_tervo_named_crv", {true, 0, 1, 4, "H S4"}},
      {"misplaced_configuration", {true, 0, 1, 4, "H S4"}},
      {"missing_user_configuration", {true, 0, 1, 2, "H S C"}},
      {"sync_byte_inside_damaged_record", {true, 1, 1, 4, "S R H S3"}},
      {"burst_cut_short_by_next_header", {true, 0, 2, 26, "H S10 R H S16 C"}},
      {"burst_longer_than_configured", {true, 0, 2, 36, "H S16 C S4 R H S16 C"}},
      {"velocimeter_decimated", {true, 0, 1, 40, "H S20"}},
      {"garbage_between_records", {true, 0, 2, 16, "H S8 R H S8"}},
  };
  // Returns a reference to the static table, so each find and end below works on the same map.
  return table;
}

TEST(SeedCorpus, EveryFixtureHasItsExpectedOutcome) {
  const auto fixtures_list = fixtures::all_fixture_files();
  // This size check catches rows with no matching fixture, and the find below catches fixtures
  // with no row.
  EXPECT_EQ(fixtures_list.size(), expected_outcomes().size());
  for (const FixtureFile& f : fixtures_list) {
    const auto it = expected_outcomes().find(f.name);
    // ASSERT ends the test here because it->second would be invalid for a fixture with no row.
    ASSERT_NE(it, expected_outcomes().end()) << f.name;
    const Outcome& want = it->second;
    DataFileReader reader;
    const bool opened =
        reader.open_bytes(fixtures::fuzz_file_name(f.selector), f.file, {}, nullptr);
    // Fixtures expected not to open, such as empty_file and unknown_extension, are checked only
    // for that; a mismatch ends the test because the counts below would mean nothing.
    ASSERT_EQ(opened, want.opens) << f.name;
    if (!opened) continue;
    // The decoder settings come from the opened reader plus the wave method chosen by the
    // fixture's selector, so the same bytes can yield different bursts under a different method.
    const auto t = fixtures::trace_bursts(
        reader, datafiles::burst_settings(reader, fixtures::fuzz_method(f.selector)));
    EXPECT_EQ(t.checksum_errors, want.checksum_errors) << f.name;
    EXPECT_EQ(t.wave_bursts, want.wave_bursts) << f.name;
    EXPECT_EQ(t.measurements, want.measurements) << f.name;
    EXPECT_EQ(fixtures::summary(t.events), want.events) << f.name;
  }
}

// One reader is reused, and each check after an open reads only what the file just opened reports.
TEST(SeedCorpus, FixtureDetails) {
  std::map<std::string, FixtureFile> by_name;
  // emplace keeps the first fixture if two share a name.
  for (auto& f : fixtures::all_fixture_files()) by_name.emplace(f.name, f);
  DataFileReader reader;
  // at() throws std::out_of_range for an unknown name, which fails the test.
  const auto open = [&](const std::string& name) {
    const FixtureFile& f = by_name.at(name);
    EXPECT_TRUE(reader.open_bytes(fixtures::fuzz_file_name(f.selector), f.file, {}, nullptr))
        << name;
  };
  open("no_dated_record");
  // A file without any dated record reports 0.0 for both its first and last time.
  EXPECT_EQ(reader.first_time(), 0.0);
  EXPECT_EQ(reader.last_time(), 0.0);
  open("family_tervo_mlmst");
  EXPECT_GT(reader.first_time(), 0.0);
  EXPECT_GT(reader.last_time(), reader.first_time());
  open("crv_folder_holding_trv_file");
  // The fixture's name pairs a crv folder with a trv file, and the kind must come out Tervo.
  EXPECT_EQ(reader.kind(), InstrumentKind::Tervo);
  open("kind_mismatch_tervo_named_crv");
  EXPECT_TRUE(reader.kind_mismatch());
  open("misplaced_configuration");
  EXPECT_TRUE(reader.config_found().misplaced);
  open("missing_user_configuration");
  EXPECT_FALSE(reader.config_found().user);
  open("family_lumex");
  EXPECT_EQ(reader.cells(), 3);
}

Bytes read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file yields empty Bytes, so the comparison below fails rather than
  // throwing.
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SeedCorpus, CommittedSeedsMatchTheirBuilder) {
  // SURFSCOPE_FUZZ_CORPUS is a path supplied at build time. Each fixture's committed file lives
  // under its record_walk folder and must match corpus_bytes() byte for byte.
  const std::filesystem::path root = SURFSCOPE_FUZZ_CORPUS;
  for (const FixtureFile& f : fixtures::all_fixture_files()) {
    const auto path = root / "record_walk" / f.name;
    ASSERT_TRUE(std::filesystem::exists(path))
        << path << " missing: run datafiles_seed_writer fuzz/datafiles/corpus";
    EXPECT_EQ(read_file(path), f.corpus_bytes())
        << f.name << " differs: run datafiles_seed_writer fuzz/datafiles/corpus";
  }
}

// The promise for any bytes: the walk ends, every step advances, every record
// lies inside the file, and a read-again record is taken on the second try.
void exercise(const std::string& name, const Bytes& file, int method, bool verify) {
  DataFileReader reader;
  // Bytes that do not open are accepted without complaint, so the promise covers only files the
  // reader takes.
  if (!reader.open_bytes(name, file, {verify, true}, nullptr)) return;
  datafiles::BurstDecoder decoder(datafiles::burst_settings(reader, method));
  datafiles::WalkOptions options;
  // The walk verifies checksums exactly when the open did, so both modes are exercised together.
  options.verify_checksums = verify;
  reader.begin_walk(options);
  datafiles::WalkRecord record;
  std::uint64_t steps = 0;
  std::uint64_t last_offset = 0;
  while (reader.next_record(record)) {
    // Each record's span, offset plus length, must end at or before the last byte of the file.
    ASSERT_LE(record.offset + record.bytes.size(), file.size()) << name;
    ASSERT_FALSE(record.bytes.empty()) << name;
    if (steps > 0) {
      // Offsets must strictly increase from the second record on, so no record is produced twice.
      ASSERT_GT(record.offset, last_offset) << name;
    }
    last_offset = record.offset;
    // A read-again result asks for the same record to be fed once more; a second read-again would
    // let a caller loop forever on one record.
    if (decoder.take(record) == datafiles::BurstEvent::BurstCompleteReadAgain) {
      ASSERT_NE(decoder.take(record), datafiles::BurstEvent::BurstCompleteReadAgain) << name;
    }
    // Records are non-empty and their offsets strictly increase, so an ending walk takes at most
    // file.size() steps; more steps means the walk is stuck.
    ASSERT_LE(++steps, file.size()) << name;
  }
  ASSERT_GE(reader.checksum_errors(), 0) << name;
}

std::vector<std::uint64_t> record_offsets(const std::string& name, const Bytes& file) {
  std::vector<std::uint64_t> offsets;
  DataFileReader reader;
  // Unlike exercise, verification is off here, so damaged records still contribute offsets for the
  // mutations below; a file that does not open gives an empty list.
  if (!reader.open_bytes(name, file, {false, false}, nullptr)) return offsets;
  reader.begin_walk({false});
  datafiles::WalkRecord record;
  while (reader.next_record(record)) offsets.push_back(record.offset);
  return offsets;
}

TEST(MutationSweep, TruncationsFlipsAndSizeFields) {
  for (const FixtureFile& f : fixtures::all_fixture_files()) {
    const std::string name = fixtures::fuzz_file_name(f.selector);
    const int method = fixtures::fuzz_method(f.selector);
    SCOPED_TRACE(f.name);
    // Every truncation length (every 7th beyond the first 2 KiB of large files).
    for (std::size_t n = 0; n <= f.file.size(); n += n < 2048 ? 1 : 7) {
      const Bytes cut(f.file.begin(), f.file.begin() + static_cast<std::ptrdiff_t>(n));
      // Even lengths run with verification and odd lengths without, so both modes are covered
      // without doubling the runs.
      exercise(name, cut, method, n % 2 == 0);
    }
    const auto offsets = record_offsets(name, f.file);
    // Only the first 40 records of each fixture are mutated.
    for (std::size_t r = 0; r < offsets.size() && r < 40; ++r) {
      const std::size_t at = offsets[r];
      // Single-byte flips in the first bytes of the record.
      for (std::size_t k = 0; k < 8 && at + k < f.file.size(); ++k) {
        Bytes flipped = f.file;
        // XOR with 0xFF inverts all eight bits of the byte, and every other byte stays as
        // committed.
        flipped[at + k] ^= 0xFF;
        exercise(name, flipped, method, true);
        exercise(name, flipped, method, false);
      }
      // Size fields 0, 1, 2, 3 and 0xFFFF.
      for (std::uint16_t words : {0, 1, 2, 3, 0xFFFF}) {
        // at does not change within this loop, so once byte at+3 lies past the end no size value
        // can be written and the loop stops.
        if (at + 3 >= f.file.size()) break;
        Bytes resized = f.file;
        // The value is stored low byte first: 0xFFFF becomes FF FF, and 3 becomes 03 00.
        resized[at + 2] = static_cast<std::uint8_t>(words & 0xFF);
        resized[at + 3] = static_cast<std::uint8_t>(words >> 8);
        exercise(name, resized, method, true);
        exercise(name, resized, method, false);
      }
    }
  }
}

}  // namespace
