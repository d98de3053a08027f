// Sea states of the simulator: JONSWAP wave systems with directional spreading
// over water of finite depth, an optional depth-uniform mean current, and the
// slow drift of the sea state from burst to burst.
#pragma once

#include <vector>

namespace sim {

// Gravity used by every wave-theory formula of the simulator, m/s^2.
inline constexpr double kGravity = 9.81;

// One wave system: a JONSWAP frequency spectrum spread in direction by
// D(theta) proportional to cos^(2s)((theta - mean) / 2).
struct WaveSystem {
  double hm0 = 1.5;              // significant height 4 sqrt(m0), m
  double tp = 10.0;              // peak period, s
  double gamma = 3.3;            // peak enhancement factor (1 = Pierson-Moskowitz shape)
  double direction_toward = 90;  // compass bearing the waves travel toward, degrees
  double spreading = 10;         // s of cos^(2s); infinity means unidirectional
};

struct SeaState {
  std::vector<WaveSystem> systems{WaveSystem{}};  // wind sea, optionally a swell as well
  double depth = 15.0;                            // still-water depth at the instrument, m
  double current_speed = 0.0;                     // depth-uniform mean current, m/s
  double current_toward = 0.0;                    // compass bearing the current flows toward, deg
};

// Change of the sea state over the deployment. Linear rates act on every
// system; a storm cycle multiplies Hm0 by 1 + gain sin^2(pi t / period) and the
// peak period by the square root of that factor (constant wave steepness).
struct SeaStateDrift {
  double hm0_per_day = 0.0;        // m per day
  double tp_per_day = 0.0;         // s per day
  double direction_per_day = 0.0;  // degrees per day (clockwise positive)
  double storm_period_days = 0.0;  // 0: no storm cycle
  double storm_hm0_gain = 0.0;     // peak Hm0 factor of the cycle minus one
};

// JONSWAP variance density of one system at frequency f (Hz), m^2/Hz, scaled so
// that the integral over all frequencies is (hm0 / 4)^2.
double jonswap_density(const WaveSystem& system, double frequency);

// Mean resultant length r1 = |E[exp(i theta)]| of the cos^(2s) spreading
// function: s / (s + 1), 1 when unidirectional.
double spreading_resultant(double spreading);

// Circular spread sqrt(2 (1 - r1)) of a resultant length, degrees.
double circular_spread_deg(double resultant);

// The sea state of a burst that starts elapsed_days after the deployment start.
// Hm0 never drops below 0.05 m and the peak period never below min_tp seconds.
SeaState drifted_sea_state(const SeaState& base, const SeaStateDrift& drift, double elapsed_days,
                           double min_tp);

}  // namespace sim
