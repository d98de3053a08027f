/*
 * Builds the engine's InstrumentConfig for one data file from the reader's configuration records.
 * BuildBurstSetup fills the kind-independent fields (head frequency, beam angle, kind code,
 * transform matrix) itself. It hands averaging count, sample rate, samples per burst, coordinate
 * system and cell size to FillByKind, which reads them from the configuration fields each
 * instrument kind uses. It also records whether the file has wave bursts and which
 * samples-per-burst value the later check compares.
 */
#include "instrument_config.h"

#include <algorithm>

#include "burst_config.h"

namespace surfscope {

namespace {

using datafiles::ConfigSet;
using datafiles::InstrumentKind;
namespace uf = datafiles::user_field;

// Bits of the stored wave mode read only by the profiler and Tervo branch: bit 0 picks 2 Hz over 1
// Hz, bit 4 picks ENU over beam coordinates.
constexpr uint16_t kWaveRate2Hz = 1u << 0;  // wave mode bit 0
constexpr uint16_t kWaveEnu = 1u << 4;      // wave mode bit 4

// 0 ENU, 1 XYZ; any other stored value means BEAM.
int32_t CoordinateSystem(uint16_t stored) { return stored <= 2 ? stored : SW_COORD_BEAM; }

void FillByKind(InstrumentKind kind, const ConfigSet& c, FileBurstSetup& setup) {
  InstrumentConfig& ic = setup.config;
  switch (kind) {
    case InstrumentKind::Stilet: {
      ic.AveragingCount = c.user_s16(uf::kPings);
      const int32_t average = c.average_interval();
      setup.usable = average > 0;
      // Integer division: an average interval of 4 gives 512 / 4 = 128 Hz. An interval of 0 or
      // less leaves the rate at 0 instead of dividing, and marks the setup unusable.
      ic.SampleRate = average > 0 ? 512 / average : 0;
      ic.SamplesPerBurst = c.samples_per_burst();
      ic.CoordinateSystem = CoordinateSystem(c.coordinate_system());
      ic.CellSizeRaw = static_cast<int16_t>(c.timing(1));
      break;
    }
    case InstrumentKind::CorvellaProfiler:
    case InstrumentKind::Tervo:
      ic.AveragingCount = c.user_s16(uf::kDiagnosticsPings);
      ic.SampleRate = (c.wave_mode() & kWaveRate2Hz) ? 2 : 1;
      ic.SamplesPerBurst = c.wave_samples();
      // Only Tervo reads the ENU bit, and the profiler is always beam. Neither goes through
      // CoordinateSystem, so XYZ never arises for them.
      ic.CoordinateSystem = kind == InstrumentKind::Tervo && (c.wave_mode() & kWaveEnu)
                                ? SW_COORD_ENU
                                : SW_COORD_BEAM;
      ic.CellSizeRaw = static_cast<int16_t>(c.wave_timing(1));
      break;
    case InstrumentKind::Corvella:
    case InstrumentKind::Lumex:
    case InstrumentKind::Ferrun:
      ic.AveragingCount = c.user_s16(uf::kDiagnosticsPings);
      ic.SampleRate = c.corvella_4hz() ? 4 : 1;
      ic.SamplesPerBurst = c.diagnostics_samples();
      ic.CoordinateSystem = CoordinateSystem(c.coordinate_system());
      ic.CellSizeRaw = static_cast<int16_t>(c.timing(1));
      break;
  }
}

}  // namespace

FileBurstSetup BuildBurstSetup(const datafiles::DataFileReader& reader) {
  const ConfigSet& c = reader.config();
  const InstrumentKind kind = reader.kind();
  FileBurstSetup setup;
  FillByKind(kind, c, setup);
  setup.has_wave_bursts = datafiles::has_wave_bursts(kind, c);
  // The velocimeter's bursts are announced by its samples per burst; the
  // other kinds record none while wave (diagnostics) measurements are off.
  setup.checked_samples_per_burst = kind == InstrumentKind::Stilet || setup.has_wave_bursts
                                        ? datafiles::configured_samples_per_burst(kind, c)
                                        : 0;
  InstrumentConfig& ic = setup.config;
  ic.HeadFrequency = static_cast<float>(c.head_frequency_hz());
  ic.BeamAngle = static_cast<float>(c.beam_angle());
  ic.InstrumentKind = datafiles::kind_code(kind);
  const auto matrix = c.transform_matrix();
  // Copies every element transform_matrix returns, so the engine's TransformMatrix array must hold
  // at least that many.
  std::copy(matrix.begin(), matrix.end(), ic.TransformMatrix);
  return setup;
}

}  // namespace surfscope
