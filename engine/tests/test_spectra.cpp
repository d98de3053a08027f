// Band-averaged pressure, surface-track and cross-spectra.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>

#include "fft.h"
#include "spectra.h"
#include "test_spectra_support.h"

namespace sw {
namespace {

using testing::make_engine;

// One burst of n samples at 1 Hz whose only slot (the pressure slot) holds the
// packed coefficients of series.
std::unique_ptr<Engine> engine_with_slot(const std::vector<float>& series) {
  auto e = make_engine();
  const int n = static_cast<int>(series.size());
  e->cfg.SampleRate = 1;
  e->burst.N = n;
  e->spec.SlotCount = 1;
  e->spec.SlotType[0] = kSlotPressure;
  std::vector<float> work = series;
  fft_real_packed(*e, work.data(), n);
  std::copy(work.begin(), work.begin() + n / 2, e->spec.SlotFftRe[0]);
  std::copy(work.begin() + n / 2, work.end(), e->spec.SlotFftIm[0]);
  return e;
}

void set_grid(Engine& e, const std::vector<double>& freqs) {
  e.grids.WaveFreqCount = static_cast<int>(freqs.size());
  for (size_t i = 0; i < freqs.size(); ++i) e.grids.WaveFreqGrid[i] = static_cast<float>(freqs[i]);
}

// A sinusoid of amplitude a on bin k lands at array index k+1 with power a^2;
// a grid frequency whose lower block holds it gets (1 - w) a^2 / bw / (2 fs / N),
// one whose upper block holds it w a^2 / bw / (2 fs / N). Frequencies are in
// bins (f / g); the weights follow from the block centre g (L + bw/2 - 1.5).
TEST(PressureSpectrum, SinusoidInLowerOrUpperBlock) {
  const int n = 1024, k = 100;
  const double a = 0.5;
  const double density = a * a / (2.0 / n);  // a^2 / (2 fs / N) with fs = 1
  struct Case {
    int bins;       // AutoSmoothBins
    double f_bins;  // grid frequency in bins
    double share;   // expected (1 - w) or w
    const char* what;
  } cases[] = {
      {4, 100.25, 0.75, "bw 1, lower bin: linear interpolation between bins 100 and 101"},
      {7, 99.25, 0.25, "bw 1, upper bin"},
      {16, 101.3, 0.55, "bw 4, lower block 99..102, w 0.45"},
      {16, 97.0, 0.375, "bw 4, upper block 99..102 (lower 95..98), w 0.375"},
      {12, 100.2, 0.6, "bw 3 (odd), lower block 99..101 centred on bin 98, w 0.4"},
      {4, 300.0, 0.0, "far from the sinusoid"},
  };
  auto e = engine_with_slot(testing::sinusoid(n, k, a, 1.1));
  for (const Case& c : cases) {
    e->par.AutoSmoothBins = c.bins;
    set_grid(*e, {c.f_bins / n});
    pressure_spectrum(*e);
    const int bw = std::max(1, c.bins / 4);
    const double expected = c.share * density / bw;
    EXPECT_NEAR(e->spec.PressureSpectrum[0], expected, 1e-4 * density)
        << c.what << ": computed " << e->spec.PressureSpectrum[0] << " expected " << expected
        << " difference " << e->spec.PressureSpectrum[0] - expected;
  }
}

TEST(PressureSpectrum, ConstantSeriesGivesZeroEverywhere) {
  const int n = 512;
  auto e = engine_with_slot(std::vector<float>(n, 7.25f));
  std::vector<double> grid;
  for (int i = 0; i < 200; ++i) grid.push_back(0.0025 * (i + 1));  // up to 0.5 Hz
  for (int bins : {1, 4, 32, 200}) {
    e->par.AutoSmoothBins = bins;
    set_grid(*e, grid);
    pressure_spectrum(*e);
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(e->spec.PressureSpectrum[i], 0.0f) << "bins " << bins << " index " << i;
    }
  }
}

// Near Nyquist the auto-spectra repeat the last stored index (nh - 1) in the
// upper block, while the cross-spectra fold the upper block back below N/2.
TEST(BandAveraging, AutoSpectraRepeatLastBinWhileCrossSpectraFold) {
  const int n = 64, nh = n / 2;
  const double f = 29.5 / n;  // bw 4: lower block 27..30, upper indices 31..34
  const double scale = 1.0 / (4 * (2.0 / n));
  const double w = (29.5 - (27 + 2 - 1.5)) / 4;  // 0.5
  struct Case {
    int index;        // the one non-zero coefficient
    double auto_hi;   // upper-block sum of the auto-spectrum
    double cross_hi;  // upper-block sum of the cross-spectrum
    double lo;        // lower-block sum (both)
  } cases[] = {
      // Upper indices 31, 32, 33, 34: repeated as 31 x 4; folded as 31, 31, 31, 30.
      {nh - 1, 4.0, 3.0, 0.0},
      {nh - 2, 0.0, 1.0, 1.0},
      {nh - 4, 0.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    auto e = make_engine();
    e->cfg.SampleRate = 1;
    e->burst.N = n;
    e->spec.SlotCount = 1;
    e->spec.SlotFftRe[0][c.index] = 1.0f;
    e->par.AutoSmoothBins = 16;
    e->par.CrossSmoothBins = 16;
    set_grid(*e, {f});
    pressure_spectrum(*e);
    cross_spectra(*e, 0);
    const double auto_expected = ((1 - w) * c.lo + w * c.auto_hi) * scale;
    const double cross_expected = ((1 - w) * c.lo + w * c.cross_hi) * scale;
    EXPECT_NEAR(e->spec.PressureSpectrum[0], auto_expected, 1e-5) << "index " << c.index;
    EXPECT_NEAR(e->spec.CrossSpectralMatrix[0][0], cross_expected, 1e-5) << "index " << c.index;
  }
}

// Slot 1 lags slot 0 by phi: co-spectrum a b cos(phi) at [1][0], quadrature
// a b sin(phi) at [0][1] (positive for a lagging second series).
TEST(CrossSpectra, CoAndQuadratureOfShiftedSinusoids) {
  const int n = 256, k = 20;
  const double a = 0.3, b = 0.7;
  const double density = 1.0 / (2.0 / n);
  for (double phi : {0.0, 0.5, -1.2, 2.0}) {
    auto e = make_engine();
    e->cfg.SampleRate = 1;
    e->burst.N = n;
    e->spec.SlotCount = 2;
    const std::vector<float> series[2] = {testing::sinusoid(n, k, a, 0.3),
                                          testing::sinusoid(n, k, b, 0.3 - phi)};
    for (int s = 0; s < 2; ++s) {
      std::vector<float> work = series[s];
      fft_real_packed(*e, work.data(), n);
      std::copy(work.begin(), work.begin() + n / 2, e->spec.SlotFftRe[s]);
      std::copy(work.begin() + n / 2, work.end(), e->spec.SlotFftIm[s]);
    }
    e->par.CrossSmoothBins = 4;  // bw 1; on the bin itself the lower block alone counts
    set_grid(*e, {static_cast<double>(k) / n});
    cross_spectra(*e, 0);
    const auto& c = e->spec.CrossSpectralMatrix;
    EXPECT_NEAR(c[0][0], a * a * density, 1e-4) << "phi " << phi;
    EXPECT_NEAR(c[1][1], b * b * density, 1e-4) << "phi " << phi;
    EXPECT_NEAR(c[1][0], a * b * std::cos(phi) * density, 1e-4) << "co, phi " << phi;
    EXPECT_NEAR(c[0][1], a * b * std::sin(phi) * density, 1e-4) << "quadrature, phi " << phi;
  }
}

TEST(AstSpectrum, TrackSinusoidAtTheTrackRate) {
  const int n = 512;  // samples per series; the track has 2N at twice the rate
  const int k = 60;   // bin of the 2N-point track transform, 60 * 2 / 1024 Hz
  const double a = 1.2;
  auto e = make_engine();
  e->cfg.SampleRate = 1;
  e->burst.N = n;
  e->pre.AstSampleRate = 2.0f;
  e->pre.AstSampleCount = 2 * n;
  e->spec.TrackSlot = 1;
  const auto track = testing::sinusoid(2 * n, k, a, 0.4, 10.0);
  std::copy(track.begin(), track.end(), e->burst.track);
  transform_track(*e);
  EXPECT_TRUE(std::equal(track.begin(), track.end(), e->burst.track)) << "track kept";
  EXPECT_NEAR(e->spec.AstFftRe[0], 20.0, 1e-4) << "twice the mean distance";
  const double power = e->spec.AstFftRe[k + 1] * e->spec.AstFftRe[k + 1] +
                       e->spec.AstFftIm[k + 1] * e->spec.AstFftIm[k + 1];
  EXPECT_NEAR(power, a * a, 1e-4);
  for (int i = 0; i < n / 2; ++i) {
    ASSERT_EQ(e->spec.SlotFftRe[1][i], e->spec.AstFftRe[i]) << "slot copy, index " << i;
    ASSERT_EQ(e->spec.SlotFftIm[1][i], e->spec.AstFftIm[i]) << "slot copy, index " << i;
  }
  e->par.AutoSmoothBins = 4;
  e->grids.AstFreqCount = 3;
  for (int i = 0; i < 3; ++i)
    e->grids.AstFreqGrid[i] = static_cast<float>((k - 1 + i) * 2.0 / (2 * n));
  ast_spectrum(*e);
  const double density = a * a / (2.0 * 2.0 / (2 * n));
  EXPECT_NEAR(e->res.AstSpectrum[0], 0.0, 1e-4 * density);
  EXPECT_NEAR(e->res.AstSpectrum[1], density, 1e-4 * density);
  EXPECT_NEAR(e->res.AstSpectrum[2], 0.0, 1e-4 * density);
}

// Hostile settings and counts: every value stays finite, nothing is read
// beyond the stored coefficients (checked under the address sanitizer).
TEST(BandAveraging, HostileSettingsStayInBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int n, rate, bins;
    float f;
  } cases[] = {
      {2048, 1, INT_MAX, 0.3f}, {2048, 1, INT_MIN, 0.3f}, {2048, 1, 64, 0.499f},
      {2048, 8, 16, 3.99f},     {2048, 1, 16, 40.0f},     {2048, 1, 16, -5.0f},
      {2048, 1, 16, nan},       {2048, 1, 16, inf},       {2048, 0, 16, 0.1f},
      {2048, -2, 16, 0.1f},     {0, 1, 16, 0.1f},         {5, 1, 16, 0.1f},
      {300, 1, 16, 0.45f},      {99999, 1, 16, 0.2f},     {-7, 1, 16, 0.2f},
  };
  for (const Case& c : cases) {
    auto e = make_engine();
    for (int s = 0; s < kMaxSlots; ++s) {
      std::fill(e->spec.SlotFftRe[s], e->spec.SlotFftRe[s] + kMaxCoefficients, 1.0f);
      std::fill(e->spec.SlotFftIm[s], e->spec.SlotFftIm[s] + kMaxCoefficients, 1.0f);
    }
    e->cfg.SampleRate = c.rate;
    e->burst.N = c.n;
    e->spec.SlotCount = 99;
    e->par.AutoSmoothBins = e->par.CrossSmoothBins = c.bins;
    e->grids.WaveFreqCount = 5000;
    std::fill(e->grids.WaveFreqGrid, e->grids.WaveFreqGrid + kMaxWaveFreqs, c.f);
    e->grids.AstFreqCount = -3;
    pressure_spectrum(*e);
    for (int k : {-1, 0, 199, 200, INT_MAX}) cross_spectra(*e, k);
    cross_spectra(*e, 0);
    for (int i = 0; i < kMaxWaveFreqs; ++i) {
      ASSERT_TRUE(std::isfinite(e->spec.PressureSpectrum[i])) << "n " << c.n << " f " << c.f;
    }
    for (int i = 0; i < kMaxSlots; ++i) {
      for (int j = 0; j < kMaxSlots; ++j) {
        ASSERT_TRUE(std::isfinite(e->spec.CrossSpectralMatrix[i][j])) << "n " << c.n;
      }
    }
    e->pre.AstSampleCount = c.n * 2;
    e->pre.AstSampleRate = static_cast<float>(c.rate);
    e->grids.AstFreqCount = 400;
    std::fill(e->grids.AstFreqGrid, e->grids.AstFreqGrid + kMaxAstFreqs, c.f);
    transform_track(*e);
    ast_spectrum(*e);
  }
}

}  // namespace
}  // namespace sw
