// Faults in the values and the sample sequence of one burst: samples left out,
// pressure spikes, surface-track dropouts (distance 0) and spikes, and the cut
// that ends the file inside the last burst.
#pragma once

#include <cstddef>
#include <vector>

#include "burst_synthesis.h"
#include "random_stream.h"
#include "sim/faults.h"

namespace sim {

struct ValueFault {
  std::size_t index = 0;  // sample index (track: index into the 2 per sample series)
  double delta = 0;       // m added (0 for a dropout)
};

struct SampleFaultPlan {
  std::size_t keep = 0;                // samples written (all, or fewer in a cut last burst)
  bool partial_tail = false;           // the file ends inside the record after them
  std::vector<unsigned char> dropped;  // per sample: 1 = record left out
  std::vector<ValueFault> pressure_spikes;
  std::vector<ValueFault> track_dropouts;
  std::vector<ValueFault> track_spikes;

  std::size_t dropped_count() const;
};

SampleFaultPlan plan_sample_faults(const FaultOptions& faults, std::size_t samples, bool has_track,
                                   bool last_burst, RandomStream& random);

// Applies the value faults to the series (before quantisation); a spike whose
// sign would give a negative value is turned upward, and its delta says so.
void apply_value_faults(SampleFaultPlan& plan, BurstSeries& series);

}  // namespace sim
