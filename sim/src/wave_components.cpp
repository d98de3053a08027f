/*
 * Turns a sea state into one random-phase component per grid frequency, with amplitude from the
 * summed JONSWAP densities of all systems, a direction drawn from the spreading of a system picked
 * by energy share, and a wave number corrected for the current. ComponentBuilder keeps caches
 * across build calls: shape integrals by gamma, spreading CDF tables by spreading value, and
 * still-water wave numbers by bin, the last cleared whenever the grid spacing or depth changes.
 * Each kept component draws its random numbers in a fixed order (system pick, direction offset,
 * phase), so the same stream state yields the same set.
 */
#include "wave_components.h"

#include <algorithm>
#include <cmath>

#include "dispersion.h"
#include "jonswap.h"

namespace sim {
namespace {

// 360 degrees over 2048 steps gives about 0.176 degrees per table step.
constexpr std::size_t kTablePoints = 2048;

// Spreading parameters above this use the Gaussian limit of cos^(2s)(d / 2),
// exp(-s d^2 / 4), whose width the table could not resolve.
constexpr double kGaussianSpreading = 200.0;

}  // namespace

// Memoised by the exact gamma value, so many bursts with the same gamma compute the integral once.
double ComponentBuilder::shape_integral(double gamma) {
  auto it = integrals_.find(gamma);
  if (it == integrals_.end()) it = integrals_.emplace(gamma, jonswap_shape_integral(gamma)).first;
  return it->second;
}

// Cumulative distribution of cos^(2s)(d / 2) over d in [-180, 180] degrees at
// kTablePoints + 1 equally spaced offsets.
const std::vector<double>& ComponentBuilder::spreading_table(double spreading) {
  auto it = cdfs_.find(spreading);
  if (it != cdfs_.end()) return it->second;
  std::vector<double> cdf(kTablePoints + 1, 0.0);
  double previous = 0.0;
  // Trapezoid rule between neighbouring offsets; cdf[0] stays 0 and the running sum builds the
  // unnormalised CDF.
  for (std::size_t i = 1; i <= kTablePoints; ++i) {
    const double d = (-180.0 + 360.0 * i / kTablePoints) * M_PI / 180.0;
    const double value = std::pow(std::cos(d / 2.0), 2.0 * spreading);
    cdf[i] = cdf[i - 1] + 0.5 * (previous + value);
    previous = value;
  }
  // Dividing by the last entry makes the table run from 0 to 1, matching the uniform draw it is
  // searched with.
  for (double& c : cdf) c /= cdf.back();
  return cdfs_.emplace(spreading, std::move(cdf)).first->second;
}

double ComponentBuilder::draw_offset_deg(double spreading, RandomStream& random) {
  // An infinite spreading means a single direction: the offset is exactly 0 and no random number
  // is consumed.
  if (std::isinf(spreading)) return 0.0;
  if (spreading > kGaussianSpreading) {
    // Standard deviation sqrt(2 / s) radians, converted to degrees: s = 400 gives about 0.0707
    // rad, roughly 4.05 degrees.
    return random.normal() * std::sqrt(2.0 / spreading) * 180.0 / M_PI;
  }
  const std::vector<double>& cdf = spreading_table(spreading);
  const double u = random.uniform();
  // upper_bound finds the first entry above u; the clamp keeps hi between 1 and kTablePoints, so u
  // at 0 or at 1 still lands in a valid interval.
  const auto it = std::upper_bound(cdf.begin(), cdf.end(), u);
  const std::size_t hi = std::clamp<std::size_t>(it - cdf.begin(), 1, kTablePoints);
  const double span = cdf[hi] - cdf[hi - 1];
  // Linear interpolation inside the step; a flat step, where the span is zero, returns its
  // midpoint. For hi = 1024 and frac 0.5 the offset is -180 + 360 * 1023.5 / 2048, about -0.088
  // degrees.
  const double frac = span > 0 ? (u - cdf[hi - 1]) / span : 0.5;
  return -180.0 + 360.0 * (static_cast<double>(hi - 1) + frac) / kTablePoints;
}

double ComponentBuilder::still_water_wave_number(std::size_t bin, double df, double depth) {
  // The cache holds only one spacing and depth, compared exactly; any change discards every stored
  // wave number.
  if (df != wave_numbers_df_ || depth != wave_numbers_depth_) {
    wave_numbers_.clear();
    wave_numbers_df_ = df;
    wave_numbers_depth_ = depth;
  }
  if (bin >= wave_numbers_.size()) wave_numbers_.resize(bin + 1, 0.0);
  double& k = wave_numbers_[bin];
  // Zero marks an entry not yet computed; build never asks for bin 0.
  if (k == 0) k = wave_number(2.0 * M_PI * df * static_cast<double>(bin), depth);
  return k;
}

ComponentSet ComponentBuilder::build(const SeaState& sea, double rate, std::size_t grid_size,
                                     RandomStream& random) {
  ComponentSet set;
  std::vector<JonswapShape> shapes;
  double peak_sum = 0;
  for (const WaveSystem& system : sea.systems) {
    shapes.emplace_back(system, shape_integral(system.gamma));
    // Each system contributes its density at its own peak frequency 1 / tp.
    peak_sum += shapes.back().density(1.0 / system.tp);
  }
  // Components far below every peak carry nothing measurable; leaving them out
  // keeps a year of bursts fast.
  const double floor = 1e-10 * peak_sum;
  // Grid spacing: at 2 Hz over 2048 points df is about 0.000977 Hz.
  const double df = rate / static_cast<double>(grid_size);
  // Compass bearing to vector: sine gives the east part, cosine the north part.
  const double current[2] = {sea.current_speed * std::sin(sea.current_toward * M_PI / 180.0),
                             sea.current_speed * std::cos(sea.current_toward * M_PI / 180.0)};
  std::vector<double> densities(shapes.size());
  set.components.reserve(grid_size / 2);
  // Starting at 1 skips the zero-frequency bin; stopping below grid_size / 2 leaves out the
  // Nyquist bin.
  for (std::size_t j = 1; j < grid_size / 2; ++j) {
    const double f = df * static_cast<double>(j);
    double total = 0;
    for (std::size_t s = 0; s < shapes.size(); ++s) total += densities[s] = shapes[s].density(f);
    if (total <= floor) continue;
    // The system this component belongs to, drawn by its share of the energy.
    double pick = random.uniform() * total;
    std::size_t s = 0;
    while (s + 1 < shapes.size() && pick >= densities[s]) pick -= densities[s++];
    WaveComponent c;
    c.bin = j;
    c.omega = 2.0 * M_PI * f;
    c.amplitude = std::sqrt(2.0 * total * df);
    c.toward_deg =
        sea.systems[s].direction_toward + draw_offset_deg(sea.systems[s].spreading, random);
    // Adding 720 keeps fmod's argument positive for validated directions (-360 to 720) plus
    // offsets of up to 180 degrees, so the result lies in [0, 360).
    c.toward_deg = std::fmod(c.toward_deg + 720.0, 360.0);
    c.east = std::sin(c.toward_deg * M_PI / 180.0);
    c.north = std::cos(c.toward_deg * M_PI / 180.0);
    c.phase = 2.0 * M_PI * random.uniform();
    // Only the current component along the direction of travel changes the dispersion relation.
    const double u_along = current[0] * c.east + current[1] * c.north;
    // With no current along the wave the cached still-water wave number is reused; otherwise it is
    // solved for this omega.
    const auto k = u_along == 0 ? std::optional<double>(still_water_wave_number(j, df, sea.depth))
                                : wave_number_with_current(c.omega, sea.depth, u_along);
    // No wave number means the current blocks this component: its variance a^2 / 2 is added to
    // blocked_variance and it is left out of the set.
    if (!k) {
      set.blocked_variance += 0.5 * c.amplitude * c.amplitude;
      continue;
    }
    c.k = *k;
    // Doppler shift: the fixed instrument sees omega, the water frame sees omega minus k times the
    // along-current speed.
    c.sigma = c.omega - c.k * u_along;
    set.components.push_back(c);
  }
  return set;
}

}  // namespace sim
