// Series preparation for the spectral analysis of one burst.
#include "series_preparation.h"

#include <algorithm>
#include <cstring>

#include "fft.h"
#include "head_geometry.h"
#include "matrix3.h"
#include "spectra.h"

namespace sw {
namespace {

bool is_mlm_method(int method) { return method == 3 || method == 4; }
bool uses_track(int method) { return method == 2 || method == 4; }

void store(const Mat3& m, double (&out)[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i][j] = m[i][j];
  }
}

// Every sample triple of the three velocity series times m, into work storage.
void rotate_velocities(Engine& e, const Mat3& m, int n) {
  const BurstState& b = e.burst;
  auto& work = e.spec.VelocityWork;
  for (int i = 0; i < n; ++i) {
    const Vec3 v = multiply(m, Vec3{b.vel1[i], b.vel2[i], b.vel3[i]});
    for (int c = 0; c < 3; ++c) work[c][i] = static_cast<float>(v[c]);
  }
}

void copy_velocities(Engine& e, int n) {
  auto& work = e.spec.VelocityWork;
  std::copy(e.burst.vel1, e.burst.vel1 + n, work[0]);
  std::copy(e.burst.vel2, e.burst.vel2 + n, work[1]);
  std::copy(e.burst.vel3, e.burst.vel3 + n, work[2]);
}

Vec3 velocity_means(const Engine& e, int n) {
  Vec3 means{};
  if (n == 0) return means;
  for (int c = 0; c < 3; ++c) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += e.spec.VelocityWork[c][i];
    means[c] = sum / n;
  }
  return means;
}

// The maximum-likelihood methods work on beam velocities at the beams' own cells.
// Earth-coordinate data are turned back into the velocities the beams measured
// with the instrument's own heading, pitch and roll: the beam cells then lie
// where the geometry places them and DirOffsetTotal keeps heading and offset,
// exactly as for data recorded in beam coordinates. (Turning them back without
// the heading would pair each series with a cell turned by the heading, which
// biases and widens the distribution.) A heading that cannot be inverted falls
// back to the headingless turn with the compass offset alone.
void settle_earth_velocities_as_beams(Engine& e, const Mat3& g_inverse, const Mat3& tilt,
                                      const Mat3& t, int n) {
  const Mat3 to_earth = multiply(multiply(heading_matrix(e.burst.Heading), tilt), t);
  Mat3 to_beams;
  if (invert_full_pivot(to_earth, to_beams)) {
    rotate_velocities(e, to_beams, n);
    return;
  }
  rotate_velocities(e, g_inverse, n);
  e.res.DirOffsetTotal = e.par.DirectionalOffset;
}

// Turns the velocities into the frame of the method and sets MeanCurrent.
void settle_velocities(Engine& e, const Mat3& g, const Mat3& g_inverse, const Mat3& tilt,
                       const Mat3& t, int n) {
  const int method = e.res.EffectiveMethod;
  const int coordinates = e.cfg.CoordinateSystem;
  Vec3 current{};
  if (is_mlm_method(method)) {
    if (coordinates == 0) {
      settle_earth_velocities_as_beams(e, g_inverse, tilt, t, n);
    } else {
      copy_velocities(e, n);
    }
    current = multiply(g, velocity_means(e, n));
  } else {
    const Mat3 heading_tilt = multiply(heading_matrix(e.res.DirOffsetTotal), tilt);
    if (coordinates == 2) {
      rotate_velocities(e, multiply(heading_tilt, t), n);
    } else if (coordinates == 1) {
      rotate_velocities(e, heading_tilt, n);
    } else {
      copy_velocities(e, n);
    }
    current = velocity_means(e, n);
  }
  for (int c = 0; c < 3; ++c) e.res.MeanCurrent[c] = static_cast<float>(current[c]);
}

// Transforms n samples of series into the packed coefficients of slot s.
void fill_slot(Engine& e, int s, const float* series, int n, int type) {
  float* work = e.spec.SeriesWork;
  std::copy(series, series + n, work);
  fft_real_packed(e, work, n);
  const int half = n / 2;
  std::copy(work, work + half, e.spec.SlotFftRe[s]);
  std::copy(work + half, work + 2 * half, e.spec.SlotFftIm[s]);
  e.spec.SlotType[s] = type;
}

void fill_slots(Engine& e, int n) {
  SpectralState& sp = e.spec;
  const int method = e.res.EffectiveMethod;
  const int mask = e.par.SeriesMask;
  int s = 0;
  for (int c = 0; c < 3; ++c) {
    if (mask & (1 << c)) fill_slot(e, s++, sp.VelocityWork[c], n, kSlotVelocity);
  }
  if (method == 3 && (mask & 8)) fill_slot(e, s++, e.burst.fourth, n, kSlotVelocity);
  sp.VelocitySlotCount = s;
  sp.TrackSlot = -1;
  if (uses_track(method)) {
    sp.TrackSlot = s;
    sp.SlotType[s] = kSlotElevation;
    std::fill(sp.SlotFftRe[s], sp.SlotFftRe[s] + kMaxCoefficients, 0.0f);
    std::fill(sp.SlotFftIm[s], sp.SlotFftIm[s] + kMaxCoefficients, 0.0f);
    ++s;
  }
  fill_slot(e, s, e.burst.pressure, n, kSlotPressure);
  sp.MlmSlotCount = s;
  sp.SlotCount = s + 1;
}

// Direction cosines: beams 1 to 3 for slots 0 to 2, the vertical axis for
// slot 3 (the surface track after three velocity slots, or the fourth beam);
// the pressure slot has none.
void set_direction_cosines(Engine& e, const Mat3& g_inverse) {
  SpectralState& sp = e.spec;
  const Vec3 up = vertical_axis(e.burst.Pitch, e.burst.Roll, e.cfg.TransformMatrix[0]);
  for (int s = 0; s < sp.SlotCount; ++s) {
    const Vec3 cosines = s < 3 ? g_inverse[s] : s == 3 ? up : Vec3{};
    sp.SlotBx[s] = static_cast<float>(cosines[0]);
    sp.SlotBy[s] = static_cast<float>(cosines[1]);
    sp.SlotBz[s] = static_cast<float>(cosines[2]);
  }
  const int p = sp.SlotCount - 1;
  sp.SlotBx[p] = sp.SlotBy[p] = sp.SlotBz[p] = 0.0f;
}

// Measurement points: along the beam to the wave cell for velocity slots, to
// the surface for the track slot (whose bz becomes the track scale factor),
// the sensor itself for pressure. z is the depth below the surface, m.
void set_positions(Engine& e) {
  SpectralState& sp = e.spec;
  const float depth = e.pre.MeanPressure;
  const float cell = e.burst.WaveCellDistance;
  sp.TrackScale = 1.0f;
  for (int s = 0; s < sp.SlotCount; ++s) {
    const float d = sp.SlotType[s] == kSlotElevation ? depth : cell;
    if (sp.SlotType[s] == kSlotPressure) {
      sp.SlotX[s] = sp.SlotY[s] = 0.0f;
      sp.SlotZ[s] = depth;
      continue;
    }
    sp.SlotX[s] = d * sp.SlotBx[s];
    sp.SlotY[s] = d * sp.SlotBy[s];
    sp.SlotZ[s] = depth - d * sp.SlotBz[s];
    if (sp.SlotType[s] == kSlotElevation) sp.TrackScale = sp.SlotBz[s];
  }
}

}  // namespace

void prepare_series(Engine& e) {
  const int n = burst_samples(e);
  const Mat3 tilt = tilt_matrix(e.burst.Pitch, e.burst.Roll);
  const Mat3 t = transform_matrix(e.cfg.TransformMatrix);
  const Mat3 g = multiply(multiply(quarter_turn(), tilt), t);
  Mat3 g_inverse;
  e.spec.GeometryValid = invert_full_pivot(g, g_inverse);
  store(g, e.spec.Geometry);
  store(g_inverse, e.spec.GeometryInverse);
  settle_velocities(e, g, g_inverse, tilt, t, n);
  fill_slots(e, n);
  set_direction_cosines(e, g_inverse);
  set_positions(e);
}

}  // namespace sw
