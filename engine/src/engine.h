// The whole engine state of Swellworks as one object. The exported functions
// work on one process-wide instance; tests build their own.
#pragma once

#include "analysis_state.h"
#include "engine_state.h"
#include "spectra_state.h"
#include "track_stats_state.h"
#include "wave_theory_state.h"

namespace sw {

struct Engine {
  ConfigState cfg;
  ProcPar par;  // clamped processing parameters; the driver adjusts its copy
  GridState grids;
  BurstState burst;
  PreprocState pre;
  ResultState res;
  SpectralState spec;
  WaveTheoryState wave;
  TrackStatsState stats;
  AnalysisState ana;
};

// The instance behind the exported functions, zero at load.
Engine& process_engine();

}  // namespace sw
