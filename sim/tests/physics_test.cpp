// Physics of the simulated series before quantisation, checked against linear
// wave theory computed here independently of the simulator's own routines.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "burst_synthesis.h"
#include "dispersion.h"
#include "family_settings.h"
#include "geometry.h"
#include "jonswap.h"
#include "sim/sea_state.h"

namespace {

constexpr double kG = 9.81;
constexpr double kPi = 3.141592653589793;

// Wave number of omega^2 = g k tanh(k h) by bisection.
double reference_wave_number(double omega, double h) {
  double lo = 0, hi = 1;
  while (kG * hi * std::tanh(hi * h) < omega * omega) hi *= 2;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (kG * mid * std::tanh(mid * h) < omega * omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

double variance(const std::vector<double>& x) {
  double m = 0;
  for (double v : x) m += v;
  m /= static_cast<double>(x.size());
  double s = 0;
  for (double v : x) s += (v - m) * (v - m);
  return s / static_cast<double>(x.size());
}

double covariance(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= static_cast<double>(x.size());
  my /= static_cast<double>(x.size());
  double s = 0;
  for (std::size_t i = 0; i < x.size(); ++i) s += (x[i] - mx) * (y[i] - my);
  return s / static_cast<double>(x.size());
}

// Integral over 0 < f < f_max of S(f) * weight(f), trapezoidal on a fine grid.
template <class Weight>
double spectral_integral(const sim::WaveSystem& system, double f_max, Weight weight) {
  const int n = 20000;
  const sim::JonswapShape shape(system);
  double sum = 0;
  for (int i = 1; i < n; ++i) {
    const double f = f_max * i / n;
    sum += shape.density(f) * weight(f);
  }
  return sum * f_max / n;
}

struct Burst {
  sim::MeasurementGeometry geometry;
  sim::BurstSeries series;
  sim::RealisedSea realised;
};

Burst simulate(const sim::SeaState& sea, sim::InstrumentSetup setup, const sim::Attitude& attitude,
               std::uint64_t seed) {
  setup = sim::with_family_defaults(setup);
  Burst b;
  b.geometry = sim::measurement_geometry(setup, attitude, sea.depth);
  sim::BurstSynthesizer synth;
  sim::RandomStream random(seed);
  b.series =
      synth.synthesize(sea, b.geometry, setup.sample_rate_hz,
                       static_cast<std::size_t>(setup.samples_per_burst), {}, random, b.realised);
  return b;
}

sim::SeaState one_system(double hm0, double tp, double toward, double spreading, double depth) {
  sim::SeaState sea;
  sea.systems = {{hm0, tp, 3.3, toward, spreading}};
  sea.depth = depth;
  return sea;
}

TEST(Dispersion, MatchesTheRelationInEveryRegime) {
  struct Case {
    double f, h;
  } cases[] = {{0.1, 10}, {0.05, 5}, {0.5, 200}, {0.3, 15}, {0.02, 1000}, {1.0, 2}};
  for (const Case& c : cases) {
    const double omega = 2 * kPi * c.f;
    const double k = sim::wave_number(omega, c.h);
    const double expected = reference_wave_number(omega, c.h);
    EXPECT_NEAR(k, expected, 1e-9 * expected)
        << "f " << c.f << " h " << c.h << " computed " << k << " expected " << expected;
  }
  // The example of the wave theory: 0.1 Hz in 10 m of water, about 0.0680 rad/m.
  EXPECT_NEAR(sim::wave_number(2 * kPi * 0.1, 10), 0.0680, 0.0001);
}

TEST(Dispersion, CurrentShiftsTheIntrinsicFrequencyOrBlocks) {
  const double h = 15, omega = 2 * kPi * 0.25;
  for (double u : {-0.8, -0.3, 0.4, 1.5}) {
    const auto k = sim::wave_number_with_current(omega, h, u);
    ASSERT_TRUE(k.has_value()) << "u " << u;
    const double sigma = omega - *k * u;
    EXPECT_GT(sigma, 0) << "u " << u;
    EXPECT_NEAR(sigma * sigma, kG * *k * std::tanh(*k * h), 1e-9) << "u " << u;
  }
  // Short waves against a strong current cannot propagate.
  EXPECT_FALSE(sim::wave_number_with_current(2 * kPi * 0.8, h, -2.0).has_value());
}

TEST(Jonswap, DensityIntegratesToTheVarianceOfHm0) {
  for (double gamma : {1.0, 3.3, 7.0}) {
    const sim::WaveSystem system{2.0, 9.0, gamma, 0, 10};
    const double m0 = spectral_integral(system, 5.0, [](double) { return 1.0; });
    EXPECT_NEAR(m0, 0.25, 0.25 * 1e-3) << "gamma " << gamma;
  }
}

TEST(Geometry, HeadingPitchRollFollowTheirConventions) {
  // Heading 90: the X axis points east and Y north (90 degrees counter-clockwise).
  const sim::Mat3 a = sim::attitude_matrix(90, 0, 0);
  const sim::Vec3 x = sim::multiply(a, sim::Vec3{1, 0, 0});
  const sim::Vec3 y = sim::multiply(a, sim::Vec3{0, 1, 0});
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(y[1], 1, 1e-12);
  // Positive pitch raises X, positive roll raises Y.
  EXPECT_GT(sim::multiply(sim::attitude_matrix(0, 10, 0), sim::Vec3{1, 0, 0})[2], 0.17);
  EXPECT_GT(sim::multiply(sim::attitude_matrix(0, 0, 10), sim::Vec3{0, 1, 0})[2], 0.17);
  // The stored transformation turns beam projections back into XYZ.
  for (double angle : {15.0, 20.0, 25.0}) {
    const auto beams = sim::beam_directions(angle);
    const sim::Mat3 t = sim::transformation_from_stored(sim::stored_transformation(angle));
    const sim::Vec3 v{0.3, -0.7, 0.11};
    const sim::Vec3 beam{sim::dot(beams[0], v), sim::dot(beams[1], v), sim::dot(beams[2], v)};
    const sim::Vec3 back = sim::multiply(t, beam);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(back[i], v[i], 2e-3) << "angle " << angle << " axis " << i;
  }
}

// The variance of one burst scatters by 5 to 9 % around the spectrum's m0 (as
// a real sea's does over a burst of this length), so the physics is checked on
// the mean over many bursts.
constexpr int kBursts = 40;

TEST(Physics, ElevationVarianceMatchesHm0) {
  struct Case {
    sim::InstrumentFamily family;
    int rate, samples;
    double hm0, tp, spreading, depth;
  } cases[] = {{sim::InstrumentFamily::Tervo, 2, 2048, 1.5, 10, 10, 15},
               {sim::InstrumentFamily::Tervo, 1, 1024, 3.0, 12, INFINITY, 20},
               {sim::InstrumentFamily::Stilet, 4, 4096, 0.5, 4, 5, 8},
               {sim::InstrumentFamily::Corvella, 1, 2048, 2.0, 8, 30, 12}};
  for (const Case& c : cases) {
    sim::InstrumentSetup setup;
    setup.family = c.family;
    setup.sample_rate_hz = c.rate;
    setup.samples_per_burst = c.samples;
    double sum = 0;
    const int bursts = kBursts;
    for (int s = 0; s < bursts; ++s) {
      const Burst b = simulate(one_system(c.hm0, c.tp, 45, c.spreading, c.depth), setup, {}, s + 1);
      sum += variance(b.series.elevation);
      EXPECT_NEAR(b.realised.hm0, 4 * std::sqrt(variance(b.series.elevation)), 1e-9);
    }
    const double hm0 = 4 * std::sqrt(sum / bursts);
    EXPECT_NEAR(hm0, c.hm0, 0.03 * c.hm0)
        << "rate " << c.rate << " computed " << hm0 << " expected " << c.hm0;
  }
}

TEST(Physics, PressureAndBeamVariancesFollowTheTransferFunctions) {
  // A unidirectional sea over a tilted, turned Tervo: every beam sees its own
  // projection of the orbital velocity at its own cell depth.
  const double h = 18;
  const sim::WaveSystem system{1.2, 9, 3.3, 250, INFINITY};
  sim::SeaState sea;
  sea.systems = {system};
  sea.depth = h;
  sim::InstrumentSetup setup;
  setup.mounting_height_m = 0.6;
  const sim::Attitude attitude{37, 4, -3};
  const int bursts = kBursts;
  double p = 0, beams[3] = {0, 0, 0};
  sim::MeasurementGeometry g;
  for (int s = 0; s < bursts; ++s) {
    const Burst b = simulate(sea, setup, attitude, 100 + s);
    g = b.geometry;
    p += variance(b.series.pressure) / bursts;
    for (int i = 0; i < 3; ++i) beams[i] += variance(b.series.beam_velocity[i]) / bursts;
  }
  const double nyquist = 1.0;
  const double head = h - g.sensor_depth;
  const double expected_p = spectral_integral(system, nyquist, [&](double f) {
    const double k = reference_wave_number(2 * kPi * f, h);
    const double t = std::cosh(k * head) / std::cosh(k * h);
    return t * t;
  });
  EXPECT_NEAR(p, expected_p, 0.05 * expected_p)
      << "pressure computed " << p << " expected " << expected_p;
  const double toward = 250 * kPi / 180;
  for (int i = 0; i < 3; ++i) {
    const sim::Vec3& e = g.beams[i];
    const double zeta = head + g.cells[i][2];
    const double along = e[0] * std::sin(toward) + e[1] * std::cos(toward);
    const double expected = spectral_integral(system, nyquist, [&](double f) {
      const double omega = 2 * kPi * f;
      const double k = reference_wave_number(omega, h);
      const double c = std::cosh(k * zeta) / std::sinh(k * h) * along;
      const double s = std::sinh(k * zeta) / std::sinh(k * h) * e[2];
      return omega * omega * (c * c + s * s);
    });
    EXPECT_NEAR(beams[i], expected, 0.05 * expected)
        << "beam " << i + 1 << " computed " << beams[i] << " expected " << expected;
  }
}

TEST(Physics, PressureVelocityCoSpectraPointAlongAUnidirectionalSea) {
  // Velocities as an instrument stores them in ENU (beam velocities through
  // the stored transformation and its attitude); the pressure-velocity
  // covariances (the co-spectra summed over frequency) point where the waves go.
  for (double toward : {0.0, 60.0, 135.0, 200.0, 290.0}) {
    sim::InstrumentSetup setup;
    setup.family = sim::InstrumentFamily::Corvella;
    setup.samples_per_burst = 2048;
    const sim::Attitude attitude{123, -5, 6};
    const Burst b = simulate(one_system(1.0, 8, toward, INFINITY, 12), setup, attitude, 7);
    const sim::FamilySettings settings = sim::family_settings(sim::with_family_defaults(setup));
    const sim::Mat3 to_enu = sim::multiply(
        sim::attitude_matrix(attitude.heading_deg, attitude.pitch_deg, attitude.roll_deg),
        sim::transformation_from_stored(settings.transformation));
    std::vector<double> east(b.series.samples), north(b.series.samples);
    for (std::size_t n = 0; n < b.series.samples; ++n) {
      const sim::Vec3 v = sim::multiply(
          to_enu, sim::Vec3{b.series.beam_velocity[0][n], b.series.beam_velocity[1][n],
                            b.series.beam_velocity[2][n]});
      east[n] = v[0];
      north[n] = v[1];
    }
    const double c_pu = covariance(b.series.pressure, east);
    const double c_pv = covariance(b.series.pressure, north);
    const double rad = toward * kPi / 180;
    if (std::abs(std::sin(rad)) > 0.1) {
      EXPECT_EQ(c_pu > 0, std::sin(rad) > 0) << toward;
    }
    if (std::abs(std::cos(rad)) > 0.1) {
      EXPECT_EQ(c_pv > 0, std::cos(rad) > 0) << toward;
    }
    double direction = std::atan2(c_pu, c_pv) * 180 / kPi;
    if (direction < 0) direction += 360;
    double diff = std::remainder(direction - toward, 360.0);
    EXPECT_NEAR(diff, 0, 2.0) << "toward " << toward << " computed " << direction;
  }
}

TEST(Physics, PressureLagsTheVelocitiesAsTheInstrumentSamplesIt) {
  struct Case {
    sim::InstrumentFamily family;
    int rate;
    double lag;
  } cases[] = {{sim::InstrumentFamily::Tervo, 2, 0.17},
               {sim::InstrumentFamily::Tervo, 1, 0.42},
               {sim::InstrumentFamily::Corvella, 4, 0.42},
               {sim::InstrumentFamily::Stilet, 8, 0.0}};
  for (const Case& c : cases) {
    sim::InstrumentSetup setup;
    setup.family = c.family;
    setup.sample_rate_hz = c.rate;
    setup.samples_per_burst = 2048;
    const Burst b = simulate(one_system(1.0, 7, 90, INFINITY, 10), setup, {}, 3);
    // Phase of the pressure-elevation cross spectrum grows as omega * lag
    // (Hann-windowed transforms of the mean-free series near the peak).
    const std::size_t n_samples = b.series.samples;
    double mean = 0;
    for (double p : b.series.pressure) mean += p / static_cast<double>(n_samples);
    double num = 0, den = 0;
    for (double f = 0.11; f < 0.2; f += 0.005) {
      const double omega = 2 * kPi * f;
      std::complex<double> xp, xe;
      for (std::size_t n = 0; n < n_samples; ++n) {
        const double hann = 0.5 - 0.5 * std::cos(2 * kPi * n / n_samples);
        const std::complex<double> w = hann * std::polar(1.0, -omega * n / c.rate);
        xp += (b.series.pressure[n] - mean) * w;
        xe += b.series.elevation[n] * w;
      }
      const double phase = std::arg(xp * std::conj(xe));
      num += omega * phase;
      den += omega * omega;
    }
    EXPECT_NEAR(num / den, c.lag, 0.01) << "rate " << c.rate << " lag " << num / den;
  }
}

TEST(Physics, SurfaceTrackMeasuresAlongTheTiltedAxis) {
  sim::InstrumentSetup setup;
  const sim::Attitude attitude{10, 6, 3};
  const Burst b = simulate(one_system(1.5, 10, 30, 15, 15), setup, attitude, 11);
  ASSERT_EQ(b.series.track.size(), 2 * b.series.samples);
  // Vertical distance of the surface above the head: mean at the sensor depth,
  // variance that of the elevation.
  std::vector<double> vertical(b.series.track.size());
  double mean = 0;
  for (std::size_t m = 0; m < vertical.size(); ++m) {
    vertical[m] = b.series.track[m] * b.geometry.axis[2];
    mean += vertical[m] / static_cast<double>(vertical.size());
  }
  EXPECT_NEAR(mean, b.geometry.sensor_depth, 0.02);
  const double ratio = variance(vertical) / variance(b.series.elevation);
  EXPECT_NEAR(ratio, 1.0, 0.05);
  // Distance 1 of sample n is taken with the velocities of sample n: it follows
  // the elevation above the head, apart from the small horizontal offset of
  // the track point.
  std::vector<double> first(b.series.samples);
  for (std::size_t n = 0; n < first.size(); ++n) first[n] = vertical[2 * n];
  const double correlation = covariance(first, b.series.elevation) /
                             std::sqrt(variance(first) * variance(b.series.elevation));
  EXPECT_GT(correlation, 0.97);
}

}  // namespace
