// Linear dispersion relation over finite depth with a depth-uniform current:
// (omega - k U)^2 = g k tanh(k h), with omega the frequency seen by a fixed
// instrument and U the current component along the direction of travel.
#pragma once

#include <optional>

namespace sim {

// Wave number (rad/m) of angular frequency omega (rad/s) in depth h (m)
// without current.
double wave_number(double omega, double depth);

// Wave number with the current component u_along (m/s, positive with the
// waves). The solution is the one with positive intrinsic frequency on the
// branch that carries energy downstream; none when the current blocks the
// waves.
std::optional<double> wave_number_with_current(double omega, double depth, double u_along);

// Intrinsic angular frequency sqrt(g k tanh(k h)), rad/s.
double intrinsic_frequency(double k, double depth);

}  // namespace sim
