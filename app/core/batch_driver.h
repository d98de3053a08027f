// The batch driver: one data file from its records to its header and result
// files. Serves the desktop program and the command-line tool alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_file_reader.h"
#include "messenger.h"
#include "output_mask.h"
#include "swellworks.h"
#include "wave_engine.h"

namespace surfscope {

struct ProcessRequest {
  bool verify_checksums = true;
  datafiles::ProgressCallback progress = nullptr;  // percentage of the walk, 0..100
  void* progress_context = nullptr;
  OutputMask outputs = kOutputWap;
  // Locale of the header file's dates; empty takes LC_TIME from the environment.
  std::string time_locale;
};

// What became of one data file.
struct FileOutcome {
  // 1 when the file was processed to its end (also when it was stopped by
  // the 512-sample check), 0 on failure.
  int result = 0;
  int64_t wave_bursts = 0;
  int64_t measurements = 0;
  int64_t checksum_errors = 0;
  int64_t bursts_with_warnings = 0;
  std::string header_path;                // empty when the header could not be written
  std::vector<std::string> result_paths;  // result files created
  ProcPar parameters{};                   // as the file was processed (adjusted, clamped)
};

// Processes the reader's open file with a copy of the user's parameters: the
// per-kind adjustments and the engine's clamping apply to this file alone.
// Every failure is shown through the messenger, as a file name followed by
// the system's text. Returns result 0 at once when the reader has no open file.
FileOutcome ProcessDataFile(datafiles::DataFileReader& reader, const ProcPar& user_parameters,
                            const ProcessRequest& request, datafiles::Messenger& messenger,
                            WaveEngine& engine = SwellworksEngine());

// The parameters a file of the given kind is processed with: PUV over beams
// 1 to 3 for the Corvella, Stilet and Corvella Profiler; PUV turned into MLMST
// for the Tervo; Lumex and Ferrun keep the user's beams with PUV. The pressure
// spectrum for PUV.
ProcPar FileParameters(const ProcPar& user_parameters, datafiles::InstrumentKind kind);

}  // namespace surfscope
