// Flagging of outlying samples and their repair: runs of consecutive flagged
// indices are bridged by a straight line or filled from the nearest good sample.
#include <cmath>

#include "preprocess.h"

namespace sw {

namespace {

void fill(float* x, int first, int last, float value) {
  for (int i = first; i <= last; ++i) x[i] = value;
}

// Replaces the flagged run x[first..last] of a series of n samples.
void replace_run(float* x, int n, int first, int last) {
  if (last == n - 1) {
    // A run reaching the end of the burst keeps the last good level.
    if (first > 0) fill(x, first, last, x[first - 1]);
    return;
  }
  if (first == 0) {
    // A run at the start takes the first good value after it (for a single
    // flagged first sample: the second sample).
    fill(x, first, last, x[last + 1]);
    return;
  }
  interpolate_run(x, first - 1, last - first + 1);
}

}  // namespace

int flag_outliers(const float* x, int n, double multiplier, int* flags) {
  const double threshold = sample_std(x, n) * multiplier;
  const double m = mean(x, n);
  int count = 0;
  for (int i = 0; i < n && count < kMaxFlags; ++i) {
    if (std::fabs(x[i] - m) > threshold) flags[count++] = i;
  }
  return count;
}

void interpolate_run(float* x, int before, int len) {
  const float s = (x[before + len + 1] - x[before]) / static_cast<float>(len + 1);
  for (int j = 1; j <= len; ++j) x[before + j] = x[before + j - 1] + s;
}

void replace_runs(const int* list, int count, float* x, int n) {
  int j = 0;
  while (j < count) {
    const int first = list[j];
    int last = first;
    while (j + 1 < count && list[j + 1] == last + 1) last = list[++j];
    ++j;
    if (first < 0 || last >= n) continue;  // not an index of this series
    replace_run(x, n, first, last);
  }
}

}  // namespace sw
