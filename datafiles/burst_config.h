// The burst configuration of a file by instrument kind: whether it records wave
// bursts, how many samples a burst has, and the decoder settings derived from
// an opened reader.
#pragma once

#include <cstdint>

#include "burst_decoder.h"
#include "config_set.h"
#include "instrument_kind.h"

namespace datafiles {

// A file has wave bursts when, for a Stilet, its samples per burst (user
// configuration offset 452) is not 0, and for every other kind when mode bit 1
// (diagnostics or wave measurements) is set.
bool has_wave_bursts(InstrumentKind kind, const ConfigSet& config);

// Configured samples per burst: Corvella, Lumex, Ferrun the diagnostics number
// of samples (offset 62); Stilet the samples per burst (452); Corvella Profiler
// and Tervo the wave number of samples (446).
std::int32_t configured_samples_per_burst(InstrumentKind kind, const ConfigSet& config);

// Decoder settings for an opened reader (kind from the extension, configured
// samples per burst, sound speed rule, salinity, velocity scale) and the
// processing method chosen for the file.
BurstSettings burst_settings(const DataFileReader& reader, std::int32_t method);

}  // namespace datafiles
