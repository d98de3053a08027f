// Series statistics, trend removal, run repair and pressure spike removal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

// Sizes are asserted first so the loop never indexes past want. A tolerance of 0.0 demands
// bit-equal values, and any NaN fails.
void expect_series(const std::vector<float>& got, const std::vector<float>& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i], want[i], tol) << "index " << i << " computed " << got[i] << " expected "
                                      << want[i] << " difference " << got[i] - want[i];
  }
}

// For 1..4 the mean is 2.5, the squared deviations sum to 5, and dividing by n - 1 = 3 gives
// sqrt(5/3).
TEST(SeriesStats, MeanAndSampleStandardDeviation) {
  const float x[] = {1.0f, 2.0f, 3.0f, 4.0f};
  EXPECT_DOUBLE_EQ(mean(x, 4), 2.5);
  EXPECT_NEAR(sample_std(x, 4), std::sqrt(5.0 / 3.0), 1e-12);
  EXPECT_EQ(mean(x, 0), 0.0);
  EXPECT_EQ(sample_std(x, 1), 0.0) << "one sample has no spread";
  EXPECT_EQ(sample_std(x, 0), 0.0);
}

// The ramp's mean is 10 plus 0.001 times the average index (0 + 1023) / 2 = 511.5. Once the line
// is removed, every sample is near zero.
TEST(Detrend, RemovesTheLineAndReturnsTheMean) {
  std::vector<float> x(1024);
  for (size_t i = 0; i < x.size(); ++i) x[i] = 10.0f + 0.001f * static_cast<float>(i);
  const float m = detrend(x.data(), 1024);
  EXPECT_NEAR(m, 10.0 + 0.001 * 511.5, 1e-5);
  expect_series(x, std::vector<float>(1024, 0.0f), 2e-5);
}

// A lone sample returns itself and leaves 0. For {1, 3} the mean is 2 and the line through both
// points is removed. A zero count returns 0.
TEST(Detrend, ShortSeries) {
  float one[] = {7.5f};
  EXPECT_EQ(detrend(one, 1), 7.5f);
  EXPECT_EQ(one[0], 0.0f);
  float two[] = {1.0f, 3.0f};
  EXPECT_FLOAT_EQ(detrend(two, 2), 2.0f);
  EXPECT_NEAR(two[0], 0.0f, 1e-6);
  EXPECT_NEAR(two[1], 0.0f, 1e-6);
  EXPECT_EQ(detrend(two, 0), 0.0f);
}

struct RunCase {
  std::string name;
  std::vector<int> flags;
  std::vector<float> input;
  std::vector<float> expected;
};

// X marks flagged samples. Interior runs are bridged linearly, so 1, X, X, X, 5 becomes 1..5. Runs
// at either end copy the nearest good sample. A fully flagged series stays as it is, and flag
// indices outside the series are ignored.
TEST(ReplaceRuns, RunsAreBridgedOrFilledFromTheNearestGoodSample) {
  const float X = 99.0f;  // a flagged value
  const std::vector<RunCase> cases = {
      {"interior_single", {3}, {0, 1, 2, X, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"interior_run", {2, 3, 4}, {0, 1, X, X, X, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"run_at_end", {6, 7}, {0, 1, 2, 3, 4, 5, X, X}, {0, 1, 2, 3, 4, 5, 5, 5}},
      {"first_sample_alone", {0}, {X, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 3, 4, 5, 6, 7}},
      {"run_at_start", {0, 1, 2}, {X, X, X, 3, 4, 5, 6, 7}, {3, 3, 3, 3, 4, 5, 6, 7}},
      {"several_runs", {0, 3, 4, 7}, {X, 1, 2, X, X, 5, 6, X}, {1, 1, 2, 3, 4, 5, 6, 6}},
      {"whole_series", {0, 1, 2, 3}, {X, X, X, X}, {X, X, X, X}},
      {"single_sample_series", {0}, {X}, {X}},
      {"index_outside_the_series", {9}, {0, 1, 2}, {0, 1, 2}},
      {"nothing_flagged", {}, {0, 1, 2}, {0, 1, 2}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> x = c.input;
    replace_runs(c.flags.data(), static_cast<int>(c.flags.size()), x.data(),
                 static_cast<int>(x.size()));
    expect_series(x, c.expected, 1e-6);
  }
}

// A sea-surface-like pressure record around 10 dbar.
std::vector<float> wavy_pressure(int n) {
  std::vector<float> x(n);
  for (int i = 0; i < n; ++i) x[i] = 10.0f + 0.5f * std::sin(0.3f * static_cast<float>(i));
  return x;
}

// The expected interior value uses the same float expression that the comparison needs, because
// the tolerance is 0.0. A spike at either edge takes its single neighbour instead.
TEST(PressureSpikes, OneSpikeIsReplacedByTheMeanOfItsNeighbours) {
  for (const int at : {500, 0, 1023}) {
    SCOPED_TRACE(::testing::Message() << "spike at " << at);
    std::vector<float> x = wavy_pressure(1024);
    const std::vector<float> clean = x;
    x[at] += 5.0f;
    auto e = test::make_engine();
    // The engine's FlagList is passed in as working storage.
    remove_pressure_spikes(x.data(), 1024, e->pre.FlagList);
    std::vector<float> want = clean;
    if (at == 0) {
      want[0] = clean[1];
    } else if (at == 1023) {
      want[1023] = clean[1022];
    } else {
      want[at] = clean[at - 1] + (clean[at + 1] - clean[at - 1]) / 2.0f;
    }
    expect_series(x, want, 0.0);
  }
}

// A flat record has no spike, so it stays unchanged. The three spiked leading samples all take
// x[3].
TEST(PressureSpikes, ConstantRecordStaysAndRunAtTheStartTakesTheFirstGoodValue) {
  auto e = test::make_engine();
  std::vector<float> flat(1024, 10.0f);
  remove_pressure_spikes(flat.data(), 1024, e->pre.FlagList);
  expect_series(flat, std::vector<float>(1024, 10.0f), 0.0);

  std::vector<float> x = wavy_pressure(1024);
  const float first_good = x[3];
  x[0] = x[1] = x[2] = 40.0f;
  remove_pressure_spikes(x.data(), 1024, e->pre.FlagList);
  EXPECT_EQ(x[0], first_good);
  EXPECT_EQ(x[1], first_good);
  EXPECT_EQ(x[2], first_good);
}

TEST(Preprocess, PressureComesBackMeanFreeAndDepthFollows) {
  auto e = test::make_engine();
  test::open_burst(*e, SW_METHOD_PUV, 1024);
  for (int i = 0; i < 1024; ++i) {
    WaveSample s = test::wave_sample(12.0f + 0.0005f * static_cast<float>(i));
    set_wave_sample(*e, s);
  }
  auto ast = test::ast_series();
  pre_process(*e, 1024, *ast);
  // For the ramp 12 + 0.0005 i the mean is 12 + 0.0005 * 511.5 = 12.25575. Mean depth is 0.5
  // higher than mean pressure, and the stored pressure loses both mean and trend.
  EXPECT_NEAR(e->pre.MeanPressure, 12.0 + 0.0005 * 511.5, 1e-5);
  EXPECT_NEAR(e->pre.MeanDepth, 0.5 + 12.0 + 0.0005 * 511.5, 1e-5);
  EXPECT_NEAR(mean(e->burst.pressure, 1024), 0.0, 1e-5);
  for (int i = 0; i < 1024; ++i) ASSERT_NEAR(e->burst.pressure[i], 0.0f, 2e-5) << "index " << i;
  EXPECT_EQ(ast->Processed, 1);
}

}  // namespace
}  // namespace sw
