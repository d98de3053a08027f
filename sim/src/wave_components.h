// Discretisation of a sea state into random-phase wave components on the
// frequency grid of one burst. Each grid frequency carries one component whose
// amplitude follows the spectrum (a = sqrt(2 S df)) and whose direction is
// drawn from the directional distribution at that frequency, so that a
// directional sea has no phase-locked standing patterns.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "random_stream.h"
#include "sim/sea_state.h"

namespace sim {

struct WaveComponent {
  std::size_t bin = 0;    // frequency = bin * rate / grid size
  double omega = 0;       // angular frequency seen by a fixed instrument, rad/s
  double sigma = 0;       // intrinsic angular frequency, rad/s
  double k = 0;           // wave number, rad/m
  double amplitude = 0;   // m
  double toward_deg = 0;  // compass bearing of travel
  double east = 0;        // unit vector of travel, east and north components
  double north = 0;
  double phase = 0;  // rad
};

struct ComponentSet {
  std::vector<WaveComponent> components;
  double blocked_variance = 0;  // variance of components the current blocks, m^2
};

class ComponentBuilder {
 public:
  // Components on the grid f_j = j rate / grid_size, 0 < j < grid_size / 2.
  ComponentSet build(const SeaState& sea, double rate, std::size_t grid_size, RandomStream& random);

 private:
  double shape_integral(double gamma);
  const std::vector<double>& spreading_table(double spreading);
  double draw_offset_deg(double spreading, RandomStream& random);
  double still_water_wave_number(std::size_t bin, double df, double depth);

  std::map<double, double> integrals_;          // by peak enhancement factor
  std::map<double, std::vector<double>> cdfs_;  // by spreading parameter
  // Still-water wave numbers by bin, valid for one grid spacing and depth.
  std::vector<double> wave_numbers_;
  double wave_numbers_df_ = 0;
  double wave_numbers_depth_ = 0;
};

}  // namespace sim
