// Golden .wap lines of the four layouts, fill values included.
#include <gtest/gtest.h>

#include "fill_values.h"
#include "result_fixture.h"
#include "result_writer.h"
#include "string_sink.h"

namespace surfscope {
namespace {

using testing::ResultFixture;
using testing::StringSink;

// A .wap burst must produce exactly one write, and that one line is returned.
std::string WapLine(ResultFixture& f, int method, OutputMask outputs) {
  StringSink sink;
  auto writer = MakeResultWriter(ResultKind::kWap);
  EXPECT_TRUE(writer->WriteBurst(f.Result(method, outputs), sink));
  EXPECT_EQ(sink.writes.size(), 1u);
  return sink.All();
}

// PUV and MLM share the standard layout. The alternative layout differs only in printing two
// decimals (123.45) in place of one. SUV's standard layout adds extra height and period columns
// and two integer columns. With both output bits set, MLMST uses the alternative layout.
TEST(WapLines, FourLayouts) {
  struct Case {
    const char* name;
    int method;
    OutputMask outputs;
    const char* line;
  } cases[] = {
      {"standard PUV", SW_METHOD_PUV, kOutputWap,
       "03 07 2024 09 05 00  1.23  6.50 10.00 275.25 30.40   5.50  0.75 12.35  0.25 123.4   0\r\n"},
      {"standard MLM", SW_METHOD_MLM, kOutputWap,
       "03 07 2024 09 05 00  1.23  6.50 10.00 275.25 30.40   5.50  0.75 12.35  0.25 123.4   0\r\n"},
      {"alternative PUV", SW_METHOD_PUV, kOutputWapAlt,
       "03 07 2024 09 05 00  1.23  6.50 10.00 275.25 30.40   5.50  0.75 12.35  0.25 123.45   "
       "0\r\n"},
      {"standard SUV", SW_METHOD_SUV, kOutputWap,
       "03 07 2024 09 05 00  1.23  1.00  1.50  2.25  6.50 10.00  5.00 275.25 30.40   5.50 0.75 "
       "12.35    3   12  0.25 123.4   0\r\n"},
      {"alternative MLMST with both bits", SW_METHOD_MLMST, kOutputWap | kOutputWapAlt,
       "03 07 2024 09 05 00  1.23  1.00  1.50  2.25  6.50 10.00  5.00 275.25 30.40   5.50  0.75 "
       "12.35  0.25 123.45   0\r\n"},
  };
  // Each case builds its own fixture, so no case depends on what an earlier one left behind.
  for (const Case& c : cases) {
    ResultFixture f;
    EXPECT_EQ(WapLine(f, c.method, c.outputs), c.line) << c.name;
  }
}

TEST(WapLines, UnprocessedBurstWritesFillValues) {
  // Hm0 stays the engine's -99999, Tp and the other parameters take their fill values.
  ResultFixture f;
  f.MakeUnprocessed();
  // The test applies the fill values itself before writing. The last column, 32, is the fixture's
  // error code for an unprocessed burst.
  ReplaceInvalidWaveParameters(f.wave);
  EXPECT_EQ(WapLine(f, SW_METHOD_PUV, kOutputWap),
            "03 07 2024 09 05 00 -99999.00 -9.99 -9.99 -99.99 -9.99 -99.99 -0.99 -99.00 "
            "-99999.00 -99999.0  32\r\n");
  EXPECT_EQ(WapLine(f, SW_METHOD_SUV, kOutputWap),
            "03 07 2024 09 05 00 -99999.00 -9.99 -9.99 -9.99 -9.99 -9.99 -9.99 -99.99 -9.99 "
            "-99.99 -0.99 -99.00 -99999 -99999 -99999.00 -99999.0  32\r\n");
}

// Nothing is clipped. The %.2f form of 3e30f prints the float's exact value in full, and the
// columns after it shift right. The error code 0x404 prints as 1028.
TEST(WapLines, WideValuesShiftTheColumns) {
  ResultFixture f;
  f.wave.Hm0 = 3e30f;
  f.wave.ErrorCode = 0x404;
  const std::string line = WapLine(f, SW_METHOD_SUV, kOutputWap);
  EXPECT_EQ(line.substr(0, 20), "03 07 2024 09 05 00 ");
  EXPECT_EQ(line.substr(line.size() - 7), " 1028\r\n");
  EXPECT_NE(line.find(" 2999999894026671207801419726848.00  1.00 "), std::string::npos) << line;
}

TEST(FillValues, ReplacedAtOrBelowTheirLimits) {
  WavePar w{};
  w.Hm0 = -99999.0f;
  w.H3 = -9.0f;    // at the limit: replaced
  w.H10 = -8.99f;  // above: kept
  w.Tz = 0.0f;     // zero period: replaced
  w.DirTp = -9.5f;
  w.Mdir = 12.0f;
  w.UI = -100.0f;
  w.MeanPressure = -9.0f;
  w.AstMeanDistance = -99999.0f;
  w.Tp = -99999.0f;
  ReplaceInvalidWaveParameters(w);
  EXPECT_EQ(w.Hm0, -99999.0f);
  EXPECT_EQ(w.H3, -9.99f);
  EXPECT_EQ(w.H10, -8.99f);
  EXPECT_EQ(w.Tz, -9.99f);
  EXPECT_EQ(w.DirTp, -99.99f);
  EXPECT_EQ(w.Mdir, 12.0f);
  EXPECT_EQ(w.UI, -0.99f);
  EXPECT_EQ(w.MeanPressure, -99.0f);
  EXPECT_EQ(w.AstMeanDistance, -99.0f);
  EXPECT_EQ(w.Tp, -9.99f);
}

}  // namespace
}  // namespace surfscope
