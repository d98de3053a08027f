/*
 * Derives the frequency-grid sizes and burst-sample counts that limit what the result lines read
 * from the engine's records.
 */
#include "engine_counts.h"

#include <algorithm>
#include <cmath>

namespace surfscope {

int GridCount(float start, float end, float step, int limit) {
  const long double span = (1.0L / static_cast<long double>(step)) *
                           (static_cast<long double>(end) - static_cast<long double>(start));
  if (!(span >= 0.0L)) return 1;
  // Checking the span before the cast keeps a huge span from overflowing int.
  if (span >= static_cast<long double>(limit)) return limit;
  // For example, start 0, end 1 and step 0.25 give a span of 4, so 5 frequencies.
  const int count = static_cast<int>(std::trunc(span)) + 1;
  return count > limit ? limit : count;
}

int WaveFreqCount(const ProcPar& par) {
  return GridCount(par.StartFreq, par.EndFreq, par.FreqStep, SW_MAX_WAVE_FREQS);
}

int AstFreqCount(const ProcPar& par) {
  return GridCount(par.StartFreqAst, par.EndFreqAst, par.FreqStep, SW_MAX_AST_FREQS);
}

int EngineBurstLength(int sample_count) {
  if (sample_count > 2048) return 2048;
  // Exactly 1024 or 2048 is returned unchanged, as is anything up to 512.
  if (sample_count > 1024 && sample_count < 2048) return 1024;
  if (sample_count > 512 && sample_count < 1024) return 512;
  return sample_count;
}

int TrackValueCount(int samples_per_burst, int header_sample_count) {
  const int samples = std::min(samples_per_burst, EngineBurstLength(header_sample_count));
  // For example, 1500 configured samples against a header of 1500 gives min(1500, 1024) = 1024, so
  // 2048 values.
  return std::clamp(samples, 0, SW_MAX_SAMPLES) * 2;
}

}  // namespace surfscope
