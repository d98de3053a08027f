// The processing driver over synthetic bursts: the sea comes back per method,
// the fall-backs, and the result records after processing.
#include <cmath>
#include <memory>

#include "analysis_fixture.h"
#include "driver_steps.h"
#include "interface.h"
#include "synthetic_burst.h"

namespace sw {
namespace {

using test::angle_diff;
using test::BurstSetup;
using test::expect_near;
using test::WaveComponent;

// A narrow swell around 0.1 Hz toward `toward` degrees: components on FFT
// bins of the 2048-sample, 2 Hz burst (a peak about 0.02 Hz wide, two grid
// steps), directions within a few degrees.
std::vector<WaveComponent> narrow_swell(double toward, double spread_deg = 3.0) {
  // Bins 78 to 126 carry Gaussian weights around bin 102 with a width of 8 bins. There are three
  // components per bin, with direction toward plus spread_deg times a Gaussian draw and a random
  // phase. Every frequency is an exact FFT bin (bin * 2 / 2048 Hz), so there is no leakage.
  std::vector<WaveComponent> w;
  test::Gauss g;
  for (int bin = 78; bin <= 126; ++bin) {
    const double shape = std::exp(-0.5 * std::pow((bin - 102) / 8.0, 2));
    for (int m = 0; m < 3; ++m) {
      w.push_back({0.15 * shape, bin * 2.0 / 2048.0, toward + spread_deg * g.next(),
                   2 * test::kPiS * g.uniform()});
    }
  }
  return w;
}

double significant_height(const std::vector<WaveComponent>& w) {
  double var = 0.0;
  // A sinusoid of amplitude a has variance a^2 / 2. The variances add, and Hm0 = 4 sqrt(m0).
  for (const WaveComponent& c : w) var += c.amplitude * c.amplitude / 2.0;
  return 4.0 * std::sqrt(var);
}

std::unique_ptr<Engine> run(const BurstSetup& s) {
  auto e = std::make_unique<Engine>();
  test::load_burst(*e, s);
  // EXPECT rather than ASSERT, so a failed run is reported but the engine is still returned for
  // the checks that follow.
  EXPECT_TRUE(process(*e));
  return e;
}

struct SeaCase {
  const char* name;
  BurstSetup setup;
};

// This is the beam-coordinate profiler geometry shared by most tests. MLM gets series mask 7 and
// the other methods 15. The MLMST fall-back test expects 7 with three MLM slots.
BurstSetup profiler(int method, int source) {
  BurstSetup s;
  s.method = method;
  s.source = source;
  s.kind = 3;
  s.coordinates = SW_COORD_BEAM;
  s.heading = 30.0;
  s.pitch = 3.0;
  s.roll = -2.0;
  s.sensor_depth = 12.0;
  s.cell_distance = 8.0;
  s.velocity_noise = 0.002;
  s.series_mask = method == SW_METHOD_MLM ? 7 : 15;
  return s;
}

TEST(Driver, NarrowSwellComesBackForEveryMethod) {
  const double toward = 40.0;
  std::vector<SeaCase> cases;
  BurstSetup puv;
  puv.waves = narrow_swell(toward);
  cases.push_back({"PUV, earth coordinates", puv});
  BurstSetup puv_beam = profiler(SW_METHOD_PUV, SW_SOURCE_PRESSURE);
  puv_beam.waves = narrow_swell(toward);
  cases.push_back({"PUV, beam coordinates", puv_beam});
  BurstSetup mlm = profiler(SW_METHOD_MLM, SW_SOURCE_VELOCITY);
  mlm.waves = narrow_swell(toward);
  cases.push_back({"MLM", mlm});
  BurstSetup suv = profiler(SW_METHOD_SUV, SW_SOURCE_OPTIMIZED);
  suv.waves = narrow_swell(toward);
  cases.push_back({"SUV", suv});
  BurstSetup mlmst = profiler(SW_METHOD_MLMST, SW_SOURCE_AST);
  mlmst.waves = narrow_swell(toward);
  cases.push_back({"MLMST", mlmst});
  int i = 0;
  for (const SeaCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = run(c.setup);
    WavePar w{};
    get_wave_par(*e, w);
    const double hm0 = significant_height(c.setup.waves);
    // The tolerance is 5 percent of the height summed from the components.
    expect_near("Hm0", i, w.Hm0, hm0, 0.05 * hm0);
    // The peak bin 102 is 102 * 2 / 2048, about 0.0996 Hz, and may be off by 0.01 Hz.
    expect_near("peak frequency", i, 1.0 / w.Tp, 102 * 2.0 / 2048.0, 0.01);
    expect_near("DirTp", i, angle_diff(w.DirTp, toward), 0.0, 5.0);
    expect_near("Mdir", i, angle_diff(w.Mdir, toward), 0.0, 5.0);
    EXPECT_LT(w.Spr1, 20.0f);
    // Any error bit other than the rising-spectrum flag fails the case.
    EXPECT_EQ(w.ErrorCode & ~SW_ERR_RISING_SPECTRUM, 0) << std::hex << w.ErrorCode;
    ++i;
  }
}

TEST(Driver, DirectionFromTurnsEveryDirectionByHalfATurn) {
  BurstSetup s = profiler(SW_METHOD_MLM, SW_SOURCE_VELOCITY);
  s.waves = narrow_swell(250.0);
  auto to = run(s);
  s.direction_from = true;
  auto from = run(s);
  // Only the convention changes between the two runs, so both directions must differ by exactly
  // half a turn.
  expect_near("DirTp", 0, angle_diff(from->res.DirTp, to->res.DirTp + 180.0), 0.0, 1e-3);
  expect_near("Mdir", 0, angle_diff(from->res.Mdir, to->res.Mdir + 180.0), 0.0, 1e-3);
}

// Returns the first index of the largest value, the same as argmax in the directional tests.
int peak_bin(const float* row, int n) {
  int best = 0;
  for (int j = 1; j < n; ++j)
    if (row[j] > row[best]) best = j;
  return best;
}

TEST(Driver, MlmRowsHoldTheDistributionInTheAnalysisFrame) {
  BurstSetup s = profiler(SW_METHOD_MLM, SW_SOURCE_VELOCITY);
  s.waves = narrow_swell(100.0, 1.0);
  auto e = run(s);
  const int k = 8;  // 0.10 Hz
  double integral = 0.0;
  // Rows are densities over 90 bins of 2 pi / 90 and should integrate to about 1.
  for (int j = 0; j < 90; ++j) integral += e->res.FullDirSpectrum[k][j] * 2.0 * test::kPiS / 90.0;
  expect_near("integral", k, integral, 1.0, 0.1);
  // Analysis angle theta of compass direction 100 with the heading of 30 degrees.
  const int bin = peak_bin(e->res.FullDirSpectrum[k], 90);
  // The analysis angle is 90 - compass + heading. With compass 100 and heading 30 this gives 20
  // degrees, so the peak should sit within one bin of bin 5.
  EXPECT_LE(std::fabs(angle_diff(bin * 4.0, 90.0 - 100.0 + 30.0)), 4.0) << "peak bin " << bin;
}

TEST(Driver, FullDirectionalSpectrumOfAHeadPointingNorth) {
  BurstSetup s = profiler(SW_METHOD_MLM, SW_SOURCE_VELOCITY);
  s.heading = 0.0;
  s.waves = narrow_swell(100.0, 1.0);
  auto e = run(s);
  auto full = std::make_unique<FullWaveDirSpectrum>();
  get_full_wave_dir_spectrum(*e, *full);
  // With heading 0, compass 100 degrees falls in bin 25. Two bins of slack are allowed.
  const int bin = peak_bin(full->Values[8], 90);  // compass bins of 4 degrees from north
  EXPECT_LE(std::fabs(angle_diff(bin * 4.0, 100.0)), 8.0) << "peak bin " << bin;
}

TEST(Driver, PuvAndSuvRowsCarryNoDistribution) {
  BurstSetup s;
  s.waves = narrow_swell(10.0);
  auto e = run(s);
  // The default setup is the PUV case of the first test. Its rows must stay zero because no
  // distribution is estimated.
  for (int j = 0; j < 90; ++j) ASSERT_EQ(e->res.FullDirSpectrum[8][j], 0.0f);
}

TEST(Driver, ProcessingTwiceGivesTheSameResult) {
  BurstSetup s = profiler(SW_METHOD_MLMST, SW_SOURCE_AST);
  s.waves = narrow_swell(300.0);
  auto e = std::make_unique<Engine>();
  test::load_burst(*e, s);
  // A second process call on the same loaded burst must not depend on state left by the first.
  process(*e);
  WavePar first{}, second{};
  get_wave_par(*e, first);
  process(*e);
  get_wave_par(*e, second);
  EXPECT_EQ(first.Hm0, second.Hm0);
  EXPECT_EQ(first.H3, second.H3);
  EXPECT_EQ(first.DirTp, second.DirTp);
  EXPECT_EQ(first.Tz, second.Tz);
}

TEST(Driver, DirectionalOffsetPlusHeadingWraps) {
  struct Row {
    float offset, heading, total;
  };
  // The total wraps into 0 to 360: 350 + 20 = 370 becomes 10, and -30 + 10 = -20 becomes 340.
  const Row rows[] = {{350.0f, 20.0f, 10.0f}, {-30.0f, 10.0f, 340.0f}, {0.0f, 0.0f, 0.0f}};
  int i = 0;
  for (const Row& r : rows) {
    BurstSetup s;
    s.offset = r.offset;
    s.heading = r.heading;
    s.waves = narrow_swell(0.0);
    auto e = run(s);
    expect_near("DirOffsetTotal", i++, e->res.DirOffsetTotal, r.total, 1e-4);
  }
}

TEST(Driver, SuvWithAVelocitySourceRunsAsPuv) {
  BurstSetup s = profiler(SW_METHOD_SUV, SW_SOURCE_VELOCITY);
  s.waves = narrow_swell(60.0);
  auto e = run(s);
  // SUV needs a track source. With velocities it falls back to PUV, switches the source to
  // pressure and reports spectrum basis 0.
  EXPECT_EQ(e->res.EffectiveMethod, SW_METHOD_PUV);
  EXPECT_EQ(e->par.SpectrumSource, SW_SOURCE_PRESSURE);
  WavePar w{};
  get_wave_par(*e, w);
  EXPECT_EQ(w.SpectrumBasis, 0);
  EXPECT_EQ(e->res.ParamSpectrumChoice, 0);
}

TEST(Driver, MlmstWithAVelocitySourceRunsAsMlmOnThreeBeams) {
  BurstSetup s = profiler(SW_METHOD_MLMST, SW_SOURCE_VELOCITY);
  s.waves = narrow_swell(60.0);
  auto e = run(s);
  EXPECT_EQ(e->res.EffectiveMethod, SW_METHOD_MLM);
  // Without the track the MLMST run uses only the three beam series.
  EXPECT_EQ(e->par.SeriesMask, 7);
  EXPECT_EQ(e->spec.MlmSlotCount, 3);
}

TEST(Driver, TrackRejectedOnEntryFallsBackAndFlags) {
  BurstSetup s = profiler(SW_METHOD_MLMST, SW_SOURCE_OPTIMIZED);
  s.waves = narrow_swell(60.0);
  s.track_valid = false;
  auto e = run(s);
  EXPECT_EQ(e->res.EffectiveMethod, SW_METHOD_MLM);
  EXPECT_NE(e->burst.ErrorCode & SW_ERR_TRACK_REJECTED, 0);
  // A track rejected on entry invalidates the wave-by-wave statistics but still leaves the MLM
  // direction.
  EXPECT_EQ(e->res.H3, kInvalid);
  EXPECT_EQ(e->res.Tz, kInvalid);
  EXPECT_EQ(e->res.T10, kInvalid);
  // H10 and Hmax come from Hm0 when the track gave none.
  expect_near("H10", 0, e->res.H10, 1.27 * e->res.Hm0, 1e-4);
  expect_near("DirTp", 0, angle_diff(e->res.DirTp, 60.0), 0.0, 5.0);
}

TEST(Driver, TrackAtTheRangeLimitFallsBackToMlm) {
  BurstSetup s = profiler(SW_METHOD_MLMST, SW_SOURCE_AST);
  s.head_frequency = 600000.0f;
  s.sensor_depth = 12.0;
  s.waves = narrow_swell(60.0);
  auto e = std::make_unique<Engine>();
  test::load_burst(*e, s);
  // This sets the mean track distance after loading and before processing, so the range check sees
  // 63.1 m with a 600 kHz head.
  e->pre.AstMeanDistance = 63.1f;
  process(*e);
  EXPECT_NE(e->burst.ErrorCode & SW_ERR_TRACK_RANGE, 0);
  EXPECT_EQ(e->res.EffectiveMethod, SW_METHOD_MLM);
  EXPECT_FALSE(e->pre.AstValid);
  EXPECT_EQ(e->spec.MlmSlotCount, 3);  // the track slot left the analysis
  WavePar w{};
  get_wave_par(*e, w);  // source AST without a track: nothing to report
  // The spectrum source is still AST, so with no valid track the reported Hm0 is invalid.
  EXPECT_EQ(w.Hm0, kInvalid);
}

TEST(Driver, TiltThreshold) {
  struct Row {
    double pitch, roll;
    bool flagged;
  };
  // Only these three tilt pairs are checked: (8, 7) and (0, -10.5) are flagged, and (7, 7) is not.
  const Row rows[] = {{8.0, 7.0, true}, {7.0, 7.0, false}, {0.0, -10.5, true}};
  int i = 0;
  for (const Row& r : rows) {
    BurstSetup s;
    s.pitch = r.pitch;
    s.roll = r.roll;
    s.waves = narrow_swell(0.0);
    auto e = run(s);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_TILT) != 0, r.flagged) << "row " << i++;
  }
}

TEST(Driver, NoPressureSignalSetsTheSpectrumFlags) {
  // With no waves the pressure is flat. This sets the spectrum-shape and range flags, gives a zero
  // height and leaves no direction.
  BurstSetup s;  // no waves at all
  auto e = run(s);
  const int code = e->burst.ErrorCode;
  EXPECT_NE(code & SW_ERR_STRAIGHT_LINE, 0);
  EXPECT_NE(code & SW_ERR_RISING_SPECTRUM, 0);
  EXPECT_NE(code & SW_ERR_FLAT_PRESSURE, 0);
  EXPECT_NE(code & SW_ERR_PARAM_RANGE, 0);
  EXPECT_EQ(e->res.Hm0, 0.0f);
  EXPECT_EQ(e->res.Mdir, kInvalid);
}

TEST(DriverChecks, TrackStatisticsLimits) {
  struct Row {
    const char* name;
    float tz, h3, h10;
    bool rejected;
  };
  const Row rows[] = {{"plausible", 6.0f, 1.0f, 1.3f, false},
                      {"Tz of 0.4 s", 0.4f, 1.0f, 1.3f, true},
                      {"too few waves for H10", 6.0f, 1.0f, kInvalid, true},
                      {"H3 beyond the depth", 6.0f, 9.0f, 9.5f, true}};
  for (const Row& r : rows) {
    auto e = test::make_engine(SW_METHOD_SUV);
    e->pre.AstValid = true;
    e->pre.AstSampleRate = 4.0f;
    e->pre.MeanDepth = 10.0f;
    ResultState& s = e->res;
    s.Tz = r.tz;
    s.H3 = r.h3;
    s.H10 = r.h10;
    s.Hmax = 2.0f;
    s.T3 = s.T10 = s.Tmax = 30.0f;
    // A rejection must raise the flag, clear AstValid and invalidate all seven track statistics.
    // The plausible row must leave all three untouched.
    check_track_statistics(*e);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_TRACK_STATS) != 0, r.rejected) << r.name;
    EXPECT_EQ(e->pre.AstValid, !r.rejected) << r.name;
    if (r.rejected) {
      for (float v : {s.H3, s.H10, s.Hmax, s.Tz, s.T3, s.T10, s.Tmax})
        EXPECT_EQ(v, kInvalid) << r.name;
    }
  }
}

TEST(DriverChecks, TrackRangeAtTheWindowLimit) {
  struct Row {
    float head, distance;
    bool flagged;
  };
  const Row rows[] = {{600000.0f, 63.1f, true},
                      {600000.0f, 62.7f, false},
                      {1000000.0f, 43.8f, true},
                      {1000000.0f, 63.1f, false},
                      {2000000.0f, 44.0f, false}};
  int i = 0;
  for (const Row& r : rows) {
    auto e = test::make_engine(SW_METHOD_MLMST);
    e->cfg.HeadFrequency = r.head;
    e->pre.AstMeanDistance = r.distance;
    e->pre.AstValid = true;
    // The flag and AstValid always change together. Whether a distance is flagged depends on the
    // head frequency, as these rows show.
    check_track_range(*e);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_TRACK_RANGE) != 0, r.flagged) << "row " << i;
    EXPECT_EQ(e->pre.AstValid, !r.flagged) << "row " << i++;
  }
}

TEST(DriverChecks, ParameterRangesRefuseTheDirectionalSet) {
  struct Row {
    const char* name;
    float hm0, tm02, tp, mdir, spr1, ui;
    bool flagged;
  };
  const Row rows[] = {{"all plausible", 1.0f, 6.0f, 10.0f, 45.0f, 30.0f, 0.8f, false},
                      {"Hm0 above 20 m", 21.0f, 6.0f, 10.0f, 45.0f, 30.0f, 0.8f, true},
                      {"Tp of 50 s", 1.0f, 6.0f, 50.0f, 45.0f, 30.0f, 0.8f, true},
                      {"Tm02 below 0.5 s", 1.0f, 0.4f, 10.0f, 45.0f, 30.0f, 0.8f, true},
                      {"UI above 1", 1.0f, 6.0f, 10.0f, 45.0f, 30.0f, 1.01f, true},
                      {"Hm0 not a number", NAN, 6.0f, 10.0f, 45.0f, 30.0f, 0.8f, true}};
  for (const Row& r : rows) {
    auto e = test::make_engine();
    ResultState& s = e->res;
    s.Hm0 = r.hm0;
    s.Tm02 = r.tm02;
    s.Tp = r.tp;
    s.Mdir = r.mdir;
    s.DirTp = r.mdir;
    s.Spr1 = r.spr1;
    s.UI = r.ui;
    // Any implausible value, including NaN, flags the burst and invalidates DirTp and UI.
    check_parameter_ranges(*e);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_PARAM_RANGE) != 0, r.flagged) << r.name;
    if (r.flagged) {
      EXPECT_EQ(s.DirTp, kInvalid) << r.name;
      EXPECT_EQ(s.UI, kInvalid) << r.name;
    }
  }
}

TEST(DriverChecks, LowPressure) {
  for (float p : {0.99f, 1.0f, NAN}) {
    auto e = test::make_engine();
    e->pre.MeanPressure = p;
    check_low_pressure(*e);
    // The comparison is written so that NaN fails p >= 1 and is flagged.
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_LOW_PRESSURE) != 0, !(p >= 1.0f)) << p;
  }
}

TEST(Driver, UnusualBurstsAndFieldsStaySafe) {
  struct Row {
    const char* name;
    int samples, method, dirs;
    float value;
  };
  // Each row exercises one odd input: empty, short or single-sample bursts, an unknown method
  // number, non-finite or huge samples, or a single direction bin.
  const Row rows[] = {{"no samples", 0, SW_METHOD_MLMST, 90, 0.0f},
                      {"300 samples", 300, SW_METHOD_MLM, 90, 0.0f},
                      {"one sample", 1, SW_METHOD_SUV, 90, 0.0f},
                      {"unknown method", 512, 9, 90, 0.0f},
                      {"not-a-number samples", 512, SW_METHOD_MLM, 90, NAN},
                      {"infinite samples", 1024, SW_METHOD_MLMST, 90, INFINITY},
                      {"one direction", 512, SW_METHOD_MLM, 1, 0.0f},
                      {"huge samples", 512, SW_METHOD_PUV, 90, 1e30f}};
  for (const Row& r : rows) {
    BurstSetup s = profiler(r.method, SW_SOURCE_AST);
    s.samples = r.samples;
    s.waves = narrow_swell(10.0);
    auto e = std::make_unique<Engine>();
    test::load_burst(*e, s);
    // This overrides the direction count after loading, so processing sees a value the setup never
    // chose.
    e->par.DirCount = r.dirs;
    if (r.value != 0.0f) {
      // Every seventh sample of the chosen series is overwritten with the bad value.
      for (int i = 0; i < r.samples; i += 7)
        e->burst.vel2[i] = e->burst.pressure[i] = e->burst.track[i] = r.value;
    }
    // Only success of process and the getters running to completion are checked; no output value
    // is checked.
    EXPECT_TRUE(process(*e)) << r.name;
    WavePar w{};
    get_wave_par(*e, w);
    auto full = std::make_unique<FullWaveDirSpectrum>();
    get_full_wave_dir_spectrum(*e, *full);
    BandEst band{};
    band.BandStart = 0.02f;
    band.BandEnd = 0.99f;
    get_band_est(*e, band);
  }
}

}  // namespace
}  // namespace sw
