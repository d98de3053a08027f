// Directional estimation per frequency: steering terms, PUV/SUV coefficients
// and energies, coefficients and energies of a maximum-likelihood distribution.
#include "directional.h"

#include <cmath>

#include "analysis_counts.h"

namespace sw {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kInvPi = 0.3183098861837907;
// Stored as the velocity spectrum when noise removal leaves it negative or no velocity pair
// exists.
constexpr float kEnergyFloor = 1e-5f;  // velocity energy left after noise removal

// num / den, or 0 when the quotient does not exist (no energy in a series).
double ratio_or_zero(double num, double den) {
  // A zero denominator returns 0 at once; a NaN denominator or an overflowing quotient is caught
  // by the finiteness test.
  if (!(den != 0.0)) return 0.0;
  const double q = num / den;
  return std::isfinite(q) ? q : 0.0;
}

// Co-spectrum of slots i and j from the packed cross-spectral matrix.
double co_spectrum(const Engine& e, int i, int j) {
  // Co-spectra are read from the lower triangle whichever order i and j come in; the quadrature
  // terms above the diagonal are never used here.
  return i >= j ? e.spec.CrossSpectralMatrix[i][j] : e.spec.CrossSpectralMatrix[j][i];
}

double noise_power(const Engine& e) {
  const double n = e.ana.VelocityNoise;
  // A NaN or infinite noise setting removes nothing instead of spoiling every spectrum.
  return std::isfinite(n) ? n * n : 0.0;
}

void store_direction(Engine& e, int k) {
  const DirectionSpread ds = direction_and_spread(e.res.A1[k], e.res.B1[k], e.par.DirectionFrom);
  e.res.DirPerFreq[k] = ds.direction;
  e.res.SpreadPerFreq[k] = ds.spread;
}

// Slot of the elevation-like series of PUV (pressure) or SUV (surface track),
// or -1 when the slots do not hold two horizontal velocities in front of it.
int elevation_slot(const Engine& e) {
  const int n = slot_count(e);
  const bool suv = effective_method(e) == SW_METHOD_SUV;
  // With 4 slots PUV takes slot 3 (pressure, last) and SUV slot 2 (track); an s below 2 would
  // coincide with a velocity slot.
  const int s = suv ? n - 2 : n - 1;
  if (s < 2 || velocity_slot_count(e) < 2) return -1;
  if (e.spec.SlotType[0] != kSlotVelocity || e.spec.SlotType[1] != kSlotVelocity) return -1;
  return e.spec.SlotType[s] == (suv ? kSlotElevation : kSlotPressure) ? s : -1;
}

// Surface-track slot of MLMST (the last slot in front of the pressure slot).
int track_slot(const Engine& e) {
  const int s = mlm_slot_count(e) - 1;
  return (s >= 0 && e.spec.SlotType[s] == kSlotElevation) ? s : -1;
}

// The direction grid's sines and cosines, computed once per direction count.
void direction_table(Engine& e, int nd) {
  AnalysisState& a = e.ana;
  // The table is rebuilt only when the direction count changes; both readers in this file call
  // this before using it.
  if (a.DirTableCount == nd) return;
  const double step = 2.0 * kPi / nd;
  for (int j = 0; j < nd; ++j) {
    const double theta = j * step;
    a.DirCos[j] = static_cast<float>(std::cos(theta));
    a.DirSin[j] = static_cast<float>(std::sin(theta));
    a.DirCos2[j] = static_cast<float>(std::cos(2.0 * theta));
    a.DirSin2[j] = static_cast<float>(std::sin(2.0 * theta));
  }
  a.DirTableCount = nd;
}

}  // namespace

DirectionSpread direction_and_spread(float a1, float b1, bool from) {
  // Turns the mathematical angle into a compass bearing: a1 0, b1 1 gives 0 degrees; a1 1, b1 0
  // gives 90, which becomes 270 with from set.
  double dir =
      (kPi / 2.0 - std::atan2(static_cast<double>(b1), static_cast<double>(a1))) * kDegPerRad;
  if (dir < 0.0) dir += 360.0;
  dir = std::fmod(dir, 360.0);
  if (from) {
    dir -= 180.0;
    if (dir < 0.0) dir += 360.0;
  }
  // The radius is limited to 1 so that the spread is never imaginary.
  double r = std::sqrt(static_cast<double>(a1) * a1 + static_cast<double>(b1) * b1);
  if (!(r <= 1.0)) r = 1.0;
  // Example: r 0.5 gives 1 rad, about 57.3 degrees; r 0 gives sqrt(2) rad, about 81 degrees, the
  // widest spread.
  const double spread = std::fmod(std::sqrt(2.0 * (1.0 - r)) * 180.0 * kInvPi, 360.0);
  return {static_cast<float>(dir), static_cast<float>(spread)};
}

void steering_terms(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const int nd = direction_count(e);
  const int ns = slot_count(e);
  direction_table(e, nd);
  const float* cos_t = e.ana.DirCos;
  const float* sin_t = e.ana.DirSin;
  // Phase of slot (x, y) for direction j: wavenumber times the slot position projected on that
  // direction.
  const float kw = e.wave.WaveNumber[k];
  const float tp = e.wave.PressureTransfer[k];
  for (int s = 0; s < ns; ++s) {
    float* p = e.ana.SteeringP[s];
    float* q = e.ana.SteeringQ[s];
    const int type = e.spec.SlotType[s];
    const float x = e.spec.SlotX[s], y = e.spec.SlotY[s];
    const float bx = e.spec.SlotBx[s], by = e.spec.SlotBy[s];
    const float th = e.wave.HorizTransfer[s];
    // Vertical velocity term of this slot at frequency k, projected on the beam's vertical
    // component.
    const float w = -e.wave.VertTransfer[k][s] * e.spec.SlotBz[s];
    for (int j = 0; j < nd; ++j) {
      // Single precision is enough for phases of a few radians; the terms
      // are stored as floats.
      const float phase = kw * (y * sin_t[j] + x * cos_t[j]);
      const float sp = std::sin(phase), cp = std::cos(phase);
      float pv = 0.0f, qv = 0.0f;
      // Elevation slots see only the phase, split into sine (P) and cosine (Q) parts.
      if (type == kSlotElevation) {
        pv = sp;
        qv = cp;
      } else if (type == kSlotVelocity) {
        // Horizontal velocity along the beam, scaled by the horizontal transfer; the vertical term
        // w enters in quadrature with it.
        const float u = th * (by * sin_t[j] + bx * cos_t[j]);
        pv = u * sp + w * cp;
        qv = u * cp - w * sp;
      } else if (type == kSlotPressure) {
        // Pressure carries no phase: P stays 0 and Q holds the pressure transfer for every
        // direction. Other slot types leave both at 0.
        qv = tp;
      }
      p[j] = pv;
      q[j] = qv;
    }
  }
}

void fourier_from_velocities(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  double a1 = 0.0, b1 = 0.0, a2 = 0.0, b2 = 0.0;
  const int s = elevation_slot(e);
  if (s >= 0) {
    const double cuu = co_spectrum(e, 0, 0), cvv = co_spectrum(e, 1, 1);
    const double cee = co_spectrum(e, s, s);
    // Example: cee 1, cuu = cvv = 0.5, co-spectrum of s with slot 0 equal to 1: norm1 1, a1 1, and
    // a2 = (0.5 - 0.5) / 1 = 0.
    const double norm1 = std::sqrt(cee * (cuu + cvv));
    a1 = ratio_or_zero(co_spectrum(e, s, 0), norm1);
    b1 = ratio_or_zero(co_spectrum(e, s, 1), norm1);
    a2 = ratio_or_zero(cuu - cvv, cuu + cvv);
    b2 = ratio_or_zero(2.0 * co_spectrum(e, 1, 0), cuu + cvv);
  }
  e.res.A1[k] = static_cast<float>(a1);
  e.res.B1[k] = static_cast<float>(b1);
  e.res.A2[k] = static_cast<float>(a2);
  e.res.B2[k] = static_cast<float>(b2);
  store_direction(e, k);
}

void energy_from_velocities(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const double n2 = noise_power(e);
  // -1 marks a missing velocity pair, which ends at the energy floor; with a zero horizontal
  // transfer the ratio gives 0 instead.
  double vel = -1.0;
  if (velocity_slot_count(e) >= 2) {
    const double th = e.wave.HorizTransfer[0];
    vel = ratio_or_zero((co_spectrum(e, 0, 0) - n2) + (co_spectrum(e, 1, 1) - n2), th * th);
  }
  // Example: cuu 0.02, cvv 0.01, noise 0.1 m/s (n2 0.01) leaves 0.01 / th^2; noise 0.2 m/s leaves
  // -0.05 and the floor is stored.
  e.res.ElevSpecVel[k] = vel >= 0.0 ? static_cast<float>(vel) : kEnergyFloor;
  const double tp = e.wave.PressureTransfer[k];
  e.res.ElevSpecPress[k] =
      tp > 0.0 ? static_cast<float>(ratio_or_zero(e.spec.PressureSpectrum[k], tp * tp)) : 0.0f;
}

void energy_from_beams(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const double n2 = noise_power(e);
  // Only velocity slots within the maximum-likelihood slots are averaged, so the beam matrices are
  // read only over their analysed part.
  const int nv = clamp_count(velocity_slot_count(e), 0, mlm_slot_count(e));
  double sum = 0.0;
  for (int i = 0; i < nv; ++i) {
    const double model = e.ana.WorkMatrix[i][i];
    // Beam energy is the noise-reduced measured auto-spectrum over the modelled one; beams without
    // positive energy add nothing but still count in the mean below.
    const double energy = model > 0.0 ? ratio_or_zero(e.ana.MeasuredMatrix[i][i] - n2, model) : 0.0;
    if (energy > 0.0) sum += energy;
  }
  const double vel = nv > 0 ? sum / nv : 0.0;
  e.res.ElevSpecVel[k] = vel >= 0.0 ? static_cast<float>(vel) : kEnergyFloor;
  // The pressure slot is the last one; with no slots p is -1 and the pressure spectrum stays 0.
  const int p = slot_count(e) - 1;
  const double tp = e.wave.PressureTransfer[k];
  double press = 0.0;
  if (p >= 0 && tp > 0.0) press = ratio_or_zero(e.spec.CrossSpectralMatrix[p][p], tp * tp);
  e.res.ElevSpecPress[k] = static_cast<float>(press);
}

void fourier_from_distribution(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const int nd = direction_count(e);
  direction_table(e, nd);
  const AnalysisState& t = e.ana;
  const float* d = t.DirDistribution;
  double s = 0.0, c1 = 0.0, s1 = 0.0, c2 = 0.0, s2 = 0.0;
  // Weighted sums of D over the direction grid; dividing by the total s gives the first and second
  // circular moments.
  for (int j = 0; j < nd; ++j) {
    s += d[j];
    c1 += d[j] * static_cast<double>(t.DirCos[j]);
    s1 += d[j] * static_cast<double>(t.DirSin[j]);
    c2 += d[j] * static_cast<double>(t.DirCos2[j]);
    s2 += d[j] * static_cast<double>(t.DirSin2[j]);
  }
  const double a1 = ratio_or_zero(c1, s), b1 = ratio_or_zero(s1, s);
  const double a2 = ratio_or_zero(c2, s), b2 = ratio_or_zero(s2, s);
  // The analysis frame is turned into compass coordinates by the total
  // directional offset (heading plus compass offset).
  const double alpha = static_cast<double>(e.res.DirOffsetTotal) * kPi / 180.0;
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  const double sa2 = std::sin(2.0 * alpha), ca2 = std::cos(2.0 * alpha);
  e.res.A1[k] = static_cast<float>(b1 * sa + a1 * ca);
  e.res.B1[k] = static_cast<float>(b1 * ca - a1 * sa);
  e.res.A2[k] = static_cast<float>(ca2 * a2 + sa2 * b2);
  e.res.B2[k] = static_cast<float>(ca2 * b2 - sa2 * a2);
  store_direction(e, k);
}

void check_ratio(Engine& e, int k) {
  if (k < 0 || k >= kMaxWaveFreqs) return;
  const int method = effective_method(e);
  double value = 0.0;
  // Square root of the velocity-derived energy over the elevation-like reference; no noise is
  // removed here.
  if (method == SW_METHOD_PUV || method == SW_METHOD_SUV) {
    const int s = elevation_slot(e);
    if (s >= 0) {
      const double th = e.wave.HorizTransfer[0];
      const double vel = ratio_or_zero(co_spectrum(e, 0, 0) + co_spectrum(e, 1, 1), th * th);
      double ref = co_spectrum(e, s, s);
      if (method == SW_METHOD_PUV) {
        const double tp = e.wave.PressureTransfer[k];
        // Pressure becomes elevation through the transfer squared so that both sides are in the
        // same units.
        ref = ratio_or_zero(ref, tp * tp);
      }
      value = std::sqrt(ratio_or_zero(vel, ref));
    }
  } else if (method == SW_METHOD_MLMST) {
    const int s = track_slot(e);
    // Reads ElevSpecVel[k], so the velocity energy for this frequency must be stored before this
    // runs.
    if (s >= 0) value = std::sqrt(ratio_or_zero(e.res.ElevSpecVel[k], co_spectrum(e, s, s)));
  }
  // A NaN from the root of a negative ratio, or an infinite result, is stored as 0.
  e.res.CheckRatio[k] = std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

}  // namespace sw
