// The engine calls the batch driver makes, behind an interface so that tests
// can watch what a data file hands to the engine.
#pragma once

#include <string>

#include "swellworks.h"

namespace surfscope {

class WaveEngine {
 public:
  virtual ~WaveEngine() = default;
  virtual void SetInstrumentConfig(const InstrumentConfig& config) = 0;
  virtual void SetProcPar(ProcPar& par) = 0;  // clamps par in place
  virtual void SetWaveHeader(const WaveHeader& header) = 0;
  virtual void SetWaveSample(WaveSample& sample) = 0;
  virtual void PreProcess(int32_t sample_count, AstSeries& track) = 0;
  virtual int32_t ProcessReturnInt() = 0;
  virtual void GetWavePar(WavePar& par) = 0;
  virtual void GetWaveSpectrum(WaveSpectrum& spectrum) = 0;
  virtual void GetMeanBurstCurrent(MeanBurstCurrent& current) = 0;
  virtual int32_t GetBandEst(BandEst& band) = 0;
  // The version text (up to its first zero byte, from a 50-byte field).
  virtual std::string Version() = 0;
};

// The Swellworks library: the process's one engine.
WaveEngine& SwellworksEngine();

}  // namespace surfscope
