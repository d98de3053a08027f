// Spike removal of the pressure series.
#include "preprocess.h"

namespace {
constexpr double kSpikeMultipliers[] = {10.0, 6.0};  // standard deviations
}  // namespace

namespace sw {

// The wide first pass takes the gross spikes out; the second, with the spread
// no longer inflated by them, catches the smaller ones.
void remove_pressure_spikes(float* x, int n, int* flags) {
  for (const double multiplier : kSpikeMultipliers) {
    const int count = flag_outliers(x, n, multiplier, flags);
    replace_runs(flags, count, x, n);
  }
}

}  // namespace sw
