/*
 * Turns an instrument set-up into its raw configuration words. Helper scales give metres per count
 * of a pulse word and of a cell size code at the head frequency, and family_settings fills each
 * family's words from them. cell_position_word then converts a burst's wave cell distance into the
 * header word under each family's own definition. The pulse and blanking words are computed once
 * and shared by the Tervo, Profiler and Corvella branches.
 */
#include "family_settings.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "record_buffer.h"

namespace sim {
namespace {

// One count of a cell position word, m (75000 / 32768 cm).
constexpr double kPositionCount = 0.02288818359375;

// Metres per count of a transmit pulse word: 750 / (f * 0.0625) with f in Hz.
double pulse_count_m(int head_khz) { return 750.0 / (head_khz * 1000.0 * 0.0625); }

// Metres per 1/256 of a cell size code: 750 / (f * 4 / 255) / 256.
double cell_code_m(int head_khz) {
  // At 1000 kHz one 1/256 step is about 0.000187 m, so a 1 m cell codes to about 5354.
  return 750.0 / (head_khz * 1000.0 * 0.01568627450980392) / 256.0;
}

// Passes the value through quantise, bounded to 0 and 65535, before the narrowing cast.
std::uint16_t u16(double v) { return static_cast<std::uint16_t>(quantise(v, 0, 65535)); }

}  // namespace

// Inverse of the cell size code that family_settings computes.
double cell_size_from_code(int code, int head_khz) { return code * cell_code_m(head_khz); }

FamilySettings family_settings(const InstrumentSetup& setup) {
  FamilySettings s;
  const int f = setup.head_frequency_khz;
  s.transformation = stored_transformation(setup.beam_angle_deg);
  const double cell = setup.cell_size_m;
  // A transmit pulse as long as the cell, the wave blanking half a metre.
  const std::uint16_t pulse_word = u16(cell / pulse_count_m(f));
  // The pulse length is rebuilt from the stored word and truncated to whole centimetres, so the
  // blanking follows the word actually stored. At 1000 kHz a word of 83 gives 99.6 cm, kept as 99,
  // and a blanking word of about (50 + 99) / 2.2888184, near 65.
  const double pulse_cm = std::floor(pulse_word * 100.0 * pulse_count_m(f));
  const std::uint16_t blanking_word = u16((50.0 + pulse_cm) / 2.2888184);
  switch (setup.family) {
    case InstrumentFamily::Tervo:
    case InstrumentFamily::CorvellaProfiler: {
      const bool tervo = setup.family == InstrumentFamily::Tervo;
      s.serial = tervo ? "TRV 1801" : "CRV 6204";
      s.head_serial = tervo ? "TRV 2301" : (setup.beam_angle_deg == 20 ? "CRP 0002" : "CRP 1017");
      s.head_beams = tervo ? 4 : 3;
      s.t1 = pulse_word;
      s.t2 = blanking_word;
      // Expresses the cell in units of 256 cell code steps, which comes to about the cell size
      // code divided by 256.
      s.t3 = u16(cell / (750.0 / (f * 1000.0 * 0.01568627450980392)));
      s.t4 = 375;
      s.t5 = 1024;
      s.pings = 60;
      // The averaging interval is capped at 600 s whatever the current interval is.
      s.average_interval = static_cast<std::uint16_t>(std::min(setup.current_interval_s, 600));
      s.cells = static_cast<std::uint16_t>(setup.profile_cells);
      s.cell_size_code = u16(cell / cell_code_m(f));
      s.coordinate_code = 0;  // current profiles in east, north, up
      s.diagnostics_pings = 1;
      s.mode_bits = 0x0002;  // wave measurements enabled, sound speed measured
      // Bit 0x0001 marks 2 Hz sampling, bit 0x0002 is always set, and bit 0x10 marks east-north-up
      // output.
      s.wave_mode = static_cast<std::uint16_t>((setup.sample_rate_hz == 2 ? 0x0001 : 0) | 0x0002 |
                                               (setup.coordinates == Coordinates::Enu ? 0x10 : 0));
      s.dynamic_percent = 22937;  // 70 % of the mean pressure (x 327.67)
      s.wave_timing1 = pulse_word;
      s.wave_timing2 = blanking_word;
      s.wave_cell_size_code = s.cell_size_code;
      // Clamped to 32767 so the code fits the signed header word.
      s.cell_size_word = static_cast<std::int16_t>(std::min<int>(s.wave_cell_size_code, 32767));
      break;
    }
    case InstrumentFamily::Corvella:
      s.serial = "CRV 5120";
      s.head_serial = "CRV 1201";
      s.t1 = pulse_word;
      s.t2 = blanking_word;
      s.t3 = u16(cell / (750.0 / (f * 1000.0 * 0.01568627450980392)));
      s.t4 = 375;
      s.t5 = setup.sample_rate_hz == 4 ? 128 : 64;  // 128 selects the 4 Hz sampling mode
      s.pings = 60;
      s.average_interval = 60;
      s.cell_size_code = u16(cell / cell_code_m(f));
      s.coordinate_code = static_cast<std::uint16_t>(setup.coordinates);
      s.diagnostics_samples = static_cast<std::uint16_t>(setup.samples_per_burst);
      s.diagnostics_pings = 1;
      s.mode_bits = 0x0002;
      break;
    case InstrumentFamily::Stilet:
      s.serial = "STL 3102";
      s.head_serial = "STL 0471";
      s.t1 = 45;  // 9 mm transmit pulse (0.2 mm per count)
      s.t2 = 30;
      s.t3 = 64;  // 10 mm receive length (0.15625 mm per count)
      s.t4 = 200;
      s.t5 = 0;
      // Keeps at least one ping: 16 Hz gives 4, while 128 Hz would give 0 and is raised to 1. The
      // averaging interval at 8 Hz is 64.
      s.pings = static_cast<std::uint16_t>(std::max(1, 64 / setup.sample_rate_hz));
      s.average_interval = static_cast<std::uint16_t>(512 / setup.sample_rate_hz);
      s.coordinate_code = static_cast<std::uint16_t>(setup.coordinates);
      s.mode_bits = setup.fine_velocity_scale ? 0x0010 : 0x0000;
      s.velocity_range_code = setup.fine_velocity_scale ? 30 : 20;
      s.velocity_scale = setup.fine_velocity_scale ? 0.0001 : 0.001;
      break;
  }
  return s;
}

std::int16_t cell_position_word(const InstrumentSetup& setup, const FamilySettings& settings,
                                double distance) {
  const int f = setup.head_frequency_khz;
  double counts = 0;
  switch (setup.family) {
    case InstrumentFamily::Tervo:
      // A Tervo word is the distance in counts, so 5 m gives about 218.
      counts = distance / kPositionCount;
      break;
    case InstrumentFamily::CorvellaProfiler: {
      // Rebuilds the cell size from the header word, truncated to whole 1/256 cm steps;
      // 3.90625e-05 is 1/25600.
      const double size =
          std::floor(cell_code_m(f) * 256.0 * settings.cell_size_word * 100.0) * 3.90625e-05;
      const double pulse_cm = std::floor(pulse_count_m(f) * settings.wave_timing1 * 100.0);
      counts = ((distance - size) * 100.0 + pulse_cm) / (kPositionCount * 100.0);
      break;
    }
    case InstrumentFamily::Corvella: {
      const double pulse_cm = std::floor(pulse_count_m(f) * settings.t1 * 100.0);
      counts = (distance * 100.0 + pulse_cm) / (kPositionCount * 100.0);
      break;
    }
    case InstrumentFamily::Stilet:
      return 0;  // its header carries amplitudes in that place
  }
  // Counts go through quantise, bounded to 0 and 32767, so the word fits a non-negative int16.
  return static_cast<std::int16_t>(quantise(counts, 0, 32767));
}

}  // namespace sim
