// Linear wave theory for the frequencies of the wave grid.
#include "wave_theory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "spectra.h"

namespace sw {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// omega^2 / g per f^2, with g = 9.81 m/s^2: (2 pi)^2 / 9.81.
constexpr double kDeepFactor = 4.024303527457434;
// Current terms of the dispersion relation: 4 pi / g and 1 / g.
constexpr double kCurrentFactor = 1.2809755977940032;
constexpr double kInverseG = 0.1019367991845056;
// A wave cannot travel against a current with U * f * -(8 pi / g) > 1.
constexpr double kBlockingFactor = -2.5619511955880063;
constexpr double kTolerance = 0.00001;
constexpr int kMaxNewtonSteps = 20;

// Newton iteration on G(k) = e - k f U 4pi/g + k^2 U^2 / g - k tanh(k D). The
// hyperbolic functions take k D rounded to float. Stops on the relative step,
// after 20 steps, or when the slope vanishes or the step leaves the numbers.
double solve_dispersion(double f, double depth, double current) {
  const float e = static_cast<float>(f * f * kDeepFactor);
  const float start = std::max(e, std::sqrt(e / static_cast<float>(depth)));
  double k = start;
  const double u2 = current * current * kInverseG;
  const double fu = f * current * kCurrentFactor;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const double kd = static_cast<float>(k * depth);
    const double th = std::tanh(kd);
    const double ch = std::cosh(kd);
    const double g = e - k * fu + k * k * u2 - k * th;
    const double slope = 2.0 * k * u2 - fu - th - kd / (ch * ch);
    if (slope == 0.0 || !std::isfinite(slope)) break;
    const double next = k - g / slope;
    if (!std::isfinite(next)) break;
    const bool done = std::fabs((k - next) / next) < kTolerance;
    k = next;
    if (done) break;
  }
  return std::isfinite(k) ? k : 0.0;
}

// Ratios of hyperbolic functions for b > 0, written with exp(|a| - b) so that
// deep water (k D in the hundreds) neither overflows nor gives inf / inf.
double cosh_over_cosh(double a, double b) {
  const double x = std::fabs(a);
  return std::exp(x - b) * (1.0 + std::exp(-2.0 * x)) / (1.0 + std::exp(-2.0 * b));
}

double cosh_over_sinh(double a, double b) {
  const double x = std::fabs(a);
  return std::exp(x - b) * (1.0 + std::exp(-2.0 * x)) / -std::expm1(-2.0 * b);
}

double sinh_over_sinh(double a, double b) {
  const double x = std::fabs(a);
  const double r = std::exp(x - b) * std::expm1(-2.0 * x) / std::expm1(-2.0 * b);
  return a < 0.0 ? -r : r;
}

float floored(double value) {
  const float v = static_cast<float>(value);
  return v >= kTransferFloor ? v : kTransferFloor;
}

}  // namespace

void wave_numbers(Engine& e) {
  const int count = std::clamp(e.grids.WaveFreqCount, 0, kMaxWaveFreqs);
  const double depth = std::fabs(static_cast<double>(e.pre.MeanDepth));
  const bool water = depth > 0.0 && std::isfinite(depth);
  for (int i = 0; i < count; ++i) {
    const double f = e.grids.WaveFreqGrid[i];
    const double current = e.ana.CurrentAlongWave[i];
    if (current * f * kBlockingFactor > 1.0) {
      e.wave.WaveNumber[i] = 0.0f;
      e.ana.KernelFreqCount = i;
      return;
    }
    const bool wave = water && f > 0.0 && std::isfinite(f) && std::isfinite(current);
    e.wave.WaveNumber[i] = wave ? static_cast<float>(solve_dispersion(f, depth, current)) : 0.0f;
  }
}

void transfer_functions(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const double kw = e.wave.WaveNumber[k];
  const double f = e.grids.WaveFreqGrid[k];
  const double depth = e.pre.MeanDepth;
  const double kd = kw * depth;
  const bool wave = kd > 0.0 && std::isfinite(kd);
  const int slots = std::clamp(e.spec.SlotCount, 0, kMaxSlots);
  for (int s = 0; s < kMaxSlots; ++s) {
    e.wave.HorizTransfer[s] = 0.0f;
    e.wave.VertTransfer[k][s] = 0.0f;
  }
  for (int s = 0; s < slots; ++s) {
    if (!wave) {
      e.wave.HorizTransfer[s] = kTransferFloor;
      continue;
    }
    const double a = kw * (depth - std::fabs(static_cast<double>(e.spec.SlotZ[s])));
    e.wave.HorizTransfer[s] = floored(cosh_over_sinh(a, kd) * f * kTwoPi);
    e.wave.VertTransfer[k][s] = static_cast<float>(sinh_over_sinh(a, kd) * f * kTwoPi);
  }
  if (!wave) {
    e.wave.PressureTransfer[k] = kTransferFloor;
    return;
  }
  const double a = kw * (depth - std::fabs(static_cast<double>(e.pre.MeanPressure)));
  e.wave.PressureTransfer[k] = floored(cosh_over_cosh(a, kd));
}

void pressure_phase_shift(Engine& e) {
  if (e.cfg.InstrumentKind == 1) return;
  const int n = burst_samples(e);
  if (n == 0) return;
  const float fs = static_cast<float>(e.cfg.SampleRate);
  const float lag = fs == 2.0f ? 0.17f : 0.42f;
  const int slots = std::clamp(e.spec.SlotCount, 0, kMaxSlots);
  for (int s = 0; s < slots; ++s) {
    if (e.spec.SlotType[s] != kSlotPressure) continue;
    float* re = e.spec.SlotFftRe[s];
    float* im = e.spec.SlotFftIm[s];
    for (int j = 0; j < n / 2; ++j) {
      const double angle = static_cast<double>(j) * fs / n * lag * kTwoPi;
      const double c = std::cos(angle);
      const double sn = std::sin(angle);
      const double r = re[j];
      const double i = im[j];
      re[j] = static_cast<float>(r * c + i * sn);
      im[j] = static_cast<float>(i * c - r * sn);
    }
  }
}

}  // namespace sw
