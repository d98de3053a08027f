// Band estimates: wave parameters over a frequency band of the caller's choice,
// from the parameter spectrum and coefficients of the last processed burst.
#include <cmath>
#include <cstring>

#include "analysis_counts.h"
#include "interface.h"
#include "wave_parameters.h"

namespace sw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kInvPi = 0.3183098861837907;

// Kernel grid indices [first, end) of the band: from the first point at or
// above the band start to the first point (index 1 on) at or above its end.
struct Band {
  int first, end;
};

Band band_indices(const Engine& e, double start, double stop) {
  const int n = e.ana.KernelCount;
  const float* f = e.ana.KernelGrid;
  Band b{0, n};
  for (int i = 1; i < n; ++i) {
    if (f[i] >= stop) {
      b.end = i;
      break;
    }
  }
  while (b.first < n && !(f[b.first] >= start)) ++b.first;
  return b;
}

// End of the points whose directions are free of spatial aliasing (PUV
// measures at one point and has no limit).
int alias_free_end(Engine& e) {
  if (effective_method(e) == SW_METHOD_PUV) return e.ana.KernelCount;
  aliasing_limit(e, AliasingMode::Frequencies);
  return clamp_count(e.ana.DirAvgCount, 0, e.ana.KernelCount);
}

struct BandMean {
  double x, y, energy;
};

// Energy-weighted sums of the coefficient pairs over kernel points [first, end).
BandMean band_mean(const Engine& e, int first, int end, double df) {
  BandMean m{0.0, 0.0, 0.0};
  for (int i = first; i < end; ++i) {
    const int w = wave_index_of_kernel(e, i);
    if (w < 0) continue;
    const double s = e.ana.ParamSpectrum[i];
    m.x += s * e.res.A1[w] * df;
    m.y += s * e.res.B1[w] * df;
    m.energy += s * df;
  }
  return m;
}

double band_mean_direction(const BandMean& m, bool from) {
  double dir = (kPi / 2.0 - std::atan2(m.y / m.energy, m.x / m.energy)) * kDegPerRad;
  if (dir < 0.0) dir += 360.0;
  if (dir > 360.0) dir -= 360.0;
  if (dir < 0.0) dir += 360.0;
  dir = std::fmod(dir, 360.0);
  if (from) {
    dir -= 180.0;
    if (dir < 0.0) dir += 360.0;
  }
  return dir;
}

// Circular spread of the band-mean pair; a radius above 1 (rounding) is
// limited to 1 so that the spread is never imaginary.
double band_mean_spread(const BandMean& m) {
  double r = std::hypot(m.x / m.energy, m.y / m.energy);
  if (!(r <= 1.0)) r = 1.0;
  return std::sqrt(2.0 * (1.0 - r)) * 180.0 * kInvPi;
}

void fill_band(Engine& e, BandEst& io) {
  choose_param_spectrum(e);
  const double df = e.par.FreqStep > 0.0f ? e.par.FreqStep : 0.0;
  const Band band = band_indices(e, io.BandStart, io.BandEnd);
  const float* s = e.ana.ParamSpectrum;
  const float* f = e.ana.KernelGrid;
  const Moments m = spectral_moments(e, band.first, band.end);
  io.Hm0 = static_cast<float>(4.0 * std::sqrt(m.m0));
  io.Tm02 = m.m2 > 0.0 ? static_cast<float>(std::sqrt(m.m0 / m.m2)) : 0.0f;
  if (band.first >= band.end) return;

  const int limit = alias_free_end(e);
  const int mean_end = limit < band.end ? limit : band.end;
  const BandMean mean = band_mean(e, band.first, mean_end, df);

  const int last = band.end - 2 > band.first ? band.end - 2 : band.first;
  const int a = peak_index(s, band.first, last);
  const bool refine = a > 0 && a + 1 < e.ana.KernelCount;
  const double fp = refine ? refined_peak_frequency(f, s, a) : f[a];
  if (s[a] > 0.0f && fp > 0.0) io.Tp = static_cast<float>(1.0 / fp);

  const bool from = e.par.DirectionFrom;
  const bool aliased_band = limit < e.ana.KernelCount && f[limit] < io.BandStart;
  if (!(mean.energy > 0.0) || aliased_band) {
    io.DirTp = io.Mdir = io.SprTp = io.Spr = kInvalid;
    return;
  }
  io.Mdir = static_cast<float>(band_mean_direction(mean, from));
  io.Spr = static_cast<float>(band_mean_spread(mean));
  // A peak beyond the alias-free points takes its direction at the last of them.
  int a_dir = a;
  double fp_dir = fp;
  if (limit < e.ana.KernelCount && fp > f[limit] && limit > 0) {
    a_dir = limit - 1;
    fp_dir = f[a_dir];
  }
  const CoefficientPair c = coefficients_at_peak(e, a_dir, fp_dir);
  if (c.valid && (c.a1 != 0.0 || c.b1 != 0.0)) {
    io.DirTp = static_cast<float>(pair_direction(c.a1, c.b1, from));
    io.SprTp = static_cast<float>(pair_spread(c.a1, c.b1));
  }
}

}  // namespace

int32_t get_band_est(Engine& e, BandEst& io) {
  // Offsets 8 to 37 are outputs and start at zero on every call.
  std::memset(reinterpret_cast<unsigned char*>(&io) + 8, 0, 30);
  if (!e.res.BurstProcessed) return 1;
  fill_band(e, io);
  io.SpectrumBasis = e.res.ParamSpectrumChoice;
  return 0;
}

}  // namespace sw
