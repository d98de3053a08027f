// Small helpers shared by the tests of the spectral kernels, wave theory and
// surface-track statistics.
#pragma once

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <vector>

#include "engine.h"

namespace sw::testing {

// A zeroed engine on the heap (the state is too large for the stack).
inline std::unique_ptr<Engine> make_engine() { return std::make_unique<Engine>(); }

// Direct DFT in double precision: X[k] = sum_j x[j] exp(sign * i 2 pi j k / n).
inline std::vector<std::complex<double>> reference_dft(const std::vector<std::complex<double>>& x,
                                                       int sign) {
  const int n = static_cast<int>(x.size());
  // Twiddles from a table indexed by j * k modulo n, so every angle is exact.
  std::vector<std::complex<double>> w(n);
  for (int m = 0; m < n; ++m) {
    const double angle = sign * 2.0 * std::numbers::pi * m / n;
    w[m] = std::complex<double>(std::cos(angle), std::sin(angle));
  }
  std::vector<std::complex<double>> out(n);
  for (int k = 0; k < n; ++k) {
    std::complex<double> sum = 0.0;
    for (int j = 0; j < n; ++j) sum += x[j] * w[(static_cast<long>(j) * k) % n];
    out[k] = sum;
  }
  return out;
}

// Samples a cos(2 pi k j / n + phase) + offset, j = 0 .. n-1.
inline std::vector<float> sinusoid(int n, int k, double amplitude, double phase,
                                   double offset = 0.0) {
  std::vector<float> x(n);
  for (int j = 0; j < n; ++j) {
    x[j] = static_cast<float>(amplitude * std::cos(2.0 * std::numbers::pi * k * j / n + phase) +
                              offset);
  }
  return x;
}

}  // namespace sw::testing
