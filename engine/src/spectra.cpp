// Band-averaged spectra of the prepared burst.
#include "spectra.h"

#include <algorithm>
#include <cstring>

#include "band_average.h"
#include "fft.h"

namespace sw {

// Clamping also turns a negative N into 0, so the loops driven by this count then run zero times.
int burst_samples(const Engine& e) { return std::clamp(e.burst.N, 0, kMaxSamples); }

void pressure_spectrum(Engine& e) {
  float* out = e.spec.PressureSpectrum;
  std::fill(out, out + kMaxWaveFreqs, 0.0f);
  const int slots = std::clamp(e.spec.SlotCount, 0, kMaxSlots);
  if (slots == 0) return;
  // The pressure slot is the last filled slot, so its index is SlotCount-1; the clamp above keeps
  // p inside the slot arrays.
  const int p = slots - 1;
  const int count = std::clamp(e.grids.WaveFreqCount, 0, kMaxWaveFreqs);
  const double rate = e.cfg.SampleRate;
  const int n = burst_samples(e);
  for (int i = 0; i < count; ++i) {
    out[i] = band_average(e.grids.WaveFreqGrid[i], rate, n, e.par.AutoSmoothBins,
                          e.spec.SlotFftRe[p], e.spec.SlotFftIm[p]);
  }
}

void transform_track(Engine& e) {
  const int n = burst_samples(e);
  const int m = 2 * n;
  float* work = e.spec.SeriesWork;
  // fft_real_packed transforms in place. Afterwards the first n floats of work hold the real parts
  // and the next n the imaginary parts, which is how the copies below read them.
  std::copy(e.burst.track, e.burst.track + m, work);
  fft_real_packed(e, work, m);
  std::copy(work, work + n, e.spec.AstFftRe);
  std::copy(work + n, work + m, e.spec.AstFftIm);
  const int slot = e.spec.TrackSlot;
  if (slot < 0 || slot >= kMaxSlots) return;
  const int half = n / 2;
  std::copy(work, work + half, e.spec.SlotFftRe[slot]);
  std::copy(work + n, work + n + half, e.spec.SlotFftIm[slot]);
}

void ast_spectrum(Engine& e) {
  float* out = e.res.AstSpectrum;
  const int count = std::clamp(e.grids.AstFreqCount, 0, kMaxAstFreqs);
  // The track has its own sample count and rate (2N values), so this uses AstSampleCount rather
  // than burst_samples.
  const int n = std::clamp(e.pre.AstSampleCount, 0, kMaxTrack);
  const double rate = e.pre.AstSampleRate;
  for (int i = 0; i < count; ++i) {
    out[i] = band_average(e.grids.AstFreqGrid[i], rate, n, e.par.AutoSmoothBins, e.spec.AstFftRe,
                          e.spec.AstFftIm);
  }
}

void cross_spectra(Engine& e, int k) {
  auto& c = e.spec.CrossSpectralMatrix;
  // Zeroing first means every early return, and every row and column at or beyond SlotCount,
  // leaves zeros.
  std::memset(c, 0, sizeof c);
  if (k < 0 || k >= kMaxWaveFreqs) return;
  BandBlocks b;
  // When band_blocks yields no block for this frequency, the matrix stays all zero.
  if (!band_blocks(e.grids.WaveFreqGrid[k], e.cfg.SampleRate, burst_samples(e),
                   e.par.CrossSmoothBins, b)) {
    return;
  }
  const int slots = std::clamp(e.spec.SlotCount, 0, kMaxSlots);
  const auto& re = e.spec.SlotFftRe;
  const auto& im = e.spec.SlotFftIm;
  for (int i = 0; i < slots; ++i) {
    // Each unordered pair is visited once. The diagonal (j == i) receives only the co-spectrum,
    // because its quadrature part is identically zero.
    for (int j = 0; j <= i; ++j) {
      double co1 = 0.0, co2 = 0.0, quad1 = 0.0, quad2 = 0.0;
      for (int t = 0; t < b.width; ++t) {
        const int lo = lower_index(b, t);
        const int hi = upper_index_fold(b, t);
        co1 +=
            static_cast<double>(re[i][lo]) * re[j][lo] + static_cast<double>(im[i][lo]) * im[j][lo];
        co2 +=
            static_cast<double>(re[i][hi]) * re[j][hi] + static_cast<double>(im[i][hi]) * im[j][hi];
        // Swapping i and j negates the quadrature sum and leaves the co-spectrum unchanged.
        // Storing one triangle of each is therefore enough.
        quad1 +=
            static_cast<double>(re[i][lo]) * im[j][lo] - static_cast<double>(re[j][lo]) * im[i][lo];
        quad2 +=
            static_cast<double>(re[i][hi]) * im[j][hi] - static_cast<double>(re[j][hi]) * im[i][hi];
      }
      // weight blends the lower and upper block. For example, weight 0.25 gives 0.75 * co1 + 0.25
      // * co2, and b.scale is applied after the blend.
      c[i][j] = static_cast<float>(((1.0 - b.weight) * co1 + b.weight * co2) * b.scale);
      if (i != j)
        c[j][i] = static_cast<float>(((1.0 - b.weight) * quad1 + b.weight * quad2) * b.scale);
    }
  }
}

}  // namespace sw
