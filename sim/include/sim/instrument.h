// Instrument set-ups the simulator can write: the family, its sampling, the
// head and its beam geometry, how it sits on the bottom and what its records
// carry.
#pragma once

#include <string>

namespace sim {

enum class InstrumentFamily { Tervo, Corvella, CorvellaProfiler, Stilet };

// Coordinate system of stored velocities; the values are the user
// configuration's codes.
enum class Coordinates { Enu = 0, Xyz = 1, Beam = 2 };

struct InstrumentSetup {
  InstrumentFamily family = InstrumentFamily::Tervo;
  // Zero in the next four fields means the family's default.
  int sample_rate_hz = 0;      // Tervo, Profiler: 1 or 2 (2); Corvella: 1 or 4 (1); Stilet:
                               // 512 / k (4)
  int samples_per_burst = 0;   // sample records of one wave burst (2048, 1024, 1024, 2048)
  int head_frequency_khz = 0;  // acoustic frequency of the head (600, 2000, 1000, 10000)
  double beam_angle_deg = 0;   // slant of the three velocity beams from the axis (25; the
                               // Profiler also 20; Stilet 15, its bistatic beams' bisector)
  Coordinates coordinates = Coordinates::Beam;
  double cell_distance_m = 0;      // along-beam distance to the wave cell centre; 0: family default
  double cell_size_m = 1.0;        // wave cell size (profilers), m
  double mounting_height_m = 0.5;  // height of the head (pressure sensor) above the bottom, m
  double heading_deg = 0;          // compass bearing of the instrument X axis
  double pitch_deg = 0;            // positive raises the X axis
  double roll_deg = 0;             // positive raises the Y axis
  double heading_jitter_deg = 0;   // standard deviation of the heading from burst to burst
  double tilt_jitter_deg = 0;      // standard deviation of pitch and roll from burst to burst
  bool fine_velocity_scale = false;               // Stilet: 0.1 mm/s per count instead of 1 mm/s
  double velocity_noise = 0;                      // Doppler noise on every beam velocity, m/s (std)
  double track_noise = 0;                         // noise on every surface-track distance, m (std)
  bool current_records = false;                   // current records between the wave bursts
  int current_interval_s = 600;                   // interval of those records, s
  int profile_cells = 20;                         // cells of a current profile (profilers)
  double temperature_c = 12.0;                    // water temperature, degrees Celsius
  double salinity_ppt = 35.0;                     // salinity, ppt
  std::string deployment_name = "SIM01";          // at most 6 characters are stored
  std::string comments = "Synthetic deployment";  // at most 180 characters are stored
};

// The set-up with every zero default replaced by the family's value.
InstrumentSetup with_family_defaults(InstrumentSetup setup);

// File extension of a family, with the dot (".trv", ".crv", ".crp", ".stl").
const char* family_extension(InstrumentFamily family);

// Lower-case family name used on the command line ("tervo", ...).
const char* family_name(InstrumentFamily family);

// Instrument kind code that a reader decides from the configuration:
// 0 Corvella, 1 Stilet, 2 Corvella Profiler, 3 Tervo.
int family_kind_code(InstrumentFamily family);

// Time by which pressure is sampled after the velocities of the same sample:
// 0.17 s at 2 Hz, 0.42 s at other rates, none for the Stilet.
double pressure_lag_s(const InstrumentSetup& setup);

// Along-beam distance to the measurement cell actually used for a set-up and
// sensor depth (m): the given distance, or the family default.
double effective_cell_distance(const InstrumentSetup& setup, double sensor_depth);

}  // namespace sim
