// Walk throughput over a synthetic Tervo deployment of at least 200 MB of wave
// records (bursts of one header and 2048 samples), in memory and mapped from a
// file, with and without checksum verification and burst decoding.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "burst_config.h"
#include "burst_decoder.h"
#include "data_file_reader.h"
#include "fixture_files.h"

namespace {

// Whole bursts are appended until this size is reached, so the file ends up slightly larger.
constexpr std::size_t kTargetBytes = 200u * 1024u * 1024u;

// The file is built once, on the first call, and shared by every benchmark. Each benchmark first
// calls it before its timed loop, so the build is never timed.
const fixtures::Bytes& deployment() {
  static const fixtures::Bytes file = [] {
    fixtures::Bytes burst;
    fixtures::append(burst, fixtures::wave_header({2023, 5, 1, 0, 0, 0}, 2048).build());
    for (int i = 0; i < 2048; ++i) {
      // The sample values vary with i, so the records are not all identical.
      fixtures::append(burst, fixtures::wave_sample(static_cast<std::uint16_t>(10000 + i % 500))
                                  .u16(6, 9000)
                                  .s16(10, static_cast<std::int16_t>(i % 300))
                                  .u8(18, 80)
                                  .u8(19, 81)
                                  .u8(20, 82)
                                  .build());
    }
    // The configuration comes first and the bursts follow. The reserve keeps the 200 MB of appends
    // from reallocating.
    fixtures::Bytes out = fixtures::family_configuration(fixtures::kTrv, 2048);
    out.reserve(kTargetBytes + burst.size() + out.size());
    while (out.size() < kTargetBytes) fixtures::append(out, burst);
    return out;
  }();
  return file;
}

// begin_walk restarts from the first record, so every timed pass walks the whole file, and the
// count covers one full pass.
std::int64_t walk(datafiles::DataFileReader& reader, bool verify) {
  datafiles::WalkOptions options;
  options.verify_checksums = verify;
  reader.begin_walk(options);
  datafiles::WalkRecord record;
  std::int64_t records = 0;
  while (reader.next_record(record)) ++records;
  return records;
}

// Throughput is iterations times file bytes. The records counter holds the count from the last
// pass only.
void report(benchmark::State& state, std::uint64_t bytes, std::int64_t records) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["records"] = static_cast<double>(records);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// Arg(1) runs with checksum verification and Arg(0) without.
void BM_WalkInMemory(benchmark::State& state) {
  const bool verify = state.range(0) != 0;
  datafiles::DataFileReader reader;
  if (!reader.open_bytes("bench.trv", deployment(), {}, nullptr)) state.SkipWithError("open");
  std::int64_t records = 0;
  for (auto _ : state) benchmark::DoNotOptimize(records = walk(reader, verify));
  report(state, reader.file_size(), records);
}
BENCHMARK(BM_WalkInMemory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WalkMappedFile(benchmark::State& state) {
  // The process id in the name keeps concurrent runs from sharing one file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("datafiles_bench_" + std::to_string(::getpid()) + ".trv");
  {
    // The inner block closes the stream before the file is opened, so every byte is on disk.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(deployment().data()),
              static_cast<std::streamsize>(deployment().size()));
  }
  datafiles::DataFileReader reader;
  // Opening (mapping, validation) is part of each pass here.
  std::int64_t records = 0;
  for (auto _ : state) {
    if (!reader.open(path.string(), {}, nullptr)) state.SkipWithError("open");
    benchmark::DoNotOptimize(records = walk(reader, true));
    reader.close();
  }
  report(state, deployment().size(), records);
  // The temporary file is deleted after the run.
  std::filesystem::remove(path);
}
BENCHMARK(BM_WalkMappedFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WalkAndDecodeBursts(benchmark::State& state) {
  datafiles::DataFileReader reader;
  if (!reader.open_bytes("bench.trv", deployment(), {}, nullptr)) state.SkipWithError("open");
  std::int64_t samples = 0;
  for (auto _ : state) {
    // A fresh decoder for each pass, so no burst state carries over from the previous walk; 4 is
    // passed as the method.
    datafiles::BurstDecoder decoder(datafiles::burst_settings(reader, 4));
    reader.begin_walk({});
    datafiles::WalkRecord record;
    samples = 0;
    while (reader.next_record(record)) {
      const auto event = decoder.take(record);
      // Each record producing a ready sample or a completed burst adds one, since a bool converts
      // to 0 or 1.
      samples += event == datafiles::BurstEvent::SampleReady ||
                 event == datafiles::BurstEvent::BurstComplete;
    }
    benchmark::DoNotOptimize(samples);
  }
  // Here the records counter reports the sample count.
  report(state, reader.file_size(), samples);
}
BENCHMARK(BM_WalkAndDecodeBursts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
