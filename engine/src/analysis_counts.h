// Counts of the analysis, clamped to the engine's array sizes before any of
// them indexes an array: every count in the state may come from a careless
// caller or a damaged file.
#pragma once

#include "engine.h"

namespace sw {

inline int clamp_count(int n, int lo, int hi) { return n < lo ? lo : (n > hi ? hi : n); }

// Direction bins, 1 .. 90 (a grid needs at least one direction).
inline int direction_count(const Engine& e) { return clamp_count(e.par.DirCount, 1, kMaxDirs); }

inline int wave_freq_count(const Engine& e) {
  return clamp_count(e.grids.WaveFreqCount, 0, kMaxWaveFreqs);
}

inline int ast_freq_count(const Engine& e) {
  return clamp_count(e.grids.AstFreqCount, 0, kMaxAstFreqs);
}

// Frequencies the per-frequency loop has results for.
inline int kernel_freq_count(const Engine& e) {
  return clamp_count(e.ana.KernelFreqCount, 0, wave_freq_count(e));
}

inline int slot_count(const Engine& e) { return clamp_count(e.spec.SlotCount, 0, kMaxSlots); }

// Slots of the maximum-likelihood analysis: those in front of the pressure slot.
inline int mlm_slot_count(const Engine& e) {
  const int n = slot_count(e);
  return clamp_count(e.spec.MlmSlotCount, 0, n > 0 ? n - 1 : 0);
}

inline int velocity_slot_count(const Engine& e) {
  return clamp_count(e.spec.VelocitySlotCount, 0, slot_count(e));
}

// Samples per series of the burst.
inline int burst_sample_count(const Engine& e) { return clamp_count(e.burst.N, 0, kMaxSamples); }

// Methods outside 1..4 run as PUV, the one method every instrument supports.
inline int effective_method(const Engine& e) {
  const int m = e.res.EffectiveMethod;
  return (m >= SW_METHOD_PUV && m <= SW_METHOD_MLMST) ? m : SW_METHOD_PUV;
}

inline bool is_mlm_family(int method) {
  return method == SW_METHOD_MLM || method == SW_METHOD_MLMST;
}

inline bool is_track_method(int method) {
  return method == SW_METHOD_SUV || method == SW_METHOD_MLMST;
}

}  // namespace sw
