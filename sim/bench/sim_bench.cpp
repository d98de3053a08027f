// Speed of the simulator: a year of hourly 2048-sample Tervo bursts written to
// a file, and the synthesis of one burst on its own.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "burst_synthesis.h"
#include "sim/deployment.h"

namespace {

void BM_TervoYearHourly(benchmark::State& state) {
  sim::DeploymentSpec spec;
  // 8760 hourly bursts (365 × 24) make one year. A 5-day storm cycle with gain 1.0 doubles Hm0 at
  // its peak and raises the peak period by the square root of 2.
  spec.bursts = 8760;
  spec.burst_interval_s = 3600;
  spec.instrument.family = sim::InstrumentFamily::Tervo;
  spec.instrument.sample_rate_hz = 2;
  spec.instrument.samples_per_burst = 2048;
  spec.drift.storm_period_days = 5;
  spec.drift.storm_hm0_gain = 1.0;
  const auto dir = std::filesystem::temp_directory_path() / "sim_bench_year";
  std::filesystem::create_directories(dir);
  const auto file = dir / "year.trv";
  for (auto _ : state) {
    const sim::SimulationResult r = sim::simulate_deployment(spec, file);
    benchmark::DoNotOptimize(r.bytes);
    state.counters["MB"] = static_cast<double>(r.bytes) / 1e6;
  }
  // Removing the folder also removes the truth file written beside year.trv.
  std::filesystem::remove_all(dir);
}
// Only one iteration runs, since each run writes the whole year; the MB counter reports the size
// of that file.
BENCHMARK(BM_TervoYearHourly)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TervoBurstSynthesis(benchmark::State& state) {
  sim::SeaState sea;
  sim::InstrumentSetup setup = sim::with_family_defaults(sim::InstrumentSetup{});
  const sim::MeasurementGeometry g = sim::measurement_geometry(setup, {30, 2, -1}, sea.depth);
  sim::BurstSynthesizer synth;
  // The stream is seeded once, outside the loop, so each iteration draws different random numbers
  // from it.
  sim::RandomStream random(7);
  for (auto _ : state) {
    sim::RealisedSea realised;
    const sim::BurstSeries s = synth.synthesize(sea, g, 2.0, 2048, {}, random, realised);
    benchmark::DoNotOptimize(s.pressure.data());
  }
}
BENCHMARK(BM_TervoBurstSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace
