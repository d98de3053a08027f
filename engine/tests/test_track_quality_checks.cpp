// The surface-track checks: No Detects, Bad Detects, repair and usability.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

using Track = std::function<float(int)>;  // track value at index 0 .. 2N-1, m

// Keeps the engine and the track series from test::ast_series together, so a test can read both
// the engine's preprocessing state (pre) and the series that pre_process filled after the run has
// returned.
struct TrackRun {
  std::unique_ptr<Engine> e;
  std::unique_ptr<AstSeries> ast;
};

// The defaults give the burst most tests use: constant 10 dbar pressure, 0.5 m mounting, SUV
// method, 1024 samples at rate 1, with the track checks on and the given levels off. The depth the
// checks see is pressure plus mounting, here 10.5 m.
struct TrackSetup {
  float pressure = 10.0f;  // dbar, constant over the burst
  float mounting = 0.5f;   // m
  int32_t method = SW_METHOD_SUV;
  uint8_t use_given = 0;
  uint8_t skip = 0;
  uint16_t n = 1024;
  int32_t rate = 1;
};

// Runs one burst through intake and preprocessing on engine e.
void run_burst(Engine& e, AstSeries& ast, const TrackSetup& s, const Track& track) {
  // Configuration, processing parameters and header are all set before the first sample is stored;
  // pre_process then runs on the n samples just stored.
  set_instrument_config(e, test::profiler_config(s.rate));
  ProcPar p = test::proc_par(s.method);
  p.MountingHeight = s.mounting;
  set_proc_par(e, p);
  set_wave_header(e, test::wave_header(s.n));
  for (int i = 0; i < s.n; ++i) {
    // Each wave sample carries two track values: index 2i goes through test::wave_sample and 2i +
    // 1 into Fourth. So the track has 2N values, 2048 for n = 1024.
    WaveSample w = test::wave_sample(s.pressure, track(2 * i));
    w.Fourth = track(2 * i + 1);
    set_wave_sample(e, w);
  }
  // UseGiven and SkipAstCheck travel on the series, not on the engine, and are set only after the
  // samples are stored.
  ast.UseGiven = s.use_given;
  ast.SkipAstCheck = s.skip;
  pre_process(e, s.n, ast);
}

TrackRun run(const TrackSetup& s, const Track& track) {
  // Each call starts from a new engine and a new series, so nothing carries over between runs.
  // Tests that need state to persist call run_burst on one engine instead.
  TrackRun r{test::make_engine(), test::ast_series()};
  run_burst(*r.e, *r.ast, s, track);
  return r;
}

// Returns level at every index except those listed. With duplicate indices the first pair wins.
// The list is captured by value, so the lambda outlives the argument.
Track constant_with(float level, std::vector<std::pair<int, float>> changes) {
  return [=](int i) {
    for (const auto& [at, v] : changes) {
      if (at == i) return v;
    }
    return level;
  };
}

// At 10 dbar a 10 m track gives a mean distance of 10. Index 2048 still holds the -7 that the
// series starts with. The rate of 2 values per second is two track values per sample at rate 1.
TEST(TrackQuality, ConstantTrackAtTheSurfacePassesEveryCheck) {
  const TrackRun r = run({}, constant_with(10.0f, {}));
  EXPECT_TRUE(r.e->pre.AstValid);
  EXPECT_EQ(r.ast->AstOk, 1);
  EXPECT_EQ(r.ast->Processed, 1);
  EXPECT_EQ(r.e->pre.NoDetects, 0);
  EXPECT_EQ(r.e->pre.BadDetects, 0);
  EXPECT_FLOAT_EQ(r.e->pre.AstMeanDistance, 10.0f);
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(r.ast->Values[i], 10.0f) << "index " << i;
  EXPECT_EQ(r.ast->Values[2048], -7.0f) << "only 2N values are handed back";
  EXPECT_EQ(r.e->pre.AstSampleCount, 2048);
  EXPECT_EQ(r.e->pre.AstSampleRate, 2.0f);
}

// Rate 2 doubles both factors: 2 values per sample times 2 samples per second gives 4 per second,
// and 512 samples give 1024 values.
TEST(TrackQuality, TrackSampleRateFollowsTheBurstRate) {
  TrackSetup s;
  s.rate = 2;
  s.n = 512;
  const TrackRun r = run(s, constant_with(10.0f, {}));
  EXPECT_EQ(r.e->pre.AstSampleRate, 4.0f);
  EXPECT_EQ(r.e->pre.AstSampleCount, 1024);
}

// valid, no_detects and bad_detects are the expected AstValid and counts. repaired lists indices
// whose value must read back as given.
struct DetectCase {
  const char* name;
  std::vector<std::pair<int, float>> changes;  // on a 10 m track
  bool valid;
  int no_detects, bad_detects;
  std::vector<std::pair<int, float>> repaired;  // expected values after the checks
};

TEST(TrackQuality, NoDetectsAndBadDetects) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Two leading zeros reject the track and count as both kinds. One bad leading value, a tiny or
  // zero value, NaN, or a value above the depth's upper limit each count as one No Detect and are
  // replaced by 10. A single 12 m spike is a Bad Detect. Three equal 14 m values count as neither,
  // yet index 1001 still reads 10 afterwards.
  const std::vector<DetectCase> cases = {
      {"first_two_zeros_reject", {{0, 0.0f}, {1, 0.0f}}, false, 2, 2, {}},
      {"only_sample_0_bad", {{0, 0.0f}}, true, 1, 0, {{0, 10.0f}}},
      {"leading_value_over_the_limit", {{0, 17.0f}}, true, 1, 0, {{0, 10.0f}}},
      {"value_0_005_is_a_no_detect", {{100, 0.005f}}, true, 1, 0, {{100, 10.0f}}},
      {"zero_later_is_a_no_detect", {{101, 0.0f}, {102, 0.0f}}, true, 2, 0, {{101, 10.0f}}},
      {"over_the_limit_later", {{500, 16.9f}, {2047, 20.0f}}, true, 2, 0, {{2047, 10.0f}}},
      {"nan_is_a_no_detect", {{700, nan}}, true, 1, 0, {{700, 10.0f}}},
      {"spike_two_metres_up_is_a_bad_detect", {{300, 12.0f}}, true, 0, 1, {{300, 10.0f}}},
      {"level_jump_is_held",
       {{1000, 14.0f}, {1001, 14.0f}, {1002, 14.0f}},
       true,
       0,
       0,
       {{1001, 10.0f}}},
  };
  // SCOPED_TRACE puts the case name on every failure in the loop. Each case gets its own engine.
  for (const DetectCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TrackRun r = run({}, constant_with(10.0f, c.changes));
    EXPECT_EQ(r.e->pre.AstValid, c.valid);
    EXPECT_EQ(r.ast->AstOk, c.valid ? 1 : 0);
    EXPECT_EQ(r.e->pre.NoDetects, c.no_detects);
    EXPECT_EQ(r.e->pre.BadDetects, c.bad_detects);
    for (const auto& [at, v] : c.repaired) EXPECT_EQ(r.ast->Values[at], v) << "index " << at;
  }
}

// The table pins track_upper_limit to these pairs. For example depth 4 gives 7 m and depth 10
// gives 16 m. Depths of 0.8 and below, negative depths and NaN all give 1 m.
TEST(TrackQuality, UpperLimitOfThePlausibleDistance) {
  const struct {
    float depth, upper;
  } cases[] = {{4.0f, 7.0f},
               {0.8f, 1.0f},
               {10.0f, 16.0f},
               {5.0f, 9.0f},
               {0.5f, 1.0f},
               {-3.0f, 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(track_upper_limit(c.depth), c.upper) << "depth " << c.depth;
  }
}

// Each probe sits on a track whose level equals the pressure. Depth is pressure plus mounting, so
// 3.5 + 0.5 = 4 gives a limit of 7. At that depth 7.5 counts as a No Detect and 6.9 does not.
TEST(TrackQuality, UpperLimitDecidesNoDetectsAtShallowDepths) {
  const struct {
    float pressure, mounting, level, probe;
    int no_detects;
  } cases[] = {
      {3.5f, 0.5f, 3.5f, 7.5f, 1},  // depth 4: limit 7
      {3.5f, 0.5f, 3.5f, 6.9f, 0},
      {0.3f, 0.5f, 0.3f, 1.05f, 1},  // depth 0.8: limit 1
      {0.3f, 0.5f, 0.3f, 0.95f, 0},
  };
  for (const auto& c : cases) {
    TrackSetup s;
    s.pressure = c.pressure;
    s.mounting = c.mounting;
    const TrackRun r = run(s, constant_with(c.level, {{200, c.probe}}));
    EXPECT_EQ(r.e->pre.NoDetects, c.no_detects)
        << "depth " << c.pressure + c.mounting << " probe " << c.probe;
  }
}

// 2048 samples give 4096 values, and 10 % of that is 409.6. So 410 zeros is the smallest run that
// exceeds the share, and it rejects the track with no Bad Detects.
TEST(TrackQuality, TooManyNoDetectsRejectWithoutBadDetects) {
  TrackSetup s;
  s.n = 2048;
  std::vector<std::pair<int, float>> gaps;
  for (int i = 1000; i < 1410; ++i) gaps.push_back({i, 0.0f});  // 410 of 4096 > 10 %
  const TrackRun r = run(s, constant_with(10.0f, gaps));
  EXPECT_FALSE(r.e->pre.AstValid);
  EXPECT_EQ(r.ast->AstOk, 0);
  EXPECT_EQ(r.e->pre.NoDetects, 410);
  EXPECT_EQ(r.e->pre.BadDetects, 0);
  EXPECT_EQ(r.e->pre.AstMeanDistance, SW_INVALID_F) << "a rejected track has no mean distance";

  gaps.pop_back();  // 409 is still within the limit
  const TrackRun ok = run(s, constant_with(10.0f, gaps));
  EXPECT_EQ(ok.e->pre.NoDetects, 409);
  EXPECT_FALSE(ok.e->pre.AstValid) << "409 flags reach the limit of the later passes";
}

// At 10 dbar the accepted mean distance lies above a bound between 6.9 and 7.1 and below a bound
// between 12.9 and 13.1. The mean distance is reported whether or not the track is accepted.
TEST(TrackQuality, TrackLevelMustMatchThePressure) {
  const struct {
    float level;
    bool valid;
  } cases[] = {{12.9f, true}, {13.1f, false}, {7.1f, true}, {6.9f, false}};
  for (const auto& c : cases) {
    const TrackRun r = run({}, constant_with(c.level, {}));
    EXPECT_EQ(r.e->pre.AstValid, c.valid) << "level " << c.level;
    EXPECT_FLOAT_EQ(r.e->pre.AstMeanDistance, c.level);
  }
}

// Waves of 1.5 m amplitude: inside the statistical limits, but more than 10 %
// of the samples lie below the given lower level of 1.25 m.
Track waves(int period) {
  // period is counted in track indices. 16 indices are 8 s at two values per second. 6.2831853f is
  // 2π in float.
  return [period](int i) {
    return 10.0f + 1.5f * std::sin(6.2831853f * static_cast<float>(i) / static_cast<float>(period));
  };
}

// One engine and one series serve all three bursts. The given levels GivenLevelLow and
// GivenLevelHigh, once loaded by the burst with UseGiven, are kept in the engine's pre state.
TEST(TrackQuality, GivenLevelsOnceSetStayInForce) {
  auto e = test::make_engine();
  auto ast = test::ast_series();
  TrackSetup s;
  run_burst(*e, *ast, s, waves(16));
  EXPECT_TRUE(e->pre.AstValid);
  EXPECT_EQ(e->pre.NoDetects, 0);
  EXPECT_EQ(e->pre.BadDetects, 0);
  EXPECT_NEAR(e->pre.AstMeanDistance, 10.0f, 1e-3);

  s.use_given = 1;
  run_burst(*e, *ast, s, waves(16));
  EXPECT_FALSE(e->pre.AstValid);
  EXPECT_EQ(e->pre.GivenLevelLow, 1.25f);
  EXPECT_EQ(e->pre.GivenLevelHigh, 2.0f);

  s.use_given = 0;
  run_burst(*e, *ast, s, waves(16));
  EXPECT_FALSE(e->pre.AstValid) << "the given levels are still used";
}

// With SkipAstCheck the bad values come back as they were fed in. AstValid is false and AstOk
// keeps the 0xAA it holds from test::ast_series. Processed is still set.
TEST(TrackQuality, SkipReturnsTheRawTrackUnchecked) {
  TrackSetup s;
  s.skip = 1;
  const TrackRun r = run(s, constant_with(10.0f, {{0, 0.0f}, {1, 0.0f}, {300, 12.0f}}));
  EXPECT_FALSE(r.e->pre.AstValid);
  EXPECT_EQ(r.ast->AstOk, 0xAA) << "not written without the checks";
  EXPECT_EQ(r.ast->Values[0], 0.0f);
  EXPECT_EQ(r.ast->Values[300], 12.0f);
  EXPECT_EQ(r.ast->Processed, 1);
}

TEST(TrackQuality, PressureMethodsLeaveTheTrackAndTheCountsAlone) {
  // The first burst, with SUV, records one No Detect. The second burst runs on the same engine
  // with a pressure method and a fresh series. It leaves NoDetects as it was, marks the track
  // invalid and touches nothing in the series but Processed.
  for (const int32_t method : {SW_METHOD_PUV, SW_METHOD_MLM}) {
    auto e = test::make_engine();
    auto ast = test::ast_series();
    TrackSetup s;
    run_burst(*e, *ast, s, constant_with(10.0f, {{0, 0.0f}}));  // SUV: one No Detect
    ASSERT_EQ(e->pre.NoDetects, 1);
    ASSERT_TRUE(e->pre.AstValid);
    auto fresh = test::ast_series();
    s.method = method;
    run_burst(*e, *fresh, s, constant_with(10.0f, {}));
    EXPECT_FALSE(e->pre.AstValid);
    EXPECT_EQ(e->pre.NoDetects, 1) << "kept from the last burst with track checks";
    EXPECT_EQ(fresh->AstOk, 0xAA);
    EXPECT_EQ(fresh->Values[0], -7.0f);
    EXPECT_EQ(fresh->Processed, 1);
  }
}

}  // namespace
}  // namespace sw
