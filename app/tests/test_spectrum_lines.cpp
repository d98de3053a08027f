// Golden lines of the .was, .wdr, .wcf and .wst files.
#include <gtest/gtest.h>

#include "result_fixture.h"
#include "result_writer.h"
#include "string_sink.h"

namespace surfscope {
namespace {

using testing::ResultFixture;
using testing::StringSink;

// One writer serves every burst in order, so state it keeps (such as a frequency line written
// once) carries from burst to burst. Each WriteBurst must succeed, and each write call comes back
// as its own string.
std::vector<std::string> Lines(ResultKind kind, const std::vector<BurstResult>& bursts) {
  StringSink sink;
  auto writer = MakeResultWriter(kind);
  for (const BurstResult& b : bursts) EXPECT_TRUE(writer->WriteBurst(b, sink));
  return sink.writes;
}

TEST(WasLines, FrequencyLineOnceThenOneLinePerBurst) {
  ResultFixture f;
  f.par.SpectrumSource = SW_SOURCE_PRESSURE;
  BurstResult first = f.Result(SW_METHOD_PUV);
  BurstResult second = first;
  second.burst_number = 2;
  // The first burst produces the frequency line plus its spectrum line. The second burst, with the
  // same spectrum, adds only its spectrum line.
  EXPECT_EQ(Lines(ResultKind::kWas, {first, second}),
            (std::vector<std::string>{"0.0500000 0.0600000 0.0700000 0.0800000\r\n",
                                      "0.0010000 0.5000000 12.2500000 0.0000000\r\n",
                                      "0.0010000 0.5000000 12.2500000 0.0000000\r\n"}));
}

TEST(WasLines, TrackGridForTrackSources) {
  // SUV with the depth-optimized source writes on the surface-track grid:
  // N_ast values and the track grid's end frequency.
  ResultFixture f;
  EXPECT_EQ(Lines(ResultKind::kWas, {f.Result(SW_METHOD_SUV)}),
            (std::vector<std::string>{"0.0500000 0.0600000 0.0700000 0.0800000 0.0900000\r\n",
                                      "0.0010000 0.5000000 12.2500000 0.0000000 3.0000000\r\n"}));
}

// The unknown source still produces the frequency line, but no spectrum line follows it.
TEST(WasLines, UnknownSourceOfTrackMethodWritesOnlyTheFrequencies) {
  ResultFixture f;
  f.par.SpectrumSource = 7;
  EXPECT_EQ(Lines(ResultKind::kWas, {f.Result(SW_METHOD_MLMST)}),
            (std::vector<std::string>{"0.0500000 0.0600000 0.0700000 0.0800000\r\n"}));
}

// With 98 frequencies from 0.02 to 0.99 the step is (0.99 − 0.02) / 97 = 0.01. The last value must
// be the end frequency itself, not start plus an accumulated step.
TEST(WasLines, LastFrequencyIsTheEndFrequencyItself) {
  ResultFixture f;
  f.par.SpectrumSource = SW_SOURCE_PRESSURE;
  f.par.StartFreq = 0.02f;
  f.par.EndFreq = 0.99f;
  BurstResult b = f.Result(SW_METHOD_PUV);
  b.freq_count = 98;
  const std::string line = Lines(ResultKind::kWas, {b})[0];
  // The last 21 characters are two nine-character values, one space and CR LF.
  EXPECT_EQ(line.substr(line.size() - 21), "0.9800000 0.9900000\r\n");

  // One frequency: the frequency line holds only the end frequency.
  b.freq_count = 1;
  // With one frequency there is no step, and the end frequency is written rather than the start
  // frequency.
  EXPECT_EQ(Lines(ResultKind::kWas, {b}),
            (std::vector<std::string>{"0.9900000\r\n", "0.0010000\r\n"}));
}

TEST(WasLines, FrequencyLineAlsoWhenTheFirstBurstHadNoHeader) {
  // A first burst whose header was lost in a damaged record still gets the
  // frequency line ahead of its spectrum, and only once.
  ResultFixture f;
  f.par.SpectrumSource = SW_SOURCE_PRESSURE;
  BurstResult headless = f.Result(SW_METHOD_PUV);
  // burst_number 0 marks the burst whose header was lost.
  headless.burst_number = 0;
  BurstResult next = headless;
  next.burst_number = 1;
  const auto lines = Lines(ResultKind::kWas, {headless, next});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "0.0500000 0.0600000 0.0700000 0.0800000\r\n");
  // Both bursts carry the same spectrum, so their lines must be identical.
  EXPECT_EQ(lines[2], lines[1]);
}

// Frequencies are written with two decimals and directions with one, right-aligned in eight
// columns. A -99999.0 value is longer than its column, which only pushes the line right.
TEST(WdrLines, FrequenciesAndDirections) {
  ResultFixture f;
  EXPECT_EQ(Lines(ResultKind::kWdr, {f.Result(SW_METHOD_MLM)}),
            (std::vector<std::string>{"   0.05    0.06    0.07    0.08\r\n",
                                      "   10.0    20.3 -99999.0   360.0\r\n"}));
}

// The value placed in OutB2[3] appears as the last column of the fourth line, rounded to four
// decimals.
TEST(WcfLines, FourCoefficientLinesAsStored) {
  ResultFixture f;
  f.spectrum.OutB2[3] = -1.23456f;
  EXPECT_EQ(Lines(ResultKind::kWcf, {f.Result(SW_METHOD_SUV)}),
            (std::vector<std::string>{
                " 0.5000 -0.2500  0.0000  1.0000\r\n", " 0.0000  0.0000  0.0000  0.0000\r\n",
                " 0.0000  0.0000  0.0000  0.0000\r\n", " 0.0000  0.0000  0.0000 -1.2346\r\n"}));
}

// Each track value takes one line: a two-digit burst number, a two-digit index counted from 1, and
// the value with three decimals. PUV and MLM write no lines at all.
TEST(WstLines, TrackMethodsOnly) {
  ResultFixture f;
  f.track.Values[0] = 1.5f;
  f.track.Values[1] = 12.3456f;
  f.track.Values[2] = -99999.0f;
  BurstResult b = f.Result(SW_METHOD_MLMST);
  b.burst_number = 7;
  b.track_count = 3;
  EXPECT_EQ(
      Lines(ResultKind::kWst, {b}),
      (std::vector<std::string>{"07 01   1.500\r\n", "07 02  12.346\r\n", "07 03 -99999.000\r\n"}));
  EXPECT_TRUE(Lines(ResultKind::kWst, {f.Result(SW_METHOD_PUV)}).empty());
  EXPECT_TRUE(Lines(ResultKind::kWst, {f.Result(SW_METHOD_MLM)}).empty());
}

// The two-digit widths are minimums, so 123 and 100 are written in full.
TEST(WstLines, NumbersAbove99WidenTheColumns) {
  ResultFixture f;
  BurstResult b = f.Result(SW_METHOD_SUV);
  b.burst_number = 123;
  b.track_count = 100;
  const auto lines = Lines(ResultKind::kWst, {b});
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[99], "123 100   0.000\r\n");
}

// A huge track_count is clamped to SW_MAX_TRACK, and a negative count writes nothing.
TEST(WstLines, NeverPastTheEngineTrack) {
  ResultFixture f;
  BurstResult b = f.Result(SW_METHOD_SUV);
  b.track_count = 1 << 20;
  EXPECT_EQ(Lines(ResultKind::kWst, {b}).size(), static_cast<size_t>(SW_MAX_TRACK));
  b.track_count = -5;
  EXPECT_TRUE(Lines(ResultKind::kWst, {b}).empty());
}

// Every result kind must return false when the sink refuses a write.
TEST(ResultWriters, WriteFailureIsReported) {
  ResultFixture f;
  for (ResultKind kind : {ResultKind::kWap, ResultKind::kWas, ResultKind::kWdr, ResultKind::kWds,
                          ResultKind::kWcf, ResultKind::kWst}) {
    StringSink sink;
    sink.fail = true;
    EXPECT_FALSE(MakeResultWriter(kind)->WriteBurst(f.Result(SW_METHOD_SUV), sink))
        << ResultExtension(kind);
  }
}

}  // namespace
}  // namespace surfscope
