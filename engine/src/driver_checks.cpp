// Quality checks of a processed burst. Each sets one ErrorCode bit; a value
// that is not a number fails the check it takes part in.
#include <cmath>
#include <initializer_list>

#include "analysis_counts.h"
#include "driver_steps.h"

namespace sw {

namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr float kLineTolerance = 0.00005f;

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Sets v to the fill value unless it lies in the range; true when it does not.
bool invalidate_outside(float& v, bool ok) {
  if (!ok) v = kInvalid;
  return !ok;
}

bool invalid_statistic(float v) { return v == kInvalid || !std::isfinite(v); }

}  // namespace

void check_low_pressure(Engine& e) {
  if (!(e.pre.MeanPressure >= 1.0f)) e.burst.ErrorCode |= SW_ERR_LOW_PRESSURE;
}

// The cumulative pressure-derived spectrum against its least-squares line;
// the normal equations use the grid count as written for this check.
void check_straight_line(Engine& e) {
  const int count = wave_freq_count(e);
  if (count < 3) return;
  const float* s = e.res.ElevSpecPress;
  double cumulative[kMaxWaveFreqs];
  double c = 0.0;
  for (int i = 0; i < count; ++i) cumulative[i] = c += s[i];
  const double n = count;
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  for (int i = 2; i < count; ++i) {
    sx += i;
    sy += cumulative[i];
    sxx += static_cast<double>(i) * i;
    sxy += i * cumulative[i];
  }
  const double den = n * sxx - sx * sx;
  const double b = den != 0.0 ? (n * sxy - sx * sy) / den : 0.0;
  const double a = (sy - b * sx) / n;
  for (int i = 2; i < count; ++i) {
    if (!(std::fabs(cumulative[i] - (a + b * i)) <= kLineTolerance)) return;
  }
  e.burst.ErrorCode |= SW_ERR_STRAIGHT_LINE;
}

void check_parameter_ranges(Engine& e) {
  ResultState& r = e.res;
  invalidate_outside(r.Hm0, r.Hm0 <= 20.0f);
  invalidate_outside(r.Tm02, within(r.Tm02, 0.5f, 35.0f));
  invalidate_outside(r.Tp, r.Tp >= 0.5f && r.Tp < 50.0f);
  invalidate_outside(r.DirTp, within(r.DirTp, 0.0f, 360.0f));
  invalidate_outside(r.Mdir, within(r.Mdir, 0.0f, 360.0f));
  invalidate_outside(r.Spr1, within(r.Spr1, 0.0f, 90.0f));
  invalidate_outside(r.UI, within(r.UI, 0.0f, 1.0f));
  const float key[] = {r.Hm0, r.Tm02, r.Tp, r.Mdir, r.Spr1, r.UI};
  for (float v : key) {
    if (v == kInvalid) {
      e.burst.ErrorCode |= SW_ERR_PARAM_RANGE;
      r.DirTp = r.Mdir = r.Spr1 = r.UI = kInvalid;
      return;
    }
  }
}

void check_tilt(Engine& e) {
  constexpr double kRadPerDeg = 0.017453292519943295;
  const double c = std::cos(e.burst.Pitch * kRadPerDeg) * std::cos(e.burst.Roll * kRadPerDeg);
  e.ana.TiltAngle = static_cast<float>(std::acos(c) * kDegPerRad);
  if (std::fabs(e.ana.TiltAngle) > 10.0f) e.burst.ErrorCode |= SW_ERR_TILT;
}

// A statistic that could not be formed (too few crossings) makes the set
// invalid as well as one out of its range.
void check_track_statistics(Engine& e) {
  ResultState& r = e.res;
  const float rate = e.pre.AstSampleRate;
  const float depth = e.pre.MeanDepth;
  bool bad = false;
  for (float v : {r.H3, r.H10, r.Hmax, r.Tz, r.T3, r.T10, r.Tmax}) bad |= invalid_statistic(v);
  bad |= r.H3 > 20.0f || r.H10 > 25.0f || r.Hmax > 35.0f;
  bad |= r.Tz > 35.0f || r.Tz < 0.5f;
  bad |= r.T3 > 25.0f * rate || r.T10 > 30.0f * rate || r.Tmax > 35.0f * rate;
  bad |= r.H3 * 1.3f > depth || r.H10 * 1.3f > depth;
  if (!bad) return;
  e.burst.ErrorCode |= SW_ERR_TRACK_STATS;
  r.H3 = r.H10 = r.Hmax = r.Tz = r.T3 = r.T10 = r.Tmax = kInvalid;
  e.pre.AstValid = false;
}

// The track window of a 600 kHz head ends at 63 m, of a 1 MHz head at 44 m:
// a mean distance at that limit means the surface was out of reach.
void check_track_range(Engine& e) {
  float limit;
  if (e.cfg.HeadFrequency == 600000.0f) {
    limit = 63.0f;
  } else if (e.cfg.HeadFrequency == 1000000.0f) {
    limit = 44.0f;
  } else {
    return;
  }
  if (std::fabs(limit - e.pre.AstMeanDistance) < 0.25f) {
    e.burst.ErrorCode |= SW_ERR_TRACK_RANGE;
    e.pre.AstValid = false;
  }
}

void check_rising_spectrum(Engine& e) {
  const int count = wave_freq_count(e);
  if (count < 3) return;
  const float* s = e.res.ElevSpecPress;
  for (int i = 2; i < count; ++i) {
    if (!(s[i] >= s[i - 1])) return;
  }
  e.burst.ErrorCode |= SW_ERR_RISING_SPECTRUM;
}

// Mean |p| of the detrended pressure series: an instrument without a pressure
// signal (or a burst without samples) has none.
void check_flat_pressure(Engine& e) {
  const int n = burst_sample_count(e);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += std::fabs(e.burst.pressure[i]);
  const double mean = n > 0 ? sum / n : 0.0;
  if (!(mean >= 0.001)) e.burst.ErrorCode |= SW_ERR_FLAT_PRESSURE;
}

}  // namespace sw
