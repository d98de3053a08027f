/*
 * Spectral and directional helpers for wave systems: the JONSWAP shape and its numerical integral,
 * a system's density scaled to total hm0^2/16, spreading-to-spread conversions, and a sea state
 * drifted over elapsed days. JonswapShape keeps the integral so repeated density calls skip the
 * 12000-step Simpson sum; jonswap_density rebuilds it on every call.
 */
#include "sim/sea_state.h"

#include <algorithm>
#include <cmath>

#include "jonswap.h"

namespace sim {

double jonswap_shape(double x, double gamma) {
  if (x <= 0.05) return 0.0;  // exp(-5/4 x^-4) underflows far below the peak
  const double sigma = x <= 1.0 ? 0.07 : 0.09;
  const double r = std::exp(-(x - 1.0) * (x - 1.0) / (2.0 * sigma * sigma));
  const double x4 = x * x * x * x;
  return std::exp(-1.25 / x4) / (x4 * x) * std::pow(gamma, r);
}

double jonswap_shape_integral(double gamma) {
  // Simpson's rule over x in [0.2, 12]; the shape is below 1e-300 under 0.2
  // and the tail above 12 is x^-5 to well within 1e-9 of the total.
  const double a = 0.2;
  const double b = 12.0;
  const int n = 12000;
  const double h = (b - a) / n;
  double sum = jonswap_shape(a, gamma) + jonswap_shape(b, gamma);
  for (int i = 1; i < n; ++i) sum += jonswap_shape(a + i * h, gamma) * (i % 2 ? 4.0 : 2.0);
  // The last term is the integral of x^-5 from b to infinity, 1/(4 b^4). It stands in for the
  // tail, where the peak factor is 1 and the exponential is nearly 1.
  return sum * h / 3.0 + 1.0 / (4.0 * b * b * b * b);
}

JonswapShape::JonswapShape(const WaveSystem& system)
    : JonswapShape(system, jonswap_shape_integral(system.gamma)) {}

JonswapShape::JonswapShape(const WaveSystem& system, double shape_integral)
    : m0_(system.hm0 * system.hm0 / 16.0),
      fp_(1.0 / system.tp),
      gamma_(system.gamma),
      integral_(shape_integral) {}

double JonswapShape::density(double f) const {
  // Dividing by fp turns the integral over x into one over f, so the density integrates over
  // frequency to m0.
  return m0_ * jonswap_shape(f / fp_, gamma_) / (fp_ * integral_);
}

double jonswap_density(const WaveSystem& system, double frequency) {
  return JonswapShape(system).density(frequency);
}

double spreading_resultant(double spreading) {
  if (std::isinf(spreading)) return 1.0;
  // s = 3 gives a resultant of 0.75 and a spread of sqrt(0.5) rad ≈ 40.5 degrees; infinite
  // spreading is a single direction.
  return spreading / (spreading + 1.0);
}

double circular_spread_deg(double resultant) {
  const double r = std::clamp(resultant, 0.0, 1.0);
  return std::sqrt(2.0 * (1.0 - r)) * 180.0 / M_PI;
}

SeaState drifted_sea_state(const SeaState& base, const SeaStateDrift& drift, double elapsed_days,
                           double min_tp) {
  SeaState sea = base;
  double factor = 1.0;
  if (drift.storm_period_days > 0) {
    const double s = std::sin(M_PI * elapsed_days / drift.storm_period_days);
    // sin^2 makes the factor 1 at day 0 and at each whole period, peaking at 1 + gain halfway
    // through.
    factor = 1.0 + drift.storm_hm0_gain * s * s;
  }
  for (WaveSystem& system : sea.systems) {
    system.hm0 = std::max(0.05, (system.hm0 + drift.hm0_per_day * elapsed_days) * factor);
    // The period grows with the square root of the height factor: factor 4 doubles tp. hm0 never
    // drops below 0.05 m and tp never below min_tp.
    system.tp = std::max(min_tp, (system.tp + drift.tp_per_day * elapsed_days) * std::sqrt(factor));
    // fmod keeps the sign of its argument, so a negative result is shifted into [0, 360) on the
    // next line.
    system.direction_toward =
        std::fmod(system.direction_toward + drift.direction_per_day * elapsed_days, 360.0);
    if (system.direction_toward < 0) system.direction_toward += 360.0;
  }
  return sea;
}

}  // namespace sim
