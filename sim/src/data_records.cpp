/*
 * Encodes each kind of data record as one fixed-layout record appended to a byte vector through a
 * RecordBuffer, with a record id and size per kind. Physical values are scaled to counts before
 * storing: pressure, track and most velocities use 1000 counts per unit, while velocimeter
 * velocities use a caller-given scale. put_sensors writes the six shared sensor values at the
 * offsets of each record kind, so layouts differ only in where the sensors sit.
 */
#include "data_records.h"

#include "record_buffer.h"

namespace sim {
namespace {

// Heading, pitch and roll in 0.1 degree, temperature in 0.01 degree, battery
// in 0.1 V and sound speed in 0.1 m/s, at the offsets of each record kind.
struct SensorOffsets {
  // These are byte offsets within the record, one for each reading put_sensors writes.
  std::size_t battery, sound_speed, heading, pitch, roll, temperature;
};

// Values are scaled before quantising; for example, a heading of -7.25 degrees becomes -72.5 and
// is stored as -73 under the rounding the header describes.
void put_sensors(RecordBuffer& r, const SensorOffsets& at, const SensorReadings& s) {
  r.put_u16_counts(at.battery, s.battery_v * 10.0);
  r.put_u16_counts(at.sound_speed, s.sound_speed * 10.0);
  r.put_s16_counts(at.heading, s.heading_deg * 10.0);
  r.put_s16_counts(at.pitch, s.pitch_deg * 10.0);
  r.put_s16_counts(at.roll, s.roll_deg * 10.0);
  r.put_s16_counts(at.temperature, s.temperature_c * 100.0);
}

// Wave headers and single-point records keep their sensors at the same offsets, while velocimeter
// system data packs them from offset 10.
constexpr SensorOffsets kWaveHeaderSensors{14, 16, 18, 20, 22, 28};
constexpr SensorOffsets kSinglePointSensors{14, 16, 18, 20, 22, 28};
constexpr SensorOffsets kVelocimeterSensors{10, 12, 14, 16, 18, 20};

}  // namespace

// word_a and word_b are stored as given at offsets 12 and 30. The three amplitudes fill 32..34,
// and the status flag becomes byte 35 as 1 or 0.
void append_wave_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time, int samples,
                              std::int16_t word_a, std::int16_t word_b,
                              const SensorReadings& sensors,
                              const std::array<std::uint8_t, 3>& amplitudes) {
  RecordBuffer r(out, 0x31, 60);
  r.put_clock(4, time);
  r.put_u16(10, static_cast<std::uint16_t>(samples));
  r.put_s16(12, word_a);
  put_sensors(r, kWaveHeaderSensors, sensors);
  r.put_s16(30, word_b);
  for (int i = 0; i < 3; ++i) r.put_u8(32 + i, amplitudes[i]);
  r.put_u8(35, sensors.status ? 1 : 0);
  r.finish();
}

// Pressure and both tracks are unsigned millimetre counts, so negative values cannot be stored as
// such; velocities are signed mm/s. For example, 12.3456 m is written as 12346.
void append_wave_sample(std::vector<std::uint8_t>& out, const WaveSampleValues& v) {
  RecordBuffer r(out, 0x30, kWaveSampleBytes);
  r.put_u16_counts(4, v.pressure * 1000.0);
  r.put_u16_counts(6, v.track1 * 1000.0);
  for (int i = 0; i < 3; ++i) r.put_s16_counts(10 + 2 * i, v.velocity[i] * 1000.0);
  r.put_u16_counts(16, v.track2 * 1000.0);
  for (int i = 0; i < 3; ++i) r.put_u8(18 + i, v.amplitudes[i]);
  r.put_u8(21, v.track_quality);
  r.finish();
}

void append_current_profile(std::vector<std::uint8_t>& out, const CalendarTime& time,
                            const SensorReadings& sensors, double pressure,
                            const std::vector<std::array<double, 3>>& cell_velocities,
                            std::uint8_t amplitude) {
  // The record grows with the cell count; for example, 4 cells give (36 + 33) / 2 * 2 = 68 bytes.
  const std::size_t cells = cell_velocities.size();
  RecordBuffer r(out, 0x21, current_profile_bytes(cells));
  r.put_clock(4, time);
  put_sensors(r, kSinglePointSensors, sensors);
  // Pressure is a 24-bit count split between offsets 24 and 26, with the status byte at 25 lying
  // between the two parts.
  r.put_pressure24(24, 26, pressure * 1000.0);
  r.put_u8(25, sensors.status ? 1 : 0);
  // Velocities beam by beam, each beam's cells in order, then the amplitudes.
  for (std::size_t b = 0; b < 3; ++b)
    for (std::size_t c = 0; c < cells; ++c)
      r.put_s16_counts(30 + 2 * (b * cells + c), cell_velocities[c][b] * 1000.0);
  // The amplitudes start right after the 3 * cells velocity words, that is 6 * cells bytes past
  // 30, and every beam and cell gets the same amplitude.
  for (std::size_t i = 0; i < 3 * cells; ++i) r.put_u8(30 + 6 * cells + i, amplitude);
  r.finish();
}

// Only the clock and the sample count are filled in; the rest of the 36 bytes is left as the
// buffer leaves it.
void append_single_point_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time,
                                      int samples) {
  RecordBuffer r(out, 0x06, 36);
  r.put_clock(4, time);
  r.put_u16(10, static_cast<std::uint16_t>(samples));
  r.finish();
}

// The caller picks the id, so wave samples (0x80) and velocity data (0x01) share one layout.
void append_single_point(std::vector<std::uint8_t>& out, std::uint8_t id, const CalendarTime& time,
                         const SensorReadings& sensors, const SinglePointValues& v) {
  RecordBuffer r(out, id, kSinglePointBytes);
  r.put_clock(4, time);
  r.put_s16(12, v.word_a);
  put_sensors(r, kSinglePointSensors, sensors);
  r.put_pressure24(24, 26, v.pressure * 1000.0);
  r.put_u8(25, sensors.status ? 1 : 0);
  for (int i = 0; i < 3; ++i) r.put_s16_counts(30 + 2 * i, v.velocity[i] * 1000.0);
  for (int i = 0; i < 3; ++i) r.put_u8(36 + i, v.amplitudes[i]);
  r.finish();
}

// In this record the status flag sits at 23, right after the sensor words.
void append_velocimeter_system(std::vector<std::uint8_t>& out, const CalendarTime& time,
                               const SensorReadings& sensors) {
  RecordBuffer r(out, 0x11, 28);
  r.put_clock(4, time);
  put_sensors(r, kVelocimeterSensors, sensors);
  r.put_u8(23, sensors.status ? 1 : 0);
  r.finish();
}

void append_velocimeter_burst_header(std::vector<std::uint8_t>& out, const CalendarTime& time,
                                     int samples, const std::array<std::uint8_t, 3>& amplitudes) {
  RecordBuffer r(out, 0x12, 42);
  r.put_clock(4, time);
  r.put_u16(10, static_cast<std::uint16_t>(samples));
  for (int i = 0; i < 3; ++i) r.put_u8(12 + i, amplitudes[i]);
  r.finish();
}

void append_velocimeter_sample(std::vector<std::uint8_t>& out, double pressure,
                               const std::array<double, 3>& velocity, double velocity_scale,
                               const std::array<std::uint8_t, 3>& amplitudes) {
  RecordBuffer r(out, 0x10, kVelocimeterSampleBytes);
  r.put_pressure24(4, 6, pressure * 1000.0);
  for (int i = 0; i < 3; ++i) r.put_s16_counts(10 + 2 * i, velocity[i] / velocity_scale);
  for (int i = 0; i < 3; ++i) r.put_u8(16 + i, amplitudes[i]);
  r.finish();
}

}  // namespace sim
