// The energy spectrum written to the .was and .wds files of a burst.
#pragma once

#include "burst_result.h"

namespace surfscope {

// Fills out (all zero first) from the engine's spectra by method, spectrum
// source and the availability bits of Content (bit 0 pressure, bit 1
// velocity, bit 2 surface track). mean_pressure is WavePar.MeanPressure after
// the fill-value replacement; n and n_ast are the grid counts.
//
// The depth rule (pressure-based spectrum up to a mean pressure of 20 dbar,
// velocity-based above) serves the depth-optimized source of MLM as well as
// that of SUV and MLMST without a usable surface track.
void SelectSpectrum(const ProcPar& par, const WaveSpectrum& spectrum, float mean_pressure, int n,
                    int n_ast, SelectedSpectrum& out);

}  // namespace surfscope
