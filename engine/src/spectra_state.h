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
  float SlotFftRe[kMaxSlots][kMaxCoefficients];
  float SlotFftIm[kMaxSlots][kMaxCoefficients];
  int SlotType[kMaxSlots];
  float SlotBx[kMaxSlots], SlotBy[kMaxSlots], SlotBz[kMaxSlots];  // direction cosines
  float SlotX[kMaxSlots], SlotY[kMaxSlots], SlotZ[kMaxSlots];     // measurement point, m
  int SlotCount;
  int VelocitySlotCount;
  int MlmSlotCount;
  float TrackScale;  // factor applied to the surface track (bz of the track slot)
  float CrossSpectralMatrix[kMaxSlots][kMaxSlots];
  float PressureSpectrum[kMaxWaveFreqs];
  float AstFftRe[kMaxSamples];  // packed coefficients of the surface track
  float AstFftIm[kMaxSamples];
  float FftBuffer[2 * kMaxTrack + 2];  // interleaved, one-based
};

}  // namespace sw
