// Burst preprocessing: closing the burst, series statistics and repair, pressure
// spikes and the surface-track quality control. Every routine takes its series
// length explicitly and stays inside it for any length (0 included) and any
// values (NaN and infinities pass through; nothing is converted to an integer).
#pragma once

#include "engine.h"

namespace sw {

// Settles the samples missing at the end of the burst (SamplesReceived < N): a
// short tail (at most 5 % of N) repeats the last received sample in every
// series, a longer one is left as the series hold it. Marks the burst ready.
void close_burst(Engine& e);

// Mean of x[0..n-1], accumulated in double; 0 when n <= 0.
double mean(const float* x, int n);

// Sample standard deviation of x[0..n-1] (sum of squared deviations over n - 1),
// accumulated in double; 0 when n <= 1.
double sample_std(const float* x, int n);

// Removes the least-squares line a + b * i from x[0..n-1]. The sums run in
// extended precision, a and b are rounded to float as the stored series are.
// Returns the mean of the removed line, which is the mean of the series.
float detrend(float* x, int n);

// Flags, in index order, every sample of x[0..n-1] farther than multiplier
// sample standard deviations from the mean; flags holds at most kMaxFlags
// indices and the scan stops when it is full. Returns the number flagged.
int flag_outliers(const float* x, int n, double multiplier, int* flags);

// Straight line over the run x[before+1 .. before+len] between the good samples
// x[before] and x[before+len+1]; the caller guarantees both exist.
void interpolate_run(float* x, int before, int len);

// Replaces the runs of flagged samples (list: count ascending indices into
// x[0..n-1]): an interior run by a straight line between its good neighbours, a
// run ending at the last sample by the last good value before it, a run starting
// at the first sample by the first good value after it. A series flagged whole
// has no good value and is left as it is.
void replace_runs(const int* list, int count, float* x, int n);

// Two passes (10 and 6 standard deviations from the mean) that flag and replace
// the spikes of the pressure series x[0..n-1]; flags is a work list of kMaxFlags.
void remove_pressure_spikes(float* x, int n, int* flags);

// Upper limit of a plausible surface-track distance, m, at water depth depth_m.
float track_upper_limit(float depth_m);

// The surface-track checks over t[0..m-1]: counts NoDetects and BadDetects,
// repairs the track and decides AstValid and AstMeanDistance in pre. Reads
// MeanDepth, MeanPressure and the given levels from pre.
void track_quality_control(PreprocState& pre, float* t, int m);

}  // namespace sw
