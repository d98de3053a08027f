// Opening a burst from its header and taking its samples.
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

using test::make_engine;

// Header counts from 512 up are cut to the largest power of two not above them, with 2048 as the
// ceiling: 2400 gives 2048, 1500 gives 1024, 700 gives 512 and 65535 gives 2048. The counts 300
// and 0 stay as given. The cut value must appear both as the burst length and as the
// configuration's samples per burst.
TEST(WaveHeader, SampleCountIsCutToThePowerOfTwoTheAnalysisUses) {
  const struct {
    uint16_t count;
    int expected;
  } cases[] = {{2400, 2048}, {2048, 2048}, {1500, 1024}, {1024, 1024}, {700, 512},
               {512, 512},   {300, 300},   {0, 0},       {65535, 2048}};
  for (const auto& c : cases) {
    auto e = make_engine();
    set_instrument_config(*e, test::profiler_config());
    set_wave_header(*e, test::wave_header(c.count));
    EXPECT_EQ(e->burst.N, c.expected) << "header count " << c.count;
    EXPECT_EQ(e->cfg.SamplesPerBurst, c.expected) << "header count " << c.count;
  }
}

// One wave-cell geometry case. It holds the configuration's instrument kind, head frequency and
// cell size count, the header's wave cell size and position counts, and the expected wave cell
// size and offset in metres.
struct CellCase {
  int32_t kind;
  float head_hz;
  int16_t cell_raw;  // configuration's cell size, counts
  int16_t size_raw, pos_raw;
  double size, offset;  // m
};

TEST(WaveHeader, WaveCellGeometryFromRawCounts) {
  const std::vector<CellCase> cases = {
      // 750 / (12000 * 4/255) = 3.984375: floor(796.875) / 25600; offset floor(457.76 - 300) / 100
      {0, 12000.0f, 3, 2, 200, 796.0 * 3.90625e-05, 1.57},
      // velocimeter: floor(64 * 15.625) / 100 / 25600; offset floor(228.88 - 0.04) / 100
      {1, 6000000.0f, 3, 64, 100, 10.0 * 3.90625e-05, 2.28},
      // profiler with track: offset from the wave cell size itself, floor(1144.41 - 1.87) / 100
      {3, 1000000.0f, 100, 100, 500, 478.0 * 3.90625e-05, 11.42},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const CellCase& c = cases[i];
    auto e = make_engine();
    // The configuration goes in before the header because the expected geometry changes with these
    // three configuration fields alone, so the header must read them when it is set.
    InstrumentConfig config = test::profiler_config();
    config.InstrumentKind = c.kind;
    config.HeadFrequency = c.head_hz;
    config.CellSizeRaw = c.cell_raw;
    set_instrument_config(*e, config);
    WaveHeader h = test::wave_header(1024);
    h.WaveCellSizeRaw = c.size_raw;
    h.WaveCellPosRaw = c.pos_raw;
    set_wave_header(*e, h);
    EXPECT_NEAR(e->burst.WaveCellSize, c.size, 1e-7) << "case " << i;
    EXPECT_NEAR(e->burst.WaveCellOffset, c.offset, 1e-6) << "case " << i;
    // The distance is checked as the size plus the offset in every case, so the three values must
    // stay consistent.
    EXPECT_NEAR(e->burst.WaveCellDistance, c.size + c.offset, 1e-6) << "case " << i;
  }
}

TEST(WaveHeader, ResetsTheBurstButKeepsThePreviousResults) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_PUV, 1024);
  WaveSample s = test::wave_sample(10.0f);
  // An amplitude of 3 on beam two sets the low-amplitude bit. The invalid record that follows adds
  // a missing sample. Together they give the new header an error code and two counters to clear.
  s.Amp2 = 3;
  set_wave_sample(*e, s);
  s.Valid = 0;
  set_wave_sample(*e, s);
  e->burst.BurstReady = true;
  e->res.BurstProcessed = true;
  // A new header zeroes the counters, the error code and BurstReady, but the result flag of the
  // earlier burst stays set.
  set_wave_header(*e, test::wave_header(512));
  EXPECT_EQ(e->burst.SamplesReceived, 0);
  EXPECT_EQ(e->burst.MissingSamples, 0);
  EXPECT_EQ(e->burst.ErrorCode, 0);
  EXPECT_FALSE(e->burst.BurstReady);
  EXPECT_TRUE(e->res.BurstProcessed);
}

TEST(WaveSample, SamplesBeyondTheBurstAreIgnored) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_PUV, 1024);
  test::feed_constant(*e, 1024, 10.0f, 9.0f);
  WaveSample extra = test::wave_sample(99.0f, 99.0f);
  extra.Valid = 0;
  // Without the bounds check, this amplitude of 1 would set the low-amplitude bit like any taken
  // record.
  extra.Amp1 = 1;  // a low amplitude on an ignored sample does not count either
  set_wave_sample(*e, extra);
  EXPECT_EQ(e->burst.SamplesReceived, 1024);
  EXPECT_EQ(e->burst.MissingSamples, 0);
  EXPECT_EQ(e->burst.ErrorCode, 0);
  // A taken record has Valid set to 1, even when it was invalid, so a 0 left here shows the 1025th
  // record was not taken.
  EXPECT_EQ(extra.Valid, 0) << "an ignored record is not written";
  EXPECT_EQ(e->burst.pressure[1023], 10.0f);
  EXPECT_EQ(e->burst.pressure[1024], 0.0f);
  // Each sample takes two track slots, so index 2048 is where a 1025th sample's first track value
  // would go.
  EXPECT_EQ(e->burst.track[2048], 0.0f);
}

TEST(WaveSample, GoodSampleFillsEverySeriesWithPressureOffset) {
  auto e = make_engine();
  set_instrument_config(*e, test::profiler_config());
  ProcPar p = test::proc_par(SW_METHOD_SUV);
  // The offset is added to the pressure: 10 plus -1.5 gives the 8.5 expected in pressure[0].
  p.PressureOffset = -1.5f;
  set_proc_par(*e, p);
  set_wave_header(*e, test::wave_header(512));
  WaveSample s = test::wave_sample(10.0f);
  s.Ast1 = 8.0f;
  s.Vel1 = 0.1f;
  s.Vel2 = 0.2f;
  s.Vel3 = 0.3f;
  s.Fourth = 8.5f;
  set_wave_sample(*e, s);
  const BurstState& b = e->burst;
  EXPECT_EQ(b.pressure[0], 8.5f);
  EXPECT_EQ(b.vel1[0], 0.1f);
  EXPECT_EQ(b.vel2[0], 0.2f);
  EXPECT_EQ(b.vel3[0], 0.3f);
  EXPECT_EQ(b.fourth[0], 8.5f);
  // Sample i fills track[2i] from Ast1 and track[2i+1] from Fourth, so sample 0 gives 8.0 and 8.5.
  EXPECT_EQ(b.track[0], 8.0f);
  EXPECT_EQ(b.track[1], 8.5f);
  EXPECT_EQ(b.SamplesReceived, 1);
}

TEST(WaveSample, InvalidSamplesRepeatThePreviousOneOrStartAtZero) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_SUV, 512);
  // Leave stale values from an earlier burst in the series.
  e->burst.pressure[0] = e->burst.vel1[0] = e->burst.track[0] = e->burst.track[1] = 5.0f;
  // The invalid record carries values of its own (77, 77, 7), and none of them may reach any
  // series.
  WaveSample bad = test::wave_sample(77.0f, 77.0f, 7.0f);
  bad.Valid = 0;
  set_wave_sample(*e, bad);
  EXPECT_EQ(bad.Valid, 1) << "the library marks the record as taken";
  const BurstState& b = e->burst;
  for (const float v :
       {b.pressure[0], b.vel1[0], b.vel2[0], b.vel3[0], b.fourth[0], b.track[0], b.track[1]}) {
    // With no earlier sample in this burst, an invalid first record writes zeros. It neither keeps
    // the stale 5.0 nor takes its own values.
    EXPECT_EQ(v, 0.0f);
  }
  WaveSample good = test::wave_sample(10.0f, 9.0f, 0.4f);
  good.Fourth = 9.5f;
  set_wave_sample(*e, good);
  bad.Valid = 0;
  set_wave_sample(*e, bad);
  // Index 2 is the second invalid record. It copies every series from the good sample at index 1,
  // including both track slots 4 and 5.
  EXPECT_EQ(b.pressure[2], 10.0f);
  EXPECT_EQ(b.vel1[2], 0.4f);
  EXPECT_EQ(b.vel2[2], 0.4f);
  EXPECT_EQ(b.vel3[2], 0.4f);
  EXPECT_EQ(b.fourth[2], 9.5f);
  EXPECT_EQ(b.track[4], 9.0f);
  EXPECT_EQ(b.track[5], 9.5f);
  EXPECT_EQ(b.SamplesReceived, 3);
  // Both invalid records count as received and as missing.
  EXPECT_EQ(b.MissingSamples, 2);
}

// An amplitude of 17 or 0 on beam one, two or three sets the low-amplitude bit, while 18 on all
// three does not. Beam four is not checked, and an invalid record still has its amplitudes
// checked.
TEST(WaveSample, LowAmplitudeOfBeamsOneToThreeSetsTheFlag) {
  const struct {
    uint16_t a1, a2, a3, a4;
    uint8_t valid;
    bool flagged;
  } cases[] = {
      {17, 100, 100, 100, 1, true}, {100, 17, 100, 100, 1, true}, {100, 100, 17, 100, 1, true},
      {18, 18, 18, 0, 1, false},    {0, 100, 100, 100, 1, true},  {100, 100, 17, 100, 0, true},
  };
  for (const auto& c : cases) {
    auto e = make_engine();
    test::open_burst(*e, SW_METHOD_PUV, 1024);
    test::feed_constant(*e, 500, 10.0f, 9.0f);
    WaveSample s = test::wave_sample(10.0f);
    s.Amp1 = c.a1;
    s.Amp2 = c.a2;
    s.Amp3 = c.a3;
    s.Amp4 = c.a4;
    s.Valid = c.valid;
    set_wave_sample(*e, s);
    // Here 500 + 1 + 523 fills the 1024-sample burst, so the bit must still be set after the
    // remaining good samples.
    test::feed_constant(*e, 523, 10.0f, 9.0f);
    EXPECT_EQ((e->burst.ErrorCode & SW_ERR_LOW_AMPLITUDE) != 0, c.flagged)
        << "amplitudes " << c.a1 << " " << c.a2 << " " << c.a3 << " " << c.a4 << " valid "
        << int(c.valid);
  }
}

}  // namespace
}  // namespace sw
