// Small data files for tests and the fuzz seed corpus: one per instrument
// family, one per walked record id, and fixtures named after the defect they
// carry. Each is stored in the corpus as a selector byte followed by the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_builder.h"

namespace fixtures {

// The selector byte in front of a fuzz input: bits 0-2 choose the file name
// (fuzz_file_name), bits 3-4 the processing method minus one.
std::string fuzz_file_name(std::uint8_t selector);
int fuzz_method(std::uint8_t selector);
std::uint8_t selector(int name_index, int method);

// Name indices of fuzz_file_name.
inline constexpr int kCrv = 0, kCrp = 1, kStl = 2, kTrv = 3, kLmx = 4, kFrn = 5, kNoKind = 6,
                     kTrvInCrvFolder = 7;

struct FixtureFile {
  std::string name;            // corpus file name, e.g. "bad_checksum_mid"
  std::uint8_t selector;       // file name and method
  Bytes file;                  // the data file
  Bytes corpus_bytes() const;  // selector + file
};

std::vector<FixtureFile> all_fixture_files();

// The configuration records of a typical file of each family (name index as
// above), with wave bursts of `burst_samples` samples.
Record family_hardware(int name_index);
Record family_head(int name_index);
Record family_user(int name_index, std::uint16_t burst_samples);
Bytes family_configuration(int name_index, std::uint16_t burst_samples);

}  // namespace fixtures
