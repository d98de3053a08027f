/*
 * Holds fixed-size copies of the hardware, head and user configuration records and decodes their
 * fields, most through the bounds-checked little-endian readers, so an absent copy reads as zeros.
 * accept() checks a record's sync byte, id, size word and, when enabled, its checksum before
 * copying it in. It decides the kind again whenever hardware and head are both present, and
 * decide_kind() may then rewrite the Lumex cell count in the user copy. corvella_4hz and
 * analog_input_mode depend on the kind decided last.
 */
#include "config_set.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "checksum.h"
#include "record_catalogue.h"
#include "record_clock.h"
#include "rounding.h"

namespace datafiles {

namespace {

struct RecordShape {
  std::uint8_t id;
  std::size_t size;
};

// The user record is the fallthrough case, so every enum value yields a shape.
constexpr RecordShape shape_of(ConfigRecord which) {
  switch (which) {
    case ConfigRecord::Hardware:
      return {record_id::kHardwareConfig, kHardwareConfigSize};
    case ConfigRecord::Head:
      return {record_id::kHeadConfig, kHeadConfigSize};
    case ConfigRecord::User:
      break;
  }
  return {record_id::kUserConfig, kUserConfigSize};
}

// Characters of a fixed-length text field up to the first zero byte.
std::string text_field(ByteView bytes, std::size_t offset, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length && offset + i < bytes.size(); ++i) {
    const auto c = static_cast<char>(bytes[offset + i]);
    if (c == '\0') break;
    text.push_back(c);
  }
  return text;
}

// A head that reports 200 kHz is stored as 190 kHz, so every later reader of the frequency sees
// 190.
constexpr std::uint16_t kHeadFrequencyReplaced = 200;  // kHz, stored as 190
constexpr std::uint16_t kHeadFrequencyReplacement = 190;

}  // namespace

// The zeroed copies make present() false for all three until a record is accepted.
void ConfigSet::clear() {
  kind_ = InstrumentKind::Corvella;
  verify_checksums_ = true;
  hardware_.fill(0);
  head_.fill(0);
  user_.fill(0);
}

bool ConfigSet::accept(ConfigRecord which, ByteView bytes) {
  const RecordShape shape = shape_of(which);
  if (bytes.size() < shape.size) return false;
  if (bytes[0] != kSyncByte || bytes[1] != shape.id) return false;
  // The size word counts 16-bit words. Example: the 512-byte user record must carry 256.
  if (le_u16(bytes, 2) != shape.size / 2) return false;
  // Only the record's own bytes are summed, even when the view runs on past them.
  if (verify_checksums_ && !checksum_holds(bytes.data(), shape.size)) return false;
  // Presence is read before the copy, so the kind is decided as soon as the second of the hardware
  // and head records arrives, in either order.
  const bool hardware_was_present = present(ConfigRecord::Hardware);
  const bool head_was_present = present(ConfigRecord::Head);
  switch (which) {
    case ConfigRecord::Hardware:
      std::copy_n(bytes.begin(), shape.size, hardware_.begin());
      if (head_was_present) decide_kind();
      break;
    case ConfigRecord::Head:
      std::copy_n(bytes.begin(), shape.size, head_.begin());
      if (head_frequency_khz() == kHeadFrequencyReplaced) {
        head_[head_field::kFrequency] = kHeadFrequencyReplacement & 0xFF;
        head_[head_field::kFrequency + 1] = kHeadFrequencyReplacement >> 8;
      }
      if (hardware_was_present) decide_kind();
      break;
    case ConfigRecord::User:
      std::copy_n(bytes.begin(), shape.size, user_.begin());
      break;
  }
  return true;
}

bool ConfigSet::present(ConfigRecord which) const {
  switch (which) {
    case ConfigRecord::Hardware:
      return hardware_[0] == kSyncByte;
    case ConfigRecord::Head:
      return head_[0] == kSyncByte;
    case ConfigRecord::User:
      break;
  }
  return user_[0] == kSyncByte;
}

// Only the first three characters of the hardware serial are compared. When they match none of the
// listed prefixes, the head serial's first character decides.
InstrumentKind ConfigSet::decide_kind() {
  const std::string_view serial(
      reinterpret_cast<const char*>(hardware_.data()) + hardware_field::kSerial, 3);
  // n counts from 1, so head_char(3) is the head serial's third byte.
  const auto head_char = [this](int n) {  // n-th character of the head serial, from 1
    return static_cast<char>(head_[head_field::kSerial + n - 1]);
  };
  InstrumentKind kind;
  if (serial == "STL") {
    kind = InstrumentKind::Stilet;
  } else if (serial == "CRV") {
    if (head_char(3) == 'P') {
      kind = InstrumentKind::CorvellaProfiler;
    } else if (head_char(3) == 'L' || head_char(2) == '3' || head_char(3) == 'S') {
      kind = InstrumentKind::Lumex;
    } else {
      kind = InstrumentKind::Corvella;
    }
  } else if (serial == "TRV") {
    kind = InstrumentKind::Tervo;
  } else if (serial == "CRD") {
    kind = head_char(1) == 'T' ? InstrumentKind::Tervo : InstrumentKind::Ferrun;
  } else if (serial == "CRQ") {
    kind = InstrumentKind::Ferrun;
  } else if (head_char(1) == 'T') {
    kind = InstrumentKind::Tervo;
  } else if (head_char(1) == 'F') {
    kind = InstrumentKind::Ferrun;
  } else {
    kind = InstrumentKind::Corvella;
  }
  kind_ = kind;
  // set_lumex_cells writes into the user copy, so a user record accepted after this overwrites the
  // count. Deciding the kind after all three records are in keeps it.
  if (kind == InstrumentKind::Lumex) set_lumex_cells();
  return kind;
}

void ConfigSet::set_lumex_cells() {
  const bool single =
      head_[head_field::kSerial + 2] == 'S' && head_[head_field::kSerial + 1] != '3';
  const std::uint16_t cells = single ? 1 : 3;
  user_[user_field::kCells] = cells & 0xFF;
  user_[user_field::kCells + 1] = cells >> 8;
}

std::string ConfigSet::serial_number() const {
  return text_field(hardware_, hardware_field::kSerial, hardware_field::kSerialLength);
}

std::int32_t ConfigSet::recorder_size_mbyte() const {
  // The product is widened to 64 bits before dividing. Example: 128 units times 65 536 divided by
  // 1 048 576 gives 8 MB.
  return static_cast<std::int32_t>(std::uint64_t{recorder_size_units()} * 65536u / 1048576u);
}

std::string ConfigSet::firmware_version() const {
  return text_field(hardware_, hardware_field::kFirmware, hardware_field::kFirmwareLength);
}

std::string ConfigSet::head_serial() const {
  return text_field(head_, head_field::kSerial, head_field::kSerialLength);
}

std::array<std::int16_t, 9> ConfigSet::transform_matrix() const {
  std::array<std::int16_t, 9> m{};
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = head_s16(head_field::kTransformMatrix + 2 * i);
  return m;
}

std::array<std::uint16_t, 4> ConfigSet::pressure_calibration() const {
  std::array<std::uint16_t, 4> c{};
  for (std::size_t i = 0; i < c.size(); ++i) {
    c[i] = head_u16(head_field::kPressureCalibration + 2 * i);
  }
  return c;
}

std::int16_t ConfigSet::head_group_value(HeadGroup group, std::size_t i) const {
  return i < group.count ? head_s16(group.offset + 2 * i) : 0;
}

int ConfigSet::beam_angle() const {
  // The comparison covers the first 8 of the head serial's 12 characters.
  const std::string_view head(reinterpret_cast<const char*>(head_.data()) + head_field::kSerial, 8);
  for (std::string_view narrow : {"CRP 0001", "CRP 0002", "CRP 0003", "CRP 0004"}) {
    if (head == narrow) return 20;
  }
  return 25;
}

std::uint16_t ConfigSet::timing(int n) const {
  if (n < 1 || n > 5) return 0;
  // Example: n = 5 reads offset 4 + 2 * 4 = 12.
  return user_u16(user_field::kTiming1 + 2 * static_cast<std::size_t>(n - 1));
}

std::uint16_t ConfigSet::wave_timing(int n) const {
  if (n < 1 || n > 2) return 0;
  return user_u16(user_field::kWaveTiming1 + 2 * static_cast<std::size_t>(n - 1));
}

std::string ConfigSet::deployment_name() const {
  return text_field(user_, user_field::kDeploymentName, user_field::kDeploymentNameLength);
}

double ConfigSet::deployment_time() const { return record_clock_date_value(deployment_clock()); }

std::string ConfigSet::comments() const {
  return text_field(user_, user_field::kComments, user_field::kCommentsLength);
}

std::int32_t ConfigSet::user_sound_speed() const {
  // The factor is 375/4096. Example: raw 16384 gives 1500 m/s.
  return round_to_int(user_sound_speed_raw() * 0.091552734375);
}

std::string ConfigSet::software_version_text() const {
  const int v = software_version();
  if (v == 0) return "N/A";
  char text[48];
  // Example: v = 10123 gives beta 23 and (10123 - 23) * 0.0001 = 1.01, which prints as "1.01
  // Beta23". v = 10100 prints as "1.01".
  const int beta = v % 100;
  if (beta != 0) {
    std::snprintf(text, sizeof text, "%.2lf Beta%d", (v - beta) * 0.0001, beta);
  } else {
    std::snprintf(text, sizeof text, "%.2lf", v * 0.0001);
  }
  return text;
}

bool ConfigSet::corvella_4hz() const {
  return kind_ == InstrumentKind::Corvella && timing(5) == 128;
}

int ConfigSet::analog_input_mode(int input) const {
  const std::uint16_t word = analog_input_word();
  int modes[3] = {0, 0, 0};  // index 1 and 2 used
  const bool stilet = kind_ == InstrumentKind::Stilet;
  // Each nibble may select input 1 or 2. A later nibble overrides the mode an earlier one set for
  // the same input, and a Stilet's fourth nibble sets nothing. Example: word 0x0210 gives input 1
  // STANDARD and input 2 WAVE for most kinds, but input 1 FAST and input 2 SLOW for a Stilet.
  for (int nibble = 0; nibble < 4; ++nibble) {
    const int selected = (word >> (4 * nibble)) & 0xF;
    if (selected != 1 && selected != 2) continue;
    if (stilet) {
      if (nibble <= 1)
        modes[selected] = 2;  // FAST
      else if (nibble == 2)
        modes[selected] = 1;  // SLOW
    } else {
      modes[selected] = nibble <= 1 ? 1 : 2;  // STANDARD, WAVE
    }
  }
  return input == 1 || input == 2 ? modes[input] : 0;
}

double ConfigSet::velocity_scale() const {
  return mode_bit(mode_bit::kVelocityScaleTenthMm) ? 0.0001 : 0.001;
}

int ConfigSet::wave_cell_position() const {
  const std::uint16_t w = wave_mode();
  // Bit 1 clear means blanking. Otherwise bit 2 chooses minimum pressure over mean pressure.
  if (!(w & 2u)) return 0;
  return (w & 4u) ? 2 : 1;
}

std::int32_t ConfigSet::dynamic_cell_position_percent() const {
  // The raw value is divided by 327.67. Example: raw 32767 gives 100 percent.
  return round_to_int(dynamic_cell_position_raw() * 0.0030518509475997192);
}

int ConfigSet::crc_download() const {
  const std::uint16_t flags = download_flags();
  // Bit 1 tells whether the setting is known at all; only then does bit 0 give OFF or ON.
  if (!(flags & 2u)) return -1;
  return flags & 1u;
}

}  // namespace datafiles
