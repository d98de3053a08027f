// Working storage of the spectral estimation: series slots with their packed
// Fourier coefficients and geometry, the FFT buffer and the spectra.
#pragma once

#include "engine_limits.h"

namespace sw {

// Slot types.
constexpr int kSlotElevation = 1;  // surface track
constexpr int kSlotVelocity = 3;   // velocity along a beam or axis
constexpr int kSlotPressure = 5;

struct SpectralState {
  // Packed coefficients per slot (layout of fft_real_packed; N/2 values used).
  float SlotFftRe[kMaxSlots][kMaxCoefficients];
  float SlotFftIm[kMaxSlots][kMaxCoefficients];
  int SlotType[kMaxSlots];
  float SlotBx[kMaxSlots], SlotBy[kMaxSlots], SlotBz[kMaxSlots];  // direction cosines
  float SlotX[kMaxSlots], SlotY[kMaxSlots];  // horizontal offsets of the measurement point, m
  float SlotZ[kMaxSlots];                    // depth of the measurement point below the surface, m
  int SlotCount;
  int VelocitySlotCount;
  int MlmSlotCount;
  int TrackSlot;     // index of the surface-track slot, -1 when there is none
  float TrackScale;  // factor applied to the surface track (bz of the track slot)
  // Beam geometry of the head: G = O * P * T (beam to level frame) and its inverse,
  // whose rows are the direction cosines of beams 1 to 3.
  double Geometry[3][3];
  double GeometryInverse[3][3];
  bool GeometryValid;  // false when G is singular (the inverse is then zero)
  // Co-spectra on and below the diagonal, quadrature spectra above it.
  float CrossSpectralMatrix[kMaxSlots][kMaxSlots];
  float PressureSpectrum[kMaxWaveFreqs];  // on WaveFreqGrid, dbar^2/Hz
  float AstFftRe[kMaxSamples];            // packed coefficients of the surface track
  float AstFftIm[kMaxSamples];
  float FftBuffer[2 * kMaxTrack + 2];  // interleaved, one-based
  float SeriesWork[kMaxTrack];         // series on their way into the transform
  float VelocityWork[3][kMaxSamples];  // velocities rotated for the analysis
};

}  // namespace sw
