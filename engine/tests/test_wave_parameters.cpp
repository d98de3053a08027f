// Wave parameters from hand-made spectra and coefficients.
#include <cmath>
#include <vector>

#include "analysis_fixture.h"
#include "wave_parameters.h"

namespace sw {
namespace {

using test::expect_near;
using test::make_engine;

// Local π constant used in the direction angles and the tail-threshold formula below.
constexpr double kPi = 3.14159265358979323846;

// An engine whose pressure-derived spectrum is `s` on the wave grid, with
// transfer functions that leave the tails alone and every frequency's
// coefficients pointing toward compass direction `toward`.
std::unique_ptr<Engine> puv_engine(const std::vector<float>& s, double toward = 90.0) {
  // The wave grid has 98 frequencies, 0.02 + 0.01 i Hz. Entries past the end of s are zero. A
  // pressure transfer of 100 keeps the tail correction from replacing any bin.
  auto e = make_engine(SW_METHOD_PUV);
  // Compass bearing to math angle: toward 90 (east) gives phi 0, so A1 = 1 and B1 = 0. Toward 0
  // gives A1 = 0 and B1 = 1.
  const double phi = (90.0 - toward) * kPi / 180.0;
  for (int i = 0; i < 98; ++i) {
    e->res.ElevSpecPress[i] = i < static_cast<int>(s.size()) ? s[i] : 0.0f;
    e->wave.PressureTransfer[i] = 100.0f;
    e->res.A1[i] = static_cast<float>(std::cos(phi));
    e->res.B1[i] = static_cast<float>(std::sin(phi));
  }
  return e;
}

// Grid index i is 0.02 + 0.01 i Hz. The parabola peaks at 0.105 Hz, between indices 8 and 9, and
// fmax clips it at zero. The twin maxima are at 0.12 and 0.22 Hz. A maximum at index 0 has no
// lower neighbour to interpolate with.
TEST(WaveParameters, PeakPeriodFromTheRefinedPeak) {
  struct Row {
    const char* name;
    std::vector<float> s;
    double tp;
  };
  std::vector<float> vertex(98);
  for (int i = 0; i < 98; ++i) {
    const double f = 0.02 + 0.01 * i;
    vertex[i] = static_cast<float>(std::fmax(0.0, 1.0 - 100.0 * (f - 0.105) * (f - 0.105)));
  }
  std::vector<float> first(98, 0.1f), twin(98, 0.0f);
  first[0] = 1.0f;
  twin[10] = twin[20] = 1.0f;
  const Row rows[] = {
      {"maximum at index 0, no interpolation", first, 1.0 / 0.02},
      {"equal maxima report the lower", twin, 1.0 / 0.12},
      {"parabola vertex between grid points", vertex, 1.0 / 0.105},
      {"no energy", std::vector<float>(98, 0.0f), 0.0},
  };
  // i is passed to expect_near only to number the rows in failure messages.
  int i = 0;
  for (const Row& r : rows) {
    auto e = puv_engine(r.s);
    wave_parameters(*e);
    expect_near(r.name, i++, e->res.Tp, r.tp, 2e-3);
  }
}

// m0 is the rectangle sum 98 × 0.5 × 0.01 = 0.49, so Hm0 = 4 √0.49 = 2.8. m2 is the same sum
// weighted by f², and Tm02 = √(m0 / m2).
TEST(WaveParameters, MomentsOfAConstantSpectrum) {
  auto e = puv_engine(std::vector<float>(98, 0.5f));
  wave_parameters(*e);
  double m2 = 0.0;
  for (int i = 0; i < 98; ++i) m2 += 0.5 * std::pow(0.02 + 0.01 * i, 2) * 0.01;
  expect_near("Hm0", 0, e->res.Hm0, 4.0 * std::sqrt(0.49), 1e-4);
  expect_near("Tm02", 0, e->res.Tm02, std::sqrt(0.49 / m2), 1e-4);
}

// An empty spectrum yields zeros, not an invalid marker, in all five parameters.
TEST(WaveParameters, AllZeroSpectrumGivesZeroParameters) {
  auto e = puv_engine(std::vector<float>(98, 0.0f));
  wave_parameters(*e);
  EXPECT_EQ(e->res.Hm0, 0.0f);
  EXPECT_EQ(e->res.Tp, 0.0f);
  EXPECT_EQ(e->res.Tm02, 0.0f);
  EXPECT_EQ(e->res.Mdir, 0.0f);
  EXPECT_EQ(e->res.UI, 0.0f);
}

TEST(WaveParameters, DirectionsAlongAnAxisAndTurnedToFrom) {
  std::vector<float> s(98, 0.0f);
  // A triangle peaking at index 9.3 (about 0.113 Hz) and non-zero only at indices 5 to 14.
  for (int i = 5; i < 15; ++i) s[i] = static_cast<float>(1.0 - std::fabs(i - 9.3) / 6.0);
  struct Row {
    double toward;
    bool from;
    double reported;
  };
  // With DirectionFrom set, the bearing turns by 180° modulo 360: toward 90 becomes 270, toward
  // 180 becomes 0, and toward 10 becomes 190.
  const Row rows[] = {{90.0, false, 90.0}, {90.0, true, 270.0},   {0.0, false, 0.0},
                      {180.0, true, 0.0},  {225.0, false, 225.0}, {10.0, true, 190.0}};
  int i = 0;
  for (const Row& r : rows) {
    auto e = puv_engine(s, r.toward);
    e->par.DirectionFrom = r.from;
    wave_parameters(*e);
    expect_near("DirTp", i, test::angle_diff(e->res.DirTp, r.reported), 0.0, 1e-3);
    expect_near("Mdir", i, test::angle_diff(e->res.Mdir, r.reported), 0.0, 1e-3);
    // A1² + B1² = 1 at every frequency, all in one direction, so UI is 1 and the spread is near 0.
    expect_near("UI", i, e->res.UI, 1.0, 1e-5);
    expect_near("Spr1", i, e->res.Spr1, 0.0, 0.1);
    ++i;
  }
}

// 1 marks the pressure spectrum and 2 the velocity spectrum. ParamSpectrum is preset to 5, so an
// expected 0 shows the SUV track case clears it. OPTIMIZED switches to velocity between 20.0 and
// 20.5 dbar. PUV takes pressure even when velocity is asked for. The unknown source 77 falls back
// to pressure.
TEST(WaveParameters, SpectrumChoiceFollowsTheSourceAndDepth) {
  struct Row {
    int method, source;
    float mean_pressure;
    float expected;  // 1 = pressure-derived, 2 = velocity-derived, 0 = nothing
  };
  const Row rows[] = {{SW_METHOD_MLM, SW_SOURCE_PRESSURE, 30.0f, 1.0f},
                      {SW_METHOD_MLM, SW_SOURCE_VELOCITY, 5.0f, 2.0f},
                      {SW_METHOD_MLM, SW_SOURCE_OPTIMIZED, 20.5f, 2.0f},
                      {SW_METHOD_MLM, SW_SOURCE_OPTIMIZED, 20.0f, 1.0f},
                      {SW_METHOD_PUV, SW_SOURCE_VELOCITY, 5.0f, 1.0f},
                      {SW_METHOD_SUV, SW_SOURCE_AST, 5.0f, 0.0f},
                      {SW_METHOD_MLM, 77, 5.0f, 1.0f}};
  int i = 0;
  for (const Row& r : rows) {
    auto e = make_engine(r.method);
    e->par.SpectrumSource = r.source;
    e->pre.MeanPressure = r.mean_pressure;
    for (int j = 0; j < 98; ++j) {
      e->res.ElevSpecPress[j] = 1.0f;
      e->res.ElevSpecVel[j] = 2.0f;
      e->ana.ParamSpectrum[j] = 5.0f;
    }
    choose_param_spectrum(*e);
    EXPECT_EQ(e->ana.KernelCount, 98);
    expect_near("parameter spectrum", i++, e->ana.ParamSpectrum[40], r.expected, 0.0);
  }
}

// Track grid index 9 and wave grid index 8 are both 0.10 Hz. There A1 = 0 and B1 = 1 point toward
// 0°. If the coefficients were read at wave index 9 instead, B1 = -1 would give 180°.
TEST(WaveParameters, TrackSpectrumOnAShiftedGridTakesCoefficientsAtTheSameFrequency) {
  auto e = make_engine(SW_METHOD_SUV);
  e->pre.AstValid = true;
  // The track grid starts one step below the wave grid.
  e->grids.AstFreqCount = 100;
  for (int i = 0; i < 100; ++i) e->grids.AstFreqGrid[i] = 0.01f + 0.01f * i;
  for (int i = 0; i < 100; ++i) e->ana.ParamSpectrum[i] = i == 9 ? 1.0f : 0.0f;  // 0.10 Hz
  for (int i = 0; i < 98; ++i) {
    e->res.A1[i] = 0.0f;
    e->res.B1[i] = i == 8 ? 1.0f : -1.0f;  // wave grid index 8 is 0.10 Hz
    e->wave.PressureTransfer[i] = 100.0f;
  }
  wave_parameters(*e);
  expect_near("Tp", 0, e->res.Tp, 10.0, 1e-4);
  expect_near("DirTp", 0, e->res.DirTp, 0.0, 1e-3);
}

// The spectrum is 1e-3 e^(12f), plus 1 below 0.2 Hz. A velocity transfer of 10 keeps the velocity
// spectrum out of the tail cut.
TEST(WaveParameters, TailCorrectionReplacesTheNoisyHighFrequencies) {
  auto e = make_engine(SW_METHOD_PUV);
  for (int i = 0; i < 98; ++i) {
    const double f = 0.02 + 0.01 * i;
    // Pressure transfer that decays with frequency: above 0.3 Hz it is small
    // enough for the tail to be replaced; the derived spectrum there is noise
    // amplified by 1 / transfer^2 and rises again.
    e->wave.PressureTransfer[i] = static_cast<float>(std::exp(-6.0 * f));
    e->res.ElevSpecPress[i] = static_cast<float>(1e-3 * std::exp(12.0 * f) + (f < 0.2 ? 1.0 : 0.0));
    e->wave.VertTransfer[i][0] = 10.0f;  // velocity tail not cut
    e->res.ElevSpecVel[i] = 1.0f;
  }
  // The expected start bin b is found again here. It is the smallest pressure value above 0.15 Hz
  // among bins where transfer / (2π f) is below 0.25.
  int b = -1;
  double smallest = 1e10;
  for (int i = 0; i < 98; ++i) {
    const double f = 0.02 + 0.01 * i;
    if (f > 0.15 && std::exp(-6.0 * f) / (2 * kPi * f) < 0.25 &&
        e->res.ElevSpecPress[i] < smallest) {
      smallest = e->res.ElevSpecPress[i];
      b = i;
    }
  }
  ASSERT_GT(b, 0);
  const float at_b = e->res.ElevSpecPress[b];
  tail_correction(*e);
  // From b up, each value must equal the value at b scaled by (f / f_b)^-4.5.
  for (int i = b; i < 98; ++i) {
    const double want = at_b * std::pow(e->grids.WaveFreqGrid[i] / e->grids.WaveFreqGrid[b], -4.5);
    expect_near("pressure tail", i, e->res.ElevSpecPress[i], want, 1e-6 * want + 1e-12);
  }
  EXPECT_EQ(e->res.ElevSpecVel[50], 1.0f);
}

// The smallest of these values is 0.5 at 0.05 Hz, index 3. The bins below it are rebuilt as 0.5 (f
// / 0.05)^10, e.g. 0.5 × 0.4^10 ≈ 5.2e-5 at 0.02 Hz. Bins above index 3 are kept.
TEST(WaveParameters, LowFrequencyCutOfTheVelocitySpectrum) {
  auto e = make_engine(SW_METHOD_MLM);
  const float vel[7] = {5.0f, 4.0f, 3.0f, 0.5f, 2.0f, 3.0f, 4.0f};  // 0.02 .. 0.08 Hz
  for (int i = 0; i < 7; ++i) e->res.ElevSpecVel[i] = vel[i];
  tail_correction(*e);
  for (int i = 0; i < 3; ++i) {
    const double want = 0.5 * std::pow((0.02 + 0.01 * i) / 0.05, 10.0);
    expect_near("low cut", i, e->res.ElevSpecVel[i], want, 1e-6);
  }
  EXPECT_EQ(e->res.ElevSpecVel[4], 2.0f);
}

// Two velocity measurement points 2 m apart in front of the pressure slot,
// wave numbers 0.1 (i + 1) rad/m: half a wavelength drops below 2 m at i = 15.
std::unique_ptr<Engine> two_point_engine(int method) {
  // Slots 0 and 1 are velocity points at x = ±1 m, giving the 2 m spacing. The kernel grid copies
  // all 98 wave frequencies.
  auto e = make_engine(method);
  e->spec.SlotCount = 3;
  e->spec.MlmSlotCount = 2;
  e->spec.VelocitySlotCount = 2;
  e->spec.SlotType[0] = e->spec.SlotType[1] = kSlotVelocity;
  e->spec.SlotType[2] = kSlotPressure;
  e->spec.SlotX[0] = 1.0f;
  e->spec.SlotX[1] = -1.0f;
  for (int i = 0; i < 98; ++i) e->wave.WaveNumber[i] = 0.1f * (i + 1);
  e->ana.KernelCount = 98;
  for (int i = 0; i < 98; ++i) e->ana.KernelGrid[i] = e->grids.WaveFreqGrid[i];
  return e;
}

TEST(AliasingLimit, FrequencyModeStopsWhereHalfAWavelengthFitsBetweenPoints) {
  auto e = two_point_engine(SW_METHOD_MLM);
  aliasing_limit(*e, AliasingMode::Frequencies);
  // DirAvgCount 15 covers indices 0 to 14, the last with k = 1.5 below π/2. PUV is given 97, the
  // same as when no velocity pair exists.
  EXPECT_EQ(e->ana.DirAvgCount, 15);
  expect_near("spacing", 0, e->ana.MinSlotDistance, 2.0, 1e-6);
  auto p = two_point_engine(SW_METHOD_PUV);
  aliasing_limit(*p, AliasingMode::Frequencies);
  EXPECT_EQ(p->ana.DirAvgCount, 97);
}

TEST(AliasingLimit, NoVelocityPairMeansNoLimit) {
  auto e = two_point_engine(SW_METHOD_MLM);
  // Turning slot 1 into an elevation slot leaves a single velocity point, so no spacing exists. A
  // 0.5 Hz peak is then not flagged either.
  e->spec.SlotType[1] = kSlotElevation;
  aliasing_limit(*e, AliasingMode::Frequencies);
  EXPECT_EQ(e->ana.DirAvgCount, 97);
  e->res.Tp = 1.0f / 0.5f;
  aliasing_limit(*e, AliasingMode::Peak);
  EXPECT_EQ(e->burst.ErrorCode & SW_ERR_ALIASING, 0);
}

TEST(AliasingLimit, PeakModeFlagsAnAliasedPeak) {
  struct Row {
    float tp;
    bool flagged;
  };
  // Grid index floor((1/Tp - 0.02) / 0.01): 0.25 Hz -> 23 (aliased), 0.1 Hz -> 8.
  const Row rows[] = {{4.0f, true},       {10.0f, false}, {0.0f, false},
                      {-99999.0f, false}, {NAN, false},   {1e-30f, false}};
  int i = 0;
  for (const Row& r : rows) {
    auto e = two_point_engine(SW_METHOD_MLM);
    e->res.Tp = r.tp;
    aliasing_limit(*e, AliasingMode::Peak);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_ALIASING) != 0, r.flagged) << "row " << i++;
  }
}

TEST(WaveParameters, MeanDirectionStopsAtTheAliasingLimit) {
  auto e = two_point_engine(SW_METHOD_MLM);
  e->par.SpectrumSource = SW_SOURCE_PRESSURE;
  for (int i = 0; i < 98; ++i) {
    e->res.ElevSpecPress[i] = 1.0f;
    e->wave.PressureTransfer[i] = 100.0f;
    // Bins 0 to 14 point east and the aliased bins point west. Mdir of 90 shows that only bins
    // below DirAvgCount, which wave_parameters itself sets to 15, enter the mean.
    e->res.A1[i] = i < 15 ? 1.0f : -1.0f;  // aliased points point the other way
    e->res.B1[i] = 0.0f;
  }
  wave_parameters(*e);
  EXPECT_EQ(e->ana.DirAvgCount, 15);
  expect_near("Mdir", 0, e->res.Mdir, 90.0, 1e-4);
}

}  // namespace
}  // namespace sw
