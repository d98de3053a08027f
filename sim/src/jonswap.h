// The JONSWAP spectral shape with its normalising integral computed once.
#pragma once

#include "sim/sea_state.h"

namespace sim {

class JonswapShape {
 public:
  explicit JonswapShape(const WaveSystem& system);
  // With the shape integral of the system's gamma already known.
  JonswapShape(const WaveSystem& system, double shape_integral);

  // Variance density at frequency f (Hz), m^2/Hz.
  double density(double f) const;

 private:
  double m0_;
  double fp_;
  double gamma_;
  double integral_;  // integral of the shape over x = f / fp
};

// Shape phi(x) = x^-5 exp(-5/4 x^-4) gamma^exp(-(x - 1)^2 / (2 sigma^2)), sigma
// 0.07 below the peak and 0.09 above.
double jonswap_shape(double x, double gamma);

// Integral of jonswap_shape over x from 0 to infinity (0.2 for gamma = 1).
double jonswap_shape_integral(double gamma);

}  // namespace sim
