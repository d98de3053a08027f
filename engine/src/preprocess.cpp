// Closing a burst and cleaning its series before the analysis: missing samples at
// the end, pressure spikes, the pressure trend and, for the surface-track
// methods, the track checks whose result goes back to the caller.
#include "preprocess.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "interface.h"

namespace sw {

namespace {

constexpr int kMaxFilledPercent = 5;  // a longer missing tail is not filled

// Repeats sample last (and its pair of track values) up to the end of the burst.
void repeat_last_sample(BurstState& b, int last, int n) {
  for (int k = last + 1; k < n; ++k) {
    b.pressure[k] = b.pressure[last];
    b.vel1[k] = b.vel1[last];
    b.vel2[k] = b.vel2[last];
    b.vel3[k] = b.vel3[last];
    b.fourth[k] = b.fourth[last];
    b.track[2 * k] = b.track[2 * last];
    b.track[2 * k + 1] = b.track[2 * last + 1];
  }
}

bool uses_track(int method) { return method == SW_METHOD_SUV || method == SW_METHOD_MLMST; }

// Samples in the burst, within the capacity of the series.
int burst_length(const BurstState& b) { return std::clamp(b.N, 0, kMaxSamples); }

// The surface-track part of the preprocessing for SUV and MLMST.
void check_track(Engine& e, AstSeries& ast) {
  PreprocState& pre = e.pre;
  const int m = 2 * burst_length(e.burst);
  pre.AstSampleRate = e.cfg.SampleRate >= 1.5 ? 4.0f : 2.0f;  // Hz
  pre.AstSampleCount = m;
  if (ast.UseGiven == 1) {
    // Once given, the levels stay in force for every later burst.
    pre.GivenLevelsSet = true;
    pre.GivenLevelLow = std::fabs(ast.GivenLevel1);
    pre.GivenLevelHigh = std::fabs(ast.GivenLevel2);
  }
  if (ast.SkipAstCheck != 1) {
    track_quality_control(pre, e.burst.track, m);
    ast.AstOk = pre.AstValid ? 1 : 0;
  }
  std::memcpy(ast.Values, e.burst.track, sizeof(float) * static_cast<size_t>(m));
}

}  // namespace

void close_burst(Engine& e) {
  BurstState& b = e.burst;
  const int n = burst_length(b);
  const long long received = b.SamplesReceived;
  if (received < n) {
    const long long missing = n - std::max(received, 0LL);
    b.MissingSamples += static_cast<int>(missing);
    if (received > 0 && missing <= n * kMaxFilledPercent / 100) {
      repeat_last_sample(b, static_cast<int>(received) - 1, n);
      b.SamplesReceived = n;
    }
  }
  b.BurstReady = true;
}

void pre_process(Engine& e, int32_t sample_count, AstSeries& ast) {
  BurstState& b = e.burst;
  // A negative count means no sample arrived.
  b.SamplesReceived = std::max(sample_count, 0);
  if (!b.BurstReady) close_burst(e);
  if (!b.BurstReady) {
    ast.Processed = 0;
    return;
  }
  const int n = burst_length(b);
  remove_pressure_spikes(b.pressure, n, e.pre.FlagList);
  e.pre.MeanPressure = detrend(b.pressure, n);
  e.pre.MeanDepth = e.par.MountingHeight + e.pre.MeanPressure;
  e.pre.AstValid = false;
  if (uses_track(e.par.Method)) check_track(e, ast);
  ast.Processed = 1;
}

}  // namespace sw
