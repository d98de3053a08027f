// Closing a burst: the missing-sample rule at the end of the burst.
#include <gtest/gtest.h>

#include <climits>

#include "engine_fixture.h"

namespace sw {
namespace {

using test::make_engine;

constexpr float kStale = -3.0f;  // what an earlier burst left in the series

struct CloseCase {
  int passed;     // samples handed to the engine
  int32_t count;  // the caller's count given to the preprocessing
  int missing;    // expected MissingSamples
  bool filled;    // the tail repeats the last sample passed
  int received;   // expected SamplesReceived
};

TEST(CloseBurst, ShortTailsRepeatTheLastSampleLongOnesStay) {
  const CloseCase cases[] = {
      {1000, 1000, 24, true, 1024},  // 24 missing, at most 51 filled
      {970, 970, 54, false, 970},    // 54 missing: left as it is
      {973, 973, 51, true, 1024},    // exactly 5 %
      {972, 972, 52, false, 972},
      {1024, 1025, 0, false, 1025},  // single-point instruments count one record more
      {0, -5, 1024, false, 0},       // a negative count is no sample at all
      {10, INT_MIN, 1024, false, 0},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "passed " << c.passed << " count " << c.count);
    auto e = make_engine();
    test::open_burst(*e, SW_METHOD_MLM, 1024);
    BurstState& b = e->burst;
    for (int k = 0; k < kMaxSamples; ++k) {
      b.vel1[k] = b.vel2[k] = b.vel3[k] = b.fourth[k] = kStale;
      b.track[2 * k] = b.track[2 * k + 1] = kStale;
    }
    for (int i = 0; i < c.passed; ++i) {
      WaveSample s = test::wave_sample(10.0f, 5.0f + 0.001f * i, 0.001f * i);
      s.Fourth = 6.0f + 0.001f * i;
      s.Vel2 = 0.5f;
      set_wave_sample(*e, s);
    }
    auto ast = test::ast_series();
    pre_process(*e, c.count, *ast);
    EXPECT_TRUE(b.BurstReady);
    EXPECT_EQ(ast->Processed, 1);
    EXPECT_EQ(b.MissingSamples, c.missing);
    EXPECT_EQ(b.SamplesReceived, c.received);
    const int last = c.passed - 1;
    for (int k = c.passed; k < 1024; ++k) {
      if (c.filled) {
        ASSERT_EQ(b.vel1[k], b.vel1[last]) << "index " << k;
        ASSERT_EQ(b.vel2[k], 0.5f) << "index " << k;
        ASSERT_EQ(b.fourth[k], b.fourth[last]) << "index " << k;
        ASSERT_EQ(b.track[2 * k], b.track[2 * last]) << "index " << k;
        ASSERT_EQ(b.track[2 * k + 1], b.track[2 * last + 1]) << "index " << k;
      } else {
        ASSERT_EQ(b.vel1[k], kStale) << "index " << k;
        ASSERT_EQ(b.track[2 * k + 1], kStale) << "index " << k;
      }
    }
    EXPECT_EQ(b.vel1[1024], kStale) << "nothing past the burst";
  }
}

TEST(CloseBurst, ASecondPreprocessingDoesNotCountTheTailAgain) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_MLM, 1024);
  test::feed_constant(*e, 970, 10.0f, 9.0f);
  auto ast = test::ast_series();
  pre_process(*e, 970, *ast);
  pre_process(*e, 1000, *ast);
  EXPECT_EQ(e->burst.MissingSamples, 54);
  EXPECT_EQ(e->burst.SamplesReceived, 1000);
}

TEST(CloseBurst, InvalidSamplesAndTheTailAddUp) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_MLM, 1024);
  for (int i = 0; i < 1000; ++i) {
    WaveSample s = test::wave_sample(10.0f);
    s.Valid = i % 100 == 0 ? 0 : 1;
    set_wave_sample(*e, s);
  }
  auto ast = test::ast_series();
  pre_process(*e, 1000, *ast);
  EXPECT_EQ(e->burst.MissingSamples, 10 + 24);
}

}  // namespace
}  // namespace sw
