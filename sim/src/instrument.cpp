/*
 * Per-family tables for instrument setups: defaults that fill unset fields, file extensions,
 * names, numeric kind codes, the pressure lag and the wave cell distance. Each table is a switch
 * over the four families, with a fallback after it for a value outside the enum.
 */
#include "sim/instrument.h"

#include <cmath>

namespace sim {

InstrumentSetup with_family_defaults(InstrumentSetup s) {
  struct Defaults {
    int rate, samples, head_khz;
    double beam_angle;
  };
  // The initial value equals the Tervo row and is used only for a family value that no case
  // matches.
  Defaults d{2, 2048, 600, 25.0};
  switch (s.family) {
    case InstrumentFamily::Tervo:
      d = {2, 2048, 600, 25.0};
      break;
    case InstrumentFamily::Corvella:
      d = {1, 1024, 2000, 25.0};
      break;
    case InstrumentFamily::CorvellaProfiler:
      d = {2, 1024, 1000, 25.0};
      break;
    case InstrumentFamily::Stilet:
      d = {4, 2048, 10000, 15.0};
      break;
  }
  // Zero means unset, and each field is replaced on its own. A Stilet setup with rate 8 keeps 8
  // but gets 2048 samples, 10000 kHz and 15 degrees.
  if (s.sample_rate_hz == 0) s.sample_rate_hz = d.rate;
  if (s.samples_per_burst == 0) s.samples_per_burst = d.samples;
  if (s.head_frequency_khz == 0) s.head_frequency_khz = d.head_khz;
  if (s.beam_angle_deg == 0) s.beam_angle_deg = d.beam_angle;
  return s;
}

const char* family_extension(InstrumentFamily family) {
  switch (family) {
    case InstrumentFamily::Tervo:
      return ".trv";
    case InstrumentFamily::Corvella:
      return ".crv";
    case InstrumentFamily::CorvellaProfiler:
      return ".crp";
    case InstrumentFamily::Stilet:
      return ".stl";
  }
  return "";
}

const char* family_name(InstrumentFamily family) {
  switch (family) {
    case InstrumentFamily::Tervo:
      return "tervo";
    case InstrumentFamily::Corvella:
      return "corvella";
    case InstrumentFamily::CorvellaProfiler:
      return "corvella-profiler";
    case InstrumentFamily::Stilet:
      return "stilet";
  }
  return "";
}

// The codes do not follow the enum order: Corvella is 0 and Tervo is 3.
int family_kind_code(InstrumentFamily family) {
  switch (family) {
    case InstrumentFamily::Corvella:
      return 0;
    case InstrumentFamily::Stilet:
      return 1;
    case InstrumentFamily::CorvellaProfiler:
      return 2;
    case InstrumentFamily::Tervo:
      return 3;
  }
  return 0;
}

double pressure_lag_s(const InstrumentSetup& setup) {
  if (setup.family == InstrumentFamily::Stilet) return 0.0;
  // Non-Stilet families use 0.17 s at exactly 2 Hz and 0.42 s at any other rate, including 1 Hz
  // and 4 Hz.
  return setup.sample_rate_hz == 2 ? 0.17 : 0.42;
}

double effective_cell_distance(const InstrumentSetup& setup, double sensor_depth) {
  // Only a positive configured distance overrides the family rule; zero or a negative value falls
  // through to the switch.
  if (setup.cell_distance_m > 0) return setup.cell_distance_m;
  // For a Tervo at 10 m sensor depth with a 25 degree beam: 0.7 * 10 / cos 25 = 7 / 0.9063 ≈ 7.72
  // m.
  switch (setup.family) {
    case InstrumentFamily::Tervo:
    case InstrumentFamily::CorvellaProfiler:
      // The wave cell sits at 70 % of the sensor depth, measured along the beam.
      return 0.7 * sensor_depth / std::cos(setup.beam_angle_deg * M_PI / 180.0);
    case InstrumentFamily::Corvella:
      return 1.0;
    case InstrumentFamily::Stilet:
      return 0.15;
  }
  return 1.0;
}

}  // namespace sim
