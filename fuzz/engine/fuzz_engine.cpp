// Fuzz target of the engine over one burst. The input is split into the
// boundary records the caller hands over and the burst's samples:
//
//   offset   0  InstrumentConfig (48 bytes)
//   offset  48  ProcPar (57 bytes)
//   offset 105  WaveHeader (39 bytes)
//   offset 144  int32 sample count for the close of the burst
//   offset 148  AstSeries inputs: GivenLevel1, GivenLevel2 (floats), UseGiven,
//               SkipAstCheck (bytes)
//   offset 158  int32 selector of the mean current
//   offset 162  BandEst band start and end (floats)
//   offset 170  WaveSample records (33 bytes each) to the end of the input
//
// A short input is padded with zero bytes. Every input runs on a fresh engine
// through every operation, the analysis twice (it must be repeatable).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "interface.h"

namespace {

constexpr size_t kConfigAt = 0;
constexpr size_t kParAt = 48;
constexpr size_t kHeaderAt = 105;
constexpr size_t kCountAt = 144;
constexpr size_t kAstAt = 148;
constexpr size_t kSelectorAt = 158;
constexpr size_t kBandAt = 162;
constexpr size_t kSamplesAt = 170;
constexpr size_t kSampleSize = sizeof(WaveSample);
constexpr size_t kMaxSamples = 2200;  // a few beyond the largest burst

// Copies size bytes at offset, zero where the input has ended.
void take(const uint8_t* data, size_t size, size_t offset, void* out, size_t n) {
  std::memset(out, 0, n);
  if (offset < size) std::memcpy(out, data + offset, size - offset < n ? size - offset : n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto engine = std::make_unique<sw::Engine>();
  sw::Engine& e = *engine;

  InstrumentConfig config;
  take(data, size, kConfigAt, &config, sizeof config);
  sw::set_instrument_config(e, config);
  ProcPar par;
  take(data, size, kParAt, &par, sizeof par);
  sw::set_proc_par(e, par);
  WaveHeader header;
  take(data, size, kHeaderAt, &header, sizeof header);
  sw::set_wave_header(e, header);

  for (size_t i = 0; i < kMaxSamples; ++i) {
    const size_t at = kSamplesAt + i * kSampleSize;
    if (at >= size) break;
    WaveSample sample;
    take(data, size, at, &sample, sizeof sample);
    sw::set_wave_sample(e, sample);
  }

  int32_t count;
  take(data, size, kCountAt, &count, sizeof count);
  auto ast = std::make_unique<AstSeries>();
  std::memset(ast.get(), 0, sizeof *ast);
  take(data, size, kAstAt, &ast->GivenLevel1, 4);
  take(data, size, kAstAt + 4, &ast->GivenLevel2, 4);
  take(data, size, kAstAt + 8, &ast->UseGiven, 1);
  take(data, size, kAstAt + 9, &ast->SkipAstCheck, 1);
  sw::pre_process(e, count, *ast);

  for (int run = 0; run < 2; ++run) {
    sw::process(e);
    WavePar wave{};
    sw::get_wave_par(e, wave);
    auto spectrum = std::make_unique<WaveSpectrum>();
    sw::get_wave_spectrum(e, *spectrum);
    auto full = std::make_unique<FullWaveDirSpectrum>();
    sw::get_full_wave_dir_spectrum(e, *full);
    MeanBurstCurrent current{};
    take(data, size, kSelectorAt, &current, sizeof current.Selector);
    sw::get_mean_burst_current(e, current);
    BandEst band{};
    take(data, size, kBandAt, &band, 8);
    sw::get_band_est(e, band);
  }
  char version[50];
  sw::get_version(version, static_cast<int32_t>(sizeof version));
  return 0;
}
