// Writing the result lines of one burst: the full directional spectrum (90
// densities per frequency) dominates.
#include <benchmark/benchmark.h>

#include <cmath>

#include "burst_result.h"
#include "line_sink.h"
#include "max_entropy.h"
#include "proc_par_defaults.h"
#include "result_writer.h"
#include "result_writers.h"
#include "text_output.h"

namespace surfscope {
namespace {

// Counts bytes as they would reach the disk, without a file.
class CountingSink final : public LineSink {
 public:
  // Each line is converted as AppendTextMode would write it in text mode, and only its size is
  // kept. disk_ is cleared first so it holds one line at a time, and its buffer is reused from
  // line to line.
  bool WriteLine(std::string_view text) override {
    disk_.clear();
    AppendTextMode(disk_, text);
    bytes += disk_.size();
    return true;
  }
  // Summed over every line of every benchmark iteration, so WriteKind reports it as the total
  // bytes processed.
  size_t bytes = 0;

 private:
  std::string disk_;
};

// One synthetic burst: 98 frequencies from 0.02 to 0.99 Hz in 0.01 Hz steps, a selected spectrum
// peaked at 0.1 Hz, and smooth directional coefficients. The wave and current records stay
// zero-initialised.
struct BurstRecords {
  ProcPar par = DefaultProcPar();
  WavePar wave{};
  MeanBurstCurrent current{};
  WaveSpectrum spectrum{};
  AstSeries track{};
  SelectedSpectrum selected{};

  BurstRecords() {
    const int n = 98;
    spectrum.Content = 15;
    spectrum.FreqCount = n;
    for (int i = 0; i < n; ++i) {
      const float f = 0.02f + 0.01f * i;
      const float peak = std::exp(-std::pow((f - 0.1f) / 0.03f, 2.0f));
      // A Gaussian of width 0.03 Hz around 0.1 Hz, for example 2.0001 at i = 8 (f = 0.1). The 1e-4
      // keeps every density above zero away from the peak.
      selected[i] = 2.0f * peak + 1e-4f;
      spectrum.OutA1[i] = 0.6f * std::cos(3.0f * f);
      spectrum.OutB1[i] = 0.5f * std::sin(2.0f * f);
      spectrum.OutA2[i] = 0.3f * std::cos(5.0f * f);
      spectrum.OutB2[i] = 0.2f * std::sin(7.0f * f);
      spectrum.Direction[i] = 180.0f + 40.0f * f;
    }
    for (int j = 0; j < SW_MAX_TRACK; ++j) track.Values[j] = 10.0f + 0.5f * std::sin(0.1f * j);
  }

  // The result points into this object's members, so BurstRecords must outlive every use of it.
  // freq_count matches the 98 entries filled in the constructor.
  BurstResult Result() {
    BurstResult r;
    r.time = BurstTime{2024, 3, 7, 9, 5, 0};
    r.burst_number = 1;
    r.outputs = kOutputAll;
    r.freq_count = 98;
    r.ast_freq_count = 99;
    r.track_count = 4096;
    r.par = &par;
    r.wave = &wave;
    r.current = &current;
    r.spectrum = &spectrum;
    r.track = &track;
    r.selected = &selected;
    return r;
  }
};

void WriteKind(benchmark::State& state, ResultKind kind) {
  BurstRecords records;
  const BurstResult burst = records.Result();
  auto writer = MakeResultWriter(kind);
  CountingSink sink;
  // The same burst is written to one sink in every iteration, so sink.bytes grows by one burst's
  // bytes per iteration.
  for (auto _ : state) writer->WriteBurst(burst, sink);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(sink.bytes));
}

void BM_WriteWds(benchmark::State& state) { WriteKind(state, ResultKind::kWds); }
void BM_WriteWst(benchmark::State& state) { WriteKind(state, ResultKind::kWst); }
void BM_WriteWas(benchmark::State& state) { WriteKind(state, ResultKind::kWas); }
void BM_WriteWcf(benchmark::State& state) { WriteKind(state, ResultKind::kWcf); }
BENCHMARK(BM_WriteWds);
BENCHMARK(BM_WriteWst);
BENCHMARK(BM_WriteWas);
BENCHMARK(BM_WriteWcf);

}  // namespace
}  // namespace surfscope

namespace surfscope {
namespace {

// The two halves of the .wds work, for one burst of 98 frequencies.
void BM_WdsDensitiesOnly(benchmark::State& state) {
  BurstRecords r;
  DirectionRow row;
  for (auto _ : state) {
    // Only the maximum-entropy rows are timed here. DoNotOptimize keeps each row from being
    // discarded as unused.
    for (int f = 0; f < 98; ++f) {
      MaxEntropyRow(r.spectrum.OutA1[f], r.spectrum.OutB1[f], r.spectrum.OutA2[f],
                    r.spectrum.OutB2[f], r.selected[f], true, row);
      benchmark::DoNotOptimize(row);
    }
  }
}
BENCHMARK(BM_WdsDensitiesOnly);

// The line text of the same burst through snprintf, for comparison.
void BM_WdsTextWithSnprintf(benchmark::State& state) {
  BurstRecords r;
  DirectionRow row;
  // The row is computed once outside the timed loop, so only the formatting of 98 lines of 90
  // values is measured.
  MaxEntropyRow(0.3f, 0.2f, 0.1f, 0.05f, 1.0f, true, row);
  std::string line;
  for (auto _ : state) {
    for (int f = 0; f < 98; ++f) {
      line.clear();
      for (int k = 0; k < 90; ++k) AppendF(line, "%7.7f%s", double{row[k]}, k < 89 ? " " : "\n");
      benchmark::DoNotOptimize(line);
    }
  }
}
BENCHMARK(BM_WdsTextWithSnprintf);

void BM_WdsTextFast(benchmark::State& state) {
  DirectionRow row;
  MaxEntropyRow(0.3f, 0.2f, 0.1f, 0.05f, 1.0f, true, row);
  std::string line;
  for (auto _ : state) {
    for (int f = 0; f < 98; ++f) {
      line.clear();
      AppendValueLine(line, row.data(), 90, 7, 7);
      benchmark::DoNotOptimize(line);
    }
  }
}
BENCHMARK(BM_WdsTextFast);

}  // namespace
}  // namespace surfscope
