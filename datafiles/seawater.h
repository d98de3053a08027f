// Seawater formulas.
#pragma once

namespace datafiles {

// Speed of sound in seawater, m/s, by the UNESCO 1983 algorithm of Chen and
// Millero (1977).
//   salinity     S, ppt (practical salinity)
//   temperature  T, degrees Celsius
//   pressure     p, decibar (callers pass a pressure in metres of water)
// No range check: values outside 0-40 ppt, 0-40 C, 0-10 000 dbar use the same
// polynomials; the square root is taken of |S|, so a negative salinity still
// gives a value.
double sound_speed_unesco(double salinity, double temperature, double pressure);

}  // namespace datafiles
