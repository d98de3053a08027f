// Speed of the per-burst floor of the engine: the packed real FFT and the
// spectral preparation of one burst.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "fft.h"
#include "series_preparation.h"
#include "spectra.h"
#include "track_statistics.h"
#include "wave_theory.h"

namespace sw {
namespace {

std::vector<float> noise(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> value(0.0f, 0.3f);
  std::vector<float> x(n);
  for (float& v : x) v = value(rng);
  return x;
}

// One transform of n points; the input is restored from a copy each time
// (a 16 KiB copy at 4096 points, small beside the transform).
void BM_FftRealPacked(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto e = std::make_unique<Engine>();
  const std::vector<float> input = noise(n, 1);
  std::vector<float> work(n);
  for (auto _ : state) {
    std::copy(input.begin(), input.end(), work.begin());
    fft_real_packed(*e, work.data(), n);
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FftRealPacked)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMicrosecond);

// A 2048-sample MLMST burst at 2 Hz from a three-beam head: 3 beams, the
// surface track and pressure, 190 wave frequencies and 400 track frequencies.
std::unique_ptr<Engine> mlmst_burst() {
  auto e = std::make_unique<Engine>();
  const int n = 2048;
  const int16_t t[9] = {5461, -2730, -2730, 0, -4729, 4729, 1352, 1352, 1352};
  std::copy(t, t + 9, e->cfg.TransformMatrix);
  e->cfg.SampleRate = 2;
  e->cfg.CoordinateSystem = 2;
  e->cfg.InstrumentKind = 3;
  e->burst.N = n;
  e->burst.Pitch = 3.0f;
  e->burst.Roll = -2.0f;
  e->burst.WaveCellDistance = 4.0f;
  e->pre.MeanPressure = 15.0f;
  e->pre.MeanDepth = 15.5f;
  e->pre.AstSampleRate = 4.0f;
  e->pre.AstSampleCount = 2 * n;
  e->res.EffectiveMethod = 4;
  e->res.DirOffsetTotal = 40.0f;
  e->par.SeriesMask = 7;
  e->par.AutoSmoothBins = 32;
  e->par.CrossSmoothBins = 32;
  e->grids.WaveFreqCount = 190;
  for (int i = 0; i < 190; ++i) e->grids.WaveFreqGrid[i] = 0.02f + 0.005f * i;
  e->grids.AstFreqCount = 400;
  for (int i = 0; i < 400; ++i) e->grids.AstFreqGrid[i] = 0.02f + 0.0025f * i;
  const auto v1 = noise(n, 2), v2 = noise(n, 3), v3 = noise(n, 4), p = noise(n, 5);
  const auto track = noise(2 * n, 6);
  std::copy(v1.begin(), v1.end(), e->burst.vel1);
  std::copy(v2.begin(), v2.end(), e->burst.vel2);
  std::copy(v3.begin(), v3.end(), e->burst.vel3);
  std::copy(p.begin(), p.end(), e->burst.pressure);
  // A swell of about 10 s and a wind sea of about 5 s at the 4 Hz track rate,
  // with detection noise of a few centimetres.
  for (int i = 0; i < 2 * n; ++i) {
    const double t = i / 4.0;
    e->burst.track[i] = static_cast<float>(15.0 + 0.8 * std::sin(0.63 * t) +
                                           0.3 * std::sin(1.3 * t + 1.0) + 0.1 * track[i]);
  }
  return e;
}

// Everything spectral the driver does for one burst before the directional
// estimation: series preparation, pressure spectrum, surface-track statistics,
// coefficients and spectrum, phase correction, wave numbers, and per wave
// frequency the transfer functions and the cross-spectral matrix.
void BM_BurstSpectralPreparation(benchmark::State& state) {
  auto e = mlmst_burst();
  for (auto _ : state) {
    e->res.DirOffsetTotal = 40.0f;
    prepare_series(*e);
    pressure_spectrum(*e);
    zero_crossing(*e, e->burst.track, e->pre.AstSampleCount);
    transform_track(*e);
    ast_spectrum(*e);
    ast_peak_period(*e);
    pressure_phase_shift(*e);
    wave_numbers(*e);
    for (int k = 0; k < e->grids.WaveFreqCount; ++k) {
      transfer_functions(*e, k);
      cross_spectra(*e, k);
    }
    benchmark::DoNotOptimize(e->spec.CrossSpectralMatrix);
  }
}
BENCHMARK(BM_BurstSpectralPreparation)->Unit(benchmark::kMicrosecond);

void BM_PrepareSeries(benchmark::State& state) {
  auto e = mlmst_burst();
  for (auto _ : state) {
    prepare_series(*e);
    benchmark::DoNotOptimize(e->spec.SlotFftRe);
  }
}
BENCHMARK(BM_PrepareSeries)->Unit(benchmark::kMicrosecond);

void BM_CrossSpectraAllFrequencies(benchmark::State& state) {
  auto e = mlmst_burst();
  prepare_series(*e);
  transform_track(*e);
  for (auto _ : state) {
    for (int k = 0; k < e->grids.WaveFreqCount; ++k) cross_spectra(*e, k);
    benchmark::DoNotOptimize(e->spec.CrossSpectralMatrix);
  }
}
BENCHMARK(BM_CrossSpectraAllFrequencies)->Unit(benchmark::kMicrosecond);

// The zero-crossing analysis of a realistic track and of the worst case, a
// track of pure noise with about 1400 waves to sort.
void BM_ZeroCrossing(benchmark::State& state) {
  auto e = mlmst_burst();
  if (state.range(0) == 1) {
    const auto track = noise(kMaxTrack, 7);
    std::copy(track.begin(), track.end(), e->burst.track);
  }
  for (auto _ : state) {
    zero_crossing(*e, e->burst.track, kMaxTrack);
    benchmark::DoNotOptimize(e->res.H3);
  }
}
BENCHMARK(BM_ZeroCrossing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
