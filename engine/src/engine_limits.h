// Fixed capacities of the engine: every array is sized for the largest burst.
#pragma once

namespace sw {

constexpr int kMaxSamples = 2048;     // samples per series
constexpr int kMaxTrack = 4096;       // surface-track values (two per sample)
constexpr int kMaxWaveFreqs = 200;    // WaveFreqGrid
constexpr int kMaxAstFreqs = 400;     // AstFreqGrid
constexpr int kMaxDirs = 90;          // direction bins
constexpr int kMaxSlots = 5;          // analysed series
constexpr int kMaxCoefficients = 1024;  // packed coefficients per slot (N/2)
constexpr int kMaxFlags = 1024;       // flagged samples of one pass
constexpr float kInvalid = -99999.0f; // fill value of an unavailable result
constexpr int kInvalidInt = -99999;

}  // namespace sw
