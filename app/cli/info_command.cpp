// surfscope-cli info: what a user checks before processing a data file.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_driver.h"
#include "burst_config.h"
#include "burst_decoder.h"
#include "cli_messenger.h"
#include "commands.h"
#include "instrument_config.h"
#include "iso_time.h"
#include "proc_par_defaults.h"

namespace {

struct InfoOptions {
  std::vector<std::string> files;
  bool json = false;
};

// Any value other than the ENU and XYZ codes is reported as BEAM.
const char* CoordinateName(int system) {
  return system == SW_COORD_ENU ? "ENU" : system == SW_COORD_XYZ ? "XYZ" : "BEAM";
}

// No calendar time gives JSON null, which the text report prints as "none".
nlohmann::json TimeValue(double date_value) {
  const std::string iso = surfscope::cli::IsoTime(date_value);
  return iso.empty() ? nlohmann::json(nullptr) : nlohmann::json(iso);
}

// Walks the file as processing would, counting bursts, measurements and
// checksum errors.
void Walk(datafiles::DataFileReader& reader, nlohmann::json& entry) {
  // The default parameters, adjusted for the file's kind, choose the method whose burst settings
  // drive the decoder.
  const ProcPar par = surfscope::FileParameters(surfscope::DefaultProcPar(), reader.kind());
  datafiles::BurstDecoder decoder(datafiles::burst_settings(reader, par.Method));
  reader.begin_walk({});
  datafiles::WalkRecord record;
  while (reader.next_record(record)) {
    // When the decoder ends a burst and asks to read the record again, the same record is taken a
    // second time before the walk moves on.
    if (decoder.take(record) == datafiles::BurstEvent::BurstCompleteReadAgain) decoder.take(record);
  }
  entry["wave_bursts"] = decoder.wave_bursts();
  entry["measurements"] = decoder.measurements();
  entry["checksum_errors"] = reader.checksum_errors();
}

nlohmann::json Describe(datafiles::DataFileReader& reader) {
  const auto& c = reader.config();
  const surfscope::FileBurstSetup setup = surfscope::BuildBurstSetup(reader);
  // "kind" comes from the reader and "kind_by_serial" from the configuration. Both are listed so a
  // user can see when they disagree.
  nlohmann::json entry{{"file", reader.path()},
                       {"kind", std::string(datafiles::kind_name(reader.kind()))},
                       {"kind_code", datafiles::kind_code(reader.kind())},
                       {"kind_by_serial", std::string(datafiles::kind_name(c.kind()))},
                       {"serial", c.serial_number()},
                       {"head_serial", c.head_serial()},
                       {"head_frequency_khz", c.head_frequency_khz()},
                       {"sample_rate", setup.config.SampleRate},
                       {"samples_per_burst", setup.config.SamplesPerBurst},
                       {"has_wave_bursts", setup.has_wave_bursts},
                       {"coordinate_system", CoordinateName(setup.config.CoordinateSystem)},
                       {"first_time", TimeValue(reader.first_time())},
                       {"last_time", TimeValue(reader.last_time())}};
  // Walk runs after the configuration fields are read and adds its three counts to the same entry.
  Walk(reader, entry);
  return entry;
}

// Strings print without JSON quotes, and numbers and booleans print as their JSON text; for
// example, true prints as "true".
std::string Text(const nlohmann::json& v) {
  if (v.is_null()) return "none";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

void PrintInfo(const nlohmann::json& e) {
  std::printf("%s\n", Text(e["file"]).c_str());
  std::printf("  kind (extension):    %s (%s)\n", Text(e["kind"]).c_str(),
              Text(e["kind_code"]).c_str());
  std::printf("  kind (serial):       %s\n", Text(e["kind_by_serial"]).c_str());
  std::printf("  serial numbers:      %s, head %s\n", Text(e["serial"]).c_str(),
              Text(e["head_serial"]).c_str());
  std::printf("  head frequency:      %s kHz\n", Text(e["head_frequency_khz"]).c_str());
  std::printf("  wave sampling rate:  %s Hz\n", Text(e["sample_rate"]).c_str());
  std::printf("  samples per burst:   %s\n", Text(e["samples_per_burst"]).c_str());
  std::printf("  coordinate system:   %s\n", Text(e["coordinate_system"]).c_str());
  std::printf("  first measurement:   %s\n", Text(e["first_time"]).c_str());
  std::printf("  last measurement:    %s\n", Text(e["last_time"]).c_str());
  std::printf("  wave bursts:         %s\n", Text(e["wave_bursts"]).c_str());
  std::printf("  measurements:        %s\n", Text(e["measurements"]).c_str());
  std::printf("  checksum errors:     %s\n", Text(e["checksum_errors"]).c_str());
}

// One reader is reused for every file. A file that cannot be opened is left out of the report but
// makes the exit status 1.
int RunInfo(const InfoOptions& o) {
  surfscope::cli::StderrMessenger messenger;
  datafiles::DataFileReader reader;
  nlohmann::json files = nlohmann::json::array();
  bool all_read = true;
  for (const std::string& file : o.files) {
    if (!reader.open(file, {}, &messenger)) {
      all_read = false;
      continue;
    }
    nlohmann::json entry = Describe(reader);
    reader.close();
    // Text reports are printed file by file, while the JSON document is printed once after all
    // files.
    if (!o.json) PrintInfo(entry);
    files.push_back(std::move(entry));
  }
  if (o.json) std::printf("%s\n", nlohmann::json{{"files", files}}.dump(2).c_str());
  return all_read ? 0 : 1;
}

}  // namespace

void add_info_command(CLI::App& app) {
  // The options live in a shared pointer captured by the callback, so they outlive this function
  // and are filled by parsing before the callback runs. A nonzero result is thrown as
  // CLI::RuntimeError, which main turns into the exit status.
  auto o = std::make_shared<InfoOptions>();
  CLI::App* cmd = app.add_subcommand(
      "info",
      "instrument, sampling, times and record counts of data files (exit 1 when any "
      "cannot be read)");
  cmd->add_option("files", o->files, "data files")->required();
  cmd->add_flag("--json", o->json, "a JSON document on standard output");
  cmd->callback([o]() {
    if (const int code = RunInfo(*o); code != 0) throw CLI::RuntimeError(code);
  });
}
