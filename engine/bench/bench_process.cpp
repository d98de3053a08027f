// Time of the whole analysis of one burst per method on the default grid
// (0.02 to 0.99 Hz in steps of 0.01, 90 directions), 1024 and 2048 samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "../tests/synthetic_burst.h"
#include "interface.h"

namespace {

using sw::test::BurstSetup;

// A swell and a wind sea from another direction on a profiler head with
// heading, pitch and roll, as a closed burst.
BurstSetup bimodal_burst(int method, int samples) {
  BurstSetup s;
  s.method = method;
  s.source = method == SW_METHOD_PUV ? SW_SOURCE_PRESSURE : SW_SOURCE_OPTIMIZED;
  s.kind = 3;
  s.coordinates = SW_COORD_BEAM;
  s.samples = samples;
  s.heading = 40.0;
  s.pitch = 2.0;
  s.roll = -3.0;
  s.sensor_depth = 15.0;
  s.cell_distance = 10.0;
  s.velocity_noise = 0.005;
  s.series_mask = method == SW_METHOD_MLM ? 7 : 15;
  sw::test::Gauss g;
  for (int bin = 8; bin < samples / 2; bin += 4) {
    const double f = bin * 2.0 / samples;
    const double swell = 0.3 * std::exp(-0.5 * std::pow((f - 0.08) / 0.01, 2));
    const double wind = 0.1 * std::exp(-0.5 * std::pow((f - 0.2) / 0.04, 2));
    s.waves.push_back({swell, f, 250.0 + 5.0 * g.next(), 6.283 * g.uniform()});
    s.waves.push_back({wind, f, 120.0 + 30.0 * g.next(), 6.283 * g.uniform()});
  }
  return s;
}

void BM_ProcessBurst(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  const int samples = static_cast<int>(state.range(1));
  auto e = std::make_unique<sw::Engine>();
  sw::test::load_burst(*e, bimodal_burst(method, samples));
  for (auto _ : state) {
    sw::process_burst(*e);
    benchmark::DoNotOptimize(e->res.Hm0);
  }
  static const char* const kNames[] = {"", "PUV", "SUV", "MLM", "MLMST"};
  state.SetLabel(kNames[method]);
}

BENCHMARK(BM_ProcessBurst)
    ->ArgsProduct({{SW_METHOD_PUV, SW_METHOD_SUV, SW_METHOD_MLM, SW_METHOD_MLMST}, {1024, 2048}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
