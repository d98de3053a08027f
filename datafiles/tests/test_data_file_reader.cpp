/*
 * Tests DataFileReader on whole files. Each test opens from memory with open_bytes or from disk
 * with open, then checks the detected kind, the configuration report, the data start, the first
 * and last record times, and the record walk. Collector captures what the reader shows through the
 * Messenger interface. TempDir gives disk tests a private folder that is removed afterwards. Each
 * open replaces what the previous one loaded, and each walk starts its counters again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_file_reader.h"
#include "fixture_files.h"
#include "record_builder.h"

namespace {

using datafiles::DataFileReader;
using datafiles::InstrumentKind;
using datafiles::OpenFailure;
using datafiles::OpenOptions;
using fixtures::append;
using fixtures::Bytes;
using fixtures::Record;

// Keeps every shown message in order and answers every question with no.
class Collector : public datafiles::Messenger {
 public:
  void show(std::string_view text) override { shown.emplace_back(text); }
  bool ask(std::string_view) override { return false; }
  std::vector<std::string> shown;
};

class TempDir {
 public:
  // The folder name includes the process id, so test processes running at once use separate
  // folders. The destructor removes the folder with all its contents.
  TempDir()
      : path_(std::filesystem::temp_directory_path() /
              ("datafiles_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string write(const std::string& name, const Bytes& bytes) const {
    const auto p = path_ / name;
    // Parent folders are created, so a name like "survey.crv/deploy.TRV" places the file inside a
    // subfolder.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const datafiles::CalendarTime kT0{2021, 3, 14, 9, 26, 53};
const datafiles::CalendarTime kT1{2021, 3, 15, 10, 0, 0};

// A complete Tervo file holds the configuration, a header at kT0, 16 samples and a second header
// at kT1. That makes 18 data records, and kT0 and kT1 are the first and last times.
Bytes tervo_file() {
  Bytes file = fixtures::family_configuration(fixtures::kTrv, 16);
  append(file, fixtures::wave_header(kT0, 16).build());
  for (int i = 0; i < 16; ++i) append(file, fixtures::wave_sample(1000).build());
  append(file, fixtures::wave_header(kT1, 16).build());
  return file;
}

TEST(DataFileReader, OpensAndValidates) {
  const Bytes file = tervo_file();
  Collector messages;
  DataFileReader reader;
  ASSERT_TRUE(reader.open_bytes("/d/deploy.trv", file, OpenOptions{}, &messages));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(reader.kind(), InstrumentKind::Tervo);
  EXPECT_FALSE(reader.kind_mismatch());
  EXPECT_EQ(reader.config_found(), (datafiles::ConfigFound{true, true, true, false}));
  // The data starts right after the configuration block, where the first header (id 0x31) lies.
  EXPECT_EQ(reader.data_start(), 784u);
  EXPECT_EQ(reader.beams(), 3);
  EXPECT_EQ(reader.cells(), 10);
  EXPECT_DOUBLE_EQ(reader.first_time(), *datafiles::to_date_value(kT0));
  EXPECT_DOUBLE_EQ(reader.last_time(), *datafiles::to_date_value(kT1));
  reader.begin_walk({});
  datafiles::WalkRecord record;
  ASSERT_TRUE(reader.next_record(record));
  EXPECT_EQ(record.offset, 784u);
  EXPECT_EQ(record.id, 0x31);
}

TEST(DataFileReader, FailuresAndTheirMessages) {
  TempDir dir;
  const std::string empty = dir.write("empty.trv", {});
  const std::string unknown = dir.write("deploy.dat", tervo_file());
  const std::string folder = dir.path("folder.trv");
  std::filesystem::create_directories(folder);
  struct Row {
    std::string path;
    OpenFailure failure;
    std::string message;
  } rows[] = {
      {dir.path("missing.trv"), OpenFailure::FileNotFound, "\rFile not found."},
      {folder, OpenFailure::FileNotFound, "\rFile not found."},
      {empty, OpenFailure::InvalidFileType, "\rInvalid file type."},
      {unknown, OpenFailure::InvalidFileType, "\rInvalid file type."},
  };
  for (const auto& r : rows) {
    Collector messages;
    DataFileReader reader;
    EXPECT_FALSE(reader.open(r.path, OpenOptions{}, &messages)) << r.path;
    EXPECT_FALSE(reader.is_open());
    EXPECT_EQ(reader.failure(), r.failure) << r.path;
    ASSERT_EQ(messages.shown.size(), 1u) << r.path;
    EXPECT_EQ(messages.shown[0], r.path + r.message);
  }
}

TEST(DataFileReader, MappedFileReadsLikeBytes) {
  TempDir dir;
  const Bytes file = tervo_file();
  // The folder ".crv" in the path does not decide the kind; the uppercase ".TRV" extension is
  // still recognised.
  const std::string path = dir.write("survey.crv/deploy.TRV", file);
  DataFileReader mapped;
  ASSERT_TRUE(mapped.open(path, OpenOptions{}, nullptr));
  EXPECT_EQ(mapped.kind(), InstrumentKind::Tervo);  // the folder name does not count
  EXPECT_EQ(mapped.file_size(), file.size());
  EXPECT_DOUBLE_EQ(mapped.last_time(), *datafiles::to_date_value(kT1));
  mapped.begin_walk({});
  datafiles::WalkRecord record;
  int records = 0;
  while (mapped.next_record(record)) ++records;
  EXPECT_EQ(records, 18);
}

TEST(DataFileReader, KindMismatchIsReportedAndTheExtensionWins) {
  Collector messages;
  DataFileReader reader;
  // The extension says Corvella and the configuration says Tervo. The reader keeps the extension's
  // kind, reports the mismatch, and shows one message with the bare file name.
  ASSERT_TRUE(
      reader.open_bytes("/d/deploy.crv", tervo_file(), OpenOptions{false, false}, &messages));
  EXPECT_EQ(reader.kind(), InstrumentKind::Corvella);
  EXPECT_EQ(reader.config().kind(), InstrumentKind::Tervo);
  EXPECT_TRUE(reader.kind_mismatch());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], "deploy.crv\r\rInvalid file type.");
}

TEST(DataFileReader, MisplacedAndMissingConfiguration) {
  // Three leading bytes move the configuration off its usual place, so the only message is the
  // misplaced note.
  Bytes shifted = {1, 2, 3};
  append(shifted, tervo_file());
  Collector messages;
  DataFileReader reader;
  ASSERT_TRUE(reader.open_bytes("/d/raw.trv", shifted, OpenOptions{}, &messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].rfind("raw.trv\r\rNote that if the file", 0), 0u);

  // Without a user configuration the counts come from the data records.
  Bytes no_user;
  append(no_user, fixtures::family_hardware(fixtures::kCrv).build());
  append(no_user, fixtures::family_head(fixtures::kCrv).build());
  append(no_user, fixtures::single_point_sample(kT0, 2).build());
  Collector quiet_check;
  DataFileReader second;
  ASSERT_TRUE(second.open_bytes("/d/cm.crv", no_user, OpenOptions{}, &quiet_check));
  ASSERT_EQ(quiet_check.shown.size(), 1u);
  EXPECT_EQ(quiet_check.shown[0], "cm.crv\rInvalid or missing user configuration.");
  // Without a user record the data starts directly after the hardware and head records.
  EXPECT_EQ(second.data_start(), 48u + 224u);
  EXPECT_EQ(second.beams(), 3);
  second.begin_walk({});
  datafiles::WalkRecord record;
  ASSERT_TRUE(second.next_record(record));
  // Each walked record carries its own beam count, here the 2 given when the sample was built.
  EXPECT_EQ(record.beams, 2);

  // show_messages off silences the configuration message only.
  Collector silent;
  DataFileReader third;
  // The configuration message is the only message this file produces, so with show_messages off
  // nothing is shown.
  ASSERT_TRUE(third.open_bytes("/d/cm.crv", no_user, OpenOptions{true, false}, &silent));
  EXPECT_TRUE(silent.shown.empty());
}

TEST(DataFileReader, EachFileStartsFromACleanConfiguration) {
  DataFileReader reader;
  ASSERT_TRUE(reader.open_bytes("a.trv", tervo_file(), OpenOptions{}, nullptr));
  EXPECT_TRUE(reader.config().present(datafiles::ConfigRecord::User));
  Bytes without_user;
  append(without_user, fixtures::family_hardware(fixtures::kTrv).build());
  append(without_user, fixtures::family_head(fixtures::kTrv).build());
  // Reusing a reader for a second file drops the first file's user record and resets the model's
  // wave-sample count to 0.
  ASSERT_TRUE(reader.open_bytes("b.trv", without_user, OpenOptions{}, nullptr));
  EXPECT_FALSE(reader.config().present(datafiles::ConfigRecord::User));
  EXPECT_EQ(reader.model().wave_samples(), 0);
}

TEST(DataFileReader, TimeScans) {
  // Dated records only in the middle of a long file: outside both blocks.
  Bytes long_file = fixtures::family_configuration(fixtures::kTrv, 16);
  const Bytes undated = fixtures::wave_sample(5).build();
  while (long_file.size() < 60000) append(long_file, undated);
  append(long_file, fixtures::wave_header(kT0, 16).build());
  while (long_file.size() < 120000) append(long_file, undated);
  DataFileReader reader;
  ASSERT_TRUE(reader.open_bytes("long.trv", long_file, OpenOptions{}, nullptr));
  EXPECT_EQ(reader.first_time(), 0.0);
  EXPECT_EQ(reader.last_time(), 0.0);

  // At both ends of a long file.
  Bytes ends = fixtures::family_configuration(fixtures::kTrv, 16);
  append(ends, fixtures::wave_header(kT0, 16).build());
  while (ends.size() < 120000) append(ends, undated);
  append(ends, fixtures::wave_header(kT1, 16).build());
  append(ends, undated);
  ASSERT_TRUE(reader.open_bytes("ends.trv", ends, OpenOptions{}, nullptr));
  EXPECT_DOUBLE_EQ(reader.first_time(), *datafiles::to_date_value(kT0));
  EXPECT_DOUBLE_EQ(reader.last_time(), *datafiles::to_date_value(kT1));

  // A dated record with a bad checksum does not count; a short file is one block.
  Bytes short_file = fixtures::family_configuration(fixtures::kTrv, 16);
  append(short_file, fixtures::wave_header(kT0, 16).build());
  // The second header has a bad checksum, so last_time falls back to the only valid dated record,
  // kT0.
  append(short_file, fixtures::wave_header(kT1, 16).build(false));
  ASSERT_TRUE(reader.open_bytes("short.trv", short_file, OpenOptions{}, nullptr));
  EXPECT_DOUBLE_EQ(reader.first_time(), *datafiles::to_date_value(kT0));
  EXPECT_DOUBLE_EQ(reader.last_time(), *datafiles::to_date_value(kT0));

  // A dated record whose clock is no valid time gives 0.
  Bytes invalid = fixtures::family_configuration(fixtures::kTrv, 16);
  // 30 February is not a real date, so the time reads as 0.
  append(invalid, fixtures::wave_header({2021, 2, 30, 0, 0, 0}, 16).build());
  ASSERT_TRUE(reader.open_bytes("invalid.trv", invalid, OpenOptions{}, nullptr));
  EXPECT_EQ(reader.first_time(), 0.0);
}

TEST(DataFileReader, CountersResetPerWalk) {
  Bytes file = tervo_file();
  // One sample with a bad checksum is followed by a good one.
  append(file, fixtures::wave_sample(1).build(false));
  append(file, fixtures::wave_sample(1).build());
  DataFileReader reader;
  ASSERT_TRUE(reader.open_bytes("c.trv", file, OpenOptions{}, nullptr));
  // Both walks report 1 checksum error, not 1 and then 2, so begin_walk resets the counter.
  for (int pass = 0; pass < 2; ++pass) {
    reader.begin_walk({});
    datafiles::WalkRecord record;
    while (reader.next_record(record)) {
    }
    EXPECT_EQ(reader.checksum_errors(), 1) << "pass " << pass;
  }
}

}  // namespace
