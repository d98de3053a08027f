// Band averaging of packed Fourier coefficients onto a grid frequency.
#include "band_average.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

// Keeps a floor() result convertible to int whatever the frequency or bin
// width; values this large only arise from frequencies far outside the series.
constexpr double kIndexLimit = 1 << 30;

// Keeps every block index within 2 .. n/2-1, so a block that starts below the series or runs past
// its stored bins reads the edge bins rather than memory outside the arrays.
int clamp_stored(const BandBlocks& b, int index) { return std::clamp(index, 2, b.last_index); }

}  // namespace

int block_width(int bins, int n) {
  // Example: bins 8 gives bw 2 and bins 3 gives bw 1; with n 6 the width never exceeds 3.
  const int bw = std::max(1, bins / 4);
  return std::min(bw, std::max(1, n / 2));
}

bool band_blocks(double f, double rate, int n, int bins, BandBlocks& out) {
  out = BandBlocks{};
  // Written as !(rate > 0.0) so that a NaN rate fails too.
  if (!(rate > 0.0) || !std::isfinite(rate) || !std::isfinite(f) || n < 6) return false;
  const double g = rate / n;
  const int bw = block_width(bins, n);
  const double start = std::clamp(std::floor(f / g - bw + 2.0), -kIndexLimit, kIndexLimit);
  out.first = static_cast<int>(start);
  out.width = bw;
  out.last_index = n / 2 - 1;
  out.count = n;
  // Example: rate 2 Hz, n 1024 (g ≈ 0.00195 Hz), bw 2, f 0.1 Hz: f/g = 51.2, L = 51, w = (51.2 -
  // 50.5) / 2 = 0.35, scale = 128.
  out.weight = (f - g * (out.first + bw * 0.5 - 1.5)) / (bw * g);
  out.scale = 1.0 / (bw * (2.0 * rate / n));
  return true;
}

int lower_index(const BandBlocks& b, int t) { return clamp_stored(b, b.first + t); }

int upper_index_repeat(const BandBlocks& b, int t) {
  return clamp_stored(b, b.first + b.width + t);
}

int upper_index_fold(const BandBlocks& b, int t) {
  const int m = b.first + b.width + t;
  // With n 1024, m 520 folds to 504; indices at or below n/2 are kept.
  return clamp_stored(b, std::min(m, b.count - m));
}

float band_average(double f, double rate, int n, int bins, const float* re, const float* im) {
  BandBlocks b;
  if (!band_blocks(f, rate, n, bins, b)) return 0.0f;
  double sum1 = 0.0;
  double sum2 = 0.0;
  for (int t = 0; t < b.width; ++t) {
    const int lo = lower_index(b, t);
    const int hi = upper_index_repeat(b, t);
    sum1 += static_cast<double>(re[lo]) * re[lo] + static_cast<double>(im[lo]) * im[lo];
    sum2 += static_cast<double>(re[hi]) * re[hi] + static_cast<double>(im[hi]) * im[hi];
  }
  return static_cast<float>(((1.0 - b.weight) * sum1 + b.weight * sum2) * b.scale);
}

}  // namespace sw
