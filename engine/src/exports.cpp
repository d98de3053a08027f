// The exported C functions: each forwards to the process-wide engine. A null
// record pointer is ignored, so a careless caller cannot crash the library.
#include "interface.h"

namespace sw {

Engine& process_engine() {
  static Engine engine{};  // zero at load, lives as long as the library
  return engine;
}

}  // namespace sw

using sw::process_engine;

extern "C" {

SW_API int32_t SWSetInstrumentConfig(const InstrumentConfig* config) {
  if (config) sw::set_instrument_config(process_engine(), *config);
  return 0;
}

SW_API int32_t SWSetProcPar(ProcPar* par) {
  if (par) sw::set_proc_par(process_engine(), *par);
  return 0;
}

SW_API int32_t SWSetWaveHeader(const WaveHeader* header) {
  if (header) sw::set_wave_header(process_engine(), *header);
  return 1;
}

SW_API int32_t SWSetWaveSample(WaveSample* sample) {
  if (sample) sw::set_wave_sample(process_engine(), *sample);
  return 0;
}

SW_API int32_t SWPreProcess(int32_t sampleCount, AstSeries* ast) {
  if (ast) sw::pre_process(process_engine(), sampleCount, *ast);
  return 0;
}

SW_API int32_t SWProcessReturnInt(void) { return sw::process(process_engine()) ? 1 : 0; }

SW_API uint8_t SWProcess(void) { return sw::process(process_engine()) ? 1 : 0; }

SW_API int32_t SWGetWavePar(WavePar* par) {
  if (par) sw::get_wave_par(process_engine(), *par);
  return 0;
}

SW_API int32_t SWGetWaveSpectrum(WaveSpectrum* spectrum) {
  if (spectrum) sw::get_wave_spectrum(process_engine(), *spectrum);
  return 0;
}

SW_API int32_t SWGetFullWaveDirSpectrum(FullWaveDirSpectrum* spectrum) {
  if (spectrum) sw::get_full_wave_dir_spectrum(process_engine(), *spectrum);
  return 0;
}

SW_API int32_t SWGetMeanBurstCurrent(MeanBurstCurrent* current) {
  if (current) sw::get_mean_burst_current(process_engine(), *current);
  return 0;
}

SW_API int32_t SWGetBandEst(BandEst* band) {
  if (!band) return 1;
  return sw::get_band_est(process_engine(), *band);
}

SW_API int32_t SWGetSwellworksVer(char* buffer, int32_t length) {
  sw::get_version(buffer, length);
  return 0;
}

}  // extern "C"
