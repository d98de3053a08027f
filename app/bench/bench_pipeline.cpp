// The whole pipeline over a simulated deployment: data file to header and
// every result file, with the engine. Bursts per second and MB/s of data file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "batch_driver.h"
#include "proc_par_defaults.h"
#include "sim/deployment.h"

namespace surfscope {
namespace {

namespace fs = std::filesystem;

class QuietMessenger final : public datafiles::Messenger {
 public:
  void show(std::string_view) override {}
  bool ask(std::string_view) override { return true; }
};

// A deployment of `bursts` two-hour Tervo bursts (2048 samples at 2 Hz),
// written once per process.
fs::path Deployment(int bursts, OutputMask outputs) {
  const fs::path dir = fs::temp_directory_path() / ("surfscope_bench_" + std::to_string(bursts) +
                                                    "_" + std::to_string(outputs));
  const fs::path data = dir / "deploy.trv";
  if (!fs::exists(data)) {
    fs::create_directories(dir);
    sim::DeploymentSpec spec;
    spec.bursts = bursts;
    spec.faults.bad_checksum_rate = 0.0005;
    sim::simulate_deployment(spec, data);
  }
  return data;
}

void RunPipeline(benchmark::State& state, OutputMask outputs) {
  const int bursts = static_cast<int>(state.range(0));
  const fs::path data = Deployment(bursts, outputs);
  const auto bytes = static_cast<int64_t>(fs::file_size(data));
  QuietMessenger messenger;
  datafiles::DataFileReader reader;
  ProcessRequest request;
  request.outputs = outputs;
  int64_t processed = 0;
  for (auto _ : state) {
    reader.open(data.string(), {}, &messenger);
    const FileOutcome out = ProcessDataFile(reader, DefaultProcPar(), request, messenger);
    reader.close();
    if (out.result != 1) state.SkipWithError("processing failed");
    processed += out.wave_bursts;
  }
  state.SetBytesProcessed(bytes * static_cast<int64_t>(state.iterations()));
  state.counters["bursts_per_s"] =
      benchmark::Counter(static_cast<double>(processed), benchmark::Counter::kIsRate);
}

void BM_PipelineAllOutputs(benchmark::State& state) { RunPipeline(state, kOutputAll); }
void BM_PipelineWapOnly(benchmark::State& state) { RunPipeline(state, kOutputWap); }
BENCHMARK(BM_PipelineAllOutputs)->Arg(96)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PipelineWapOnly)->Arg(96)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace surfscope
