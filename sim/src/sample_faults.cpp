/*
 * Draws a burst's sample-level faults from one random stream in a fixed order, then applies the
 * value faults to its series. The plan sets the kept count first, then drop draws, then spike and
 * track draws. Changing that order shifts every later draw for the same seed. apply_value_faults
 * must get the series the plan was drawn for: it indexes pressure by sample and track by 2 *
 * sample + k.
 */
#include "sample_faults.h"

#include <algorithm>
#include <cmath>

namespace sim {

std::size_t SampleFaultPlan::dropped_count() const {
  return static_cast<std::size_t>(std::count(dropped.begin(), dropped.end(), 1));
}

SampleFaultPlan plan_sample_faults(const FaultOptions& faults, std::size_t samples, bool has_track,
                                   bool last_burst, RandomStream& random) {
  SampleFaultPlan plan;
  plan.keep = samples;
  if (last_burst && faults.cut_last_burst > 0) {
    // The cut keeps floor(fraction * samples) but never all samples, so a cut last burst always
    // ends early: 0.5 of 2048 keeps 1024, and 1.0 keeps 2047.
    plan.keep = static_cast<std::size_t>(std::floor(faults.cut_last_burst * samples));
    plan.keep = std::min(plan.keep, samples - 1);
    plan.partial_tail = true;
  }
  // The flags cover every sample, but only the first keep can be set.
  plan.dropped.assign(samples, 0);
  for (std::size_t i = 0; i < plan.keep; ++i)
    if (random.chance(faults.drop_rate)) plan.dropped[i] = 1;
  // Value faults only where a record is written, so each one is visible.
  for (std::size_t i = 0; i < plan.keep; ++i) {
    if (plan.dropped[i]) continue;
    if (random.chance(faults.pressure_spike_rate)) {
      const double sign = random.uniform() < 0.5 ? -1.0 : 1.0;
      plan.pressure_spikes.push_back({i, sign * faults.pressure_spike_m});
    }
    if (!has_track) continue;
    for (std::size_t m = 2 * i; m < 2 * i + 2; ++m) {
      if (random.chance(faults.track_dropout_rate)) {
        plan.track_dropouts.push_back({m, 0.0});
      } else if (random.chance(faults.track_spike_rate)) {
        const double sign = random.uniform() < 0.5 ? -1.0 : 1.0;
        plan.track_spikes.push_back({m, sign * faults.track_spike_m});
      }
    }
  }
  return plan;
}

void apply_value_faults(SampleFaultPlan& plan, BurstSeries& series) {
  for (ValueFault& f : plan.pressure_spikes) {
    // A spike that would take the pressure below zero goes up instead.
    double& v = series.pressure[f.index];
    if (v + f.delta < 0) f.delta = std::abs(f.delta);
    v += f.delta;
  }
  for (ValueFault& f : plan.track_spikes) {
    // Likewise a track spike stays a plausible distance.
    double& v = series.track[f.index];
    // The 0.5 m floor keeps a downward track spike from leaving a near-zero distance that would
    // look like a dropout.
    if (v + f.delta < 0.5) f.delta = std::abs(f.delta);
    v += f.delta;
  }
  for (const ValueFault& f : plan.track_dropouts) series.track[f.index] = 0.0;
}

}  // namespace sim
