// The engine-level operations behind the thirteen exported functions. Each
// works on an Engine passed in, so that tests can run on engines of their own.
#pragma once

#include "engine.h"

namespace sw {

void set_instrument_config(Engine& e, const InstrumentConfig& config);
void set_proc_par(Engine& e, ProcPar& par);
void set_wave_header(Engine& e, const WaveHeader& header);
void set_wave_sample(Engine& e, WaveSample& sample);
void pre_process(Engine& e, int32_t sample_count, AstSeries& ast);
bool process(Engine& e);
void get_wave_par(const Engine& e, WavePar& out);
void get_wave_spectrum(const Engine& e, WaveSpectrum& out);
void get_full_wave_dir_spectrum(const Engine& e, FullWaveDirSpectrum& out);
void get_mean_burst_current(const Engine& e, MeanBurstCurrent& io);
int32_t get_band_est(Engine& e, BandEst& io);
void get_version(char* buffer, int32_t length);

// The analysis of a closed burst (processing driver); sets BurstProcessed.
void process_burst(Engine& e);

}  // namespace sw
