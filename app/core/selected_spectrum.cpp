/*
 * Chooses which of the engine's energy spectra becomes the burst's selected spectrum and copies it
 * out of the packed WaveSpectrum record. SelectSpectrum zeroes the output first. By method and
 * spectrum source, it then copies the pressure, velocity or surface-track spectrum when its
 * Content bit is set. CopyByDepth chooses between pressure and velocity by mean pressure.
 */
#include "selected_spectrum.h"

#include <algorithm>
#include <cstring>

namespace surfscope {

namespace {

constexpr uint8_t kHasPressure = 0x01;
constexpr uint8_t kHasVelocity = 0x02;
constexpr uint8_t kHasTrack = 0x04;
constexpr float kDeepWaterPressure = 20.0f;  // dbar: above it the velocities serve better

// from points into the engine's packed record: copied bytewise.
void CopyValues(const void* from, int count, int capacity, SelectedSpectrum& out) {
  // A negative count copies nothing and an oversized one copies only capacity floats. out must
  // hold at least capacity floats.
  count = std::clamp(count, 0, capacity);
  std::memcpy(out.data(), from, sizeof(float) * static_cast<size_t>(count));
}

void CopyPressure(const WaveSpectrum& s, int n, SelectedSpectrum& out) {
  CopyValues(s.PressureEnergy, n, SW_MAX_WAVE_FREQS, out);
}

void CopyVelocity(const WaveSpectrum& s, int n, SelectedSpectrum& out) {
  CopyValues(s.VelocityEnergy, n, SW_MAX_WAVE_FREQS, out);
}

void CopyByDepth(const WaveSpectrum& s, float mean_pressure, int n, SelectedSpectrum& out) {
  // A mean pressure of exactly 20 dbar still takes the pressure spectrum.
  if (mean_pressure <= kDeepWaterPressure) {
    CopyPressure(s, n, out);
  } else {
    CopyVelocity(s, n, out);
  }
}

}  // namespace

void SelectSpectrum(const ProcPar& par, const WaveSpectrum& s, float mean_pressure, int n,
                    int n_ast, SelectedSpectrum& out) {
  out.fill(0.0f);
  const uint8_t content = s.Content;
  const int source = par.SpectrumSource;
  switch (par.Method) {
    case SW_METHOD_SUV:
    case SW_METHOD_MLMST:
      if (source == SW_SOURCE_PRESSURE && (content & kHasPressure)) CopyPressure(s, n, out);
      if (source == SW_SOURCE_VELOCITY && (content & kHasVelocity)) CopyVelocity(s, n, out);
      if (source == SW_SOURCE_AST && (content & kHasTrack)) {
        // The track spectrum is counted on the track grid, n_ast, not n.
        CopyValues(s.AstEnergy, n_ast, SW_MAX_AST_FREQS, out);
      }
      if (source == SW_SOURCE_OPTIMIZED) {
        if (content & kHasTrack) {
          CopyValues(s.AstEnergy, n_ast, SW_MAX_AST_FREQS, out);
        } else {
          CopyByDepth(s, mean_pressure, n, out);
        }
      }
      break;
    case SW_METHOD_MLM:
      if (source == SW_SOURCE_PRESSURE && (content & kHasPressure)) CopyPressure(s, n, out);
      if (source == SW_SOURCE_VELOCITY && (content & kHasVelocity)) CopyVelocity(s, n, out);
      // Unlike SUV and MLMST, MLM never uses the track spectrum and applies the depth rule without
      // checking the Content bits.
      if (source == SW_SOURCE_OPTIMIZED) CopyByDepth(s, mean_pressure, n, out);
      break;
    case SW_METHOD_PUV:
      if (source == SW_SOURCE_PRESSURE && (content & kHasPressure)) CopyPressure(s, n, out);
      break;
    // Other methods, and sources a method does not accept, leave out all zero.
    default:
      break;
  }
}

}  // namespace surfscope
