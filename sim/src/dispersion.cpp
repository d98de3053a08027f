#include "dispersion.h"

#include <cmath>

#include "sim/sea_state.h"

namespace sim {
namespace {

// Group velocity of the intrinsic wave, m/s.
double group_velocity(double k, double depth) {
  const double kh = k * depth;
  const double t = std::tanh(kh);
  const double sigma = std::sqrt(kGravity * k * t);
  const double sech2 = kh > 300 ? 0.0 : 1.0 / (std::cosh(kh) * std::cosh(kh));
  return kGravity * (t + kh * sech2) / (2.0 * sigma);
}

// F(k) = sigma(k) + k u - omega, increasing where the group velocity exceeds -u.
double residual(double k, double omega, double depth, double u) {
  return intrinsic_frequency(k, depth) + k * u - omega;
}

// Root of F on [lo, hi] with F(lo) < 0 <= F(hi) and F increasing there.
double bracketed_root(double lo, double hi, double omega, double depth, double u) {
  for (int i = 0; i < 200 && (hi - lo) > 1e-13 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (residual(mid, omega, depth, u) < 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double intrinsic_frequency(double k, double depth) {
  return std::sqrt(kGravity * k * std::tanh(k * depth));
}

double wave_number(double omega, double depth) {
  if (omega <= 0) return 0;
  // Explicit approximation of k h from x = omega sqrt(h / g), then Newton steps
  // on omega^2 - g k tanh(k h).
  const double x = omega * std::sqrt(depth / kGravity);
  double k = x * x / std::pow(1.0 - std::exp(-std::pow(x, 2.5)), 0.4) / depth;
  for (int i = 0; i < 8; ++i) {
    const double kh = k * depth;
    const double t = std::tanh(kh);
    const double sech2 = kh > 300 ? 0.0 : 1.0 / (std::cosh(kh) * std::cosh(kh));
    const double f = kGravity * k * t - omega * omega;
    const double df = kGravity * (t + kh * sech2);
    const double step = f / df;
    k -= step;
    if (std::abs(step) < 1e-14 * k) break;
  }
  return k;
}

std::optional<double> wave_number_with_current(double omega, double depth, double u) {
  if (omega <= 0) return std::nullopt;
  const double k0 = wave_number(omega, depth);
  if (u == 0) return k0;
  // Newton from the still-water value; accepted on the downstream branch.
  double k = k0;
  for (int i = 0; i < 30; ++i) {
    const double cg = group_velocity(k, depth);
    const double slope = cg + u;
    if (!(slope > 0)) break;
    const double step = residual(k, omega, depth, u) / slope;
    double next = k - step;
    if (!(next > 0)) next = 0.5 * k;
    if (std::abs(next - k) < 1e-13 * k) {
      k = next;
      break;
    }
    k = next;
  }
  if (k > 0 && std::abs(residual(k, omega, depth, u)) < 1e-9 * omega &&
      group_velocity(k, depth) + u > 0 && omega - k * u > 0) {
    return k;
  }
  // Safeguarded search. With u >= 0 F increases everywhere and the root lies
  // below k0. Against the current F rises up to the wave number where the
  // group velocity equals -u and falls after it: blocked when its top is below 0.
  if (u >= 0) return bracketed_root(0.0, k0, omega, depth, u);
  if (std::sqrt(kGravity * depth) <= -u) return std::nullopt;
  double lo = 0.0;
  double hi = k0;
  while (group_velocity(hi, depth) + u > 0 && hi < 1e6) hi *= 2;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (group_velocity(mid, depth) + u > 0 ? lo : hi) = mid;
  }
  const double top = lo;
  if (residual(top, omega, depth, u) < 0) return std::nullopt;
  return bracketed_root(0.0, top, omega, depth, u);
}

}  // namespace sim
