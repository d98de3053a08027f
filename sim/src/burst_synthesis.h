// Time series that an instrument measures during one burst, from linear wave
// theory over the instrument's actual geometry and tilt:
// - pressure at the head as metres of water column (hydrostatic head of the
//   still water above it plus the dynamic head a cosh(k z') / cosh(k h)),
//   sampled `pressure_lag` seconds after the velocities of the same sample;
// - along-beam velocities at the wave cell centre of each beam (orbital
//   velocity of every component plus the mean current, projected on the beam);
// - surface-track distances along the instrument axis from the head to the
//   surface, two per sample (at t and t + half a sample interval), with the
//   surface taken where the axis meets the still surface (first order);
// - the elevation at the surface point above the head (truth only).
// Series are synthesised with FFTs on a frequency grid of half the burst's
// resolution (twice the burst length), so a burst is not periodic.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "fft.h"
#include "geometry.h"
#include "random_stream.h"
#include "sim/instrument.h"
#include "sim/sea_state.h"
#include "wave_components.h"

namespace sim {

struct Attitude {
  double heading_deg = 0;
  double pitch_deg = 0;
  double roll_deg = 0;
};

// Where an instrument measures, in the earth frame (east, north, up) with the
// origin at the head.
struct MeasurementGeometry {
  double water_depth = 0;       // m
  double sensor_depth = 0;      // still-water depth of the head, m
  std::array<Vec3, 3> beams{};  // beam unit vectors
  std::array<Vec3, 3> cells{};  // cell centres relative to the head, m
  Vec3 axis{0, 0, 1};           // instrument Z axis (surface-track beam)
  double cell_distance = 0;     // along-beam distance of the cells, m
  double pressure_lag = 0;      // s
  bool with_track = false;
};

MeasurementGeometry measurement_geometry(const InstrumentSetup& setup, const Attitude& attitude,
                                         double water_depth);

struct BurstSeries {
  double rate = 1;
  std::size_t samples = 0;
  std::vector<double> elevation;                     // m
  std::vector<double> pressure;                      // m of water column
  std::array<std::vector<double>, 3> beam_velocity;  // m/s
  std::vector<double> track;                         // 2 per sample, m (empty without a track)
};

// The sea state as this burst realised it.
struct RealisedSea {
  double hm0 = 0;               // 4 standard deviations of the elevation series, m
  double tp = 0;                // period of the peak of the component spectrum, s
  double direction_toward = 0;  // energy-weighted mean bearing of travel, degrees
  double spread_deg = 0;        // circular spread of the component directions, degrees
  double blocked_variance = 0;  // variance the current blocked, m^2
};

struct BurstNoise {
  double velocity = 0;  // m/s
  double track = 0;     // m
};

class BurstSynthesizer {
 public:
  BurstSeries synthesize(const SeaState& sea, const MeasurementGeometry& geometry, double rate,
                         std::size_t samples, const BurstNoise& noise, RandomStream& random,
                         RealisedSea& realised);

 private:
  const FftPlan& plan(std::size_t n);

  ComponentBuilder builder_;
  std::vector<std::unique_ptr<FftPlan>> plans_;
  std::vector<std::complex<double>> work_;
};

}  // namespace sim
