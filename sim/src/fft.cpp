#include "fft.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace sim {

bool is_power_of_two(std::size_t n) { return n >= 1 && (n & (n - 1)) == 0; }

FftPlan::FftPlan(std::size_t n) : n_(n), reversed_(n) {
  if (n < 2 || !is_power_of_two(n)) throw std::invalid_argument("FFT size must be a power of two");
  // Twiddles of every pass stored one pass after the other, so the butterflies
  // of a pass read them in order: pass of length len holds exp(-2 pi i k / len).
  twiddles_.reserve(n);
  for (std::size_t len = 2; len <= n; len <<= 1) {
    for (std::size_t k = 0; k < len / 2; ++k) {
      const double angle = -2.0 * M_PI * static_cast<double>(k) / static_cast<double>(len);
      twiddles_.emplace_back(std::cos(angle), std::sin(angle));
    }
  }
  std::size_t bits = 0;
  while ((std::size_t{1} << bits) < n) ++bits;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t r = 0;
    for (std::size_t b = 0; b < bits; ++b) r |= ((i >> b) & 1u) << (bits - 1 - b);
    reversed_[i] = r;
  }
}

void FftPlan::forward(std::vector<std::complex<double>>& data) const {
  if (data.size() != n_) throw std::invalid_argument("FFT data size differs from the plan");
  for (std::size_t i = 0; i < n_; ++i) {
    if (reversed_[i] > i) std::swap(data[i], data[reversed_[i]]);
  }
  // Complex values as interleaved doubles; products written out by hand.
  double* x = reinterpret_cast<double*>(data.data());
  const double* w = reinterpret_cast<const double*>(twiddles_.data());
  for (std::size_t len = 2; len <= n_; len <<= 1) {
    const std::size_t half = len / 2;
    for (std::size_t start = 0; start < n_; start += len) {
      double* a = x + 2 * start;
      double* b = a + 2 * half;
      for (std::size_t k = 0; k < half; ++k) {
        const double wr = w[2 * k], wi = w[2 * k + 1];
        const double br = b[2 * k], bi = b[2 * k + 1];
        const double tr = wr * br - wi * bi;
        const double ti = wr * bi + wi * br;
        const double ar = a[2 * k], ai = a[2 * k + 1];
        b[2 * k] = ar - tr;
        b[2 * k + 1] = ai - ti;
        a[2 * k] = ar + tr;
        a[2 * k + 1] = ai + ti;
      }
    }
    w += 2 * half;
  }
}

}  // namespace sim
