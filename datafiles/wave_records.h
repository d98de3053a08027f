// Decoders of the records that carry wave bursts, one small function per record
// kind. Each checks the record's length once and reads its fields at named
// offsets; values come out in physical units (m, m/s, V, degrees, degrees C).
#pragma once

#include <array>
#include <cstdint>

#include "byte_reader.h"

namespace datafiles {

// Velocities and amplitudes of beams 1..3 (missing beams read 0).
struct BeamValues {
  std::array<float, 3> velocity{};           // m/s
  std::array<std::uint16_t, 3> amplitude{};  // counts
};

// Single-point velocity data (0x01) and single-point wave sample (0x80).
struct SinglePointRecord {
  std::array<std::uint8_t, 6> clock{};
  float battery = 0;                       // V
  float recorded_sound_speed = 0;          // m/s
  float heading = 0, pitch = 0, roll = 0;  // degrees
  float pressure = 0;                      // m
  float temperature = 0;                   // degrees C
  bool status = false;
  std::int16_t word_a = 0;  // the 16-bit value at offset 12
  std::int16_t word_b = 0;  // the 16-bit value at offset 30
  BeamValues beams;         // velocities x 0.001 m/s
};

// Velocimeter system data (0x11).
struct VelocimeterSystemRecord {
  std::array<std::uint8_t, 6> clock{};
  float battery = 0, sound_speed = 0, heading = 0, pitch = 0, roll = 0, temperature = 0;
  bool status = false;
};

// Velocimeter burst header (0x12) and wave burst header (0x31).
struct BurstHeaderRecord {
  std::array<std::uint8_t, 6> clock{};
  std::uint16_t samples = 0;  // N
  std::int16_t word_a = 0;
  std::int16_t word_b = 0;
  std::array<std::uint8_t, 3> amplitude{};
  // Wave burst header (0x31) only:
  float battery = 0, sound_speed = 0, heading = 0, pitch = 0, roll = 0, temperature = 0;
};

// Velocimeter velocity data (0x10).
struct VelocimeterDataRecord {
  float pressure = 0;  // m
  BeamValues beams;    // velocities x velocity scale
};

// Wave data sample (0x30).
struct WaveDataRecord {
  float pressure = 0;               // m
  float ast1 = 0;                   // m
  std::array<float, 3> velocity{};  // m/s
  float ast2 = 0;                   // m, offset 16 read unsigned
  float beam4_velocity = 0;         // m/s, offset 16 read signed
  std::array<std::uint16_t, 3> amplitude{};
  std::uint16_t amplitude4 = 0;
};

// Clock and status flag of a profile record (0x20, 0x21, 0x24).
struct ProfileRecord {
  std::array<std::uint8_t, 6> clock{};
  bool status = false;
};

// Each returns false (leaving `out` untouched) when the record is too short for
// its fixed fields. `beams` is the beam count in force for the record.
bool decode_single_point(ByteView record, int beams, SinglePointRecord& out);
bool decode_velocimeter_system(ByteView record, VelocimeterSystemRecord& out);
bool decode_velocimeter_header(ByteView record, BurstHeaderRecord& out);
bool decode_wave_header(ByteView record, BurstHeaderRecord& out);
bool decode_velocimeter_data(ByteView record, int beams, double velocity_scale,
                             VelocimeterDataRecord& out);
bool decode_wave_data(ByteView record, WaveDataRecord& out);
bool decode_profile(ByteView record, ProfileRecord& out);

}  // namespace datafiles
