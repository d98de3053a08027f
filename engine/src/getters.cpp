// The getters: results of the last processed burst in the caller's records.
#include <cmath>
#include <cstring>

#include "interface.h"

namespace sw {

namespace {

constexpr double kDegPerRad = 57.29577951308232;

// Which spectrum the parameters rest on, as SpectrumSource and the depth rule say.
int32_t spectrum_basis(const Engine& e) {
  if (e.res.EffectiveMethod == SW_METHOD_PUV) return 0;
  switch (e.par.SpectrumSource) {
    case SW_SOURCE_PRESSURE:
      return 0;
    case SW_SOURCE_VELOCITY:
      return 1;
    case SW_SOURCE_OPTIMIZED:
      return e.pre.MeanPressure > 20.0f ? 1 : 0;
    case SW_SOURCE_AST:
      return 3;
    default:
      return 0;
  }
}

bool track_results_unusable(const Engine& e) {
  return e.par.SpectrumSource == SW_SOURCE_AST && !e.pre.AstValid;
}

void fill_invalid(WavePar& out) {
  float* floats[] = {&out.Tm02, &out.Tp,  &out.DirTp,        &out.Spr1,
                     &out.Mdir, &out.UI,  &out.Hm0,          &out.H3,
                     &out.T3,   &out.H10, &out.T10,          &out.Hmax,
                     &out.Tmax, &out.Tz,  &out.MeanPressure, &out.AstMeanDistance};
  for (float* f : floats) *f = kInvalid;
  out.NoDetects = kInvalidInt;
  out.BadDetects = kInvalidInt;
}

// Copies count values, or at most the destination's capacity.
void copy_values(float* dst, const float* src, int count, int capacity) {
  if (count > capacity) count = capacity;
  if (count > 0) std::memcpy(dst, src, sizeof(float) * static_cast<size_t>(count));
}

// Index modulo n into 0 .. n-1 for negative values too.
int wrap_index(long long i, int n) { return static_cast<int>(((i % n) + n) % n); }

}  // namespace

void get_wave_par(const Engine& e, WavePar& out) {
  const ResultState& r = e.res;
  if (r.BurstProcessed) {
    out.Tm02 = r.Tm02;
    out.Tp = r.Tp;
    out.DirTp = r.DirTp;
    out.Spr1 = r.Spr1;
    out.Mdir = r.Mdir;
    out.UI = r.UI;
    out.Hm0 = r.Hm0;
    out.H3 = r.H3;
    out.T3 = r.T3;
    out.H10 = r.H10;
    out.T10 = r.T10;
    out.Hmax = r.Hmax;
    out.Tmax = r.Tmax;
    out.Tz = r.Tz;
    out.MeanPressure = e.pre.MeanPressure;
    out.NoDetects = e.pre.NoDetects;
    out.BadDetects = e.pre.BadDetects;
    out.AstMeanDistance = e.pre.AstMeanDistance;
    out.ErrorCode = e.burst.ErrorCode;
  } else {
    fill_invalid(out);
    out.ErrorCode = SW_ERR_NOT_PROCESSED;
  }
  out.SpectrumBasis = spectrum_basis(e);
  if (track_results_unusable(e)) fill_invalid(out);
}

void get_wave_spectrum(const Engine& e, WaveSpectrum& out) {
  const ResultState& r = e.res;
  const int n = e.grids.WaveFreqCount;
  const int nast = e.grids.AstFreqCount;
  out.Content = e.pre.AstValid ? 15 : 11;
  out.FreqCount = n;
  copy_values(out.PressureEnergy, r.ElevSpecPress, n, kMaxWaveFreqs);
  copy_values(out.VelocityEnergy, r.ElevSpecVel, n, kMaxWaveFreqs);
  copy_values(out.AstEnergy, r.AstSpectrum, nast, kMaxAstFreqs);
  copy_values(out.Direction, r.DirPerFreq, n, kMaxWaveFreqs);
  copy_values(out.Spread, r.SpreadPerFreq, n, kMaxWaveFreqs);
  copy_values(out.Check, r.CheckRatio, n, kMaxWaveFreqs);
  // The coefficient rows are handed out in the labelling the result files use.
  for (int i = 0; i < n && i < kMaxWaveFreqs; ++i) {
    out.OutA1[i] = -r.B1[i];
    out.OutB1[i] = -r.A1[i];
    out.OutA2[i] = -r.A2[i];
    out.OutB2[i] = r.B2[i];
  }
  if (track_results_unusable(e)) {
    for (int i = 0; i < nast && i < kMaxAstFreqs; ++i) out.AstEnergy[i] = kInvalid;
    for (int i = 0; i < n && i < kMaxWaveFreqs; ++i) {
      out.Direction[i] = out.Spread[i] = kInvalid;
      out.OutA1[i] = out.OutB1[i] = out.OutA2[i] = out.OutB2[i] = kInvalid;
      out.Check[i] = kInvalid;
    }
  }
}

// Rows in compass order. Analysis direction j (angle 360 j / n degrees) is the
// compass direction 90 - 360 j / n + g, with g the total directional offset
// (turned by half a circle when directions are reported as "from"); so compass
// bin i, at 360 i / n degrees, holds analysis direction n / 4 + g n / 360 - i,
// rounded to the nearest bin. (Reversing the order and then shifting by +g, as
// one might read it, turns the rows by twice the offset and cancels the half
// turn of "from".)
void get_full_wave_dir_spectrum(const Engine& e, FullWaveDirSpectrum& out) {
  const int n = e.par.DirCount;
  if (n < 1 || n > kMaxDirs) return;
  double g = e.res.DirOffsetTotal;
  if (e.par.DirectionFrom) g += 180.0;
  g = std::isfinite(g) ? std::fmod(g, 360.0) : 0.0;
  if (g < 0.0) g += 360.0;
  const long long first = static_cast<long long>(std::floor(n / 4.0 + g * n / 360.0 + 0.5));
  for (int k = 0; k < e.grids.WaveFreqCount && k < kMaxWaveFreqs; ++k) {
    const float* source = e.res.FullDirSpectrum[k];
    for (int i = 0; i < n; ++i) out.Values[k][i] = source[wrap_index(first - i, n)];
  }
}

void get_mean_burst_current(const Engine& e, MeanBurstCurrent& io) {
  if (io.Selector == 0) {
    io.Value1 = e.res.MeanCurrent[0];
    io.Value2 = e.res.MeanCurrent[1];
    io.Value3 = e.res.MeanCurrent[2];
  } else if (io.Selector == 1) {
    io.Value1 = e.res.CurrentSpeed;
    io.Value2 = static_cast<float>(e.res.CurrentDirection * kDegPerRad);
    io.Value3 = 0.0f;
  }
}

// "1.11" as a fixed-length field; only the low 16 bits of length count.
void get_version(char* buffer, int32_t length) {
  static const char kVersion[] = "1.11";
  const int n = static_cast<int16_t>(static_cast<uint16_t>(length & 0xFFFF));
  if (!buffer || n <= 0) return;
  for (int i = 0; i < n; ++i) buffer[i] = i < 4 ? kVersion[i] : '\0';
}

bool process(Engine& e) {
  if (e.burst.BurstReady) process_burst(e);
  return e.res.BurstProcessed;
}

}  // namespace sw
