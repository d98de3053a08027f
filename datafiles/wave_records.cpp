/*
 * Decodes the fixed fields of single-point, velocimeter, wave and profile records from raw bytes
 * into typed structures, scaling raw words by 0.1, 0.01 or 0.001. Each decoder first rejects a
 * record shorter than its kind's fixed part, leaving out untouched. It then reads fields at the
 * offsets listed for that kind. The shared helpers read the clock, beam velocities and amplitudes,
 * split pressures and scaled words.
 */
#include "wave_records.h"

#include <algorithm>

namespace datafiles {

namespace {

// Byte offset of the record clock in each kind that carries one.
constexpr std::size_t kClock = 4;

// Where the velocities and amplitudes of beams 1..3 lie after the first
// velocity at `first`: with nb beams the amplitudes follow nb velocities.
struct BeamLayout {
  int count;
  std::size_t velocity[3];
  std::size_t amplitude[3];
};

// The beam count is clamped to 0..3, so a negative count reads none. For first = 30 and 3 beams,
// velocities sit at 30, 32 and 34 and amplitude bytes at 36, 37 and 38.
constexpr BeamLayout beam_layout(std::size_t first, int beams) {
  const int nb = std::clamp(beams, 0, 3);
  BeamLayout layout{nb, {}, {}};
  for (int i = 0; i < nb; ++i) {
    layout.velocity[i] = first + 2 * static_cast<std::size_t>(i);
    layout.amplitude[i] = first + 2 * static_cast<std::size_t>(nb) + static_cast<std::size_t>(i);
  }
  return layout;
}

// Velocities are signed words times scale, amplitudes single bytes; slots past the clamped count
// keep the BeamValues defaults.
BeamValues read_beams(ByteView record, std::size_t first, int beams, double scale) {
  const BeamLayout layout = beam_layout(first, beams);
  BeamValues values;
  for (int i = 0; i < layout.count; ++i) {
    values.velocity[i] = static_cast<float>(le_s16(record, layout.velocity[i]) * scale);
    values.amplitude[i] = le_u8(record, layout.amplitude[i]);
  }
  return values;
}

// Copies the six clock bytes at offsets 4 to 9; each caller first requires a fixed part of at
// least 24 bytes.
std::array<std::uint8_t, 6> read_clock(ByteView record) {
  std::array<std::uint8_t, 6> clock{};
  std::copy_n(record.begin() + kClock, clock.size(), clock.begin());
  return clock;
}

// Pressure stored as a most significant byte and a low word, mm.
float split_pressure(ByteView record, std::size_t high_byte, std::size_t low_word) {
  // A high byte of 1 and a low word of 500 give 65 536 + 500 = 66 036 mm, returned as 66.036.
  const std::uint32_t mm =
      std::uint32_t{le_u8(record, high_byte)} * 65536u + le_u16(record, low_word);
  return static_cast<float>(mm * 0.001);
}

// Unsigned and signed scaled words: 125 as tenths gives 12.5, and -250 as hundredths gives -2.5.
float tenths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_u16(record, offset) * 0.1);
}
float signed_tenths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_s16(record, offset) * 0.1);
}
float signed_hundredths(ByteView record, std::size_t offset) {
  return static_cast<float>(le_s16(record, offset) * 0.01);
}

// Field offsets of each record kind, in the order the record stores them.
namespace single_point {  // ids 0x01 and 0x80
// kBeams, kWordB and kFixedPart share offset 30, so word_b holds the same bytes as beam 1's
// velocity.
constexpr std::size_t kWordA = 12, kBattery = 14, kSoundSpeed = 16, kHeading = 18, kPitch = 20,
                      kRoll = 22, kPressureHigh = 24, kStatus = 25, kPressureLow = 26,
                      kTemperature = 28, kBeams = 30, kWordB = 30, kFixedPart = 30;
}
namespace velocimeter_system {  // id 0x11
constexpr std::size_t kBattery = 10, kSoundSpeed = 12, kHeading = 14, kPitch = 16, kRoll = 18,
                      kTemperature = 20, kStatus = 23, kFixedPart = 24;
}
namespace velocimeter_header {  // id 0x12
constexpr std::size_t kSamples = 10, kAmplitudes = 12, kWordA = 12, kWordB = 30, kFixedPart = 32;
}
namespace wave_header {  // id 0x31
constexpr std::size_t kSamples = 10, kWordA = 12, kBattery = 14, kSoundSpeed = 16, kHeading = 18,
                      kPitch = 20, kRoll = 22, kTemperature = 28, kWordB = 30, kAmplitudes = 32,
                      kFixedPart = 35;
}
namespace velocimeter_data {  // id 0x10
constexpr std::size_t kPressureHigh = 4, kPressureLow = 6, kBeams = 10, kFixedPart = 10;
}
namespace wave_data {  // id 0x30
constexpr std::size_t kPressure = 4, kAst1 = 6, kVelocities = 10, kAst2OrBeam4 = 16,
                      kAmplitudes = 18, kAmplitude4 = 21, kFixedPart = 22;
}
namespace profile {  // ids 0x20, 0x21, 0x24
constexpr std::size_t kStatus = 25, kFixedPart = 26;
}

constexpr double kMillimetre = 0.001;  // mm and mm/s to m and m/s

std::array<std::uint8_t, 3> three_amplitudes(ByteView record, std::size_t first) {
  return {le_u8(record, first), le_u8(record, first + 1), le_u8(record, first + 2)};
}

}  // namespace

// Beam values start at offset 30 on a millimetre scale, while the velocimeter data decoder takes
// its scale from the caller.
bool decode_single_point(ByteView record, int beams, SinglePointRecord& out) {
  using namespace single_point;
  if (record.size() < kFixedPart) return false;
  out.clock = read_clock(record);
  out.battery = tenths(record, kBattery);
  out.recorded_sound_speed = tenths(record, kSoundSpeed);
  out.heading = signed_tenths(record, kHeading);
  out.pitch = signed_tenths(record, kPitch);
  out.roll = signed_tenths(record, kRoll);
  // Only bit 0 of the status byte is kept.
  out.status = le_u8(record, kStatus) & 1u;
  out.pressure = split_pressure(record, kPressureHigh, kPressureLow);
  out.temperature = signed_hundredths(record, kTemperature);
  out.word_a = le_s16(record, kWordA);
  out.word_b = le_s16(record, kWordB);
  out.beams = read_beams(record, kBeams, beams, kMillimetre);
  return true;
}

bool decode_velocimeter_system(ByteView record, VelocimeterSystemRecord& out) {
  using namespace velocimeter_system;
  if (record.size() < kFixedPart) return false;
  out.clock = read_clock(record);
  out.battery = tenths(record, kBattery);
  out.sound_speed = tenths(record, kSoundSpeed);
  out.heading = signed_tenths(record, kHeading);
  out.pitch = signed_tenths(record, kPitch);
  out.roll = signed_tenths(record, kRoll);
  out.temperature = signed_hundredths(record, kTemperature);
  out.status = le_u8(record, kStatus) & 1u;
  return true;
}

bool decode_velocimeter_header(ByteView record, BurstHeaderRecord& out) {
  using namespace velocimeter_header;
  if (record.size() < kFixedPart) return false;
  // Resets out first, so fields this kind lacks, such as battery and heading, hold defaults
  // instead of an earlier decode's values.
  out = BurstHeaderRecord{};
  out.clock = read_clock(record);
  out.samples = le_u16(record, kSamples);
  out.word_a = le_s16(record, kWordA);  // the first two amplitude bytes as one word
  out.amplitude = three_amplitudes(record, kAmplitudes);
  out.word_b = le_s16(record, kWordB);
  return true;
}

bool decode_wave_header(ByteView record, BurstHeaderRecord& out) {
  using namespace wave_header;
  // Does not reset out, but assigns every field the velocimeter header sets, plus the sensor
  // values.
  if (record.size() < kFixedPart) return false;
  out.clock = read_clock(record);
  out.samples = le_u16(record, kSamples);
  out.word_a = le_s16(record, kWordA);
  out.battery = tenths(record, kBattery);
  out.sound_speed = tenths(record, kSoundSpeed);
  out.heading = signed_tenths(record, kHeading);
  out.pitch = signed_tenths(record, kPitch);
  out.roll = signed_tenths(record, kRoll);
  out.temperature = signed_hundredths(record, kTemperature);
  out.word_b = le_s16(record, kWordB);
  out.amplitude = three_amplitudes(record, kAmplitudes);
  return true;
}

bool decode_velocimeter_data(ByteView record, int beams, double velocity_scale,
                             VelocimeterDataRecord& out) {
  using namespace velocimeter_data;
  if (record.size() < kFixedPart) return false;
  out.pressure = split_pressure(record, kPressureHigh, kPressureLow);
  out.beams = read_beams(record, kBeams, beams, velocity_scale);
  return true;
}

bool decode_wave_data(ByteView record, WaveDataRecord& out) {
  using namespace wave_data;
  if (record.size() < kFixedPart) return false;
  // Pressure here is one unsigned word in mm, so it tops out at 65.535 m, unlike the split
  // pressure of the other kinds.
  out.pressure = static_cast<float>(le_u16(record, kPressure) * kMillimetre);
  out.ast1 = static_cast<float>(le_u16(record, kAst1) * kMillimetre);
  for (std::size_t i = 0; i < 3; ++i) {
    out.velocity[i] = static_cast<float>(le_s16(record, kVelocities + 2 * i) * kMillimetre);
    out.amplitude[i] = le_u8(record, kAmplitudes + i);
  }
  // The same word is a surface-track distance (unsigned) or a beam 4 velocity
  // (signed); the processing method decides which is used.
  out.ast2 = static_cast<float>(le_u16(record, kAst2OrBeam4) * kMillimetre);
  out.beam4_velocity = static_cast<float>(le_s16(record, kAst2OrBeam4) * kMillimetre);
  out.amplitude4 = le_u8(record, kAmplitude4);
  return true;
}

bool decode_profile(ByteView record, ProfileRecord& out) {
  using namespace profile;
  // Only the clock and the low status bit are decoded from a profile.
  if (record.size() < kFixedPart) return false;
  out.clock = read_clock(record);
  out.status = le_u8(record, kStatus) & 1u;
  return true;
}

}  // namespace datafiles
