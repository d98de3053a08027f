// Directional estimation kernels on hand-made slots and matrices.
#include <algorithm>
#include <cmath>
#include <complex>

#include "analysis_fixture.h"
#include "directional.h"
#include "mlm.h"

namespace sw {
namespace {

using test::angle_diff;
using test::expect_near;
using test::make_engine;

// kFreq is used both as a grid index and as the index of the transfer and spectrum arrays.
constexpr double kPi = 3.14159265358979323846;
constexpr int kFreq = 8;  // 0.10 Hz on the default grid

// Three velocity slots along profiler beams 25 degrees off vertical at
// azimuths 0, 120 and 240 degrees, 10 m along the beam from a head at 15 m
// depth, and the pressure slot; linear-wave-theory values at grid frequency k.
void three_beam_profiler(Engine& e, int k) {
  // The beams are tilted 25 degrees. Each velocity cell lies 10 m along its beam, so at depth 15 -
  // 10 cos 25 = 5.94 m.
  const double depth = 15.0, along = 10.0, tilt = 25.0 * kPi / 180.0;
  e.spec.SlotCount = 4;
  e.spec.VelocitySlotCount = 3;
  e.spec.MlmSlotCount = 3;
  for (int s = 0; s < 3; ++s) {
    const double az = s * 2.0 * kPi / 3.0;
    e.spec.SlotType[s] = kSlotVelocity;
    // The unit beam vector: a horizontal part of sin(tilt) split by azimuth, and a vertical part
    // of cos(tilt).
    e.spec.SlotBx[s] = static_cast<float>(std::sin(tilt) * std::cos(az));
    e.spec.SlotBy[s] = static_cast<float>(std::sin(tilt) * std::sin(az));
    e.spec.SlotBz[s] = static_cast<float>(std::cos(tilt));
    e.spec.SlotX[s] = static_cast<float>(along * e.spec.SlotBx[s]);
    e.spec.SlotY[s] = static_cast<float>(along * e.spec.SlotBy[s]);
    e.spec.SlotZ[s] = static_cast<float>(depth - along * e.spec.SlotBz[s]);
  }
  e.spec.SlotType[3] = kSlotPressure;
  // The pressure slot sits at the head depth with no horizontal offset.
  e.spec.SlotZ[3] = static_cast<float>(depth);
  const double f = e.grids.WaveFreqGrid[k], w = 2.0 * kPi * f;
  // Solves w^2 = g k tanh(k d) by fixed-point iteration, starting from the deep-water value w^2 /
  // g. 50 passes are used.
  double kw = w * w / 9.81;
  for (int i = 0; i < 50; ++i) kw = w * w / (9.81 * std::tanh(kw * depth));
  e.wave.WaveNumber[k] = static_cast<float>(kw);
  for (int s = 0; s < 4; ++s) {
    // h is the height above the bottom. For the velocity cells it is 15 - 5.94 = 9.06 m; for the
    // pressure slot it is 0.
    const double h = depth - std::fabs(e.spec.SlotZ[s]);
    // These are linear-wave transfers from elevation to velocity. HorizTransfer is indexed by slot
    // only, while VertTransfer and PressureTransfer also take the frequency index.
    e.wave.HorizTransfer[s] = static_cast<float>(std::cosh(kw * h) * w / std::sinh(kw * depth));
    e.wave.VertTransfer[k][s] = static_cast<float>(std::sinh(kw * h) * w / std::sinh(kw * depth));
  }
  // The pressure transfer at the bottom is 1 / cosh(k d).
  e.wave.PressureTransfer[k] = static_cast<float>(1.0 / std::cosh(kw * depth));
}

// A spike at direction bin j0 over a small isotropic floor, unit integral.
void spike_distribution(float* d, int nd, int j0, float floor) {
  double sum = 0.0;
  // Adds the floor to every bin and the spike to bin j0, and keeps the running sum.
  for (int j = 0; j < nd; ++j) sum += d[j] = (j == j0 ? 1.0f : 0.0f) + floor;
  // Scales so that the sum times the bin width 2 pi / nd equals 1. For nd = 90 and floor 0.01 the
  // sum is 1.9, so the spike bin becomes 1.01 / (1.9 * 0.0698), about 7.6.
  for (int j = 0; j < nd; ++j) d[j] = static_cast<float>(d[j] / (sum * 2.0 * kPi / nd));
}

// Returns the first index of the largest value. It returns 0 when n is 1 or less, and never
// compares NaN as larger.
int argmax(const float* d, int n) {
  int best = 0;
  for (int j = 1; j < n; ++j)
    if (d[j] > d[best]) best = j;
  return best;
}

TEST(DirectionAndSpread, CompassDirectionOfCoefficientPairs) {
  struct Row {
    float a1, b1;
    bool from;
    double direction, spread;
  };
  // With no correlation the radius is 0, and the spread sqrt(2 (1 - 0)) rad is converted to
  // degrees.
  const double uncorrelated = std::sqrt(2.0) * 180.0 / kPi;  // about 81.03 degrees
  const Row rows[] = {
      {1.0f, 0.0f, false, 90.0, 0.0},
      {0.0f, 1.0f, false, 0.0, 0.0},
      {-1.0f, 0.0f, false, 270.0, 0.0},
      {0.0f, -1.0f, false, 180.0, 0.0},
      {1.0f, 0.0f, true, 270.0, 0.0},
      {0.0f, 1.0f, true, 180.0, 0.0},
      {0.0f, 0.0f, false, 90.0, uncorrelated},
      {1.5f, 1.5f, false, 45.0, 0.0},         // radius above 1 is limited, no imaginary spread
      {0.5f, 0.0f, false, 90.0, 57.2957795},  // sqrt(2 (1 - 0.5)) = 1 rad
  };
  int i = 0;
  for (const Row& r : rows) {
    // A1 points east and B1 north in compass terms. The from flag adds 180 degrees, as the first
    // six rows show.
    const DirectionSpread ds = direction_and_spread(r.a1, r.b1, r.from);
    expect_near("direction", i, ds.direction, r.direction, 1e-4);
    expect_near("spread", i, ds.spread, r.spread, 1e-4);
    ++i;
  }
}

// PUV slots u, v, p with the co-spectra of one wave toward compass direction
// `toward` (or of an elevation uncorrelated with both velocities).
void puv_matrix(Engine& e, double toward, bool correlated) {
  // Three slots, u, v and p, hold the co-spectra of one wave with elevation energy s = 2.
  // Lower-triangle entries are real cross terms. The uncorrelated case zeroes every cross term, so
  // u, v and p look independent.
  e.spec.SlotCount = 3;
  e.spec.VelocitySlotCount = 2;
  e.spec.MlmSlotCount = 2;
  e.spec.SlotType[0] = e.spec.SlotType[1] = kSlotVelocity;
  e.spec.SlotType[2] = kSlotPressure;
  // For toward = 60, phi = 30 degrees, so u = 0.7 cos 30 = 0.606 and v = 0.35.
  const double phi = (90.0 - toward) * kPi / 180.0, th = 0.7, tp = 0.4, s = 2.0;
  const double u = th * std::cos(phi), v = th * std::sin(phi);
  auto& m = e.spec.CrossSpectralMatrix;
  m[0][0] = static_cast<float>(s * u * u);
  m[1][1] = static_cast<float>(s * v * v);
  m[1][0] = static_cast<float>(s * u * v);
  m[2][2] = static_cast<float>(s * tp * tp);
  m[2][0] = correlated ? static_cast<float>(s * tp * u) : 0.0f;
  m[2][1] = correlated ? static_cast<float>(s * tp * v) : 0.0f;
  if (!correlated) m[1][0] = 0.0f;
  // Only slot 0's horizontal transfer is set. Both velocity components are scaled by the same th.
  e.wave.HorizTransfer[0] = static_cast<float>(th);
  e.wave.PressureTransfer[kFreq] = static_cast<float>(tp);
  // s tp^2 divided by tp^2 returns the elevation energy 2, which the energy test expects.
  e.spec.PressureSpectrum[kFreq] = static_cast<float>(s * tp * tp);
}

TEST(FourierFromVelocities, OneWaveGivesItsDirectionAndHarmonics) {
  for (double toward : {30.0, 135.0, 200.0, 333.0}) {
    auto e = make_engine();
    puv_matrix(*e, toward, true);
    fourier_from_velocities(*e, kFreq);
    const double phi = (90.0 - toward) * kPi / 180.0;
    // A one-wave sea gives first and second harmonics exactly on the unit circle: cos and sin of
    // phi and of 2 phi.
    expect_near("A1", kFreq, e->res.A1[kFreq], std::cos(phi), 1e-5);
    expect_near("B1", kFreq, e->res.B1[kFreq], std::sin(phi), 1e-5);
    expect_near("A2", kFreq, e->res.A2[kFreq], std::cos(2 * phi), 1e-5);
    expect_near("B2", kFreq, e->res.B2[kFreq], std::sin(2 * phi), 1e-5);
    expect_near("direction", kFreq, angle_diff(e->res.DirPerFreq[kFreq], toward), 0.0, 1e-3);
    EXPECT_LT(e->res.SpreadPerFreq[kFreq], 0.5f);
    check_ratio(*e, kFreq);
    // Velocity and pressure agree here, so the check ratio must come out as 1.
    expect_near("check ratio", kFreq, e->res.CheckRatio[kFreq], 1.0, 1e-5);
  }
}

TEST(FourierFromVelocities, UncorrelatedElevationHasTheIsotropicSpread) {
  auto e = make_engine();
  puv_matrix(*e, 0.0, false);
  fourier_from_velocities(*e, kFreq);
  EXPECT_EQ(e->res.A1[kFreq], 0.0f);
  EXPECT_EQ(e->res.B1[kFreq], 0.0f);
  // This is sqrt(2) rad in degrees, the spread at radius zero.
  expect_near("spread", kFreq, e->res.SpreadPerFreq[kFreq], 81.0284683, 1e-4);
}

TEST(FourierFromVelocities, NoEnergyGivesZeroCoefficients) {
  auto e = make_engine();
  puv_matrix(*e, 45.0, true);
  // Every matrix entry is set to zero so that every quantity meets a 0 / 0 case, which must give
  // zeros and a finite direction.
  for (auto& row : e->spec.CrossSpectralMatrix)
    for (float& v : row) v = 0.0f;
  e->spec.PressureSpectrum[kFreq] = 0.0f;
  fourier_from_velocities(*e, kFreq);
  energy_from_velocities(*e, kFreq);
  check_ratio(*e, kFreq);
  EXPECT_EQ(e->res.A1[kFreq], 0.0f);
  EXPECT_EQ(e->res.B2[kFreq], 0.0f);
  EXPECT_EQ(e->res.CheckRatio[kFreq], 0.0f);
  EXPECT_TRUE(std::isfinite(e->res.DirPerFreq[kFreq]));
  EXPECT_EQ(e->res.ElevSpecVel[kFreq], 0.0f);
  EXPECT_EQ(e->res.ElevSpecPress[kFreq], 0.0f);
}

TEST(EnergyFromVelocities, RemovesNoiseAndDividesByTheTransfers) {
  auto e = make_engine();
  puv_matrix(*e, 60.0, true);
  e->ana.VelocityNoise = 0.1f;
  energy_from_velocities(*e, kFreq);
  const double cuu = e->spec.CrossSpectralMatrix[0][0], cvv = e->spec.CrossSpectralMatrix[1][1];
  // The noise variance is removed once per velocity component, then the result is divided by th^2.
  // (0.98 - 0.02) / 0.49 gives about 1.959.
  expect_near("velocity energy", kFreq, e->res.ElevSpecVel[kFreq],
              (cuu + cvv - 2 * 0.01) / (0.7 * 0.7), 1e-5);
  expect_near("pressure energy", kFreq, e->res.ElevSpecPress[kFreq], 2.0, 1e-5);
  // When the noise exceeds the signal the corrected energy would be negative, so the result is
  // held at 1e-5.
  e->ana.VelocityNoise = 10.0f;  // noise above the signal: the floor
  energy_from_velocities(*e, kFreq);
  EXPECT_EQ(e->res.ElevSpecVel[kFreq], 1e-5f);
}

// Packed Hermitian matrix of the full complex matrix c (n x n).
void pack(const std::complex<double> c[kMaxSlots][kMaxSlots], int n,
          double out[kMaxSlots][kMaxSlots]) {
  // On and below the diagonal the entries hold real parts; above it they hold the imaginary parts
  // of c[i][j].
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) out[i][j] = j <= i ? c[i][j].real() : c[i][j].imag();
}

TEST(CholeskyPivoted, FactorReproducesThePermutedMatrix) {
  using C = std::complex<double>;
  // The Hermitian matrix is the sum of x_v^H x_v over three generic rows, so its full rank 3 is
  // expected.
  C x[3][kMaxSlots] = {{C(1, 0.5), C(0.2, -1), C(2, 0)},
                       {C(-0.3, 0.1), C(1.5, 0.4), C(0.7, 0.7)},
                       {C(0.9, -0.2), C(0.1, 0.3), C(-1, 0.5)}};
  C full[kMaxSlots][kMaxSlots] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int v = 0; v < 3; ++v) full[i][j] += x[v][i] * std::conj(x[v][j]);
  double a[kMaxSlots][kMaxSlots] = {};
  pack(full, 3, a);
  int perm[kMaxSlots];
  ASSERT_EQ(cholesky_pivoted(a, 3, 1e-5, perm), 3);
  // The first pivot is the largest diagonal value.
  int largest = 0;
  for (int i = 1; i < 3; ++i)
    if (full[i][i].real() > full[largest][largest].real()) largest = i;
  EXPECT_EQ(perm[0], largest);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      C sum = 0.0;
      // The factor is rebuilt from the packed form. L[i][q] has its real part at a[i][q] and, for
      // q < i, its imaginary part at a[q][i]; the diagonal is real. L L^H must equal the matrix
      // permuted by perm.
      for (int q = 0; q <= std::min(i, j); ++q) {
        const C lik(a[i][q], q < i ? a[q][i] : 0.0), ljk(a[j][q], q < j ? a[q][j] : 0.0);
        sum += lik * std::conj(ljk);
      }
      const C want = full[perm[i]][perm[j]];
      expect_near("re(L L^H)", i * 3 + j, sum.real(), want.real(), 1e-12);
      expect_near("im(L L^H)", i * 3 + j, sum.imag(), want.imag(), 1e-12);
    }
  }
}

TEST(CholeskyPivoted, RankDeficientMatrixStopsAndZeroesTheRest) {
  using C = std::complex<double>;
  // v v^H has rank one. Its diagonal is 0.29, 1.09 and 0.65, so the pivot picks index 1 and the
  // factorisation stops after one column.
  const C v[3] = {C(0.5, 0.2), C(-1.0, 0.3), C(0.1, -0.8)};
  C full[kMaxSlots][kMaxSlots] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) full[i][j] = v[i] * std::conj(v[j]);
  double a[kMaxSlots][kMaxSlots] = {};
  pack(full, 3, a);
  int perm[kMaxSlots];
  ASSERT_EQ(cholesky_pivoted(a, 3, 1e-5, perm), 1);
  EXPECT_EQ(perm[0], 1);  // the largest diagonal, |v1|^2
  EXPECT_EQ(perm[1], 0);
  EXPECT_EQ(perm[2], 0);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(a[i][i], 0.0) << "diagonal " << i;
    if (i < 2) {
      EXPECT_EQ(a[2][i], 0.0);
      EXPECT_EQ(a[i][2], 0.0);
    }
  }
}

TEST(CholeskyPivoted, ZeroAndNotANumberMatricesHaveRankZero) {
  double a[kMaxSlots][kMaxSlots] = {};
  int perm[kMaxSlots];
  // An all-zero matrix fails the first pivot against the 1e-5 tolerance.
  EXPECT_EQ(cholesky_pivoted(a, 4, 1e-5, perm), 0);
  for (auto& row : a)
    for (double& v : row) v = NAN;
  EXPECT_EQ(cholesky_pivoted(a, 5, 1e-5, perm), 0);
  EXPECT_EQ(cholesky_pivoted(a, 99, 1e-5, perm), 0);  // count clamped to five slots
}

TEST(MlmEstimate, FindsTheDirectionOfANarrowSea) {
  // Spikes are placed at several bins, including 0 and 80, to test the ends of the circle. Bin 89
  // repeats bin 0, so the search covers bins 0 to 88. The modulo lets a peak found across the wrap
  // count as a match.
  for (int j0 : {0, 10, 47, 80}) {
    auto e = make_engine(SW_METHOD_MLM);
    three_beam_profiler(*e, kFreq);
    steering_terms(*e, kFreq);
    float truth[kMaxDirs];
    spike_distribution(truth, 90, j0, 0.01f);
    model_cross_spectra(*e, truth);
    mlm_estimate(*e, e->ana.DirResult);
    EXPECT_EQ(e->ana.DirResult[89], e->ana.DirResult[0]);  // last direction repeats the first
    const int found = argmax(e->ana.DirResult, 89);
    EXPECT_LE(std::abs(found - j0) % 88, 1) << "spike at " << j0 << " found at " << found;
    double integral = 0.0;
    for (int j = 0; j < 89; ++j) integral += e->ana.DirResult[j] * 2.0 * kPi / 90.0;
    // Bin 0 is added again in place of bin 89, which holds the same value. Together the 90 bins of
    // 2 pi / 90 should integrate to about 1.
    integral += e->ana.DirResult[0] * 2.0 * kPi / 90.0;
    EXPECT_NEAR(integral, 1.0, 0.2);
  }
}

TEST(ImlmIterate, SharpensTheFirstEstimateAndKeepsItsDirection) {
  auto e = make_engine(SW_METHOD_MLM);
  three_beam_profiler(*e, kFreq);
  steering_terms(*e, kFreq);
  float truth[kMaxDirs];
  spike_distribution(truth, 90, 20, 0.02f);
  model_cross_spectra(*e, truth);
  mlm_estimate(*e, e->ana.DirResult);
  // This is the first estimate at the true spike, used to show that iteration sharpens the peak.
  const float first_peak = e->ana.DirResult[20];
  imlm_iterate(*e);
  // This sea runs exactly three refinement passes.
  EXPECT_EQ(e->ana.IterationsRun, 3);
  EXPECT_EQ(argmax(e->ana.DirResult, 90), 20);
  EXPECT_GT(e->ana.DirResult[20], first_peak);
  for (int j = 0; j < 90; ++j) EXPECT_GE(e->ana.DirResult[j], 0.0f) << j;
}

TEST(ImlmIterate, StopsAfterOnePassWhenTheEstimateReproducesItself) {
  // One surface-elevation slot sees every direction alike: the estimate is
  // uniform and its model gives the same estimate back.
  auto e = make_engine(SW_METHOD_MLMST);
  e->spec.SlotCount = 2;
  e->spec.MlmSlotCount = 1;
  e->spec.SlotType[0] = kSlotElevation;
  e->spec.SlotType[1] = kSlotPressure;
  e->wave.WaveNumber[kFreq] = 0.05f;
  steering_terms(*e, kFreq);
  // With one slot the measured matrix is a single positive entry. Its estimate is the uniform
  // density 1 / (2 pi), about 0.159.
  e->ana.WorkMatrix[0][0] = 3.0f;
  mlm_estimate(*e, e->ana.DirResult);
  expect_near("uniform", 0, e->ana.DirResult[0], 1.0 / (2.0 * kPi), 1e-6);
  imlm_iterate(*e);
  EXPECT_EQ(e->ana.IterationsRun, 1);
  expect_near("uniform", 45, e->ana.DirResult[45], 1.0 / (2.0 * kPi), 1e-6);
}

TEST(MlmEstimate, MatrixWithoutEnergyGivesAZeroDistribution) {
  auto e = make_engine(SW_METHOD_MLM);
  three_beam_profiler(*e, kFreq);
  steering_terms(*e, kFreq);
  mlm_estimate(*e, e->ana.DirResult);  // work matrix all zero: zero first pivot
  for (int j = 0; j < 90; ++j) ASSERT_EQ(e->ana.DirResult[j], 0.0f) << j;
  imlm_iterate(*e);
  model_cross_spectra(*e, e->ana.DirDistribution);
  energy_from_beams(*e, kFreq);
  fourier_from_distribution(*e, kFreq);
  for (int j = 0; j < 90; ++j) ASSERT_EQ(e->ana.DirDistribution[j], 0.0f) << j;
  EXPECT_EQ(e->res.ElevSpecVel[kFreq], 0.0f);
  EXPECT_EQ(e->res.ElevSpecPress[kFreq], 0.0f);
  EXPECT_EQ(e->res.A1[kFreq], 0.0f);
  EXPECT_EQ(e->res.B1[kFreq], 0.0f);
  // With a zero distribution every coefficient is zero, so the spread falls back to sqrt(2) rad in
  // degrees.
  expect_near("spread", kFreq, e->res.SpreadPerFreq[kFreq], 81.0284683, 1e-4);
}

TEST(MlmEstimate, NotANumberMatrixStaysFinite) {
  auto e = make_engine(SW_METHOD_MLM);
  three_beam_profiler(*e, kFreq);
  steering_terms(*e, kFreq);
  for (auto& row : e->ana.WorkMatrix)
    for (float& v : row) v = NAN;
  // Only the first pivot is finite, so the NaN entries reach the later steps rather than stopping
  // the factorisation at once.
  e->ana.WorkMatrix[0][0] = 1.0f;
  mlm_estimate(*e, e->ana.DirResult);
  imlm_iterate(*e);
  for (int j = 0; j < 90; ++j) ASSERT_TRUE(std::isfinite(e->ana.DirResult[j])) << j;
}

// A single nonzero bin j0 of 4 degrees gives compass direction 90 - 4 j0 + offset, wrapped, plus
// 180 when the from flag is set. For j0 = 10 and offset 25 that is 75, or 255 as a from direction.
TEST(FourierFromDistribution, ConcentratedDistributionPointsToItsCompassDirection) {
  struct Row {
    int j0;
    float offset;
    bool from;
  };
  const Row rows[] = {{0, 0.0f, false},    {10, 0.0f, false}, {10, 25.0f, false},
                      {60, 300.0f, false}, {10, 25.0f, true}, {89, 10.0f, true}};
  int i = 0;
  for (const Row& r : rows) {
    auto e = make_engine(SW_METHOD_MLM);
    e->res.DirOffsetTotal = r.offset;
    e->par.DirectionFrom = r.from;
    e->ana.DirDistribution[r.j0] = 1.0f;
    fourier_from_distribution(*e, kFreq);
    double want = std::fmod(90.0 - r.j0 * 4.0 + r.offset + 720.0, 360.0);
    if (r.from) want = std::fmod(want + 180.0, 360.0);
    expect_near("direction", i, angle_diff(e->res.DirPerFreq[kFreq], want), 0.0, 1e-3);
    // A single bin gives a radius close to 1, so the spread is expected below 0.1.
    EXPECT_LT(e->res.SpreadPerFreq[kFreq], 0.1f) << "row " << i;
    ++i;
  }
}

TEST(EnergyFromBeams, MeanOfBeamEnergiesAgainstTheModel) {
  auto e = make_engine(SW_METHOD_MLM);
  three_beam_profiler(*e, kFreq);
  steering_terms(*e, kFreq);
  float truth[kMaxDirs];
  spike_distribution(truth, 90, 30, 0.05f);
  model_cross_spectra(*e, truth);
  // A sea of 0.8 m^2/Hz: the measured matrix is the model times the energy.
  for (int i = 0; i < kMaxSlots; ++i)
    for (int j = 0; j < kMaxSlots; ++j)
      e->ana.MeasuredMatrix[i][j] = 0.8f * e->ana.WorkMatrix[i][j];
  // 0.8 * 0.3^2 divided by the squared transfer 0.3^2 gives the pressure energy 0.8.
  e->spec.CrossSpectralMatrix[3][3] = 0.8f * 0.3f * 0.3f;
  e->wave.PressureTransfer[kFreq] = 0.3f;
  energy_from_beams(*e, kFreq);
  expect_near("velocity energy", kFreq, e->res.ElevSpecVel[kFreq], 0.8, 1e-5);
  expect_near("pressure energy", kFreq, e->res.ElevSpecPress[kFreq], 0.8, 1e-5);
}

TEST(CheckRatio, MlmHasNoIndependentEstimate) {
  auto e = make_engine(SW_METHOD_MLM);
  // The 7 left from before must be overwritten with 0, not kept.
  e->res.CheckRatio[kFreq] = 7.0f;
  check_ratio(*e, kFreq);
  EXPECT_EQ(e->res.CheckRatio[kFreq], 0.0f);
}

}  // namespace
}  // namespace sw
