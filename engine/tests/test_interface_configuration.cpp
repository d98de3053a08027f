// Instrument configuration and processing parameters: cell size, clamping, the
// two frequency grids and the write-back of the caller's record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace sw {
namespace {

using test::make_engine;

struct CellSizeCase {
  int32_t kind;
  float head_hz;
  int16_t raw;
  float expected;
};

TEST(InstrumentConfig, CellSizeFollowsTheInstrumentKind) {
  // The velocimeter gives 10 counts * 0.2 = 2. For the profiler, 750 / (12000 * 0.0625) = 1, then
  // * 3 * 100 = 300. Kind 0 uses the same formula: 750 / (1000000 * 0.0625) = 0.012, then * 100 *
  // 100 = 120.
  const std::vector<CellSizeCase> cases = {
      {1, 6000000.0f, 10, 2.0f},  // velocimeter: 0.2 per count
      {3, 12000.0f, 3, 300.0f},   // profiler: 750 / (f * 0.0625) * raw * 100
      {0, 1000000.0f, 100, 120.0f},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    auto e = make_engine();
    InstrumentConfig c = test::profiler_config();
    c.InstrumentKind = cases[i].kind;
    c.HeadFrequency = cases[i].head_hz;
    c.CellSizeRaw = cases[i].raw;
    set_instrument_config(*e, c);
    EXPECT_NEAR(e->cfg.CellSize, cases[i].expected, 1e-4)
        << "case " << i << " computed " << e->cfg.CellSize << " expected " << cases[i].expected;
  }
}

TEST(InstrumentConfig, ZeroHeadFrequencyDoesNotTrap) {
  auto e = make_engine();
  InstrumentConfig c = test::profiler_config();
  c.HeadFrequency = 0.0f;
  set_instrument_config(*e, c);
  // Dividing 750 by a zero frequency gives infinity, and that infinite cell size is stored as it
  // is.
  EXPECT_TRUE(std::isinf(e->cfg.CellSize));
  set_wave_header(*e, test::wave_header(1024));  // wave cell formulas divide by it too
  // The header's wave cell formulas divide by the frequency too, yet the burst still opens with
  // its full count.
  EXPECT_EQ(e->burst.N, 1024);
}

// One set of processing parameters and the instrument rate. The x_ fields hold the values expected
// in the record after clamping, and the wave and track grid lengths that result.
struct ClampCase {
  std::string name;
  int32_t rate;
  float start, end, start_ast, end_ast, step;
  int32_t dirs;
  // expected after clamping
  float x_start, x_end, x_start_ast, x_end_ast, x_step;
  int32_t x_dirs;
  int x_wave_count, x_ast_count;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Grid lengths are (end - start) / step + 1. At rate 1 the wave end is pulled down to 0.49 and a
// start of 0 up to 0.01, giving (0.49 - 0.01) / 0.01 + 1 = 49. The track range 0.02 to 0.99 gives
// 98. Rate 2 raises the limits to 0.99 and 1.99. Past 200 wave or 400 track frequencies, the end
// becomes start + step * (count - 1).
std::vector<ClampCase> clamp_cases() {
  // A wave end below the start, or NaN, becomes start + step, which gives two frequencies. A track
  // end below its start is kept and yields one frequency. DirCount 0, -5 or 120 becomes 90, while
  // 45 is kept. A step of zero, below zero or NaN becomes 0.01.
  return {
      {"rate1_limits_end_and_start", 1, 0.0f, 0.6f, 0.02f, 0.99f, 0.01f, 90,  //
       0.01f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 49, 98},
      {"rate1_limits_ast_end", 1, 0.02f, 0.3f, 0.0f, 1.5f, 0.01f, 90,  //
       0.02f, 0.3f, 0.01f, 0.99f, 0.01f, 90, 29, 99},
      {"rate2_limits", 2, 0.02f, 1.5f, 0.02f, 2.5f, 0.01f, 90,  //
       0.02f, 0.99f, 0.02f, 1.99f, 0.01f, 90, 98, 198},
      {"wave_grid_cut_to_200", 4, 0.01f, 1.99f, 0.01f, 1.99f, 0.005f, 90,  //
       0.01f, 0.005f * 199.0f + 0.01f, 0.01f, 1.99f, 0.005f, 90, 200, 397},
      {"ast_grid_cut_to_400", 4, 0.01f, 0.5f, 0.01f, 3.0f, 0.005f, 90,  //
       0.01f, 0.5f, 0.01f, 0.005f * 399.0f + 0.01f, 0.005f, 90, 99, 400},
      {"end_below_start_gets_one_step", 1, 0.25f, 0.125f, 0.25f, 0.5f, 0.125f, 90,  //
       0.25f, 0.375f, 0.25f, 0.5f, 0.125f, 90, 2, 3},
      {"dircount_120_becomes_90", 1, 0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 120,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"dircount_45_stays", 1, 0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 45,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 45, 48, 98},
      {"dircount_0_becomes_90", 1, 0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 0,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"dircount_negative_becomes_90", 1, 0.02f, 0.49f, 0.02f, 0.99f, 0.01f, -5,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"step_0_becomes_default", 1, 0.02f, 0.49f, 0.02f, 0.99f, 0.0f, 90,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"step_negative_becomes_default", 1, 0.02f, 0.49f, 0.02f, 0.99f, -0.5f, 90,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"step_nan_becomes_default", 1, 0.02f, 0.49f, 0.02f, 0.99f, kNaN, 90,  //
       0.02f, 0.49f, 0.02f, 0.99f, 0.01f, 90, 48, 98},
      {"tiny_step_is_cut", 4, 0.01f, 1.0f, 0.01f, 1.0f, 1e-30f, 90,  //
       0.01f, 1e-30f * 199.0f + 0.01f, 0.01f, 1e-30f * 399.0f + 0.01f, 1e-30f, 90, 200, 400},
      {"ast_end_below_start_gives_one_frequency", 4, 0.02f, 0.49f, 0.5f, 0.1f, 0.01f, 90,  //
       0.02f, 0.49f, 0.5f, 0.1f, 0.01f, 90, 48, 1},
      {"nan_end_gets_one_step", 4, 0.25f, kNaN, 0.25f, 0.5f, 0.125f, 90,  //
       0.25f, 0.375f, 0.25f, 0.5f, 0.125f, 90, 2, 3},
  };
}

TEST(ProcPar, ClampsAndBuildsBothGrids) {
  for (const ClampCase& c : clamp_cases()) {
    SCOPED_TRACE(c.name);
    auto e = make_engine();
    set_instrument_config(*e, test::profiler_config(c.rate));
    ProcPar p = test::proc_par();
    p.StartFreq = c.start;
    p.EndFreq = c.end;
    p.StartFreqAst = c.start_ast;
    p.EndFreqAst = c.end_ast;
    p.FreqStep = c.step;
    p.DirCount = c.dirs;
    set_proc_par(*e, p);
    // The clamped values come back in the caller's record p, and the engine's own copy must match
    // that record byte for byte.
    EXPECT_FLOAT_EQ(test::read(p.StartFreq), c.x_start);
    EXPECT_FLOAT_EQ(test::read(p.EndFreq), c.x_end);
    EXPECT_FLOAT_EQ(test::read(p.StartFreqAst), c.x_start_ast);
    EXPECT_FLOAT_EQ(test::read(p.EndFreqAst), c.x_end_ast);
    EXPECT_FLOAT_EQ(test::read(p.FreqStep), c.x_step);
    EXPECT_EQ(test::read(p.DirCount), c.x_dirs);
    EXPECT_EQ(e->grids.WaveFreqCount, c.x_wave_count);
    EXPECT_EQ(e->grids.AstFreqCount, c.x_ast_count);
    EXPECT_EQ(std::memcmp(&e->par, &p, sizeof p), 0) << "engine copy differs from the record";
    // The comparison is exact, so each grid value must be the float index times the step plus the
    // start. Accumulating the step instead could round differently.
    for (int i = 0; i < e->grids.WaveFreqCount; ++i) {
      const float want = static_cast<float>(i) * p.FreqStep + p.StartFreq;
      ASSERT_EQ(e->grids.WaveFreqGrid[i], want) << "wave index " << i;
    }
    for (int i = 0; i < e->grids.AstFreqCount; ++i) {
      const float want = static_cast<float>(i) * p.FreqStep + p.StartFreqAst;
      ASSERT_EQ(e->grids.AstFreqGrid[i], want) << "ast index " << i;
    }
  }
}

TEST(ProcPar, UnclampedFieldsComeBackUnchanged) {
  auto e = make_engine();
  set_instrument_config(*e, test::profiler_config(2));
  ProcPar p = test::proc_par(SW_METHOD_MLM);
  p.MountingHeight = 0.75f;
  p.DirectionalOffset = -12.5f;
  p.CrossSmoothBins = 5;
  p.AutoSmoothBins = 11;
  p.SpectrumSource = SW_SOURCE_OPTIMIZED;
  p.SeriesMask = 3;
  p.PressureOffset = -0.25f;
  p.DirectionFrom = 0;
  const ProcPar before = p;
  set_proc_par(*e, p);
  // Only the clamped fields may change, so a record holding none to clamp must come back identical
  // in every byte.
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(ProcPar, SeriesMaskIsRaisedToSevenForMlmstOnly) {
  const struct {
    int32_t method, mask, expected;
  } cases[] = {{SW_METHOD_MLMST, 3, 7}, {SW_METHOD_MLMST, 15, 15}, {SW_METHOD_MLM, 3, 3}};
  for (const auto& c : cases) {
    auto e = make_engine();
    set_instrument_config(*e, test::profiler_config());
    ProcPar p = test::proc_par(c.method);
    p.SeriesMask = c.mask;
    set_proc_par(*e, p);
    EXPECT_EQ(test::read(p.SeriesMask), c.expected) << "method " << c.method << " mask " << c.mask;
  }
}

#pragma pack(push, 1)
// Packed with one-byte alignment so the guard byte sits directly behind the 57-byte record, with
// no padding in which a stray write could land unnoticed.
struct GuardedProcPar {
  ProcPar par;
  uint8_t after;  // the caller's own data directly behind the record
};
#pragma pack(pop)
// This fails to compile if the record's size changes, because the guard would move with it.
static_assert(offsetof(GuardedProcPar, after) == 57);

TEST(ProcPar, NoByteBehindTheRecordIsTouched) {
  auto e = make_engine();
  set_instrument_config(*e, test::profiler_config());
  GuardedProcPar g{};
  g.par = test::proc_par(SW_METHOD_MLMST);
  // DirCount 120 and mask 1 under MLMST force two write-backs into the record while the guard is
  // watched.
  g.par.DirCount = 120;
  g.par.SeriesMask = 1;
  g.after = 0x5A;
  set_proc_par(*e, g.par);
  EXPECT_EQ(g.after, 0x5A);
  EXPECT_EQ(test::read(g.par.DirCount), 90);

  // The same through the exported function.
  const InstrumentConfig config = test::profiler_config();
  // The exported path gets its configuration through its own exported setter before the record
  // goes in.
  SWSetInstrumentConfig(&config);
  g.after = 0xC3;
  SWSetProcPar(&g.par);
  EXPECT_EQ(g.after, 0xC3);
}

}  // namespace
}  // namespace sw
