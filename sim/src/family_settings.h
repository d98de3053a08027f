// The raw configuration words and header words of a simulated instrument,
// derived from its set-up: serial numbers, timing words that encode the cell
// and pulse lengths in the instrument's counts, and the burst header words
// that place the wave cell at the simulated distance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sim/instrument.h"

namespace sim {

struct FamilySettings {
  std::string serial;       // hardware serial number (first three characters decide the kind)
  std::string head_serial;  // head serial number
  int head_beams = 3;       // transducers of the head
  std::array<std::int16_t, 9> transformation{};          // round(4096 T), row by row
  std::uint16_t t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;  // transmit timing words
  std::uint16_t pings = 1;                               // number of pings (profile or velocimeter)
  std::uint16_t average_interval = 60;                   // s (Stilet: 512 / sample rate)
  std::uint16_t cells = 1;
  std::uint16_t cell_size_code = 0;
  std::uint16_t coordinate_code = 0;  // user configuration coordinate system word
  std::uint16_t diagnostics_samples = 0;
  std::uint16_t diagnostics_pings = 1;  // averaging count of a wave sample
  std::uint16_t mode_bits = 0;
  std::uint16_t wave_mode = 0;
  std::int16_t dynamic_percent = 0;
  std::uint16_t wave_timing1 = 0, wave_timing2 = 0;
  std::uint16_t wave_cell_size_code = 0;
  std::uint16_t velocity_range_code = 0;  // Stilet
  std::int16_t cell_position_word = 0;    // burst header word A
  std::int16_t cell_size_word = 0;        // burst header word B
  double velocity_scale = 0.001;          // m/s per velocity count
};

// Everything but the wave cell position, which depends on the sensor depth.
FamilySettings family_settings(const InstrumentSetup& setup);

// Burst header word A for a wave cell centre at along-beam distance d (m),
// under the definition of that word for the family: for the Tervo d is the
// word times 0.02288818359375 m; for the Profiler and the Corvella the word
// counts from the start of the cell plus the transmit pulse, so d = cell size
// + word * 0.02288818359375 - pulse length.
std::int16_t cell_position_word(const InstrumentSetup& setup, const FamilySettings& settings,
                                double distance);

// Cell size in m that a cell size code stands for at a head frequency.
double cell_size_from_code(int code, int head_khz);

}  // namespace sim
