// The header file (.whr) written beside the results of every processed data
// file: the file's counts and times, the instrument's user setup, hardware and
// head configuration, the processing configuration used, and the column
// layout of every result file. Single-byte text (the velocity ranges carry the
// plus-minus byte 0xB1), lines ending in CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "config_scan.h"
#include "config_set.h"
#include "instrument_kind.h"
#include "instrument_model.h"
#include "swellworks.h"

namespace datafiles {

// What the header documents beyond the configuration records.
struct HeaderFileInfo {
  std::string data_file_path;                      // shown in the title line
  std::string base_path;                           // the data file path without its own extension
  InstrumentKind kind = InstrumentKind::Corvella;  // from the extension
  ConfigFound found;                               // which configuration records the file holds
  std::int64_t measurements = 0;
  std::int64_t checksum_errors = 0;
  double first_time = 0;  // date values
  double last_time = 0;
  std::string engine_version;      // as the engine reports it
  ProcPar par{};                   // the processing parameters as the engine accepted them
  int wave_coordinate_system = 0;  // 0 ENU, 1 XYZ, 2 BEAM
  std::uint32_t output_mask = 0;   // selects the .wap column list
  // Locale whose date-and-time representation the dates use; empty takes
  // LC_TIME from the environment.
  std::string time_locale;
};

// The whole header file, CR LF line ends included.
std::string header_file_text(const HeaderFileInfo& info, const ConfigSet& config,
                             const InstrumentModel& model);

// A date value in the locale's date-and-time representation ("%c"), or
// "Invalid DateTime" when it is not a calendar time.
std::string header_date_text(double date_value, const std::string& locale_name);

enum class HeaderWriteStatus { Written, CannotCreate, WriteFailed };

struct HeaderWriteResult {
  HeaderWriteStatus status = HeaderWriteStatus::Written;
  std::string error;  // the platform's text for a failed write or close
};

// Creates (or truncates) path and writes text to it; every write and the
// close are checked.
HeaderWriteResult write_header_file(const std::string& path, const std::string& text);

}  // namespace datafiles
