/*
 * Works out a reader's wave-burst setup from its instrument kind and configuration.
 * has_wave_bursts says whether bursts exist at all. configured_samples_per_burst picks which
 * configuration field holds the burst length for that kind. burst_settings bundles that length
 * with the method, sound speed, salinity and velocity scale for a BurstDecoder.
 */
#include "burst_config.h"

#include "data_file_reader.h"

namespace datafiles {

bool has_wave_bursts(InstrumentKind kind, const ConfigSet& config) {
  if (kind == InstrumentKind::Stilet) return config.samples_per_burst() != 0;
  return config.diagnostics_enabled();
}

std::int32_t configured_samples_per_burst(InstrumentKind kind, const ConfigSet& config) {
  switch (kind) {
    case InstrumentKind::Stilet:
      return config.samples_per_burst();
    case InstrumentKind::CorvellaProfiler:
    case InstrumentKind::Tervo:
      return config.wave_samples();
    case InstrumentKind::Corvella:
    case InstrumentKind::Lumex:
    case InstrumentKind::Ferrun:
      break;
  }
  // Corvella, Lumex and Ferrun break out of the switch and reach this line, taking the burst
  // length from the diagnostics sample count.
  return config.diagnostics_samples();
}

BurstSettings burst_settings(const DataFileReader& reader, std::int32_t method) {
  BurstSettings s;
  s.kind = reader.kind();
  s.samples_per_burst = configured_samples_per_burst(reader.kind(), reader.config());
  s.method = method;
  s.computed_sound_speed = reader.config().computed_sound_speed();
  s.salinity_ppt = reader.config().salinity_ppt();
  s.velocity_scale = reader.velocity_scale();
  return s;
}

}  // namespace datafiles
