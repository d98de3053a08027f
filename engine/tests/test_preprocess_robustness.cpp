// Preprocessing returns for any burst length, count and sample values: nothing is
// read or written outside the series (the sanitizer builds check that).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

using Values = std::function<float(int)>;

// Seven value generators, each indexed by sample number: all zero, all NaN, alternating ±infinity,
// alternating ±3e38 (near the float limit, so sums overflow), NaN at every seventh index among
// 10.0, a zero run over the first 60 samples before a slightly wavy 10.0, and small integers from
// -3 to 19.
std::vector<Values> hostile_values() {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return {
      [](int) { return 0.0f; },
      [nan](int) { return nan; },
      [inf](int i) { return i % 2 ? inf : -inf; },
      [](int i) { return i % 3 ? 3e38f : -3e38f; },
      [nan](int i) { return i % 7 == 0 ? nan : 10.0f; },
      [](int i) { return i < 60 ? 0.0f : 10.0f + 0.1f * std::sin(0.7f * static_cast<float>(i)); },
      [](int i) { return static_cast<float>((i * 7919) % 23) - 3.0f; },
  };
}

TEST(PreprocessRobustness, AnyLengthCountAndValues) {
  // Lengths cover zero, a few samples, lengths that are not powers of two and 2048.
  const uint16_t lengths[] = {0, 1, 2, 3, 5, 9, 10, 11, 300, 512, 2048};
  // Method codes 0 and 9 lie outside the named methods.
  const int32_t methods[] = {0, SW_METHOD_PUV, SW_METHOD_SUV, SW_METHOD_MLMST, 9};
  const std::vector<Values> contents = hostile_values();
  auto e = test::make_engine();
  for (const uint16_t n : lengths) {
    for (const int32_t method : methods) {
      for (size_t v = 0; v < contents.size(); ++v) {
        SCOPED_TRACE(::testing::Message() << "N " << n << " method " << method << " values " << v);
        // The engine is reused across every combination, so configuration, parameters and header
        // are set again each time. MountingHeight takes the generator's value at index 1, so it is
        // NaN, infinite or huge in some cases.
        set_instrument_config(*e, test::profiler_config());
        ProcPar p = test::proc_par(method);
        p.MountingHeight = contents[v](1);
        set_proc_par(*e, p);
        set_wave_header(*e, test::wave_header(n));
        const Values& f = contents[v];
        for (int i = 0; i < n; ++i) {
          WaveSample s = test::wave_sample(f(i), f(2 * i), f(i));
          s.Fourth = f(2 * i + 1);
          // Samples 5, 16, 27 and so on are marked invalid.
          s.Valid = i % 11 != 5;
          set_wave_sample(*e, s);
        }
        // n is uint16_t and promotes to int, so n - 1 is -1 when n is 0.
        for (const int32_t count : {static_cast<int32_t>(n), n - 1, INT_MIN, INT_MAX}) {
          auto ast = test::ast_series();
          // Given levels are switched on for every other generator.
          ast->UseGiven = v % 2;
          ast->GivenLevel1 = f(3);
          ast->GivenLevel2 = f(4);
          pre_process(*e, count, *ast);
          ASSERT_EQ(ast->Processed, 1);
          EXPECT_TRUE(ast->AstOk == 0 || ast->AstOk == 1 || ast->AstOk == 0xAA);
          EXPECT_GE(e->pre.NoDetects, 0);
          EXPECT_LE(e->pre.NoDetects, kMaxFlags);
          EXPECT_GE(e->pre.BadDetects, 0);
          // The value at index 2N must still be -7.0f, so nothing was written past 2N samples. The
          // check runs only where 2N is inside the track storage.
          if (2 * n < kMaxTrack) {
            EXPECT_EQ(ast->Values[2 * n], -7.0f) << "past 2N";
          }
        }
        WavePar w{};
        get_wave_par(*e, w);
        // get_wave_par runs first, then process must return the same value as res.BurstProcessed.
        EXPECT_EQ(process(*e), e->res.BurstProcessed);
      }
    }
  }
}

}  // namespace
}  // namespace sw
