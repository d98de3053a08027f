// Complex FFT used to synthesise time series from wave components: a radix-2,
// in-place, decimation-in-time transform with precomputed twiddles.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace sim {

class FftPlan {
 public:
  // n must be a power of two, at least 2.
  explicit FftPlan(std::size_t n);

  std::size_t size() const { return n_; }

  // data[m] <- sum_j data[j] exp(-2 pi i j m / n), unscaled.
  void forward(std::vector<std::complex<double>>& data) const;

 private:
  std::size_t n_;
  std::vector<std::complex<double>> twiddles_;  // per pass of length len: exp(-2 pi i k / len)
  std::vector<std::size_t> reversed_;           // bit-reversed index of each position
};

bool is_power_of_two(std::size_t n);

}  // namespace sim
