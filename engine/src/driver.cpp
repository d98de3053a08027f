// Processing driver: the analysis of one closed burst, step by step.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis_counts.h"
#include "directional.h"
#include "driver_steps.h"
#include "interface.h"
#include "mlm.h"
#include "series_preparation.h"
#include "spectra.h"
#include "track_statistics.h"
#include "wave_parameters.h"
#include "wave_theory.h"

namespace sw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = 0.017453292519943295;
constexpr float kIterationTolerance = 0.00001f;
constexpr int kIterationLimit = 3;

template <typename T, size_t N>
void zero(T (&a)[N]) {
  std::memset(a, 0, sizeof a);
}

void reset_parameters(ResultState& r) {
  r.Hm0 = r.Tm02 = r.Tp = r.DirTp = r.Spr1 = r.Mdir = r.UI = 0.0f;
  r.H3 = r.H10 = r.Hmax = r.Tz = r.T3 = r.T10 = r.Tmax = 0.0f;
}

void invalidate_track_statistics(ResultState& r) {
  r.H3 = r.H10 = r.Hmax = r.Tz = r.T3 = r.T10 = r.Tmax = kInvalid;
}

// DirOffsetTotal = compass offset + heading, wrapped once into [0, 360].
void settle_direction_offset(Engine& e) {
  float g = e.par.DirectionalOffset + e.burst.Heading;
  if (g < 0.0f) g += 360.0f;
  if (g > 360.0f) g -= 360.0f;
  e.res.DirOffsetTotal = g;
}

// The method that can run with the chosen spectrum source: PUV always rests
// on pressure; the track methods without a track source run without it.
void apply_method_fixups(Engine& e) {
  ProcPar& p = e.par;
  int& m = e.res.EffectiveMethod;
  m = effective_method(e);
  const bool track_source =
      p.SpectrumSource != SW_SOURCE_PRESSURE && p.SpectrumSource != SW_SOURCE_VELOCITY;
  if (m == SW_METHOD_PUV) p.SpectrumSource = SW_SOURCE_PRESSURE;
  if (m == SW_METHOD_MLMST && !track_source) {
    m = SW_METHOD_MLM;
    p.SeriesMask = 7;
  }
  if (m == SW_METHOD_SUV && !track_source) {
    m = SW_METHOD_PUV;
    p.SpectrumSource = SW_SOURCE_PRESSURE;
  }
}

void use_wave_grid(Engine& e) {
  const int n = wave_freq_count(e);
  std::copy(e.grids.WaveFreqGrid, e.grids.WaveFreqGrid + n, e.ana.KernelGrid);
  e.ana.KernelCount = n;
}

// Without its track the analysis goes on as the method without one.
void fall_back_from_track(Engine& e) {
  int& m = e.res.EffectiveMethod;
  if (m == SW_METHOD_MLMST) {
    m = SW_METHOD_MLM;
    if (e.spec.MlmSlotCount > 0) --e.spec.MlmSlotCount;
  } else if (m == SW_METHOD_SUV) {
    m = SW_METHOD_PUV;
  }
}

// Surface track of SUV and MLMST: scaled to the vertical, zero-crossing
// statistics, spectrum and peak, checks. The burst keeps its unscaled track,
// so that processing the burst again gives the same result.
void analyse_track(Engine& e) {
  if (!e.pre.AstValid) {
    e.burst.ErrorCode |= SW_ERR_TRACK_REJECTED;
    invalidate_track_statistics(e.res);
    fall_back_from_track(e);
    return;
  }
  const int m = 2 * burst_sample_count(e);
  float* track = e.burst.track;
  std::copy(track, track + m, e.ana.TrackWork);
  const float scale = e.spec.TrackScale;
  for (int i = 0; i < m; ++i) track[i] *= scale;
  std::copy(track, track + m, e.ana.TrackScaled);
  zero_crossing(e, e.ana.TrackScaled, m);
  transform_track(e);
  ast_spectrum(e);
  const int na = ast_freq_count(e);
  std::copy(e.res.AstSpectrum, e.res.AstSpectrum + na, e.ana.ParamSpectrum);
  std::copy(e.grids.AstFreqGrid, e.grids.AstFreqGrid + na, e.ana.KernelGrid);
  e.ana.KernelCount = na;
  ast_peak_period(e);
  check_track_statistics(e);
  check_track_range(e);
  std::copy(e.ana.TrackWork, e.ana.TrackWork + m, track);
  if (!e.pre.AstValid) fall_back_from_track(e);
}

// Compass direction of the burst-mean current. MeanCurrent of data the
// analysis turned to east and north already includes heading and compass
// offset; earth-coordinate data lack the compass offset; the beam frame of the
// MLM methods lacks both (DirOffsetTotal).
double current_frame_offset(const Engine& e) {
  if (is_mlm_family(effective_method(e))) return e.res.DirOffsetTotal;
  if (e.cfg.CoordinateSystem == SW_COORD_ENU) return e.par.DirectionalOffset;
  return 0.0;
}

void mean_current(Engine& e) {
  const double u = e.res.MeanCurrent[0], v = e.res.MeanCurrent[1];
  e.res.CurrentSpeed = static_cast<float>(std::sqrt(u * u + v * v));
  double dir = kPi / 2.0 - std::atan2(v, u) + current_frame_offset(e) * kRadPerDeg;
  if (dir < 0.0) dir += 2.0 * kPi;
  if (dir > 2.0 * kPi) dir -= 2.0 * kPi;
  e.res.CurrentDirection = static_cast<float>(dir);
}

void current_along_wave(Engine& e, int k) {
  double theta = e.res.DirPerFreq[k] * kRadPerDeg;
  if (e.par.DirectionFrom) theta -= kPi;
  if (theta < 0.0) theta += 2.0 * kPi;
  e.ana.CurrentAlongWave[k] =
      static_cast<float>(std::cos(e.res.CurrentDirection - theta) * e.res.CurrentSpeed);
}

// Maximum-likelihood distribution at frequency k from the measured matrix of
// the slots in front of the pressure slot, refined, then its energies and
// coefficients.
void mlm_frequency(Engine& e, int k) {
  AnalysisState& a = e.ana;
  const int n = mlm_slot_count(e);
  for (int i = 0; i < kMaxSlots; ++i) {
    for (int j = 0; j < kMaxSlots; ++j) {
      const float v = (i < n && j < n) ? e.spec.CrossSpectralMatrix[i][j] : 0.0f;
      a.MeasuredMatrix[i][j] = a.WorkMatrix[i][j] = v;
    }
  }
  mlm_estimate(e, a.DirResult);
  imlm_iterate(e);
  model_cross_spectra(e, a.DirDistribution);
  energy_from_beams(e, k);
  fourier_from_distribution(e, k);
}

void frequency_loop(Engine& e) {
  clear_frequency_results(e);
  wave_numbers(e);
  mean_current(e);
  const bool mlm = is_mlm_family(effective_method(e));
  const int nd = direction_count(e);
  // PUV and SUV compute no distribution: their rows stay empty.
  if (!mlm) zero(e.ana.DirDistribution);
  const int count = kernel_freq_count(e);
  for (int k = 0; k < count; ++k) {
    transfer_functions(e, k);
    if (mlm) steering_terms(e, k);  // only the distribution reads them
    cross_spectra(e, k);
    if (mlm) {
      mlm_frequency(e, k);
    } else {
      energy_from_velocities(e, k);
      fourier_from_velocities(e, k);
    }
    check_ratio(e, k);
    current_along_wave(e, k);
    std::copy(e.ana.DirDistribution, e.ana.DirDistribution + nd, e.res.FullDirSpectrum[k]);
  }
}

void set_param_spectrum_choice(Engine& e) {
  const int m = effective_method(e);
  int& choice = e.res.ParamSpectrumChoice;
  if (is_track_method(m) && e.pre.AstValid) {
    choice = 2;
  } else {
    switch (e.par.SpectrumSource) {
      case SW_SOURCE_VELOCITY:
        choice = 1;
        break;
      case SW_SOURCE_OPTIMIZED:
        choice = e.pre.MeanPressure > 20.0f ? 1 : 0;
        break;
      default:
        choice = 0;
        break;  // pressure; a track source without a track has nothing
    }
  }
  if (m == SW_METHOD_PUV) choice = 0;
}

// Rayleigh estimates of H10 and Hmax from Hm0 when the track gave none; the
// moments are taken again, but a value the range check refused stays refused.
void finish_without_track(Engine& e) {
  check_rising_spectrum(e);
  check_flat_pressure(e);
  ResultState& r = e.res;
  const bool hm0_refused = r.Hm0 == kInvalid, tm02_refused = r.Tm02 == kInvalid;
  apply_moments(e);
  if (hm0_refused) r.Hm0 = kInvalid;
  if (tm02_refused) r.Tm02 = kInvalid;
  r.H10 = r.Hm0 == kInvalid ? kInvalid : 1.27f * r.Hm0;
  r.Hmax = r.Hm0 == kInvalid ? kInvalid : 1.67f * r.Hm0;
}

}  // namespace

float velocity_noise(const Engine& e) {
  const double n =
      0.01 * 562.5 / (std::sqrt(static_cast<double>(e.cfg.AveragingCount)) * e.cfg.CellSize);
  return (std::isfinite(n) && n >= 0.0) ? static_cast<float>(n) : 0.0f;
}

// The per-frequency energies, directions, spreads and coefficients.
static void zero_frequency_spectra(ResultState& r) {
  zero(r.ElevSpecPress);
  zero(r.ElevSpecVel);
  zero(r.DirPerFreq);
  zero(r.SpreadPerFreq);
  zero(r.A1);
  zero(r.B1);
  zero(r.A2);
  zero(r.B2);
}

void clear_frequency_results(Engine& e) {
  zero(e.wave.WaveNumber);
  zero(e.wave.PressureTransfer);
  zero(e.wave.VertTransfer);
  zero_frequency_spectra(e.res);
}

void init_burst(Engine& e) {
  ResultState& r = e.res;
  zero_frequency_spectra(r);
  zero(r.AstSpectrum);
  zero(r.CheckRatio);
  zero(r.FullDirSpectrum);
  zero(e.ana.ParamSpectrum);
  r.BurstProcessed = false;
  r.EffectiveMethod = e.par.Method;
  reset_parameters(r);
  e.ana.VelocityNoise = velocity_noise(e);
  e.ana.IterationTolerance = kIterationTolerance;
  e.ana.IterationLimit = kIterationLimit;
}

void run_analysis(Engine& e) {
  settle_direction_offset(e);
  apply_method_fixups(e);
  prepare_series(e);
  pressure_spectrum(e);
  use_wave_grid(e);
  if (is_track_method(effective_method(e))) analyse_track(e);
  pressure_phase_shift(e);
  e.ana.KernelFreqCount = wave_freq_count(e);
  zero(e.ana.CurrentAlongWave);
  frequency_loop(e);
  wave_parameters(e);
  const int m = effective_method(e);
  if (is_track_method(m) && e.pre.AstValid) ast_peak_period(e);
  set_param_spectrum_choice(e);
  check_low_pressure(e);
  check_straight_line(e);
  check_parameter_ranges(e);
  check_tilt(e);
  if (m != SW_METHOD_PUV) aliasing_limit(e, AliasingMode::Peak);
  const int source = e.par.SpectrumSource;
  const bool track_finished = m != SW_METHOD_MLM && !(e.burst.ErrorCode & SW_ERR_TRACK_STATS) &&
                              e.pre.AstValid && source != SW_SOURCE_PRESSURE &&
                              source != SW_SOURCE_VELOCITY;
  if (!track_finished) finish_without_track(e);
}

void process_burst(Engine& e) {
  init_burst(e);
  run_analysis(e);
  e.res.BurstProcessed = true;
}

}  // namespace sw
