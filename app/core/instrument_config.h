// The engine's instrument configuration of a data file, by instrument kind.
#pragma once

#include <cstdint>

#include "data_file_reader.h"
#include "swellworks.h"

namespace surfscope {

struct FileBurstSetup {
  InstrumentConfig config{};  // complete, ready for the engine
  bool has_wave_bursts = false;
  // Samples per burst the 512-sample check compares (0 when the file records
  // no wave bursts, except for the velocimeter).
  int32_t checked_samples_per_burst = 0;
  // False when the configuration gives no sample rate (a velocimeter average
  // interval of 0).
  bool usable = true;
};

// Fills the configuration from the opened reader's configuration records:
// averaging count, sample rate, samples per burst, coordinate system and cell
// size by kind (from the extension); head frequency, beam angle and the
// transformation matrix from the head configuration.
FileBurstSetup BuildBurstSetup(const datafiles::DataFileReader& reader);

}  // namespace surfscope
