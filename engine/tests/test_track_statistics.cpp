// Zero-crossing statistics and the peak period of the surface track.
#include <gtest/gtest.h>

#include <limits>

#include "test_spectra_support.h"
#include "track_statistics.h"

namespace sw {
namespace {

using testing::make_engine;

struct Stats {
  float Tz, H3, T3, H10, T10, Hmax, Tmax;
};

Stats run(const std::vector<float>& x, float rate = 2.0f) {
  auto e = make_engine();
  e->pre.AstSampleRate = rate;
  zero_crossing(*e, x.data(), static_cast<int>(x.size()));
  const ResultState& r = e->res;
  return {r.Tz, r.H3, r.T3, r.H10, r.T10, r.Hmax, r.Tmax};
}

// Samples 10 + a sin(2 pi (i + 0.01) / 8): the first sample lies just above the mean.
std::vector<float> sine_of_period_8(int periods, float a = 1.5f) {
  std::vector<float> x(8 * periods);
  for (size_t i = 0; i < x.size(); ++i) {
    x[i] = static_cast<float>(10.0 + a * std::sin(2 * std::numbers::pi * (i + 0.01) / 8.0));
  }
  return x;
}

TEST(ZeroCrossing, SineOfPeriodEightSamples) {
  const float a = 1.5f;
  const Stats s = run(sine_of_period_8(32, a), 4.0f);
  const double height = 2 * a * std::sin(2 * std::numbers::pi * 2.01 / 8.0);
  EXPECT_FLOAT_EQ(s.Tz, 8.0f / 4.0f);
  EXPECT_FLOAT_EQ(s.T3, 8.0f);
  EXPECT_FLOAT_EQ(s.T10, 8.0f);
  EXPECT_FLOAT_EQ(s.Tmax, 8.0f);
  EXPECT_NEAR(s.H3, height, 1e-5);
  EXPECT_NEAR(s.H10, s.H3, 1e-5);
  EXPECT_NEAR(s.Hmax, s.H3, 1e-5);
}

// c = number of crossings after the first of the starting kind.
TEST(ZeroCrossing, TooFewWaves) {
  struct Case {
    int periods;  // up-crossings: one per period, the start included; c = periods - 1
    bool tz, third, tenth;
  } cases[] = {
      {1, false, false, false},  // c = 0
      {2, false, false, false},  // c = 1: no wave
      {3, true, false, false},   // c = 2: one wave, no third
      {4, true, true, false},    // c = 3: a third, no tenth
      {10, true, true, false},   // c = 9
      {11, true, true, true},    // c = 10
  };
  for (const Case& c : cases) {
    const Stats s = run(sine_of_period_8(c.periods));
    EXPECT_EQ(s.Tz == kInvalid, !c.tz) << "periods " << c.periods << " Tz " << s.Tz;
    EXPECT_EQ(s.H3 == kInvalid, !c.third) << "periods " << c.periods;
    EXPECT_EQ(s.T3 == kInvalid, !c.third) << "periods " << c.periods;
    for (float v : {s.H10, s.T10, s.Hmax, s.Tmax}) {
      EXPECT_EQ(v == kInvalid, !c.tenth) << "periods " << c.periods;
    }
    if (c.tz) {
      EXPECT_FLOAT_EQ(s.Tz, 4.0f) << "periods " << c.periods;
    }
  }
}

// Hand-worked series of three waves, starting below and (negated) above the mean.
// Below: down-crossings 0, 3, 5, 9, 11; periods 3, 2, 4; heights 3, 7, 4
// (crest after up-crossing w minus trough after down-crossing w).
TEST(ZeroCrossing, HandWorkedSeriesFromBelowAndAbove) {
  std::vector<float> below = {-1, 2, 2, -3, 4, -1, -1, 1, 3, -2, 2, -4};
  std::vector<float> above;
  above.reserve(below.size());
  for (float v : below) above.push_back(-v);
  for (const std::vector<float>* x : {&below, &above}) {
    const Stats s = run(*x, 2.0f);
    EXPECT_FLOAT_EQ(s.Tz, 9.0f / 3.0f / 2.0f);
    EXPECT_FLOAT_EQ(s.H3, 7.0f);
    EXPECT_FLOAT_EQ(s.T3, 4.0f);
    EXPECT_EQ(s.H10, kInvalid);
    EXPECT_EQ(s.Hmax, kInvalid);
  }
}

TEST(ZeroCrossing, FlatEmptyAndNonFiniteSeries) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> cases[] = {
      {}, std::vector<float>(100, 3.0f), {1.0f, nan, 2.0f, -1.0f}, {1.0f, inf, -inf, 2.0f}};
  for (const auto& x : cases) {
    const Stats s = run(x);
    for (float v : {s.Tz, s.H3, s.T3, s.H10, s.T10, s.Hmax, s.Tmax}) EXPECT_EQ(v, kInvalid);
  }
  // The longest possible track alternates about its mean at every sample.
  std::vector<float> alternating(kMaxTrack + 100);
  for (size_t i = 0; i < alternating.size(); ++i) alternating[i] = i % 2 ? -1.0f : 1.0f;
  const Stats s = run(alternating);
  EXPECT_FLOAT_EQ(s.T3, 2.0f);
  EXPECT_FLOAT_EQ(s.Hmax, 2.0f);
  const Stats zero_rate = run(sine_of_period_8(5), 0.0f);
  EXPECT_EQ(zero_rate.Tz, kInvalid);
}

TEST(SortDescending, LargestFirst) {
  std::vector<float> v = {3, -1, 7, 7, 0.5f, 2, -8};
  sort_descending(v.data(), static_cast<int>(v.size()));
  EXPECT_EQ(v, (std::vector<float>{7, 7, 3, 2, 0.5f, -1, -8}));
  sort_descending(v.data(), 0);
  sort_descending(v.data(), -5);
}

std::unique_ptr<Engine> engine_with_ast(const std::vector<float>& spectrum) {
  auto e = make_engine();
  e->grids.AstFreqCount = static_cast<int>(spectrum.size());
  for (size_t i = 0; i < spectrum.size(); ++i) {
    e->grids.AstFreqGrid[i] = 0.05f + 0.01f * i;
    e->res.AstSpectrum[i] = spectrum[i];
  }
  e->res.Tp = -1.0f;
  return e;
}

TEST(AstPeakPeriod, GridPeakParabolaAndEmptySpectra) {
  struct Case {
    std::vector<float> spectrum;
    double tp;
    const char* what;
  } cases[] = {
      {{5, 4, 3, 2, 1}, 1 / 0.05, "peak at index 0: no interpolation"},
      {{4, 5, 3, 2, 1}, 1 / 0.06, "peak at index 1: no interpolation"},
      {{3, 2, 1, 0, 9}, 1 / 0.05, "the last index never counts"},
      {{0, 0, 0, 0, 0}, 0.0, "all zero"},
      {{-1, -2, -3}, 0.0, "never above zero"},
      {{1, 3, 3, 2}, 1 / 0.06, "first of equal values"},
      {{7}, 0.0, "a single frequency"},
      {{}, 0.0, "no frequency"},
  };
  for (const Case& c : cases) {
    auto e = engine_with_ast(c.spectrum);
    ast_peak_period(*e);
    EXPECT_NEAR(e->res.Tp, c.tp, 1e-4 * c.tp) << c.what;
  }
  // Samples of a parabola with its vertex at 0.0935 Hz: the vertex is found.
  std::vector<float> s;
  for (int i = 0; i < 10; ++i) {
    const double f = 0.05 + 0.01 * i;
    s.push_back(static_cast<float>(2.0 - 300.0 * (f - 0.0935) * (f - 0.0935)));
  }
  auto e = engine_with_ast(s);
  ast_peak_period(*e);
  EXPECT_NEAR(e->res.Tp, 1 / 0.0935, 1e-3) << "vertex " << 1 / e->res.Tp;
  e->grids.AstFreqCount = 99999;  // limited to the grid storage
  ast_peak_period(*e);
}

}  // namespace
}  // namespace sw
