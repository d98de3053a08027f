#include "wave_records.h"

#include <algorithm>

namespace datafiles {

namespace {

constexpr std::size_t kClock = 4;

// Where the velocities and amplitudes of beams 1..3 lie after the first
// velocity at `first`: with nb beams the amplitudes follow nb velocities.
struct BeamLayout {
  int count;
  std::size_t velocity[3];
  std::size_t amplitude[3];
};

constexpr BeamLayout beam_layout(std::size_t first, int beams) {
  const int nb = std::clamp(beams, 0, 3);
  BeamLayout layout{nb, {}, {}};
  for (int i = 0; i < nb; ++i) {
    layout.velocity[i] = first + 2 * static_cast<std::size_t>(i);
    layout.amplitude[i] = first + 2 * static_cast<std::size_t>(nb) + static_cast<std::size_t>(i);
  }
  return layout;
}

BeamValues read_beams(ByteView record, std::size_t first, int beams, double scale) {
  const BeamLayout layout = beam_layout(first, beams);
  BeamValues values;
  for (int i = 0; i < layout.count; ++i) {
    values.velocity[i] = static_cast<float>(le_s16(record, layout.velocity[i]) * scale);
    values.amplitude[i] = le_u8(record, layout.amplitude[i]);
  }
  return values;
}

std::array<std::uint8_t, 6> read_clock(ByteView record) {
  std::array<std::uint8_t, 6> clock{};
  std::copy_n(record.begin() + kClock, clock.size(), clock.begin());
  return clock;
}

// Pressure stored as a most significant byte and a low word, mm.
float split_pressure(ByteView record, std::size_t high_byte, std::size_t low_word) {
  const std::uint32_t mm =
      std::uint32_t{le_u8(record, high_byte)} * 65536u + le_u16(record, low_word);
  return static_cast<float>(mm * 0.001);
}

float tenths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_u16(record, offset) * 0.1);
}
float signed_tenths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_s16(record, offset) * 0.1);
}
float signed_hundredths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_s16(record, offset) * 0.01);
}

}  // namespace

bool decode_single_point(ByteView record, int beams, SinglePointRecord& out) {
  // Offsets: clock 4, battery 14, sound speed 16, heading 18, pitch 20, roll 22,
  // pressure MSB 24, status 25, pressure LSW 26, temperature 28, beams from 30.
  if (record.size() < 30) return false;
  out.clock = read_clock(record);
  out.battery = tenths(record, 14);
  out.recorded_sound_speed = tenths(record, 16);
  out.heading = signed_tenths(record, 18);
  out.pitch = signed_tenths(record, 20);
  out.roll = signed_tenths(record, 22);
  out.status = le_u8(record, 25) & 1u;
  out.pressure = split_pressure(record, 24, 26);
  out.temperature = signed_hundredths(record, 28);
  out.word_a = le_s16(record, 12);
  out.word_b = le_s16(record, 30);
  out.beams = read_beams(record, 30, beams, 0.001);
  return true;
}

bool decode_velocimeter_system(ByteView record, VelocimeterSystemRecord& out) {
  // Offsets: clock 4, battery 10, sound speed 12, heading 14, pitch 16, roll 18,
  // temperature 20, status 23.
  if (record.size() < 24) return false;
  out.clock = read_clock(record);
  out.battery = tenths(record, 10);
  out.sound_speed = tenths(record, 12);
  out.heading = signed_tenths(record, 14);
  out.pitch = signed_tenths(record, 16);
  out.roll = signed_tenths(record, 18);
  out.temperature = signed_hundredths(record, 20);
  out.status = le_u8(record, 23) & 1u;
  return true;
}

bool decode_velocimeter_header(ByteView record, BurstHeaderRecord& out) {
  // Offsets: clock 4, samples 10, amplitudes 12..14 (word A at 12), word B 30.
  if (record.size() < 32) return false;
  out = BurstHeaderRecord{};
  out.clock = read_clock(record);
  out.samples = le_u16(record, 10);
  out.word_a = le_s16(record, 12);
  out.amplitude = {le_u8(record, 12), le_u8(record, 13), le_u8(record, 14)};
  out.word_b = le_s16(record, 30);
  return true;
}

bool decode_wave_header(ByteView record, BurstHeaderRecord& out) {
  // Offsets: clock 4, samples 10, word A 12, battery 14, sound speed 16,
  // heading 18, pitch 20, roll 22, temperature 28, word B 30, amplitudes 32..34.
  if (record.size() < 35) return false;
  out.clock = read_clock(record);
  out.samples = le_u16(record, 10);
  out.word_a = le_s16(record, 12);
  out.battery = tenths(record, 14);
  out.sound_speed = tenths(record, 16);
  out.heading = signed_tenths(record, 18);
  out.pitch = signed_tenths(record, 20);
  out.roll = signed_tenths(record, 22);
  out.temperature = signed_hundredths(record, 28);
  out.word_b = le_s16(record, 30);
  out.amplitude = {le_u8(record, 32), le_u8(record, 33), le_u8(record, 34)};
  return true;
}

bool decode_velocimeter_data(ByteView record, int beams, double velocity_scale,
                             VelocimeterDataRecord& out) {
  // Offsets: pressure MSB 4, pressure LSW 6, beams from 10.
  if (record.size() < 10) return false;
  out.pressure = split_pressure(record, 4, 6);
  out.beams = read_beams(record, 10, beams, velocity_scale);
  return true;
}

bool decode_wave_data(ByteView record, WaveDataRecord& out) {
  // Offsets: pressure 4, AST 1 at 6, velocities 10, 12, 14, AST 2 or beam 4 at
  // 16, amplitudes 18..20, amplitude 4 at 21.
  if (record.size() < 22) return false;
  out.pressure = static_cast<float>(le_u16(record, 4) * 0.001);
  out.ast1 = static_cast<float>(le_u16(record, 6) * 0.001);
  for (std::size_t i = 0; i < 3; ++i) {
    out.velocity[i] = static_cast<float>(le_s16(record, 10 + 2 * i) * 0.001);
    out.amplitude[i] = le_u8(record, 18 + i);
  }
  out.ast2 = static_cast<float>(le_u16(record, 16) * 0.001);
  out.beam4_velocity = static_cast<float>(le_s16(record, 16) * 0.001);
  out.amplitude4 = le_u8(record, 21);
  return true;
}

bool decode_profile(ByteView record, ProfileRecord& out) {
  // Offsets: clock 4, status 25.
  if (record.size() < 26) return false;
  out.clock = read_clock(record);
  out.status = le_u8(record, 25) & 1u;
  return true;
}

}  // namespace datafiles
