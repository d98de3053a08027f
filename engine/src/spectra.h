// Band-averaged spectra of the prepared burst: the pressure auto-spectrum, the
// surface-track spectrum and the cross-spectral matrix of all slots.
#pragma once

#include "engine.h"

namespace sw {

// Samples per series of the current burst, N, limited to the storage (0 .. 2048).
int burst_samples(const Engine& e);

// PressureSpectrum[i] (dbar^2/Hz) for every frequency of WaveFreqGrid from the
// pressure slot (SlotCount-1): rate = SampleRate, n = N, block width from
// AutoSmoothBins, the upper block repeating the last stored bin near Nyquist.
// Entries beyond WaveFreqCount, and all entries when there is no slot, are 0.
void pressure_spectrum(Engine& e);

// The surface-track coefficients: transforms the 2N values of the (scaled)
// track with fft_real_packed, keeps all N real and N imaginary parts in
// AstFftRe/AstFftIm for ast_spectrum and copies the first N/2 of each into the
// surface-track slot when there is one. The track series itself is left as it
// is (the transform runs on a copy).
void transform_track(Engine& e);

// AstSpectrum[i] (m^2/Hz) for every frequency of AstFreqGrid from AstFftRe/Im:
// rate = AstSampleRate, n = AstSampleCount (2N), block width from
// AutoSmoothBins, double-precision accumulation, last stored bin repeated.
void ast_spectrum(Engine& e);

// CrossSpectralMatrix at WaveFreqGrid[k] over all slot pairs j <= i < SlotCount:
// co-spectrum (re_i re_j + im_i im_j) at [i][j], quadrature spectrum
// (re_i im_j - re_j im_i) at [j][i] for i != j. Block width from CrossSmoothBins;
// the upper block folds back about N/2. An index k outside the grid storage
// leaves the matrix zero.
void cross_spectra(Engine& e, int k);

}  // namespace sw
