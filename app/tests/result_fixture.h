// Fixed engine records of one burst for the result line tests.
#pragma once

#include <algorithm>

#include "burst_result.h"
#include "proc_par_defaults.h"

namespace surfscope::testing {

struct ResultFixture {
  ProcPar par = DefaultProcPar();
  WavePar wave{};
  MeanBurstCurrent current{};
  WaveSpectrum spectrum{};
  AstSeries track{};
  SelectedSpectrum selected{};

  // Frequencies from 0.05 to 0.08 in steps of 0.01 give four bins, and 0.05 to 0.09 give five.
  // These match freq_count 4, ast_freq_count 5 and the five selected energies.
  ResultFixture() {
    par.StartFreq = 0.05f;
    par.EndFreq = 0.08f;
    par.StartFreqAst = 0.05f;
    par.EndFreqAst = 0.09f;
    par.FreqStep = 0.01f;
    wave.Hm0 = 1.234f;
    wave.H3 = 1.0f;
    wave.H10 = 1.5f;
    wave.Hmax = 2.25f;
    wave.Tm02 = 6.5f;
    wave.Tp = 10.0f;
    wave.Tz = 5.0f;
    wave.DirTp = 275.25f;
    wave.Spr1 = 30.4f;
    wave.Mdir = 5.5f;
    wave.UI = 0.75f;
    wave.MeanPressure = 12.345f;
    wave.NoDetects = 3;
    wave.BadDetects = 12;
    wave.ErrorCode = 0;
    current.Selector = 1;
    current.Value1 = 0.25f;
    current.Value2 = 123.45f;
    spectrum.Content = 11;
    spectrum.FreqCount = 4;
    const float direction[] = {10.0f, 20.3f, -99999.0f, 359.96f};
    const float a1[] = {0.5f, -0.25f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {  // member by member: the record is packed
      spectrum.Direction[i] = direction[i];
      spectrum.OutA1[i] = a1[i];
    }
    const float energy[] = {0.001f, 0.5f, 12.25f, 0.0f, 3.0f};
    std::copy(std::begin(energy), std::end(energy), selected.begin());
  }

  // Every field of the engine's record of a burst it did not process.
  void MakeUnprocessed() {
    for (float* f : {&wave.Tm02, &wave.Tp, &wave.DirTp, &wave.Spr1, &wave.Mdir, &wave.UI, &wave.Hm0,
                     &wave.H3, &wave.T3, &wave.H10, &wave.T10, &wave.Hmax, &wave.Tmax, &wave.Tz,
                     &wave.MeanPressure, &wave.AstMeanDistance}) {
      *f = SW_INVALID_F;
    }
    wave.NoDetects = SW_INVALID;
    wave.BadDetects = SW_INVALID;
    wave.ErrorCode = SW_ERR_NOT_PROCESSED;
    current.Value1 = SW_INVALID_F;
    current.Value2 = SW_INVALID_F;
  }

  // The result points into this fixture rather than holding copies, so the fixture must outlive
  // it, and changes made after the call, such as MakeUnprocessed, still show. Method is set on the
  // shared par, so the last call's method applies to every result from one fixture.
  BurstResult Result(int method, OutputMask outputs = kOutputAll) {
    par.Method = method;
    BurstResult r;
    r.time = BurstTime{2024, 3, 7, 9, 5, 0};
    r.burst_number = 1;
    r.outputs = outputs;
    r.freq_count = 4;
    r.ast_freq_count = 5;
    // track_count is 4, while the track itself stays zero from its value initialization.
    r.track_count = 4;
    r.par = &par;
    r.wave = &wave;
    r.current = &current;
    r.spectrum = &spectrum;
    r.track = &track;
    r.selected = &selected;
    return r;
  }
};

}  // namespace surfscope::testing
