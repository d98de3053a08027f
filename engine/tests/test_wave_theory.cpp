// Dispersion relation, transfer functions and the pressure phase correction.
#include <gtest/gtest.h>

#include <limits>

#include "test_spectra_support.h"
#include "wave_theory.h"

namespace sw {
namespace {

using testing::make_engine;

// Gravity in m/s², used to check the dispersion residuals.
constexpr double kG = 9.81;
constexpr double kTwoPi = 2 * std::numbers::pi;

// KernelFreqCount starts equal to the grid count. wave_numbers lowers it when a current blocks a
// frequency.
std::unique_ptr<Engine> engine_with_grid(const std::vector<float>& freqs, float depth) {
  auto e = make_engine();
  e->grids.WaveFreqCount = static_cast<int>(freqs.size());
  std::copy(freqs.begin(), freqs.end(), e->grids.WaveFreqGrid);
  e->pre.MeanDepth = depth;
  e->ana.KernelFreqCount = e->grids.WaveFreqCount;
  return e;
}

TEST(WaveNumbers, DispersionRelationWithoutCurrent) {
  struct Case {
    float f, depth;
    // Deep-water cases follow k = ω² / g: at 1 Hz, (2π)² / 9.81 ≈ 4.0243. At 0.5 Hz it is a
    // quarter of that.
    double expected;  // rad/m, to 4 significant digits; 0: the relation only
  } cases[] = {
      {0.1f, 10.0f, 0.0680},
      {0.1f, -10.0f, 0.0680},  // depth taken as |MeanDepth|
      {0.05f, 3.0f, 0.0},
      {0.3f, 25.0f, 0.0},
      {0.5f, 1000.0f, 0.25 * 4.024303527457434},
      {1.0f, 5000.0f, 4.024303527457434},
  };
  for (const Case& c : cases) {
    auto e = engine_with_grid({c.f}, c.depth);
    wave_numbers(*e);
    const double k = e->wave.WaveNumber[0];
    const double omega = kTwoPi * c.f;
    const double residual = omega * omega - kG * k * std::tanh(k * std::fabs(c.depth));
    // The residual is scaled by ω², so one tolerance fits every frequency.
    EXPECT_NEAR(residual / (omega * omega), 0.0, 3e-5) << "f " << c.f << " depth " << c.depth;
    if (c.expected > 0) {
      EXPECT_NEAR(k, c.expected, 5e-4 * c.expected)
          << "f " << c.f << " depth " << c.depth << " computed " << k << " expected " << c.expected;
    }
  }
}

// With a current along the wave the relation is (omega - k U)^2 = g k tanh(k D);
// a current that blocks a frequency ends the list there.
TEST(WaveNumbers, CurrentShiftsAndBlocks) {
  auto e = engine_with_grid({0.08f, 0.1f, 0.12f, 0.2f}, 15.0f);
  // A positive current follows the wave and a negative one opposes it. WaveNumber[3] is preset to
  // 123 to show the loop stops at the blocked index.
  e->ana.CurrentAlongWave[0] = 0.8f;
  e->ana.CurrentAlongWave[1] = -0.5f;
  e->ana.CurrentAlongWave[2] = -4.0f;  // 4 * 0.12 * 2.56 > 1: blocked
  e->wave.WaveNumber[3] = 123.0f;
  wave_numbers(*e);
  for (int i = 0; i < 2; ++i) {
    const double k = e->wave.WaveNumber[i];
    const double omega = kTwoPi * e->grids.WaveFreqGrid[i];
    const double shifted = omega - k * e->ana.CurrentAlongWave[i];
    EXPECT_NEAR(shifted * shifted / (kG * k * std::tanh(k * 15.0)), 1.0, 5e-5) << "index " << i;
  }
  EXPECT_GT(e->wave.WaveNumber[1], e->wave.WaveNumber[0]);
  EXPECT_EQ(e->wave.WaveNumber[2], 0.0f);
  // The kernel count drops to 2, the number of frequencies before the blocked one.
  EXPECT_EQ(e->ana.KernelFreqCount, 2);
  EXPECT_EQ(e->wave.WaveNumber[3], 123.0f) << "frequencies after the blocked one are skipped";
}

TEST(WaveNumbers, NoWaterOrNoFrequencyGivesZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Depths of zero, NaN and infinity all give zero wave numbers.
  for (float depth : {0.0f, nan, inf}) {
    auto e = engine_with_grid({0.1f, 0.2f}, depth);
    wave_numbers(*e);
    EXPECT_EQ(e->wave.WaveNumber[0], 0.0f) << "depth " << depth;
  }
  // Zero, negative and NaN frequencies, and a NaN current at index 3, all give zero.
  auto e = engine_with_grid({0.0f, -0.1f, nan, 0.1f}, 10.0f);
  e->ana.CurrentAlongWave[3] = nan;
  e->grids.WaveFreqCount = 99999;  // limited to the grid storage
  wave_numbers(*e);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e->wave.WaveNumber[i], 0.0f) << "index " << i;
}

// One frequency with a preset k, so the transfer functions are tested apart from wave_numbers. z
// gives each slot's SlotZ.
std::unique_ptr<Engine> engine_for_transfer(float f, float k, float depth, float pressure,
                                            const std::vector<float>& z) {
  auto e = engine_with_grid({f}, depth);
  e->wave.WaveNumber[0] = k;
  e->pre.MeanPressure = pressure;
  e->spec.SlotCount = static_cast<int>(z.size());
  std::copy(z.begin(), z.end(), e->spec.SlotZ);
  return e;
}

TEST(TransferFunctions, ValuesAtSurfaceBottomAndMidDepth) {
  const float f = 0.1f, k = 0.068f, depth = 10.0f;
  // Depth 10 and pressure 6. SlotZ 0 is the surface and 10 the bottom. Both 4 and -4 give a height
  // of 6 m above the bottom, cosh(k·6). The pressure sensor at 6 sits 4 m above the bottom.
  auto e = engine_for_transfer(f, k, depth, 6.0f, {0.0f, 10.0f, 4.0f, -4.0f});
  transfer_functions(*e, 0);
  const double omega = kTwoPi * f, kd = k * depth;
  const double expected_h[] = {omega / std::tanh(kd), omega / std::sinh(kd),
                               omega * std::cosh(k * 6.0) / std::sinh(kd),
                               omega * std::cosh(k * 6.0) / std::sinh(kd)};
  const double expected_v[] = {omega, 0.0, omega * std::sinh(k * 6.0) / std::sinh(kd),
                               omega * std::sinh(k * 6.0) / std::sinh(kd)};
  for (int s = 0; s < 4; ++s) {
    EXPECT_NEAR(e->wave.HorizTransfer[s], expected_h[s], 1e-5 * expected_h[s]) << "slot " << s;
    EXPECT_NEAR(e->wave.VertTransfer[0][s], expected_v[s], 1e-5 * omega) << "slot " << s;
  }
  // Index 4 lies past SlotCount, so its horizontal transfer stays at zero.
  EXPECT_EQ(e->wave.HorizTransfer[4], 0.0f) << "no slot";
  EXPECT_NEAR(e->wave.PressureTransfer[0], std::cosh(k * 4.0) / std::cosh(kd), 1e-6);
}

// Deep below short waves the horizontal and pressure transfers are raised to
// e^-8; the vertical transfer keeps its small value. Huge k D stays finite.
TEST(TransferFunctions, FloorsAndDeepWater) {
  struct Case {
    float f, k, depth, pressure, z;
  } cases[] = {
      {0.5f, 1.006f, 40.0f, 30.0f, 30.0f},
      {1.0f, 4.0243f, 5000.0f, 4000.0f, 4000.0f},
      {2.0f, 16.1f, 200.0f, 100.0f, 150.0f},
  };
  for (const Case& c : cases) {
    // Slot 0 is deep below short waves. Slot 1 is at the surface, where coth(kD) → 1 leaves ω.
    auto e = engine_for_transfer(c.f, c.k, c.depth, c.pressure, {c.z, 0.0f});
    transfer_functions(*e, 0);
    EXPECT_EQ(e->wave.HorizTransfer[0], kTransferFloor) << "f " << c.f;
    EXPECT_EQ(e->wave.PressureTransfer[0], kTransferFloor) << "f " << c.f;
    EXPECT_LT(e->wave.VertTransfer[0][0], kTransferFloor) << "f " << c.f;
    EXPECT_GE(e->wave.VertTransfer[0][0], 0.0f) << "f " << c.f;
    const double omega = kTwoPi * c.f;
    EXPECT_NEAR(e->wave.HorizTransfer[1], omega, 1e-5 * omega) << "surface, deep water";
    EXPECT_NEAR(e->wave.VertTransfer[0][1], omega, 1e-5 * omega) << "surface, deep water";
  }
  // Without a wave (k = 0, no depth, NaN) the floors hold and nothing is NaN.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // k = 0, zero depth, NaN k and negative depth must still give the floors and a zero vertical
  // transfer.
  for (auto [k, depth] : {std::pair{0.0f, 10.0f}, {0.1f, 0.0f}, {nan, 10.0f}, {0.1f, -3.0f}}) {
    auto e = engine_for_transfer(0.1f, k, depth, 5.0f, {2.0f});
    transfer_functions(*e, 0);
    EXPECT_EQ(e->wave.HorizTransfer[0], kTransferFloor);
    EXPECT_EQ(e->wave.VertTransfer[0][0], 0.0f);
    EXPECT_EQ(e->wave.PressureTransfer[0], kTransferFloor);
  }
  auto e = engine_for_transfer(0.1f, 0.07f, 10.0f, 5.0f, {2.0f});
  // Out-of-range frequency indices are only called to show they return. Nothing is checked.
  transfer_functions(*e, -1);
  transfer_functions(*e, kMaxWaveFreqs);
}

TEST(PressurePhaseShift, LagByKindAndRate) {
  struct Case {
    int kind, rate;
    double lag;  // s; 0: untouched
  } cases[] = {{0, 2, 0.17}, {0, 1, 0.42}, {3, 4, 0.42}, {2, 2, 0.17}, {1, 2, 0.0}, {1, 1, 0.0}};
  const int n = 256;
  for (const Case& c : cases) {
    auto e = make_engine();
    e->cfg.InstrumentKind = c.kind;
    e->cfg.SampleRate = c.rate;
    e->burst.N = n;
    e->spec.SlotCount = 2;
    e->spec.SlotType[0] = kSlotVelocity;
    e->spec.SlotType[1] = kSlotPressure;
    for (int s = 0; s < 2; ++s) {
      for (int j = 0; j < n / 2; ++j) {
        e->spec.SlotFftRe[s][j] = 1.0f;
        e->spec.SlotFftIm[s][j] = 0.5f;
      }
    }
    pressure_phase_shift(*e);
    for (int j = 0; j < n / 2; ++j) {
      // Bin j is at j · rate / n Hz. The expected value is (1 + 0.5i) rotated by −2π f lag: re =
      // cos + 0.5 sin and im = 0.5 cos − sin.
      const double angle = static_cast<double>(j) * c.rate / n * c.lag * kTwoPi;
      const double re = std::cos(angle) + 0.5 * std::sin(angle);
      const double im = 0.5 * std::cos(angle) - std::sin(angle);
      ASSERT_NEAR(e->spec.SlotFftRe[1][j], re, 1e-5)
          << "kind " << c.kind << " rate " << c.rate << " index " << j;
      ASSERT_NEAR(e->spec.SlotFftIm[1][j], im, 1e-5)
          << "kind " << c.kind << " rate " << c.rate << " index " << j;
      ASSERT_EQ(e->spec.SlotFftRe[0][j], 1.0f) << "velocity slot untouched";
      ASSERT_EQ(e->spec.SlotFftIm[0][j], 0.5f) << "velocity slot untouched";
    }
  }
}

}  // namespace
}  // namespace sw
