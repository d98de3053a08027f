// Linear-wave-theory values per frequency of the wave grid.
#pragma once

#include "engine_limits.h"

namespace sw {

struct WaveTheoryState {
  float WaveNumber[kMaxWaveFreqs];        // rad/m
  float PressureTransfer[kMaxWaveFreqs];  // pressure to elevation
  float HorizTransfer[kMaxSlots];         // at the frequency being processed
  float VertTransfer[kMaxWaveFreqs][kMaxSlots];
};

}  // namespace sw
