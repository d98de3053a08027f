// The getters and the version text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

using test::make_engine;

// Every float field of a WavePar, in record order.
std::vector<float> float_fields(const WavePar& w) {
  return {w.Tm02, w.Tp,  w.DirTp, w.Spr1, w.Mdir, w.UI, w.Hm0,          w.H3,
          w.T3,   w.H10, w.T10,   w.Hmax, w.Tmax, w.Tz, w.MeanPressure, w.AstMeanDistance};
}

void expect_all_invalid(const WavePar& w) {
  const std::vector<float> f = float_fields(w);
  for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i], SW_INVALID_F) << "float field " << i;
  EXPECT_EQ(w.NoDetects, SW_INVALID);
  EXPECT_EQ(w.BadDetects, SW_INVALID);
}

TEST(Getters, BeforeAnyProcessingReportAnUnprocessedBurst) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_PUV, 1024);
  WavePar w;
  // The 0x11 fill makes any field the getter skips show up as a wrong value.
  std::memset(&w, 0x11, sizeof w);
  get_wave_par(*e, w);
  expect_all_invalid(w);
  EXPECT_EQ(w.ErrorCode, SW_ERR_NOT_PROCESSED);
  EXPECT_EQ(w.SpectrumBasis, 0);

  auto spectrum = std::make_unique<WaveSpectrum>();
  get_wave_spectrum(*e, *spectrum);
  // Content is 11 here, against 15 once the track series is valid, and the count follows the wave
  // grid even before processing.
  EXPECT_EQ(test::read(spectrum->Content), 11);
  EXPECT_EQ(test::read(spectrum->FreqCount), e->grids.WaveFreqCount);

  MeanBurstCurrent current{1, 5.0f, 5.0f, 5.0f};
  // Selector 1 with nothing computed yields zeros over the 5.0 placeholders.
  get_mean_burst_current(*e, current);
  EXPECT_EQ(current.Value1, 0.0f);
  EXPECT_EQ(current.Value3, 0.0f);
}

// SpectrumBasis over a burst preprocessed at a given constant pressure.
TEST(Getters, SpectrumBasisFollowsTheSourceAndTheDepthRule) {
  const struct {
    int32_t source;
    float pressure;
    int32_t expected;
  } cases[] = {{SW_SOURCE_PRESSURE, 10.0f, 0},  {SW_SOURCE_VELOCITY, 10.0f, 1},
               {SW_SOURCE_OPTIMIZED, 20.5f, 1}, {SW_SOURCE_OPTIMIZED, 20.0f, 0},
               {SW_SOURCE_AST, 10.0f, 3},       {SW_SOURCE_VELOCITY, 30.0f, 1}};
  // The optimized source gives velocity (1) at 20.5 and pressure (0) at 20.0. The track source
  // gives 3, and plain pressure or velocity give 0 or 1 whatever the pressure.
  for (const auto& c : cases) {
    auto e = make_engine();
    set_instrument_config(*e, test::profiler_config());
    ProcPar p = test::proc_par(SW_METHOD_MLM);
    p.SpectrumSource = c.source;
    set_proc_par(*e, p);
    set_wave_header(*e, test::wave_header(1024));
    test::feed_constant(*e, 1024, c.pressure, 9.0f);
    auto ast = test::ast_series();
    pre_process(*e, 1024, *ast);
    WavePar w{};
    get_wave_par(*e, w);
    EXPECT_EQ(w.SpectrumBasis, c.expected) << "source " << c.source << " pressure " << c.pressure;
    // A pressure-velocity analysis always rests on the pressure spectrum.
    e->res.EffectiveMethod = SW_METHOD_PUV;
    get_wave_par(*e, w);
    EXPECT_EQ(w.SpectrumBasis, 0) << "source " << c.source << " with PUV";
  }
}

TEST(Getters, ProcessedBurstIsCopiedUnlessTheTrackSourceIsUnusable) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_SUV, 1024);
  e->res.BurstProcessed = true;
  e->res.Hm0 = 1.5f;
  e->pre.MeanPressure = 10.0f;
  e->pre.NoDetects = 3;
  e->pre.BadDetects = 4;
  e->pre.AstMeanDistance = 9.9f;
  // The burst's error code comes out alongside the copied results.
  e->burst.ErrorCode = SW_ERR_TILT;
  WavePar w{};
  get_wave_par(*e, w);
  EXPECT_EQ(w.Hm0, 1.5f);
  EXPECT_EQ(w.MeanPressure, 10.0f);
  EXPECT_EQ(w.NoDetects, 3);
  EXPECT_EQ(w.BadDetects, 4);
  EXPECT_EQ(w.AstMeanDistance, 9.9f);
  EXPECT_EQ(w.ErrorCode, SW_ERR_TILT);

  e->par.SpectrumSource = SW_SOURCE_AST;
  e->pre.AstValid = false;
  // With the track source and no valid track series, every value is invalidated, but the error
  // code and SpectrumBasis 3 still come out.
  get_wave_par(*e, w);
  expect_all_invalid(w);
  EXPECT_EQ(w.ErrorCode, SW_ERR_TILT);
  EXPECT_EQ(w.SpectrumBasis, 3);

  auto spectrum = std::make_unique<WaveSpectrum>();
  e->res.ElevSpecPress[0] = 2.0f;
  e->res.DirPerFreq[0] = 45.0f;
  // Pressure energy is copied from ElevSpecPress, while direction and track energy come out
  // invalid in this state.
  get_wave_spectrum(*e, *spectrum);
  EXPECT_EQ(test::read(spectrum->PressureEnergy[0]), 2.0f);
  EXPECT_EQ(test::read(spectrum->Direction[0]), SW_INVALID_F);
  EXPECT_EQ(test::read(spectrum->AstEnergy[0]), SW_INVALID_F);
}

TEST(Getters, WaveSpectrumWritesOnlyTheGridCountsInTableOrder) {
  auto e = make_engine();
  test::open_burst(*e, SW_METHOD_SUV, 1024);  // 48 wave and 98 track frequencies
  const int n = e->grids.WaveFreqCount;
  const int nast = e->grids.AstFreqCount;
  ASSERT_EQ(n, 48);
  ASSERT_EQ(nast, 98);
  e->pre.AstValid = true;
  for (int i = 0; i < kMaxWaveFreqs; ++i) {
    e->res.A1[i] = 1.0f;
    e->res.B1[i] = 2.0f;
    e->res.A2[i] = 3.0f;
    e->res.B2[i] = 4.0f;
  }
  auto s = std::make_unique<WaveSpectrum>();
  // The 0x7F fill marks each byte that must stay untouched beyond the grid counts.
  std::memset(s.get(), 0x7F, sizeof *s);
  get_wave_spectrum(*e, *s);
  EXPECT_EQ(test::read(s->Content), 15);
  EXPECT_EQ(test::read(s->FreqCount), n);
  // From A1 = 1, B1 = 2, A2 = 3 and B2 = 4 the output holds -B1, -A1, -A2 and B2. The first pair
  // is swapped and negated, A2 is negated and B2 is kept.
  EXPECT_EQ(test::read(s->OutA1[0]), -2.0f);
  EXPECT_EQ(test::read(s->OutB1[0]), -1.0f);
  EXPECT_EQ(test::read(s->OutA2[0]), -3.0f);
  EXPECT_EQ(test::read(s->OutB2[0]), 4.0f);
  float untouched;
  std::memset(&untouched, 0x7F, sizeof untouched);
  EXPECT_EQ(test::read(s->OutA1[n]), untouched);
  EXPECT_EQ(test::read(s->Check[n]), untouched);
  // Track energy runs exactly to AstFreqCount, which is independent of the wave count.
  EXPECT_EQ(test::read(s->AstEnergy[nast - 1]), 0.0f);
  EXPECT_EQ(test::read(s->AstEnergy[nast]), untouched);
}

// Compass bin i (45 i degrees with 8 directions) holds the analysis direction
// j whose compass direction 90 - 45 j + offset (plus half a turn for "from")
// is 45 i: the same direction the Fourier coefficients of that distribution
// report. So "from" turns the rows by half a circle and the offset turns them
// by itself, once.
TEST(Getters, FullDirectionalSpectrumInCompassOrder) {
  const struct {
    float offset_deg;
    uint8_t from;
    std::vector<float> expected;
  } cases[] = {
      {0.0f, 0, {2, 1, 0, 7, 6, 5, 4, 3}},   {90.0f, 0, {4, 3, 2, 1, 0, 7, 6, 5}},
      {0.0f, 1, {6, 5, 4, 3, 2, 1, 0, 7}},   {90.0f, 1, {0, 7, 6, 5, 4, 3, 2, 1}},
      {-90.0f, 0, {0, 7, 6, 5, 4, 3, 2, 1}}, {270.0f, 0, {0, 7, 6, 5, 4, 3, 2, 1}},
  };
  // With offset 0, bin 0 needs 90 - 45 j = 0, so j = 2, and bin 3 needs 135, so j = 7 modulo 8.
  // "From" adds 180, so bin 0 takes j = 6. Offsets -90 and 270 give the same rows, so the offset
  // counts modulo a full turn.
  for (const auto& c : cases) {
    auto e = make_engine();
    set_instrument_config(*e, test::profiler_config());
    ProcPar p = test::proc_par();
    p.DirCount = 8;
    p.DirectionFrom = c.from;
    set_proc_par(*e, p);
    e->res.DirOffsetTotal = c.offset_deg;
    for (int k = 0; k < kMaxWaveFreqs; ++k) {
      // Each direction holds its own index, so the output shows which analysis direction landed in
      // each compass bin.
      for (int d = 0; d < 8; ++d) e->res.FullDirSpectrum[k][d] = static_cast<float>(d);
    }
    auto out = std::make_unique<FullWaveDirSpectrum>();
    std::memset(out.get(), 0, sizeof *out);
    get_full_wave_dir_spectrum(*e, *out);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(out->Values[0][i], c.expected[i])
          << "offset " << c.offset_deg << " from " << int(c.from) << " index " << i;
      EXPECT_EQ(out->Values[e->grids.WaveFreqCount - 1][i], c.expected[i]);
    }
    // Nothing is written beyond DirCount columns or WaveFreqCount rows.
    EXPECT_EQ(out->Values[0][8], 0.0f) << "beyond DirCount";
    EXPECT_EQ(out->Values[e->grids.WaveFreqCount][0], 0.0f) << "beyond WaveFreqCount";
  }
}

TEST(Getters, MeanCurrentBySelector) {
  auto e = make_engine();
  e->res.MeanCurrent[0] = 0.1f;
  e->res.MeanCurrent[1] = 0.2f;
  e->res.MeanCurrent[2] = 0.3f;
  e->res.CurrentSpeed = 0.5f;
  e->res.CurrentDirection = 1.0f;
  MeanBurstCurrent c{0, 0, 0, 0};
  get_mean_burst_current(*e, c);
  EXPECT_EQ(c.Value1, 0.1f);
  EXPECT_EQ(c.Value2, 0.2f);
  EXPECT_EQ(c.Value3, 0.3f);
  c = {1, 9, 9, 9};
  get_mean_burst_current(*e, c);
  EXPECT_EQ(c.Value1, 0.5f);
  // Selector 1 gives speed and direction, with the direction converted from radians to degrees: 1
  // becomes 57.2958.
  EXPECT_NEAR(c.Value2, 57.29577951308232, 1e-4);
  EXPECT_EQ(c.Value3, 0.0f);
  c = {2, 9, 9, 9};
  get_mean_burst_current(*e, c);
  EXPECT_EQ(c.Value1, 9.0f) << "an unknown selector leaves the record alone";
}

TEST(Version, FixedLengthCopyOfTheVersionText) {
  const struct {
    int32_t length;
    int written;  // bytes the call may write
  } cases[] = {{50, 50}, {4, 4}, {2, 2}, {5, 5}, {0, 0}, {-1, 0}, {0x10000 + 50, 50}, {0x8000, 0}};
  for (const auto& c : cases) {
    unsigned char buf[64];
    std::memset(buf, 0xEE, sizeof buf);
    EXPECT_EQ(SWGetSwellworksVer(reinterpret_cast<char*>(buf), c.length), 0);
    const char text[] = "1.11";
    for (int i = 0; i < 64; ++i) {
      const unsigned char want =
          i >= c.written ? 0xEE : (i < 4 ? static_cast<unsigned char>(text[i]) : 0);
      ASSERT_EQ(buf[i], want) << "length " << c.length << " byte " << i;
    }
  }
  // A null buffer is ignored and still returns 0.
  EXPECT_EQ(SWGetSwellworksVer(nullptr, 50), 0);
}

}  // namespace
}  // namespace sw
