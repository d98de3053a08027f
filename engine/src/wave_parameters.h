// Wave parameters of a burst from its elevation spectra and Fourier
// coefficients: tail correction, choice of the parameter spectrum, moments,
// peak, direction at the peak, mean direction and the spatial aliasing limit.
#pragma once

#include "engine.h"

namespace sw {

// High- and low-frequency tails of the pressure- and velocity-derived
// elevation spectra replaced by power laws where the transfer functions
// amplify noise; the lowest track-spectrum points taken from pressure.
void tail_correction(Engine& e);

// Fills ParamSpectrum, KernelGrid and KernelCount with the spectrum the
// parameters come from: the surface track for SUV/MLMST with a usable track,
// else the pressure- or velocity-derived spectrum by SpectrumSource.
void choose_param_spectrum(Engine& e);

// Hm0 = 4 sqrt(m0) and Tm02 = sqrt(m0 / m2) of the parameter spectrum.
struct Moments {
  double m0, m2;
};
Moments spectral_moments(const Engine& e, int first, int end);
void apply_moments(Engine& e);

// Mdir (degrees) and the unidirectivity index from the energy-weighted unit
// coefficient pairs (all points for PUV, the alias-free ones otherwise).
void mean_direction(Engine& e);

// Tp from the refined spectral peak, DirTp and Spr1 from the coefficients
// interpolated at the peak frequency.
void peak_values(Engine& e);

// The whole reduction the driver runs after the per-frequency loop.
void wave_parameters(Engine& e);

enum class AliasingMode {
  Frequencies,  // DirAvgCount: first grid point whose half wavelength is below the slot spacing
  Peak,         // ErrorCode 0x080 when the peak frequency aliases
};
void aliasing_limit(Engine& e, AliasingMode mode);

// Shared with the band estimates --------------------------------------------

// Index of the largest value among s[first] and s[first+1 .. last] (strict
// comparison, so the first of equal maxima wins).
int peak_index(const float* s, int first, int last);

// Vertex of the parabola through points a-1, a, a+1 of (f, s); f[a] when
// a is 0 or the three points are collinear.
double refined_peak_frequency(const float* f, const float* s, int a);

// Wave grid index minus kernel grid index of the same frequency (0 when the
// parameter spectrum lies on the wave grid or both grids start together).
int kernel_wave_offset(const Engine& e);

// Wave grid index of ParamSpectrum/KernelGrid point i, or -1 when the wave
// grid has no coefficients at that frequency.
int wave_index_of_kernel(const Engine& e, int i);

// A1 and B1 interpolated at peak frequency fp from kernel point a.
struct CoefficientPair {
  double a1, b1;
  bool valid;
};
CoefficientPair coefficients_at_peak(const Engine& e, int a, double fp);

// Direction (degrees, [0, 360)) of a coefficient pair, turned to "from" on request.
double pair_direction(double a1, double b1, bool from);

// Spread (degrees) of a coefficient pair whose radius is limited to 1.
double pair_spread(double a1, double b1);

}  // namespace sw
