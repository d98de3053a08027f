// Head geometry, velocity rotations and the series slots of one burst.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>

#include "fft.h"
#include "head_geometry.h"
#include "matrix3.h"
#include "series_preparation.h"
#include "test_spectra_support.h"

namespace sw {
namespace {

using testing::make_engine;

constexpr double kDeg = 0.017453292519943295;

// Beam-to-XYZ matrix of a three-beam head with beams tilted 25 degrees from the
// vertical at azimuths 0, 120 and 240 degrees, scaled by 4096 as stored.
std::array<int16_t, 9> three_beam_matrix() {
  Mat3 beams{};
  for (int i = 0; i < 3; ++i) {
    const double az = i * 120.0 * kDeg;
    beams[i] = {std::sin(25 * kDeg) * std::cos(az), std::sin(25 * kDeg) * std::sin(az),
                std::cos(25 * kDeg)};
  }
  Mat3 t;
  EXPECT_TRUE(invert_full_pivot(beams, t));
  std::array<int16_t, 9> raw{};
  for (int i = 0; i < 9; ++i) raw[i] = static_cast<int16_t>(std::lround(t[i / 3][i % 3] * 4096));
  return raw;
}

void expect_identity(const Mat3& m, double tol, const char* what) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(m[i][j], i == j ? 1.0 : 0.0, tol)
          << what << " [" << i << "][" << j << "] computed " << m[i][j];
    }
  }
}

TEST(GeometryMatrix, InverseTimesMatrixIsIdentityForTiltedHeads) {
  const auto raw = three_beam_matrix();
  const Mat3 t = transform_matrix(raw.data());
  const double tilts[][2] = {{0, 0}, {10, 0}, {0, -12}, {7, 7}, {-25, 18}, {45, -60}, {89, 30}};
  for (const auto& pr : tilts) {
    const Mat3 g = multiply(multiply(quarter_turn(), tilt_matrix(pr[0], pr[1])), t);
    Mat3 inv;
    ASSERT_TRUE(invert_full_pivot(g, inv)) << "pitch " << pr[0] << " roll " << pr[1];
    expect_identity(multiply(inv, g), 1e-12, "inverse * G");
    expect_identity(multiply(g, inv), 1e-12, "G * inverse");
  }
}

TEST(GeometryMatrix, FullPivotingAndSingularMatrices) {
  // Zeros on the diagonal need pivoting; a permutation's inverse is its transpose.
  const Mat3 perm{{{0, 0, 2}, {0, -3, 0}, {5, 0, 0}}};
  Mat3 inv;
  ASSERT_TRUE(invert_full_pivot(perm, inv));
  expect_identity(multiply(inv, perm), 1e-15, "permutation");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Mat3 bad[] = {zero3(), Mat3{{{1, 2, 3}, {2, 4, 6}, {0, 0, 1}}},
                      Mat3{{{nan, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                      Mat3{{{1e308, 1e308, 0}, {1e308, -1e308, 0}, {0, 0, 1e-308}}}};
  for (const Mat3& m : bad) {
    EXPECT_FALSE(invert_full_pivot(m, inv));
    for (const Vec3& r : inv) {
      for (double v : r) EXPECT_EQ(v, 0.0);
    }
  }
}

// A burst of n samples whose earth-frame velocity (east, north, up) is a
// constant current plus a wave, with the instrument's own samples derived for
// the given coordinate system through the head's orientation.
struct Burst {
  double heading_total = 0;  // DirOffsetTotal, degrees
  double pitch = 0, roll = 0;
  int n = 256;
};

Vec3 earth_velocity(int i) {
  const double w = std::sin(2 * std::numbers::pi * 9 * i / 256.0);
  return {0.20 + 0.5 * w, -0.10 + 0.3 * w, 0.02 + 0.1 * w};
}

std::unique_ptr<Engine> make_burst(const Burst& b, int method, int coordinates, int mask) {
  auto e = make_engine();
  const auto raw = three_beam_matrix();
  std::copy(raw.begin(), raw.end(), e->cfg.TransformMatrix);
  e->cfg.SampleRate = 1;
  e->cfg.CoordinateSystem = coordinates;
  e->burst.N = b.n;
  e->burst.Pitch = static_cast<float>(b.pitch);
  e->burst.Roll = static_cast<float>(b.roll);
  e->burst.WaveCellDistance = 3.0f;
  e->pre.MeanPressure = 12.0f;
  e->res.DirOffsetTotal = static_cast<float>(b.heading_total);
  e->res.EffectiveMethod = method;
  e->par.SeriesMask = mask;
  const Mat3 hp = multiply(heading_matrix(b.heading_total), tilt_matrix(b.pitch, b.roll));
  Mat3 hp_inv, t_inv;
  EXPECT_TRUE(invert_full_pivot(hp, hp_inv));
  EXPECT_TRUE(invert_full_pivot(transform_matrix(raw.data()), t_inv));
  for (int i = 0; i < b.n; ++i) {
    Vec3 v = earth_velocity(i);
    if (coordinates != 0) v = multiply(hp_inv, v);  // instrument axes
    if (coordinates == 2) v = multiply(t_inv, v);   // beams
    e->burst.vel1[i] = static_cast<float>(v[0]);
    e->burst.vel2[i] = static_cast<float>(v[1]);
    e->burst.vel3[i] = static_cast<float>(v[2]);
    e->burst.pressure[i] = static_cast<float>(0.1 * std::cos(0.3 * i));
    e->burst.fourth[i] = static_cast<float>(0.05 * std::sin(0.2 * i));
  }
  return e;
}

TEST(PrepareSeries, BeamInstrumentAndEarthDataGiveTheSameEarthVelocities) {
  const Burst bursts[] = {{0, 0, 0}, {37, 4, -3}, {250, -12, 9}, {359, 20, 20}};
  for (const Burst& b : bursts) {
    auto earth = make_burst(b, 1, 0, 7);
    prepare_series(*earth);
    for (int coordinates : {1, 2}) {
      auto e = make_burst(b, 1, coordinates, 7);
      prepare_series(*e);
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(e->res.MeanCurrent[c], earth->res.MeanCurrent[c], 2e-4)
            << "code " << coordinates << " component " << c << " heading " << b.heading_total;
        for (int i = 0; i < b.n / 2; ++i) {
          ASSERT_NEAR(e->spec.SlotFftRe[c][i], earth->spec.SlotFftRe[c][i], 2e-4)
              << "code " << coordinates << " slot " << c << " index " << i;
          ASSERT_NEAR(e->spec.SlotFftIm[c][i], earth->spec.SlotFftIm[c][i], 2e-4)
              << "code " << coordinates << " slot " << c << " index " << i;
        }
      }
    }
    EXPECT_NEAR(earth->res.MeanCurrent[0], 0.20, 1e-6);
    EXPECT_NEAR(earth->res.MeanCurrent[1], -0.10, 1e-6);
    EXPECT_NEAR(earth->res.MeanCurrent[2], 0.02, 1e-6);
  }
}

// For the beam methods, earth data are turned back into beams with the inverse
// of G = O P T: with a zero heading they match the beam data themselves, the
// mean current is G times the beam means, and DirOffsetTotal becomes the
// directional offset alone.
// Earth-coordinate data go back to the beams' own velocities with the
// instrument's heading, so the MLM slots equal those of beam data and the
// directional offset keeps the heading, whatever the heading is.
TEST(PrepareSeries, BeamMethodsTurnEarthDataBackIntoBeams) {
  for (const double heading : {0.0, 40.0, 215.0}) {
    SCOPED_TRACE(heading);
    const Burst b{heading, 6, -4};
    auto beams = make_burst(b, 3, 2, 7);
    auto earth = make_burst(b, 3, 0, 7);
    beams->burst.Heading = earth->burst.Heading = static_cast<float>(heading);
    prepare_series(*beams);
    prepare_series(*earth);
    EXPECT_FLOAT_EQ(earth->res.DirOffsetTotal, static_cast<float>(heading));
    EXPECT_FLOAT_EQ(beams->res.DirOffsetTotal, static_cast<float>(heading));
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(earth->res.MeanCurrent[c], beams->res.MeanCurrent[c], 2e-5) << "component " << c;
      for (int i = 0; i < b.n / 2; ++i) {
        ASSERT_NEAR(earth->spec.SlotFftRe[c][i], beams->spec.SlotFftRe[c][i], 2e-5)
            << "slot " << c << " index " << i;
        ASSERT_NEAR(earth->spec.SlotFftIm[c][i], beams->spec.SlotFftIm[c][i], 2e-5)
            << "slot " << c << " index " << i;
      }
    }
    if (heading == 0.0) {
      EXPECT_NEAR(beams->res.MeanCurrent[0], 0.20, 1e-4);
      EXPECT_NEAR(beams->res.MeanCurrent[1], -0.10, 1e-4);
      EXPECT_NEAR(beams->res.MeanCurrent[2], 0.02, 1e-4);
    }
  }
}

TEST(PrepareSeries, SlotsFollowMethodAndSeriesMask) {
  struct Case {
    int method, mask;
    std::vector<int> types;
    int velocity_slots, track_slot;
  } cases[] = {
      {1, 7, {3, 3, 3, 5}, 3, -1},     {1, 3, {3, 3, 5}, 2, -1},
      {2, 7, {3, 3, 3, 1, 5}, 3, 3},   {2, 15, {3, 3, 3, 1, 5}, 3, 3},
      {3, 15, {3, 3, 3, 3, 5}, 4, -1}, {3, 5, {3, 3, 5}, 2, -1},
      {4, 7, {3, 3, 3, 1, 5}, 3, 3},   {4, 15, {3, 3, 3, 1, 5}, 3, 3},
      {4, 3, {3, 3, 1, 5}, 2, 2},      {3, 0, {5}, 0, -1},
      {3, -1, {3, 3, 3, 3, 5}, 4, -1}, {0, 7, {3, 3, 3, 5}, 3, -1},
  };
  for (const Case& c : cases) {
    auto e = make_burst(Burst{}, c.method, 2, c.mask);
    prepare_series(*e);
    const SpectralState& s = e->spec;
    ASSERT_EQ(s.SlotCount, static_cast<int>(c.types.size())) << "method " << c.method;
    for (int i = 0; i < s.SlotCount; ++i) {
      EXPECT_EQ(s.SlotType[i], c.types[i]) << "method " << c.method << " mask " << c.mask;
    }
    EXPECT_EQ(s.VelocitySlotCount, c.velocity_slots) << "method " << c.method;
    EXPECT_EQ(s.TrackSlot, c.track_slot) << "method " << c.method;
    EXPECT_EQ(s.MlmSlotCount, s.SlotCount - 1);
  }
}

// Mask 0b1101 for MLM: slots hold series 1, 3 and the fourth series, pressure last.
TEST(PrepareSeries, SlotsHoldTheSelectedSeries) {
  auto e = make_burst(Burst{}, 3, 2, 13);
  const int n = e->burst.N;
  prepare_series(*e);
  const float* expected[] = {e->burst.vel1, e->burst.vel3, e->burst.fourth, e->burst.pressure};
  for (int s = 0; s < 4; ++s) {
    auto copy = std::vector<float>(expected[s], expected[s] + n);
    fft_real_packed(*e, copy.data(), n);
    for (int i = 0; i < n / 2; ++i) {
      ASSERT_EQ(e->spec.SlotFftRe[s][i], copy[i]) << "slot " << s << " index " << i;
      ASSERT_EQ(e->spec.SlotFftIm[s][i], copy[n / 2 + i]) << "slot " << s << " index " << i;
    }
  }
}

TEST(PrepareSeries, DirectionCosinesAndPositions) {
  for (int16_t first : {int16_t{2896}, int16_t{9500}}) {
    auto e = make_burst(Burst{30, 5, -8}, 4, 2, 7);  // MLMST: 3 beams, track, pressure
    e->cfg.TransformMatrix[0] = first;
    prepare_series(*e);
    const SpectralState& s = e->spec;
    Mat3 inv;
    ASSERT_TRUE(invert_full_pivot(multiply(multiply(quarter_turn(), tilt_matrix(5, -8)),
                                           transform_matrix(e->cfg.TransformMatrix)),
                                  inv));
    const double d = 3.0, depth = 12.0;
    for (int b = 0; b < 3; ++b) {
      EXPECT_NEAR(s.SlotBx[b], inv[b][0], 1e-6) << "beam " << b;
      EXPECT_NEAR(s.SlotBy[b], inv[b][1], 1e-6) << "beam " << b;
      EXPECT_NEAR(s.SlotBz[b], inv[b][2], 1e-6) << "beam " << b;
      EXPECT_NEAR(s.SlotX[b], d * inv[b][0], 1e-5) << "beam " << b;
      EXPECT_NEAR(s.SlotY[b], d * inv[b][1], 1e-5) << "beam " << b;
      EXPECT_NEAR(s.SlotZ[b], depth - d * inv[b][2], 1e-5) << "beam " << b;
    }
    // The track slot lies along the vertical axis; heads with the first matrix
    // element in (9000, 10000) add 5 degrees of roll there.
    const double r = (first == 9500 ? -3.0 : -8.0) * kDeg, p = 5.0 * kDeg;
    EXPECT_NEAR(s.SlotBx[3], std::sin(r), 1e-6) << "first element " << first;
    EXPECT_NEAR(s.SlotBy[3], -std::cos(r) * std::sin(p), 1e-6);
    EXPECT_NEAR(s.SlotBz[3], std::cos(r) * std::cos(p), 1e-6);
    EXPECT_NEAR(s.SlotX[3], depth * std::sin(r), 1e-5);
    EXPECT_NEAR(s.SlotZ[3], depth - depth * std::cos(r) * std::cos(p), 1e-5);
    EXPECT_EQ(s.TrackScale, s.SlotBz[3]);
    EXPECT_EQ(s.SlotX[4], 0.0f);
    EXPECT_EQ(s.SlotY[4], 0.0f);
    EXPECT_EQ(s.SlotZ[4], 12.0f);
  }
}

TEST(PrepareSeries, RepeatedPreparationKeepsSeriesAndResults) {
  auto e = make_burst(Burst{120, 3, 2}, 1, 2, 7);
  const std::vector<float> vel1(e->burst.vel1, e->burst.vel1 + e->burst.N);
  prepare_series(*e);
  const std::vector<float> first(e->spec.SlotFftRe[0], e->spec.SlotFftRe[0] + kMaxCoefficients);
  prepare_series(*e);
  EXPECT_TRUE(std::equal(vel1.begin(), vel1.end(), e->burst.vel1));
  EXPECT_TRUE(std::equal(first.begin(), first.end(), e->spec.SlotFftRe[0]));
}

// Hostile configurations: any count, method, mask, orientation or matrix keeps
// the slot counts within the storage and never reads past a series.
TEST(PrepareSeries, HostileBurstsStayInBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int n : {0, 1, 3, 300, 2048, 5000, -4}) {
    for (int method : {0, 1, 2, 3, 4, 99}) {
      auto e = make_burst(Burst{}, method, 2, -1);
      e->burst.N = n;
      e->burst.Pitch = nan;
      e->cfg.CoordinateSystem = method % 2 == 0 ? 0 : 7;
      std::fill(e->cfg.TransformMatrix, e->cfg.TransformMatrix + 9, int16_t{0});
      prepare_series(*e);
      EXPECT_GE(e->spec.SlotCount, 1);
      EXPECT_LE(e->spec.SlotCount, kMaxSlots);
      EXPECT_FALSE(e->spec.GeometryValid);
    }
  }
}

}  // namespace
}  // namespace sw
