// Synthetic bursts for the driver tests: linear waves seen by a pressure
// sensor, velocity cells along the beams of a head with heading, pitch and
// roll, and a vertical surface track, written straight into the engine as a
// closed, preprocessed burst (mean-free pressure, MeanPressure and MeanDepth
// set). Independent of the engine's own geometry code.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine.h"
#include "interface.h"

namespace sw::test {

constexpr double kPiS = std::numbers::pi;

struct WaveComponent {
  double amplitude;  // m
  double frequency;  // Hz
  double toward;     // compass degrees the wave travels to
  double phase;      // rad
  double k = 0.0;    // rad/m, filled by load_burst
};

struct BurstSetup {
  int method = SW_METHOD_PUV;
  int source = SW_SOURCE_PRESSURE;
  int kind = 0;  // InstrumentKind
  int coordinates = SW_COORD_ENU;
  int rate = 2;  // Hz
  int samples = 2048;
  float head_frequency = 1000000.0f;
  double heading = 0.0, pitch = 0.0, roll = 0.0;  // degrees
  double offset = 0.0;                            // compass offset, degrees
  double sensor_depth = 10.0;                     // m below the surface (MeanPressure)
  double mounting = 0.5;                          // m above the bottom
  double cell_distance = 0.0;                     // m along each beam
  int series_mask = 7;
  bool direction_from = false;
  double current_east = 0.0, current_north = 0.0;  // m/s, earth frame
  double velocity_noise = 0.0;                     // m/s, standard deviation
  bool track_valid = true;
  double track_mean_offset = 0.0;  // m added to the track distance
  std::vector<WaveComponent> waves;
};

using V3 = std::array<double, 3>;
using M3 = std::array<V3, 3>;

inline M3 mat_mul(const M3& a, const M3& b) {
  M3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

inline V3 mat_vec(const M3& a, const V3& v) {
  V3 r{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r[i] += a[i][k] * v[k];
  return r;
}

inline M3 mat_inverse(const M3& m) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
      r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
    }
  return r;
}

// Slanted beams of the head, 25 degrees off vertical at azimuths 0, 120, 240
// degrees in the instrument frame.
inline M3 beam_directions() {
  const double t = 25.0 * kPiS / 180.0;
  M3 d{};
  for (int i = 0; i < 3; ++i) {
    const double az = i * 2.0 * kPiS / 3.0;
    d[i] = {std::sin(t) * std::cos(az), std::sin(t) * std::sin(az), std::cos(t)};
  }
  return d;
}

// Level frame of the head: instrument axes tilted by pitch and roll and then
// turned a quarter, as the instrument defines them.
inline M3 level_from_instrument(double pitch_deg, double roll_deg) {
  const double p = pitch_deg * kPiS / 180.0, r = roll_deg * kPiS / 180.0;
  const M3 tilt = {V3{std::cos(p), -std::sin(p) * std::sin(r), -std::sin(p) * std::cos(r)},
                   V3{0.0, std::cos(r), -std::sin(r)},
                   V3{std::sin(p), std::cos(p) * std::sin(r), std::cos(p) * std::cos(r)}};
  const M3 quarter = {V3{0, -1, 0}, V3{1, 0, 0}, V3{0, 0, 1}};
  return mat_mul(quarter, tilt);
}

inline double wave_number(double f, double depth) {
  const double w = 2.0 * kPiS * f;
  double k = w * w / 9.81;
  for (int i = 0; i < 200; ++i) k = w * w / (9.81 * std::tanh(k * depth));
  return k;
}

// Deterministic standard normal numbers (Box-Muller over a 64-bit LCG).
struct Gauss {
  uint64_t state = 88172645463325252ULL;
  double uniform() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return ((state >> 11) + 0.5) * (1.0 / 9007199254740992.0);
  }
  double next() { return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2 * kPiS * uniform()); }
};

// Elevation (m) and velocity (m/s, level frame) of the wave field at time t,
// horizontal position (x, y) in the level frame and height h above the bottom.
struct FieldSample {
  double eta;
  V3 velocity;
};

inline FieldSample field(const BurstSetup& s, double frame_turn, double t, double x, double y,
                         double h) {
  const double depth = s.sensor_depth + s.mounting;
  FieldSample out{0.0, {0.0, 0.0, 0.0}};
  for (const WaveComponent& c : s.waves) {
    const double k = c.k, w = 2 * kPiS * c.frequency;
    const double phi = (90.0 - c.toward + frame_turn) * kPiS / 180.0;  // math angle in the frame
    const double arg = w * t - k * (x * std::cos(phi) + y * std::sin(phi)) + c.phase;
    out.eta += c.amplitude * std::cos(arg);
    const double horiz = c.amplitude * w * std::cosh(k * h) / std::sinh(k * depth);
    const double vert = c.amplitude * w * std::sinh(k * h) / std::sinh(k * depth);
    out.velocity[0] += horiz * std::cos(phi) * std::cos(arg);
    out.velocity[1] += horiz * std::sin(phi) * std::cos(arg);
    out.velocity[2] -= vert * std::sin(arg);
  }
  return out;
}

inline double pressure_head(const BurstSetup& s, double t) {
  const double depth = s.sensor_depth + s.mounting;
  double p = 0.0;
  for (const WaveComponent& c : s.waves) {
    const double k = c.k, w = 2 * kPiS * c.frequency;
    p += c.amplitude * std::cosh(k * s.mounting) / std::cosh(k * depth) * std::cos(w * t + c.phase);
  }
  return p;
}

// Configures the engine and loads the burst as SWPreProcess would leave it.
inline void load_burst(Engine& e, const BurstSetup& setup) {
  BurstSetup s = setup;
  for (WaveComponent& c : s.waves) c.k = wave_number(c.frequency, s.sensor_depth + s.mounting);
  InstrumentConfig cfg{};
  cfg.AveragingCount = 4;
  cfg.SampleRate = s.rate;
  cfg.SamplesPerBurst = s.samples;
  cfg.HeadFrequency = s.head_frequency;
  cfg.BeamAngle = 25.0f;
  cfg.InstrumentKind = s.kind;
  cfg.CoordinateSystem = s.coordinates;
  cfg.CellSizeRaw = 10;
  const M3 t = mat_inverse(beam_directions());
  M3 t_eff{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      cfg.TransformMatrix[i * 3 + j] = static_cast<int16_t>(std::lround(t[i][j] * 4096.0));
      t_eff[i][j] = cfg.TransformMatrix[i * 3 + j] / 4096.0;
    }
  set_instrument_config(e, cfg);
  ProcPar par{};
  par.Method = s.method;
  par.StartFreq = par.StartFreqAst = 0.02f;
  par.EndFreq = 0.99f;
  par.EndFreqAst = 1.0f;
  par.FreqStep = 0.01f;
  par.MountingHeight = static_cast<float>(s.mounting);
  par.DirectionalOffset = static_cast<float>(s.offset);
  par.CrossSmoothBins = par.AutoSmoothBins = 32;
  par.SpectrumSource = s.source;
  par.SeriesMask = s.series_mask;
  par.DirCount = 90;
  par.DirectionFrom = s.direction_from;
  set_proc_par(e, par);

  BurstState& b = e.burst;
  b.N = s.samples;
  b.Heading = static_cast<float>(s.heading);
  b.Pitch = static_cast<float>(s.pitch);
  b.Roll = static_cast<float>(s.roll);
  b.WaveCellDistance = static_cast<float>(s.cell_distance);
  b.ErrorCode = 0;
  b.SamplesReceived = s.samples;
  b.BurstReady = true;

  const M3 level = level_from_instrument(s.pitch, s.roll);
  const M3 beams = mat_inverse(t_eff);  // rows: beam directions in the instrument frame
  V3 cell[3];
  for (int i = 0; i < 3; ++i) cell[i] = mat_vec(level, beams[i]);
  const V3 up = mat_vec(level, V3{0.0, 0.0, 1.0});
  const bool earth = s.coordinates == SW_COORD_ENU;
  // Beam data live in the level frame, whose compass turn is the heading.
  const double turn = earth ? 0.0 : s.heading;
  const V3 current_level = {s.current_east * std::cos(turn * kPiS / 180.0) -
                                s.current_north * std::sin(turn * kPiS / 180.0),
                            s.current_east * std::sin(turn * kPiS / 180.0) +
                                s.current_north * std::cos(turn * kPiS / 180.0),
                            0.0};
  const double lag = (s.kind == 1) ? 0.0 : (s.rate == 2 ? 0.17 : 0.42);
  Gauss noise;
  const double dt = 1.0 / s.rate;
  for (int j = 0; j < s.samples && j < kMaxSamples; ++j) {
    const double time = j * dt;
    b.pressure[j] = static_cast<float>(pressure_head(s, time + lag));
    double vel[4];
    if (earth) {
      const FieldSample f = field(s, 0.0, time, 0.0, 0.0, s.mounting);
      for (int c = 0; c < 3; ++c)
        vel[c] = f.velocity[c] + (c == 0 ? s.current_east : c == 1 ? s.current_north : 0.0);
      vel[3] = 0.0;
    } else {
      for (int i = 0; i < 3; ++i) {
        const double d = s.cell_distance;
        const FieldSample f =
            field(s, turn, time, d * cell[i][0], d * cell[i][1], s.mounting + d * cell[i][2]);
        V3 v = f.velocity;
        for (int c = 0; c < 3; ++c) v[c] += current_level[c];
        vel[i] = v[0] * cell[i][0] + v[1] * cell[i][1] + v[2] * cell[i][2];
      }
      const double d = s.cell_distance;
      const FieldSample f = field(s, turn, time, d * up[0], d * up[1], s.mounting + d * up[2]);
      vel[3] = f.velocity[0] * up[0] + f.velocity[1] * up[1] + f.velocity[2] * up[2];
    }
    for (double& v : vel) v += s.velocity_noise * noise.next();
    b.vel1[j] = static_cast<float>(vel[0]);
    b.vel2[j] = static_cast<float>(vel[1]);
    b.vel3[j] = static_cast<float>(vel[2]);
    b.fourth[j] = static_cast<float>(vel[3]);
    // Two track distances per sample along the vertical axis to the surface.
    for (int h = 0; h < 2; ++h) {
      const double th = time + h * dt / 2.0;
      const double hit = s.sensor_depth;
      const FieldSample f =
          field(s, turn, th, hit * up[0], hit * up[1], s.sensor_depth + s.mounting);
      b.track[2 * j + h] =
          static_cast<float>((s.sensor_depth + s.track_mean_offset + f.eta) / up[2]);
    }
  }
  PreprocState& p = e.pre;
  p.MeanPressure = static_cast<float>(s.sensor_depth);
  p.MeanDepth = static_cast<float>(s.sensor_depth + s.mounting);
  p.AstSampleRate = s.rate < 1.5 ? 2.0f : 4.0f;
  p.AstSampleCount = 2 * s.samples;
  p.AstValid = (s.method == SW_METHOD_SUV || s.method == SW_METHOD_MLMST) && s.track_valid;
  p.AstMeanDistance = static_cast<float>(s.sensor_depth + s.track_mean_offset);
}

// Frequency of FFT bin `bin` of the burst.
inline double bin_frequency(const BurstSetup& s, int bin) {
  return static_cast<double>(bin) * s.rate / s.samples;
}

}  // namespace sw::test
