// Counts of the values the engine fills for a burst, computed exactly as the
// engine computes them, so that no result line carries a value it did not fill.
#pragma once

#include "swellworks.h"

namespace surfscope {

// trunc((1 / step) * (end - start)) + 1 on the single-precision values in
// extended precision, limited to 1 .. limit; a span that is not a number or
// negative gives one frequency.
int GridCount(float start, float end, float step, int limit);

// N: frequencies of the wave grid of the clamped parameters (at most 200).
int WaveFreqCount(const ProcPar& par);

// N_ast: frequencies of the surface-track grid (at most 400).
int AstFreqCount(const ProcPar& par);

// The burst length the engine keeps for a header's sample count: above 2048
// becomes 2048, 1025..2047 becomes 1024, 513..1023 becomes 512.
int EngineBurstLength(int sample_count);

// Surface-track values of a burst: two per sample, for the configured samples
// per burst but never more than the engine holds for the header's count.
int TrackValueCount(int samples_per_burst, int header_sample_count);

}  // namespace surfscope
