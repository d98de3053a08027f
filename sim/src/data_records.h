// Encoders of the data records the simulated instruments write. Each appends
// one framed record to a byte stream; physical values are quantised as the
// record stores them (rounded half away from zero, saturated to the field).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calendar.h"

namespace sim {

// Sensor readings a record carries besides its samples.
struct SensorReadings {
  double battery_v = 13.0;
  double sound_speed = 1500.0;  // m/s
  double heading_deg = 0;
  double pitch_deg = 0;
  double roll_deg = 0;
  double temperature_c = 12.0;
  bool status = false;
};

// 0x31, 60 bytes: wave burst header of the profilers.
void append_wave_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time, int samples,
                              std::int16_t word_a, std::int16_t word_b,
                              const SensorReadings& sensors,
                              const std::array<std::uint8_t, 3>& amplitudes);

// 0x30, 24 bytes: one wave sample of the profilers. Pressure and the two track
// distances in m, velocities in m/s (1 mm and 1 mm/s per count).
struct WaveSampleValues {
  double pressure = 0;
  double track1 = 0;
  double track2 = 0;
  std::array<double, 3> velocity{};
  std::array<std::uint8_t, 3> amplitudes{};
  std::uint8_t track_quality = 0;
};
void append_wave_sample(std::vector<std::uint8_t>& out, const WaveSampleValues& v);

// 0x21, 3 nb nc + 32 bytes (rounded up to even): a three-beam current profile,
// velocities [beam][cell] in m/s.
void append_current_profile(std::vector<std::uint8_t>& out, const CalendarTime& time,
                            const SensorReadings& sensors, double pressure,
                            const std::vector<std::array<double, 3>>& cell_velocities,
                            std::uint8_t amplitude);

// 0x06, 36 bytes: burst header of the single-point current meter.
void append_single_point_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time,
                                      int samples);

// 0x80 (wave sample) or 0x01 (velocity data), 42 bytes with three beams.
struct SinglePointValues {
  std::int16_t word_a = 0;  // offset 12
  double pressure = 0;      // m
  std::array<double, 3> velocity{};
  std::array<std::uint8_t, 3> amplitudes{};
};
void append_single_point(std::vector<std::uint8_t>& out, std::uint8_t id, const CalendarTime& time,
                         const SensorReadings& sensors, const SinglePointValues& v);

// 0x11, 28 bytes: velocimeter system data.
void append_velocimeter_system(std::vector<std::uint8_t>& out, const CalendarTime& time,
                               const SensorReadings& sensors);

// 0x12, 42 bytes: velocimeter burst header.
void append_velocimeter_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time,
                                     int samples, const std::array<std::uint8_t, 3>& amplitudes);

// 0x10, 24 bytes with three beams: velocimeter sample; velocity in counts of
// `velocity_scale` m/s.
void append_velocimeter_sample(std::vector<std::uint8_t>& out, double pressure,
                               const std::array<double, 3>& velocity, double velocity_scale,
                               const std::array<std::uint8_t, 3>& amplitudes);

inline constexpr std::size_t kWaveSampleBytes = 24;
inline constexpr std::size_t kSinglePointBytes = 42;
inline constexpr std::size_t kVelocimeterSampleBytes = 24;

// Size in bytes of a three-beam profile of `cells` cells.
inline std::size_t current_profile_bytes(std::size_t cells) { return (9 * cells + 32 + 1) / 2 * 2; }

}  // namespace sim
