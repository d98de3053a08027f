// Grid and track counts must equal the engine's own.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_counts.h"

namespace surfscope {
namespace {

TEST(EngineCounts, GridCountsAsTheEngine) {
  struct Case {
    float start, end, step;
    int limit, expected;
  } cases[] = {
      // (1/0.05f) * (0.5f - 0.05f) is 8.99999985 in extended precision; a
      // single-precision quotient rounds to 9 and would count one more.
      {0.05f, 0.50f, 0.05f, 200, 9},        {0.02f, 0.99f, 0.01f, 200, 98},
      {0.01f, 0.49f, 0.01f, 200, 49},       {0.02f, 1.0f, 0.01f, 400, 99},
      {0.5f, 0.5f, 0.01f, 200, 1},          {0.01f, 3.0f, 0.005f, 200, 200},
      {0.01f, 3.0f, 0.005f, 400, 400},      {0.5f, 0.2f, 0.01f, 200, 1},  // negative span
      {0.0f, 1.0f, 0.0f, 200, 200},                                       // infinite span
      {std::nanf(""), 1.0f, 0.01f, 200, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GridCount(c.start, c.end, c.step, c.limit), c.expected)
        << c.start << " .. " << c.end << " step " << c.step;
  }
}

TEST(EngineCounts, BurstLengthAndTrackValues) {
  const int header[] = {2400, 2048, 1500, 1024, 700, 512, 300, 0};
  const int length[] = {2048, 2048, 1024, 1024, 512, 512, 300, 0};
  for (size_t i = 0; i < std::size(header); ++i) {
    EXPECT_EQ(EngineBurstLength(header[i]), length[i]) << header[i];
  }
  EXPECT_EQ(TrackValueCount(1024, 1024), 2048);
  EXPECT_EQ(TrackValueCount(4096, 2400), 4096);  // configured beyond what the engine holds
  EXPECT_EQ(TrackValueCount(60000, 1500), 2048);
  EXPECT_EQ(TrackValueCount(512, 2048), 1024);
  EXPECT_EQ(TrackValueCount(-3, 1024), 0);
}

}  // namespace
}  // namespace surfscope
