// Everything the result files of one burst are written from: the engine's
// records read back for the burst, the file's clamped parameters and the
// driver's counters.
#pragma once

#include <array>

#include "output_mask.h"
#include "swellworks.h"

namespace surfscope {

// Start of the burst as calendar fields.
struct BurstTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The energy spectrum chosen for the .was and .wds files. Sized for the
// surface-track grid, which may hold up to 400 frequencies.
using SelectedSpectrum = std::array<float, SW_MAX_AST_FREQS>;

struct BurstResult {
  BurstTime time;
  int burst_number = 0;           // wave burst counter of the file
  OutputMask outputs = 0;         // the file's OutputMask
  int freq_count = 0;             // N, frequencies of the wave grid
  int ast_freq_count = 0;         // N_ast, frequencies of the surface-track grid
  int track_count = 0;            // surface-track values of the burst the engine returned
  const ProcPar* par = nullptr;   // clamped parameters of the file
  const WavePar* wave = nullptr;  // after the fill-value replacement
  const MeanBurstCurrent* current = nullptr;  // speed (Value1) and direction (Value2)
  const WaveSpectrum* spectrum = nullptr;
  const AstSeries* track = nullptr;
  const SelectedSpectrum* selected = nullptr;
};

// SUV and MLMST use the surface track; PUV and MLM do not.
inline bool IsAstMethod(int method) { return method == SW_METHOD_SUV || method == SW_METHOD_MLMST; }

}  // namespace surfscope
