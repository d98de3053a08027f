// WaveEngine over the Swellworks library's exported functions.
#include <cstring>

#include "wave_engine.h"

namespace surfscope {

namespace {

// Each override forwards to the library function with the same role, passing its argument's
// address. The library keeps the state between calls.
class Swellworks final : public WaveEngine {
 public:
  void SetInstrumentConfig(const InstrumentConfig& config) override {
    SWSetInstrumentConfig(&config);
  }
  void SetProcPar(ProcPar& par) override { SWSetProcPar(&par); }
  void SetWaveHeader(const WaveHeader& header) override { SWSetWaveHeader(&header); }
  void SetWaveSample(WaveSample& sample) override { SWSetWaveSample(&sample); }
  void PreProcess(int32_t sample_count, AstSeries& track) override {
    SWPreProcess(sample_count, &track);
  }
  int32_t ProcessReturnInt() override { return SWProcessReturnInt(); }
  void GetWavePar(WavePar& par) override { SWGetWavePar(&par); }
  void GetWaveSpectrum(WaveSpectrum& spectrum) override { SWGetWaveSpectrum(&spectrum); }
  void GetMeanBurstCurrent(MeanBurstCurrent& current) override { SWGetMeanBurstCurrent(&current); }
  int32_t GetBandEst(BandEst& band) override { return SWGetBandEst(&band); }
  std::string Version() override {
    // Zero-initialized, and strnlen stops at 50 bytes, so the string ends at the first null or at
    // the buffer's end.
    char buffer[50] = {};
    SWGetSwellworksVer(buffer, sizeof buffer);
    return std::string(buffer, strnlen(buffer, sizeof buffer));
  }
};

}  // namespace

WaveEngine& SwellworksEngine() {
  // A function-local static, so one instance is created on first use and shared by every caller.
  static Swellworks engine;  // stateless: the library holds the engine state
  return engine;
}

}  // namespace surfscope
