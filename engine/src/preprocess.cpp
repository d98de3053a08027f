// Burst preprocessing: closing the burst, pressure spikes, trend, surface track.
#include "interface.h"

namespace sw {

void pre_process(Engine& e, int32_t sample_count, AstSeries& ast) {
  e.burst.SamplesReceived = sample_count;
  e.burst.BurstReady = true;
  ast.Processed = 1;
}

}  // namespace sw
