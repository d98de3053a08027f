/*
 * Computes the speed of sound in seawater from salinity, temperature and pressure as nested
 * polynomials, in one function with no state.
 */
#include "seawater.h"

#include <cmath>

namespace datafiles {

double sound_speed_unesco(double salinity, double temperature, double pressure) {
  const double S = salinity;
  const double T = temperature;
  const double P = pressure * 0.1;  // decibar to bar
  const double root_s = std::sqrt(std::fabs(S));

  // S^2 term.
  const double D = 1.727e-3 - 7.9836e-6 * P;

  // S^(3/2) term.
  const double B1 = 7.3637e-5 + 1.7945e-7 * T;
  const double B0 = -1.922e-2 - 4.42e-5 * T;
  const double B = B0 + B1 * P;

  // S^1 term.
  const double A3 = (-3.389e-13 * T + 6.649e-12) * T + 1.100e-10;
  const double A2 = ((7.988e-12 * T - 1.6002e-10) * T + 9.1041e-9) * T - 3.9064e-7;
  const double A1 =
      (((-2.0122e-10 * T + 1.0507e-8) * T - 6.4885e-8) * T - 1.2580e-5) * T + 9.4742e-5;
  const double A0 = (((-3.21e-8 * T + 2.006e-6) * T + 7.164e-5) * T - 1.262e-2) * T + 1.389;
  // Each A coefficient is a polynomial in T, and A is then a cubic in P by Horner's scheme; B, C
  // and D follow the same pattern.
  const double A = ((A3 * P + A2) * P + A1) * P + A0;

  // S^0 term: pure water.
  const double C3 = (-2.3643e-12 * T + 3.8504e-10) * T - 9.7729e-9;
  const double C2 =
      (((1.0405e-12 * T - 2.5335e-10) * T + 2.5974e-8) * T - 1.7107e-6) * T + 3.1260e-5;
  const double C1 =
      (((-6.1185e-10 * T + 1.3621e-7) * T - 8.1788e-6) * T + 6.8982e-4) * T + 0.153563;
  const double C0 =
      ((((3.1464e-9 * T - 1.47800e-6) * T + 3.3420e-4) * T - 5.80852e-2) * T + 5.03711) * T +
      1402.388;
  const double C = ((C3 * P + C2) * P + C1) * P + C0;

  // Salinity enters as C + A·S + B·S^1.5 + D·S^2, with C the speed for pure water.
  return C + (A + B * root_s + D * S) * S;
}

}  // namespace datafiles
