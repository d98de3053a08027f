// Wave parameters of a burst: tail correction, parameter spectrum, moments,
// peak values, mean direction and the spatial aliasing limit.
#include "wave_parameters.h"

#include <cmath>

#include "analysis_counts.h"

namespace sw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kInvPi = 0.3183098861837907;
// Also stored as MinSlotDistance when no velocity pair exists.
constexpr double kNoSpacing = 100000.0;  // m, spacing when no velocity pair exists

double freq_step(const Engine& e) {
  const double df = e.par.FreqStep;
  // A non-positive or non-finite FreqStep becomes 0. Moments are then zero, and the index lookups
  // that need a step return early.
  return (df > 0.0 && std::isfinite(df)) ? df : 0.0;
}

// Replaces s[j], j >= from, by a power law s[from] (f_j / f_from)^exponent.
void power_tail(float* s, const float* f, int from, int end, double exponent) {
  // s[from] itself keeps its value (ratio 1). With exponent -4.5, f_j = 2 f_from gives a factor
  // 2^-4.5 of about 0.044. A non-positive base leaves the spectrum unchanged.
  const double base = f[from];
  if (!(base > 0.0)) return;
  for (int j = from; j < end; ++j)
    s[j] = static_cast<float>(s[from] * std::pow(f[j] / base, exponent));
}

// Index of the smallest value among the points that qualify (running minimum
// started at 1e10, the first of equal values wins); -1 when none qualifies.
template <typename Qualifies>
int smallest_qualifying(const float* s, int n, Qualifies qualifies) {
  int b = -1;
  // Values of 1e10 or more can never become the minimum.
  double smallest = 1e10;
  for (int j = 0; j < n; ++j) {
    if (qualifies(j) && s[j] < smallest) {
      smallest = s[j];
      b = j;
    }
  }
  return b;
}

void high_cut_pressure(Engine& e, int n) {
  const float* f = e.grids.WaveFreqGrid;
  float* s = e.res.ElevSpecPress;
  const int b = smallest_qualifying(s, n, [&](int j) {
    // The tail starts at the smallest positive spectral value above 0.15 Hz where PressureTransfer
    // / (2 pi f) is below 0.25. Everything from that point to n is replaced by the power law.
    const double attenuation = e.wave.PressureTransfer[j] / (2.0 * kPi * f[j]);
    return f[j] > 0.15 && attenuation < 0.25 && s[j] > 0.0f;
  });
  if (b >= 0) power_tail(s, f, b, n, -4.5);
}

void high_cut_velocity(Engine& e, int n) {
  const float* f = e.grids.WaveFreqGrid;
  float* s = e.res.ElevSpecVel;
  const int b = smallest_qualifying(s, n, [&](int j) {
    const double t = e.wave.VertTransfer[j][0] / (2.0 * kPi * f[j]);
    const double r = t * t;
    // The squared ratio must lie strictly between 0 and 0.1, so frequencies where VertTransfer is
    // zero are never chosen.
    return f[j] > 0.1501 && r > 0.0 && r < 0.1;
  });
  if (b >= 0) power_tail(s, f, b, n, -4.5);
}

void low_cut_velocity(Engine& e, int n) {
  const float* f = e.grids.WaveFreqGrid;
  float* s = e.res.ElevSpecVel;
  const int b = smallest_qualifying(s, n, [&](int j) { return f[j] < 0.0801; });
  // A minimum at index 0, or no point below 0.0801 Hz, leaves nothing below b to replace.
  if (b < 1 || !(f[b] > 0.0f)) return;
  // The points below b follow (f_j / f_b)^10. For example, half of f_b gives a factor of 1/1024.
  for (int j = 0; j < b; ++j) s[j] = static_cast<float>(s[b] * std::pow(f[j] / f[b], 10.0));
}

// The lowest points of a track spectrum come from pressure, where the track
// resolves long waves poorly.
void low_points_from_pressure(Engine& e, int n) {
  // Only the first eight wave grid points, and only those below 0.0401 Hz, are taken from the
  // pressure spectrum.
  for (int j = 0; j < n && j < 8; ++j) {
    if (!(e.grids.WaveFreqGrid[j] < 0.0401f)) continue;
    // KernelCount and the kernel grid are the values in place before choose_param_spectrum runs.
    // That function rewrites ParamSpectrum unless uses_track_spectrum holds, so within
    // wave_parameters these values last only on the track path.
    for (int i = 0; i < e.ana.KernelCount; ++i) {
      if (wave_index_of_kernel(e, i) == j) e.ana.ParamSpectrum[i] = e.res.ElevSpecPress[j];
    }
  }
}

bool uses_track_spectrum(const Engine& e) {
  return is_track_method(effective_method(e)) && e.pre.AstValid;
}

// Wave grid spectrum by SpectrumSource; nullptr for the track source.
const float* source_spectrum(const Engine& e) {
  // PUV always uses the pressure spectrum, whatever SpectrumSource says.
  if (effective_method(e) == SW_METHOD_PUV) return e.res.ElevSpecPress;
  switch (e.par.SpectrumSource) {
    case SW_SOURCE_VELOCITY:
      return e.res.ElevSpecVel;
    case SW_SOURCE_OPTIMIZED:
      return e.pre.MeanPressure > 20.0f ? e.res.ElevSpecVel : e.res.ElevSpecPress;
    case SW_SOURCE_AST:
      // choose_param_spectrum turns a null source into an all-zero ParamSpectrum. This also
      // happens for the track source when the track is not valid.
      return nullptr;
    default:
      return e.res.ElevSpecPress;
  }
}

double turn_from(double dir, bool from) {
  if (!from) return dir;
  dir -= 180.0;
  // Reverses a direction. Example: 30 becomes 210 and 200 becomes 20.
  return dir < 0.0 ? dir + 360.0 : dir;
}

// Closest horizontal spacing of neighbouring velocity measurement points, or
// a negative value when the slots hold no such pair.
double velocity_spacing(const Engine& e) {
  const SpectralState& s = e.spec;
  double dmin = kNoSpacing;
  bool found = false;
  auto pair = [&](int a, int b) {
    // Only pairs in which both slots are velocity slots take part.
    if (s.SlotType[a] != kSlotVelocity || s.SlotType[b] != kSlotVelocity) return;
    const double d = std::hypot(static_cast<double>(s.SlotX[a]) - s.SlotX[b],
                                static_cast<double>(s.SlotY[a]) - s.SlotY[b]);
    if (d < dmin) dmin = d;
    found = true;
  };
  const int n = mlm_slot_count(e);
  // Neighbouring slots below mlm_slot_count, then the first slot with the one before the pressure
  // slot. Example: three velocity slots plus pressure, with n = 3, test the pairs (0,1), (1,2) and
  // (0,2).
  for (int i = 1; i < n; ++i) pair(i - 1, i);
  const int last = slot_count(e) - 2;  // the last slot in front of the pressure slot
  if (last > 0) pair(0, last);
  return found ? dmin : -1.0;
}

double half_wavelength(const Engine& e, int i) {
  const double k = e.wave.WaveNumber[i];
  // A non-positive wave number gives INFINITY, so that frequency never counts as aliased.
  return k > 0.0 ? kPi / k : INFINITY;
}

}  // namespace

int kernel_wave_offset(const Engine& e) {
  const double df = freq_step(e);
  if (!(df > 0.0) || e.ana.KernelCount <= 0) return 0;
  // The offset is the kernel grid's start in wave grid steps. Example: a start 0.02 Hz higher with
  // df = 0.01 gives 2. A too large or NaN offset becomes kMaxAstFreqs.
  const double o = std::round((e.ana.KernelGrid[0] - e.grids.WaveFreqGrid[0]) / df);
  return std::fabs(o) < kMaxAstFreqs ? static_cast<int>(o) : kMaxAstFreqs;
}

int wave_index_of_kernel(const Engine& e, int i) {
  if (i < 0 || i >= e.ana.KernelCount || i >= kMaxAstFreqs) return -1;
  const int w = i + kernel_wave_offset(e);
  // Returns -1 when the shifted index falls outside the wave grid.
  return (w >= 0 && w < kernel_freq_count(e)) ? w : -1;
}

void tail_correction(Engine& e) {
  // The order matters: high_cut_velocity and low_cut_velocity both edit ElevSpecVel, and the low
  // points copy from ElevSpecPress after its tail has been replaced.
  const int n = kernel_freq_count(e);
  high_cut_pressure(e, n);
  high_cut_velocity(e, n);
  low_cut_velocity(e, n);
  low_points_from_pressure(e, n);
}

void choose_param_spectrum(Engine& e) {
  AnalysisState& a = e.ana;
  // On the track path, ParamSpectrum and KernelCount come from the track grid; ParamSpectrum is
  // left unchanged here.
  if (uses_track_spectrum(e)) {
    // The driver left the track spectrum and its grid in place.
    a.KernelCount = ast_freq_count(e);
    for (int i = 0; i < a.KernelCount; ++i) a.KernelGrid[i] = e.grids.AstFreqGrid[i];
    return;
  }
  const int n = wave_freq_count(e);
  a.KernelCount = n;
  for (int i = 0; i < n; ++i) a.KernelGrid[i] = e.grids.WaveFreqGrid[i];
  const float* src = source_spectrum(e);
  // The whole array is written, so entries beyond n are zero.
  for (int i = 0; i < kMaxAstFreqs; ++i) a.ParamSpectrum[i] = (src && i < n) ? src[i] : 0.0f;
}

Moments spectral_moments(const Engine& e, int first, int end) {
  const double df = freq_step(e);
  const float* s = e.ana.ParamSpectrum;
  const float* f = e.ana.KernelGrid;
  Moments m{0.0, 0.0};
  for (int i = first < 0 ? 0 : first; i < end && i < kMaxAstFreqs; ++i) {
    // Rectangle sums: m0 = sum of S df and m2 = sum of S f^2 df.
    m.m0 += s[i] * df;
    m.m2 += s[i] * static_cast<double>(f[i]) * f[i] * df;
  }
  return m;
}

void apply_moments(Engine& e) {
  const Moments m = spectral_moments(e, 0, e.ana.KernelCount);
  // Example: m0 = 0.25 gives Hm0 = 2. When m2 <= 0, Tm02 keeps its previous value.
  e.res.Hm0 = static_cast<float>(4.0 * std::sqrt(m.m0));
  if (m.m2 > 0.0) e.res.Tm02 = static_cast<float>(std::sqrt(m.m0 / m.m2));
}

void mean_direction(Engine& e) {
  const AnalysisState& a = e.ana;
  int count = a.KernelCount;
  // Outside PUV, only the first DirAvgCount kernels are averaged. aliasing_limit sets that count
  // before this runs.
  if (effective_method(e) != SW_METHOD_PUV) count = clamp_count(a.DirAvgCount, 0, count);
  double x = 0.0, y = 0.0, energy = 0.0;
  for (int i = 0; i < count; ++i) {
    const int w = wave_index_of_kernel(e, i);
    if (w < 0) continue;
    const double a1 = e.res.A1[w], b1 = e.res.B1[w], s = a.ParamSpectrum[i];
    // The weight turns (a1, b1) into a unit vector, so each frequency contributes its direction
    // scaled by its energy s. The 1e-20 keeps a zero pair from dividing by zero.
    const double weight = 1.0 / std::sqrt(a1 * a1 + b1 * b1 + 1e-20);
    x += s * a1 * weight;
    y += s * b1 * weight;
    energy += s;
  }
  // Only a vanishing resultant leaves the direction undefined; a sea exactly
  // along an axis has one zero component and a well-defined direction.
  if (energy == 0.0 || (x == 0.0 && y == 0.0)) {
    e.res.Mdir = 0.0f;
    e.res.UI = 0.0f;
    return;
  }
  // Example: x = 0, y = 1 gives 0 degrees, and x = 1, y = 0 gives 90 degrees.
  double dir = (kPi / 2.0 - std::atan2(y / energy, x / energy)) * kDegPerRad;
  if (dir < 0.0) dir += 360.0;
  if (dir > 360.0) dir -= 360.0;
  dir = turn_from(std::fmod(dir, 360.0), e.par.DirectionFrom);
  e.res.Mdir = static_cast<float>(dir);
  // For a non-negative spectrum this lies between 0 and 1, and reaches 1 only when all frequencies
  // share one direction.
  e.res.UI = static_cast<float>(std::hypot(y / energy, x / energy));
}

// last is inclusive, and the first of equal values wins.
int peak_index(const float* s, int first, int last) {
  int a = first;
  float largest = s[first];
  for (int i = first + 1; i <= last; ++i) {
    if (s[i] > largest) {
      largest = s[i];
      a = i;
    }
  }
  return a;
}

double refined_peak_frequency(const float* f, const float* s, int a) {
  // Index 0 has no left neighbour, so the grid frequency is used.
  if (a <= 0) return f[a < 0 ? 0 : a];
  const double s1 = (static_cast<double>(s[a]) - s[a - 1]) / (static_cast<double>(f[a]) - f[a - 1]);
  const double s2 = (static_cast<double>(s[a + 1]) - s[a]) / (static_cast<double>(f[a + 1]) - f[a]);
  const double k = (s1 - s2) / (static_cast<double>(f[a - 1]) - f[a + 1]);
  const double b = s1 - k * (static_cast<double>(f[a]) + f[a - 1]);
  const double fp = -b / (2.0 * k);
  // A flat (k == 0) or non-finite fit keeps the grid frequency.
  return (k != 0.0 && std::isfinite(fp)) ? fp : f[a];
}

CoefficientPair coefficients_at_peak(const Engine& e, int a, double fp) {
  const int w = wave_index_of_kernel(e, a);
  const int nw = kernel_freq_count(e);
  if (w < 0) return {0.0, 0.0, false};
  const float* f = e.grids.WaveFreqGrid;
  // Neighbour on the side of the peak; at the grid edges the one that exists
  // (the peak then lies on the grid point itself).
  int nb = f[w] < fp ? w + 1 : w - 1;
  if (nb < 0) nb = w + 1;
  if (nb >= nw) nb = w - 1;
  const double a1 = e.res.A1[w], b1 = e.res.B1[w];
  if (nb < 0) return {a1, b1, true};
  const double span = std::fabs(static_cast<double>(f[w]) - f[nb]);
  // t is the distance of fp from the peak's kernel frequency, in units of the spacing to the
  // neighbour. Example: fp = 0.105, kernel frequency 0.1 and span 0.01 give t = 0.5.
  const double t = span > 0.0 ? (fp - e.ana.KernelGrid[a]) / span : 0.0;
  return {a1 + std::fabs(a1 - e.res.A1[nb]) * t, b1 + std::fabs(b1 - e.res.B1[nb]) * t, true};
}

double pair_direction(double a1, double b1, bool from) {
  double dir = kPi / 2.0 - std::atan2(b1, a1);
  if (dir < 0.0) dir += 2.0 * kPi;
  // 180 * kInvPi converts radians to degrees.
  dir *= 180.0 * kInvPi;
  if (dir < 0.0) dir += 360.0;
  return turn_from(std::fmod(dir, 360.0), from);
}

double pair_spread(double a1, double b1) {
  double r = std::sqrt(a1 * a1 + b1 * b1 + 1e-20);
  if (!(r <= 1.0)) r = 1.0;
  // r is capped at 1, and the spread is sqrt(2(1 - r)) radians in degrees. Example: r = 0.5 gives
  // 1 rad, about 57.3 degrees.
  return std::sqrt(2.0 * (1.0 - r)) * kDegPerRad;
}

void peak_values(Engine& e) {
  const AnalysisState& a = e.ana;
  const int n = clamp_count(a.KernelCount, 0, kMaxAstFreqs);
  if (n == 0) return;
  // The search stops at n-2, so the refinement always has a right neighbour.
  const int peak = peak_index(a.ParamSpectrum, 0, n - 2 > 0 ? n - 2 : 0);
  const double fp = refined_peak_frequency(a.KernelGrid, a.ParamSpectrum, peak);
  e.res.Tp = (a.ParamSpectrum[peak] > 0.0f && fp > 0.0) ? static_cast<float>(1.0 / fp) : 0.0f;
  const int nw = kernel_freq_count(e);
  // When fp is not below the last wave frequency, DirTp and Spr1 keep their previous values.
  if (nw == 0 || !(fp < e.grids.WaveFreqGrid[nw - 1])) return;
  const CoefficientPair c = coefficients_at_peak(e, peak, fp);
  if (!c.valid) return;
  e.res.DirTp = static_cast<float>(pair_direction(c.a1, c.b1, e.par.DirectionFrom));
  e.res.Spr1 = static_cast<float>(pair_spread(c.a1, c.b1));
}

void aliasing_limit(Engine& e, AliasingMode mode) {
  const double spacing = velocity_spacing(e);
  e.ana.MinSlotDistance = static_cast<float>(spacing < 0.0 ? kNoSpacing : spacing);
  const int nw = kernel_freq_count(e);
  if (mode == AliasingMode::Frequencies) {
    AnalysisState& a = e.ana;
    // The default covers all kernels but the last. It is lowered at the first wave frequency whose
    // half-wavelength is shorter than the spacing, converted to a kernel index.
    a.DirAvgCount = a.KernelCount > 0 ? a.KernelCount - 1 : 0;
    // PUV, or slots without a velocity pair, keep the default.
    if (effective_method(e) == SW_METHOD_PUV || spacing < 0.0) return;
    for (int i = 0; i < nw; ++i) {
      if (half_wavelength(e, i) < spacing) {
        a.DirAvgCount = clamp_count(i - kernel_wave_offset(e), 0, a.KernelCount);
        return;
      }
    }
    return;
  }
  // Peak mode: the wave grid point just below the peak frequency 1 / Tp.
  const double df = freq_step(e);
  const double tp = e.res.Tp;
  if (spacing < 0.0 || !(tp > 0.0) || !(df > 0.0) || nw == 0) return;
  // Example: a wave grid starting at 0.02 Hz with df = 0.01 and Tp = 10 s gives index 8.
  const double index = std::floor((1.0 / tp - e.grids.WaveFreqGrid[0]) / df);
  if (!(index >= 0.0) || !(index < nw)) return;
  // Only the error bit is set; no result is changed.
  if (half_wavelength(e, static_cast<int>(index)) < spacing) e.burst.ErrorCode |= SW_ERR_ALIASING;
}

void wave_parameters(Engine& e) {
  tail_correction(e);
  choose_param_spectrum(e);
  apply_moments(e);
  // This must run before mean_direction, which reads the DirAvgCount it sets; peak_values then
  // sets Tp last.
  if (effective_method(e) != SW_METHOD_PUV) aliasing_limit(e, AliasingMode::Frequencies);
  mean_direction(e);
  peak_values(e);
}

}  // namespace sw
