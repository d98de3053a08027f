// Band estimates over hand-made results and over processed synthetic bursts.
#include <cmath>
#include <cstring>
#include <memory>

#include "analysis_fixture.h"
#include "interface.h"
#include "synthetic_burst.h"

namespace sw {
namespace {

using test::angle_diff;
using test::expect_near;

// A field of the packed record by value (a reference to it would be misaligned).
template <typename T>
T value(T field) {
  // Takes the field by value, so a member of the packed record is read as a copy and never bound
  // to a reference.
  return field;
}

// Every byte is first set to 0xAB, so any output that get_band_est leaves unwritten shows up as a
// wrong value. Only the two band limits are then set.
BandEst band(float start, float end) {
  BandEst b;
  std::memset(&b, 0xAB, sizeof b);  // outputs must be written, not left
  b.BandStart = start;
  b.BandEnd = end;
  return b;
}

// A processed PUV burst whose pressure-derived spectrum is a triangle around
// 0.10 Hz with all coefficients toward `toward` degrees.
std::unique_ptr<Engine> processed(double toward = 60.0) {
  // Index i gets the weight 1 - |i - 8.2| / 4, clipped at zero. This is a triangle peaking between
  // points 8 and 9 and nonzero only at points 5 to 12. A1 and B1 have radius 0.9, so the expected
  // spread is sqrt(2 (1 - 0.9)) rad.
  auto e = test::make_engine(SW_METHOD_PUV);
  // Turns a compass direction into a mathematical angle from the x axis. For toward = 60 this
  // gives phi = 30 degrees, so A1 = 0.9 cos 30 = 0.779 and B1 = 0.9 sin 30 = 0.45.
  const double phi = (90.0 - toward) * M_PI / 180.0;
  for (int i = 0; i < 98; ++i) {
    e->res.ElevSpecPress[i] = static_cast<float>(std::fmax(0.0, 1.0 - std::fabs(i - 8.2) / 4.0));
    e->res.A1[i] = static_cast<float>(0.9 * std::cos(phi));
    e->res.B1[i] = static_cast<float>(0.9 * std::sin(phi));
  }
  // Without this flag the estimate reports failure, as the first test shows.
  e->res.BurstProcessed = true;
  return e;
}

TEST(BandEstimates, BeforeProcessingReturnsOneAndZeroOutputs) {
  auto e = test::make_engine();
  BandEst b = band(0.02f, 0.99f);
  // On an unprocessed engine the call returns 1 and zeroes bytes 8 to 37. These are the outputs
  // that follow the two float limits. BandStart keeps its value.
  EXPECT_EQ(get_band_est(*e, b), 1);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&b);
  for (int i = 8; i < 38; ++i) EXPECT_EQ(bytes[i], 0) << "offset " << i;
  EXPECT_EQ(value(b.BandStart), 0.02f);
}

TEST(BandEstimates, WholeBandOfAProcessedBurst) {
  auto e = processed();
  BandEst b = band(0.02f, 0.99f);
  ASSERT_EQ(get_band_est(*e, b), 0);
  double m0 = 0.0;
  // m0 is the sum of the spectrum times a 0.01 step. The triangle's points 5 to 12 add up to 0.2 +
  // 0.45 + 0.7 + 0.95 + 0.8 + 0.55 + 0.3 + 0.05 = 4.0. So m0 = 0.04 and Hm0 = 4 sqrt(0.04) = 0.8.
  for (int i = 0; i < 98; ++i) m0 += e->res.ElevSpecPress[i] * 0.01;
  expect_near("Hm0", 0, b.Hm0, 4.0 * std::sqrt(m0), 1e-5);
  // The largest point is index 8, which is 0.10 Hz on the default grid. The test allows 0.005
  // around 0.102.
  expect_near("peak frequency", 0, 1.0 / b.Tp, 0.102, 0.005);
  expect_near("DirTp", 0, b.DirTp, 60.0, 1e-3);
  expect_near("Mdir", 0, b.Mdir, 60.0, 1e-3);
  // With radius 0.9 the spread is sqrt(0.2) rad, about 25.6 degrees. The same value is expected at
  // the peak.
  expect_near("Spr", 0, b.Spr, std::sqrt(2.0 * 0.1) * 180.0 / M_PI, 1e-3);
  expect_near("SprTp", 0, b.SprTp, std::sqrt(2.0 * 0.1) * 180.0 / M_PI, 1e-3);
  EXPECT_EQ(value(b.Reserved), 0);
  EXPECT_EQ(value(b.SpectrumBasis), 0);
}

TEST(BandEstimates, BandEndBeyondTheGridTakesEveryPoint) {
  auto e = processed();
  // A band from 0 to 5 Hz reaches past both ends of the 98-point grid. It must give the same Tp
  // and the full-grid Hm0 as the 0.02 to 0.99 band.
  BandEst all = band(0.02f, 0.99f), beyond = band(0.0f, 5.0f);
  get_band_est(*e, all);
  get_band_est(*e, beyond);
  EXPECT_EQ(value(all.Tp), value(beyond.Tp));
  EXPECT_GT(beyond.Hm0, 0.0f);
  double m0 = 0.0;
  for (int i = 0; i < 98; ++i) m0 += e->res.ElevSpecPress[i] * 0.01;
  expect_near("Hm0", 0, beyond.Hm0, 4.0 * std::sqrt(m0), 1e-5);
}

TEST(BandEstimates, BandWithoutEnergy) {
  auto e = processed();
  // The triangle has no energy this far above 0.10 Hz. The heights and periods come back as zero,
  // not as invalid.
  BandEst b = band(0.5f, 0.7f);
  ASSERT_EQ(get_band_est(*e, b), 0);
  EXPECT_EQ(value(b.Hm0), 0.0f);
  EXPECT_EQ(value(b.Tm02), 0.0f);
  EXPECT_EQ(value(b.Tp), 0.0f);
  EXPECT_EQ(value(b.Mdir), kInvalid);  // no energy, no direction
  // Reversed limits select no points, but the call still succeeds.
  BandEst empty = band(0.7f, 0.5f);    // start above the end
  ASSERT_EQ(get_band_est(*e, empty), 0);
  EXPECT_EQ(value(empty.Hm0), 0.0f);
  EXPECT_EQ(value(empty.Tp), 0.0f);
}

TEST(BandEstimates, DirectionFromTurnsDirectionsByHalfATurn) {
  auto to = processed(30.0), from = processed(30.0);
  // Only the reporting convention changes. Directions turn by 180 degrees and the spread must stay
  // bit-identical.
  from->par.DirectionFrom = 1;
  BandEst a = band(0.02f, 0.99f), b = band(0.02f, 0.99f);
  get_band_est(*to, a);
  get_band_est(*from, b);
  expect_near("DirTp", 0, angle_diff(b.DirTp, a.DirTp + 180.0), 0.0, 1e-3);
  expect_near("Mdir", 0, angle_diff(b.Mdir, a.Mdir + 180.0), 0.0, 1e-3);
  EXPECT_EQ(value(a.Spr), value(b.Spr));
}

TEST(BandEstimates, NotANumberBandLimitsStaySafe) {
  auto e = processed();
  // Each value is used both as the two limits and as the end only. The call must still return 0;
  // the outputs are not checked.
  for (float v : {NAN, INFINITY, -INFINITY, -1e30f}) {
    BandEst b = band(v, v);
    EXPECT_EQ(get_band_est(*e, b), 0);
    BandEst c = band(0.02f, v);
    EXPECT_EQ(get_band_est(*e, c), 0);
  }
}

// The sea is made of bins 60 to 120 with Gaussian weights around bin 90 (bin * 2 / 2048 Hz, so
// 0.088 Hz). There are three components per bin, heading 300 degrees with 4-degree scatter and
// random phases. A whole-grid band must match the burst's own Hm0 and Tp. SpectrumBasis is 1 here,
// where the PUV tests expect 0.
TEST(BandEstimates, ProfilerBurstAgreesWithTheWaveParameters) {
  test::BurstSetup s;
  s.method = SW_METHOD_MLM;
  s.source = SW_SOURCE_VELOCITY;
  s.kind = 3;
  s.coordinates = SW_COORD_BEAM;
  s.heading = 200.0;
  s.pitch = 2.0;
  s.sensor_depth = 15.0;
  s.cell_distance = 10.0;
  s.velocity_noise = 0.002;
  test::Gauss g;
  for (int bin = 60; bin <= 120; ++bin) {
    const double shape = std::exp(-0.5 * std::pow((bin - 90) / 8.0, 2));
    for (int m = 0; m < 3; ++m)
      s.waves.push_back(
          {0.1 * shape, bin * 2.0 / 2048.0, 300.0 + 4.0 * g.next(), 2 * M_PI * g.uniform()});
  }
  auto e = std::make_unique<Engine>();
  test::load_burst(*e, s);
  ASSERT_TRUE(process(*e));
  BandEst b = band(0.02f, 0.99f);
  ASSERT_EQ(get_band_est(*e, b), 0);
  expect_near("Hm0", 0, b.Hm0, e->res.Hm0, 1e-5);
  expect_near("Tp", 0, b.Tp, e->res.Tp, 1e-3);
  expect_near("DirTp", 0, angle_diff(b.DirTp, 300.0), 0.0, 5.0);
  expect_near("Mdir", 0, angle_diff(b.Mdir, 300.0), 0.0, 5.0);
  EXPECT_EQ(value(b.SpectrumBasis), 1);
}

}  // namespace
}  // namespace sw
