// Mean, sample standard deviation and linear trend of a series.
#include <cmath>

#include "preprocess.h"

namespace sw {

double mean(const float* x, int n) {
  if (n <= 0) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += x[i];
  return sum / n;
}

double sample_std(const float* x, int n) {
  if (n <= 1) return 0.0;
  const double m = mean(x, n);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double d = x[i] - m;
    sum += d * d;
  }
  return std::sqrt(sum / (n - 1));
}

float detrend(float* x, int n) {
  if (n <= 0) return 0.0f;
  long double sx = 0.0L, sxx = 0.0L, sy = 0.0L, sxy = 0.0L;
  for (int i = 0; i < n; ++i) {
    const long double li = i;
    sx += li;
    sxx += li * li;
    sy += x[i];
    sxy += li * x[i];
  }
  const long double ln = n;
  const long double denom = ln * sxx - sx * sx;
  // One sample has no slope; its line is its own value.
  const float b = denom != 0.0L ? static_cast<float>((ln * sxy - sx * sy) / denom) : 0.0f;
  const float a = static_cast<float>((sy - static_cast<long double>(b) * sx) / ln);
  long double removed = 0.0L;
  for (int i = 0; i < n; ++i) {
    const float line = a + b * static_cast<float>(i);
    x[i] -= line;
    removed += line;
  }
  return static_cast<float>(removed / ln);
}

}  // namespace sw
