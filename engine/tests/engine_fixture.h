// Small builders for engine tests: an engine of the test's own (on the heap, it
// is large), typical boundary records and a burst fed sample by sample.
#pragma once

#include <cstring>
#include <memory>

#include "interface.h"
#include "preprocess.h"

namespace sw::test {

// A field of a packed record, read by value: a reference to it may be misaligned.
template <class T>
T read(const T value) {
  return value;
}

inline std::unique_ptr<Engine> make_engine() { return std::make_unique<Engine>(); }

// A wave-and-current profiler with a 1 MHz head sampling at rate Hz.
inline InstrumentConfig profiler_config(int32_t rate = 1) {
  InstrumentConfig c{};
  c.AveragingCount = 1;
  c.SampleRate = rate;
  c.SamplesPerBurst = 1024;
  c.HeadFrequency = 1000000.0f;
  c.BeamAngle = 25.0f;
  c.InstrumentKind = 3;
  c.CoordinateSystem = SW_COORD_BEAM;
  c.CellSizeRaw = 100;
  return c;
}

inline ProcPar proc_par(int32_t method = SW_METHOD_PUV) {
  ProcPar p{};
  p.Method = method;
  p.StartFreq = 0.02f;
  p.EndFreq = 0.49f;
  p.StartFreqAst = 0.02f;
  p.EndFreqAst = 0.99f;
  p.FreqStep = 0.01f;
  p.MountingHeight = 0.5f;
  p.CrossSmoothBins = 9;
  p.AutoSmoothBins = 9;
  p.SpectrumSource = SW_SOURCE_PRESSURE;
  p.SeriesMask = 7;
  p.DirCount = 90;
  p.DirectionFrom = 1;
  return p;
}

inline WaveHeader wave_header(uint16_t sample_count) {
  WaveHeader h{};
  h.SampleCount = sample_count;
  h.WaveCellPosRaw = 500;
  h.WaveCellSizeRaw = 100;
  return h;
}

// A good sample: pressure, dbar; the two track distances, m; one velocity for
// all three beams, m/s; amplitudes well above the low-signal level.
inline WaveSample wave_sample(float pressure, float track = 10.0f, float vel = 0.1f) {
  WaveSample s{};
  s.Valid = 1;
  s.Pressure = pressure;
  s.Ast1 = track;
  s.Vel1 = s.Vel2 = s.Vel3 = vel;
  s.Fourth = track;
  s.Amp1 = s.Amp2 = s.Amp3 = s.Amp4 = 100;
  return s;
}

// Configures the engine for method and opens a burst of n samples.
inline void open_burst(Engine& e, int32_t method, uint16_t n, int32_t rate = 1) {
  set_instrument_config(e, profiler_config(rate));
  ProcPar p = proc_par(method);
  set_proc_par(e, p);
  set_wave_header(e, wave_header(n));
}

// Feeds count samples of a constant pressure and track.
inline void feed_constant(Engine& e, int count, float pressure, float track) {
  for (int i = 0; i < count; ++i) {
    WaveSample s = wave_sample(pressure, track);
    set_wave_sample(e, s);
  }
}

// An AstSeries whose outputs hold recognisable values, so that untouched
// fields can be told apart from written ones.
inline std::unique_ptr<AstSeries> ast_series() {
  auto a = std::make_unique<AstSeries>();
  for (float& v : a->Values) v = -7.0f;
  a->GivenLevel1 = 1.25f;
  a->GivenLevel2 = 2.0f;
  a->UseGiven = 0;
  a->AstOk = 0xAA;
  a->SkipAstCheck = 0;
  a->Processed = 0xAA;
  return a;
}

}  // namespace sw::test
