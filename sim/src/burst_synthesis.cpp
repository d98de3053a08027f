#include "burst_synthesis.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr double kDeg = M_PI / 180.0;

std::size_t grid_size_for(std::size_t samples) {
  std::size_t n = 2;
  while (n < 2 * samples) n <<= 1;
  return n;
}

// Depth attenuation of one component at height zeta above the bottom, written
// with decaying exponentials so that deep water does not overflow.
struct Attenuation {
  double cosh_over_sinh;  // cosh(k zeta) / sinh(k h): horizontal orbital velocity
  double sinh_over_sinh;  // sinh(k zeta) / sinh(k h): vertical orbital velocity
  double cosh_over_cosh;  // cosh(k zeta) / cosh(k h): dynamic pressure
};

// e2 is exp(-2 k h), shared by every point of one component.
Attenuation attenuation(double k, double zeta, double depth, double e2) {
  const double up = std::exp(k * (zeta - depth));
  const double down = up * std::exp(-2.0 * k * zeta);
  return {(up + down) / (1.0 - e2), (up - down) / (1.0 - e2), (up + down) / (1.0 + e2)};
}

std::complex<double> unit(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Spectra of two real series on a grid of n points, packed so that one forward
// FFT returns the first in the real and the second in the imaginary parts.
class PairSpectrum {
 public:
  explicit PairSpectrum(std::vector<std::complex<double>>& work, std::size_t n) : z_(work), n_(n) {
    z_.assign(n, {0.0, 0.0});
  }
  // Adds the complex amplitude q (series = Re sum q exp(-i omega t)) at bin j.
  void add_first(std::size_t j, std::complex<double> q) {
    z_[j] += 0.5 * q;
    z_[n_ - j] += 0.5 * std::conj(q);
  }
  void add_second(std::size_t j, std::complex<double> q) {
    const std::complex<double> i(0.0, 1.0);
    z_[j] += 0.5 * i * q;
    z_[n_ - j] += 0.5 * i * std::conj(q);
  }

 private:
  std::vector<std::complex<double>>& z_;
  std::size_t n_;
};

void realise_statistics(const ComponentSet& set, const std::vector<double>& elevation, double df,
                        RealisedSea& realised) {
  double mean = 0;
  for (double e : elevation) mean += e;
  mean /= static_cast<double>(elevation.size());
  double var = 0;
  for (double e : elevation) var += (e - mean) * (e - mean);
  var /= static_cast<double>(elevation.size());
  realised.hm0 = 4.0 * std::sqrt(var);
  realised.blocked_variance = set.blocked_variance;

  // Peak of the component spectrum smoothed over +-0.005 Hz.
  const auto& cs = set.components;
  const double half_width = std::max(df, 0.005);
  double best = -1;
  double total = 0, east = 0, north = 0;
  std::size_t lo = 0, hi = 0;
  double window = 0;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const double fi = static_cast<double>(cs[i].bin) * df;
    while (hi < cs.size() && static_cast<double>(cs[hi].bin) * df <= fi + half_width) {
      window += cs[hi].amplitude * cs[hi].amplitude;
      ++hi;
    }
    while (static_cast<double>(cs[lo].bin) * df < fi - half_width) {
      window -= cs[lo].amplitude * cs[lo].amplitude;
      ++lo;
    }
    if (window > best) {
      best = window;
      realised.tp = 1.0 / fi;
    }
    const double energy = 0.5 * cs[i].amplitude * cs[i].amplitude;
    total += energy;
    east += energy * cs[i].east;
    north += energy * cs[i].north;
  }
  if (total > 0) {
    double toward = std::atan2(east, north) / kDeg;
    if (toward < 0) toward += 360.0;
    realised.direction_toward = toward;
    realised.spread_deg = circular_spread_deg(std::hypot(east, north) / total);
  }
}

}  // namespace

MeasurementGeometry measurement_geometry(const InstrumentSetup& setup, const Attitude& attitude,
                                         double water_depth) {
  MeasurementGeometry g;
  g.water_depth = water_depth;
  g.sensor_depth = water_depth - setup.mounting_height_m;
  const Mat3 to_earth =
      attitude_matrix(attitude.heading_deg, attitude.pitch_deg, attitude.roll_deg);
  const auto beams = beam_directions(setup.beam_angle_deg);
  g.cell_distance = effective_cell_distance(setup, g.sensor_depth);
  for (int i = 0; i < 3; ++i) {
    g.beams[i] = multiply(to_earth, beams[i]);
    for (int c = 0; c < 3; ++c) g.cells[i][c] = g.cell_distance * g.beams[i][c];
  }
  g.axis = multiply(to_earth, Vec3{0, 0, 1});
  g.pressure_lag = pressure_lag_s(setup);
  g.with_track = setup.family == InstrumentFamily::Tervo;
  return g;
}

const FftPlan& BurstSynthesizer::plan(std::size_t n) {
  for (const auto& p : plans_)
    if (p->size() == n) return *p;
  plans_.push_back(std::make_unique<FftPlan>(n));
  return *plans_.back();
}

BurstSeries BurstSynthesizer::synthesize(const SeaState& sea, const MeasurementGeometry& g,
                                         double rate, std::size_t samples, const BurstNoise& noise,
                                         RandomStream& random, RealisedSea& realised) {
  const std::size_t n = grid_size_for(samples);
  const ComponentSet set = builder_.build(sea, rate, n, random);
  const double h = g.water_depth;
  const double head_zeta = h - g.sensor_depth;  // height of the head above the bottom

  BurstSeries out;
  out.rate = rate;
  out.samples = samples;

  // Where the instrument axis meets the still surface.
  const double reach = g.sensor_depth / g.axis[2];
  const double track_east = reach * g.axis[0], track_north = reach * g.axis[1];

  // Pass 1: pressure with elevation, beams 1 and 2, beam 3 alone.
  std::vector<std::complex<double>> spectra[3];
  for (auto& s : spectra) s.assign(n, {0.0, 0.0});
  PairSpectrum pressure_elevation(spectra[0], n), beams12(spectra[1], n), beam3(spectra[2], n);
  for (const WaveComponent& c : set.components) {
    const double e2 = std::exp(-2.0 * c.k * h);
    const Attenuation at_head = attenuation(c.k, head_zeta, h, e2);
    pressure_elevation.add_first(
        c.bin, c.amplitude * at_head.cosh_over_cosh * unit(c.phase - c.omega * g.pressure_lag));
    pressure_elevation.add_second(c.bin, c.amplitude * unit(c.phase));
    for (int b = 0; b < 3; ++b) {
      const Vec3& cell = g.cells[b];
      const Vec3& beam = g.beams[b];
      const Attenuation at_cell = attenuation(c.k, head_zeta + cell[2], h, e2);
      const double along = beam[0] * c.east + beam[1] * c.north;
      const std::complex<double> q =
          c.amplitude * c.sigma *
          std::complex<double>(at_cell.cosh_over_sinh * along, -at_cell.sinh_over_sinh * beam[2]) *
          unit(c.phase + c.k * (cell[0] * c.east + cell[1] * c.north));
      if (b == 0) beams12.add_first(c.bin, q);
      if (b == 1) beams12.add_second(c.bin, q);
      if (b == 2) beam3.add_first(c.bin, q);
    }
  }
  const FftPlan& fft = plan(n);
  for (auto& s : spectra) fft.forward(s);

  const double current_east = sea.current_speed * std::sin(sea.current_toward * kDeg);
  const double current_north = sea.current_speed * std::cos(sea.current_toward * kDeg);
  out.pressure.resize(samples);
  out.elevation.resize(samples);
  for (auto& v : out.beam_velocity) v.resize(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    out.pressure[i] = g.sensor_depth + spectra[0][i].real();
    out.elevation[i] = spectra[0][i].imag();
    out.beam_velocity[0][i] = spectra[1][i].real();
    out.beam_velocity[1][i] = spectra[1][i].imag();
    out.beam_velocity[2][i] = spectra[2][i].real();
  }
  for (int b = 0; b < 3; ++b) {
    const double drift = g.beams[b][0] * current_east + g.beams[b][1] * current_north;
    for (double& v : out.beam_velocity[b]) {
      v += drift;
      if (noise.velocity > 0) v += noise.velocity * random.normal();
    }
  }

  // Pass 2: surface track at twice the sample rate on a grid twice as long, so
  // each component keeps its bin.
  if (g.with_track) {
    const std::size_t n2 = 2 * n;
    std::vector<std::complex<double>>& track = work_;
    PairSpectrum spectrum(track, n2);
    for (const WaveComponent& c : set.components) {
      spectrum.add_first(
          c.bin, c.amplitude * unit(c.phase + c.k * (track_east * c.east + track_north * c.north)));
    }
    plan(n2).forward(track);
    out.track.resize(2 * samples);
    for (std::size_t m = 0; m < 2 * samples; ++m) {
      out.track[m] = (g.sensor_depth + track[m].real()) / g.axis[2];
      if (noise.track > 0) out.track[m] += noise.track * random.normal();
    }
  }

  realise_statistics(set, out.elevation, rate / static_cast<double>(n), realised);
  return out;
}

}  // namespace sim
