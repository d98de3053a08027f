// Instrument configuration and processing parameters: clamping and the two
// frequency grids.
#include <cmath>
#include <cstring>

#include "interface.h"

namespace sw {

namespace {

constexpr float kDefaultFreqStep = 0.01f;  // Hz, used when the step is unusable
constexpr int kDefaultDirCount = kMaxDirs;

// Grid count trunc((1 / step) * (end - start)) + 1, evaluated in extended
// precision on the single-precision values, limited to 1 .. limit. A count that
// cannot be formed (NaN, negative) gives a one-frequency grid.
int grid_count(float start, float end, float step, int limit) {
  const long double span = (1.0L / static_cast<long double>(step)) *
                           (static_cast<long double>(end) - static_cast<long double>(start));
  if (!(span >= 0.0L)) return 1;
  if (span >= static_cast<long double>(limit)) return limit + 1;  // caller cuts it
  return static_cast<int>(std::trunc(span)) + 1;
}

// A grid of count points from start in steps of step.
void build_grid(float* grid, int count, float start, float step) {
  for (int i = 0; i < count; ++i) grid[i] = static_cast<float>(i) * step + start;
}

}  // namespace

void set_instrument_config(Engine& e, const InstrumentConfig& c) {
  ConfigState& s = e.cfg;
  s.AveragingCount = c.AveragingCount;
  s.SampleRate = c.SampleRate;
  s.SamplesPerBurst = c.SamplesPerBurst;
  s.HeadFrequency = c.HeadFrequency;
  s.BeamAngle = c.BeamAngle;
  s.InstrumentKind = c.InstrumentKind;
  s.CoordinateSystem = c.CoordinateSystem;
  std::memcpy(s.TransformMatrix, c.TransformMatrix, sizeof s.TransformMatrix);
  s.CellSizeRaw = c.CellSizeRaw;
  // Cell size in the instrument's units: the velocimeter counts in 0.2 steps,
  // the profilers derive it from the head frequency.
  if (c.InstrumentKind == 1) {
    s.CellSize = static_cast<float>(c.CellSizeRaw * 0.2);
  } else {
    s.CellSize = static_cast<float>(750.0 / (static_cast<double>(c.HeadFrequency) * 0.0625) *
                                    c.CellSizeRaw * 100.0);
  }
}

void set_proc_par(Engine& e, ProcPar& io) {
  ProcPar p = io;
  // A step of zero or below (or not a number) would divide the grid count by
  // zero; a direction count outside 1..90 would overrun the direction arrays.
  if (!(p.FreqStep > 0.0f) || !std::isfinite(p.FreqStep)) p.FreqStep = kDefaultFreqStep;
  if (p.DirCount > kMaxDirs) p.DirCount = kMaxDirs;
  if (p.DirCount < 1) p.DirCount = kDefaultDirCount;

  // An end that is not a number is treated like an end below the start.
  if (p.EndFreq < p.StartFreq || std::isnan(p.EndFreq)) p.EndFreq = p.StartFreq + p.FreqStep;
  const int rate = e.cfg.SampleRate;
  if (rate <= 1) {
    if (p.EndFreq >= 0.5f) p.EndFreq = 0.49f;
    if (p.EndFreqAst >= 1.0f) p.EndFreqAst = 0.99f;
  } else if (rate <= 2) {
    if (p.EndFreq >= 1.0f) p.EndFreq = 0.99f;
    if (p.EndFreqAst >= 2.0f) p.EndFreqAst = 1.99f;
  }
  if (!(p.StartFreq > 0.0f)) p.StartFreq = 0.01f;
  if (!(p.StartFreqAst > 0.0f)) p.StartFreqAst = 0.01f;

  GridState& g = e.grids;
  g.WaveFreqCount = grid_count(p.StartFreq, p.EndFreq, p.FreqStep, kMaxWaveFreqs);
  g.AstFreqCount = grid_count(p.StartFreqAst, p.EndFreqAst, p.FreqStep, kMaxAstFreqs);
  if (g.WaveFreqCount > kMaxWaveFreqs) {
    g.WaveFreqCount = kMaxWaveFreqs;
    p.EndFreq = p.FreqStep * 199.0f + p.StartFreq;
  }
  if (g.AstFreqCount > kMaxAstFreqs) {
    g.AstFreqCount = kMaxAstFreqs;
    p.EndFreqAst = p.FreqStep * 399.0f + p.StartFreqAst;
  }
  build_grid(g.AstFreqGrid, g.AstFreqCount, p.StartFreqAst, p.FreqStep);
  build_grid(g.WaveFreqGrid, g.WaveFreqCount, p.StartFreq, p.FreqStep);

  if (p.Method == SW_METHOD_MLMST && p.SeriesMask < 7) p.SeriesMask = 7;
  e.par = p;
  io = p;  // the clamped record goes back to the caller, 57 bytes exactly
}

}  // namespace sw
