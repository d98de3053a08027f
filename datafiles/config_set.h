// ConfigSet: the three configuration records of a data file (hardware, head,
// user), the instrument kind decided from their serial numbers, and every field
// and derived value that the model, the burst decoding and the header file read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "byte_reader.h"
#include "instrument_kind.h"

namespace datafiles {

inline constexpr std::size_t kHardwareConfigSize = 48;
inline constexpr std::size_t kHeadConfigSize = 224;
inline constexpr std::size_t kUserConfigSize = 512;

// Byte offsets of the hardware configuration (id 0x05).
namespace hardware_field {
inline constexpr std::size_t kSerial = 4;  // 14 characters
inline constexpr std::size_t kSerialLength = 14;
inline constexpr std::size_t kCodeVersion = 22;
inline constexpr std::size_t kRevision = 24;
inline constexpr std::size_t kRecorderSize = 26;  // units of 65 536 bytes
inline constexpr std::size_t kStatus = 28;        // bit 0: velocity range HIGH
inline constexpr std::size_t kFirmware = 42;      // 4 characters
inline constexpr std::size_t kFirmwareLength = 4;
}  // namespace hardware_field

// Byte offsets of the head configuration (id 0x04).
namespace head_field {
inline constexpr std::size_t kConfigBits = 4;  // bit 0 pressure, 1 compass, 2 tilt
inline constexpr std::size_t kFrequency = 6;   // kHz
inline constexpr std::size_t kSerial = 10;     // 12 characters
inline constexpr std::size_t kSerialLength = 12;
inline constexpr std::size_t kTransformMatrix = 30;       // 9 x s16, row by row
inline constexpr std::size_t kPressureCalibration = 118;  // 4 x u16
inline constexpr std::size_t kSystem17 = 190;             // s16
inline constexpr std::size_t kSystem18 = 192;             // u16
inline constexpr std::size_t kSystem19 = 194;             // u16
inline constexpr std::size_t kSystem20 = 196;             // u16
inline constexpr std::size_t kBeams = 220;
}  // namespace head_field

// The head's system data groups: signed 16-bit words printed raw.
struct HeadGroup {
  std::size_t offset;
  std::size_t count;
};
namespace head_group {
inline constexpr HeadGroup kSystem5{22, 4};
inline constexpr HeadGroup kSystem7{48, 8};
inline constexpr HeadGroup kSystem8{66, 9};
inline constexpr HeadGroup kSystem9{84, 9};
inline constexpr HeadGroup kSystem10{102, 4};
inline constexpr HeadGroup kSystem11{110, 4};
inline constexpr HeadGroup kSystem13{126, 4};
inline constexpr HeadGroup kSystem14{134, 8};
inline constexpr HeadGroup kSystem15{150, 16};
inline constexpr HeadGroup kSystem16{182, 4};
}  // namespace head_group

// Byte offsets of the user configuration (id 0x00).
namespace user_field {
inline constexpr std::size_t kTiming1 = 4;  // T1..T5 at 4, 6, 8, 10, 12
inline constexpr std::size_t kTiming2 = 6;
inline constexpr std::size_t kTiming3 = 8;
inline constexpr std::size_t kTiming4 = 10;
inline constexpr std::size_t kTiming5 = 12;  // Corvella: 128 = 4 Hz sampling
inline constexpr std::size_t kPings = 14;
inline constexpr std::size_t kAverageInterval = 16;  // s
inline constexpr std::size_t kBeams = 18;
inline constexpr std::size_t kTimingControl = 20;  // bits 5-6 power level
inline constexpr std::size_t kPowerControl = 22;   // bits 5-6 wave/stage power level
inline constexpr std::size_t kSystem11 = 24;
inline constexpr std::size_t kSystem12 = 26;
inline constexpr std::size_t kSystem13 = 28;
inline constexpr std::size_t kCompassUpdateRate = 30;  // s
inline constexpr std::size_t kCoordinateSystem = 32;   // 0 ENU, 1 XYZ, else BEAM
inline constexpr std::size_t kCells = 34;
inline constexpr std::size_t kCellSizeCode = 36;
inline constexpr std::size_t kMeasurementInterval = 38;  // s
inline constexpr std::size_t kDeploymentName = 40;       // 6 characters
inline constexpr std::size_t kDeploymentNameLength = 6;
inline constexpr std::size_t kWrapMode = 46;             // 1 = ON
inline constexpr std::size_t kDeploymentTime = 48;       // RecordClock
inline constexpr std::size_t kDiagnosticsInterval = 54;  // u32, s (wave interval)
inline constexpr std::size_t kMode = 58;
inline constexpr std::size_t kUserSoundSpeed = 60;  // x 375/4096 m/s
inline constexpr std::size_t kDiagnosticsSamples = 62;
inline constexpr std::size_t kDiagnosticsBeams = 64;
inline constexpr std::size_t kDiagnosticsPings = 66;
inline constexpr std::size_t kTestMode = 68;
inline constexpr std::size_t kAnalogInput = 70;
inline constexpr std::size_t kSoftwareVersion = 72;  // x 10 000, beta in last 2 digits
inline constexpr std::size_t kSalinity = 74;         // 0.1 ppt
inline constexpr std::size_t kSystem31 = 76;         // 4 x u16
inline constexpr std::size_t kComments = 256;        // 180 characters
inline constexpr std::size_t kCommentsLength = 180;
inline constexpr std::size_t kWaveMode = 436;
inline constexpr std::size_t kDynamicCellPosition = 438;  // s16; Lumex: stage offset, mm
inline constexpr std::size_t kWaveTiming1 = 440;          // Lumex: stage average interval
inline constexpr std::size_t kWaveTiming2 = 442;          // Lumex: stage quality threshold
inline constexpr std::size_t kWaveCellSizeCode = 444;     // Lumex: stage pings
inline constexpr std::size_t kWaveSamples = 446;
inline constexpr std::size_t kVelocityRange = 448;  // Stilet, s16
inline constexpr std::size_t kSystem39 = 450;
inline constexpr std::size_t kSamplesPerBurst = 452;  // Stilet, 0 = continuous
inline constexpr std::size_t kSystem41 = 454;
inline constexpr std::size_t kAnalogOutputScale = 456;
inline constexpr std::size_t kCorrelationThreshold = 458;
inline constexpr std::size_t kSystem44 = 460;
inline constexpr std::size_t kSystem45 = 462;
inline constexpr std::size_t kStartCommand = 464;
inline constexpr std::size_t kDownloadFlags = 466;
}  // namespace user_field

// Bits of the user configuration's mode word (offset 58).
namespace mode_bit {
inline constexpr std::uint16_t kUserSoundSpeed = 1u << 0;
inline constexpr std::uint16_t kDiagnosticsOrWave = 1u << 1;
inline constexpr std::uint16_t kOutputFormatAdv = 1u << 3;
inline constexpr std::uint16_t kVelocityScaleTenthMm = 1u << 4;
inline constexpr std::uint16_t kStage = 1u << 7;
inline constexpr std::uint16_t kPowerOutput = 1u << 8;
inline constexpr std::uint16_t kSerialCt = 1u << 9;
}  // namespace mode_bit

// Which of the three configuration records a ConfigSet copy is.
enum class ConfigRecord { Hardware, Head, User };

class ConfigSet {
 public:
  ConfigSet() { clear(); }

  // Zero copies, kind 0, verify flag set.
  void clear();

  // Accepts the record starting at `bytes[0]` (the view may run on past it) when
  // its sync byte, id and size field are those of the record and, with checksum
  // verification on, its checksum holds; copies it in. A hardware record
  // accepted while a head record is present (or the reverse) decides the kind
  // again at once. A head frequency of 200 kHz is stored as 190.
  bool accept(ConfigRecord which, ByteView bytes);

  // Decides the instrument kind from the hardware and head serial numbers and
  // stores it; a Lumex gets its user configuration's number of cells set.
  InstrumentKind decide_kind();
  InstrumentKind kind() const { return kind_; }

  // Sets the Lumex number of cells in the stored user configuration: 1 when the
  // head serial's third character is 'S' and its second is not '3', else 3.
  void set_lumex_cells();

  bool verify_checksums() const { return verify_checksums_; }
  void set_verify_checksums(bool verify) { verify_checksums_ = verify; }

  // A copy is present when its first byte is the sync byte.
  bool present(ConfigRecord which) const;
  ByteView hardware_bytes() const { return hardware_; }
  ByteView head_bytes() const { return head_; }
  ByteView user_bytes() const { return user_; }

  // Raw words of a copy at a byte offset (0 beyond its end).
  std::uint16_t hardware_u16(std::size_t offset) const { return le_u16(hardware_, offset); }
  std::uint16_t head_u16(std::size_t offset) const { return le_u16(head_, offset); }
  std::int16_t head_s16(std::size_t offset) const { return le_s16(head_, offset); }
  std::uint16_t user_u16(std::size_t offset) const { return le_u16(user_, offset); }
  std::int16_t user_s16(std::size_t offset) const { return le_s16(user_, offset); }
  std::uint32_t user_u32(std::size_t offset) const { return le_u32(user_, offset); }

  // Hardware configuration.
  std::string serial_number() const;  // up to the first zero byte
  std::uint16_t internal_code_version() const { return hardware_u16(hardware_field::kCodeVersion); }
  std::uint16_t revision_number() const { return hardware_u16(hardware_field::kRevision); }
  std::uint16_t recorder_size_units() const { return hardware_u16(hardware_field::kRecorderSize); }
  std::int32_t recorder_size_mbyte() const;  // units x 65 536 / 1 048 576
  bool velocity_range_high() const { return hardware_u16(hardware_field::kStatus) & 1u; }
  std::string firmware_version() const;

  // Head configuration.
  std::uint16_t head_config_bits() const { return head_u16(head_field::kConfigBits); }
  bool has_pressure_sensor() const { return head_config_bits() & 1u; }
  bool has_compass() const { return head_config_bits() & 2u; }
  bool has_tilt_sensor() const { return head_config_bits() & 4u; }
  std::uint16_t head_frequency_khz() const { return head_u16(head_field::kFrequency); }
  double head_frequency_hz() const { return head_frequency_khz() * 1000.0; }
  std::string head_serial() const;  // up to the first zero byte
  std::array<std::int16_t, 9> transform_matrix() const;
  std::array<std::uint16_t, 4> pressure_calibration() const;
  std::uint16_t head_beams() const { return head_u16(head_field::kBeams); }
  // Word i of a system data group (signed, as printed).
  std::int16_t head_group_value(HeadGroup group, std::size_t i) const;
  // Beam angle of the head in degrees: 20 for the four narrow profiler heads
  // ("CRP 0001" .. "CRP 0004"), else 25.
  int beam_angle() const;

  // User configuration: raw fields.
  std::uint16_t timing(int n) const;  // T1..T5 (n = 1..5), 0 otherwise
  std::uint16_t pings() const { return user_u16(user_field::kPings); }
  std::uint16_t average_interval() const { return user_u16(user_field::kAverageInterval); }
  std::uint16_t beams() const { return user_u16(user_field::kBeams); }
  std::uint16_t timing_control() const { return user_u16(user_field::kTimingControl); }
  std::uint16_t power_control() const { return user_u16(user_field::kPowerControl); }
  int power_level() const { return (timing_control() >> 5) & 3; }      // 0 HIGH .. 3 LOW
  int wave_power_level() const { return (power_control() >> 5) & 3; }  // same coding
  std::uint16_t compass_update_rate() const { return user_u16(user_field::kCompassUpdateRate); }
  std::uint16_t coordinate_system() const { return user_u16(user_field::kCoordinateSystem); }
  std::uint16_t cells() const { return user_u16(user_field::kCells); }
  std::uint16_t cell_size_code() const { return user_u16(user_field::kCellSizeCode); }
  std::uint16_t measurement_interval() const { return user_u16(user_field::kMeasurementInterval); }
  std::string deployment_name() const;  // up to the first zero byte
  bool wrap_mode_on() const { return user_u16(user_field::kWrapMode) == 1; }
  const std::uint8_t* deployment_clock() const {
    return user_.data() + user_field::kDeploymentTime;
  }
  double deployment_time() const;  // date value, 0 when not a valid time
  std::uint32_t diagnostics_interval() const { return user_u32(user_field::kDiagnosticsInterval); }
  std::uint16_t mode() const { return user_u16(user_field::kMode); }
  bool mode_bit(std::uint16_t bit) const { return (mode() & bit) != 0; }
  std::uint16_t user_sound_speed_raw() const { return user_u16(user_field::kUserSoundSpeed); }
  std::uint16_t diagnostics_samples() const { return user_u16(user_field::kDiagnosticsSamples); }
  std::uint16_t diagnostics_beams() const { return user_u16(user_field::kDiagnosticsBeams); }
  std::uint16_t diagnostics_pings() const { return user_u16(user_field::kDiagnosticsPings); }
  std::uint16_t analog_input_word() const { return user_u16(user_field::kAnalogInput); }
  std::uint16_t software_version() const { return user_u16(user_field::kSoftwareVersion); }
  std::uint16_t salinity_raw() const { return user_u16(user_field::kSalinity); }
  double salinity_ppt() const { return salinity_raw() * 0.1; }
  std::string comments() const;  // the 180 characters up to the first zero byte
  std::uint16_t wave_mode() const { return user_u16(user_field::kWaveMode); }
  std::int16_t dynamic_cell_position_raw() const {
    return user_s16(user_field::kDynamicCellPosition);
  }
  std::uint16_t wave_timing(int n) const;  // W1, W2 (n = 1, 2), 0 otherwise
  std::uint16_t wave_cell_size_code() const { return user_u16(user_field::kWaveCellSizeCode); }
  std::uint16_t wave_samples() const { return user_u16(user_field::kWaveSamples); }
  std::int16_t velocity_range_code() const { return user_s16(user_field::kVelocityRange); }
  std::uint16_t samples_per_burst() const { return user_u16(user_field::kSamplesPerBurst); }
  std::uint16_t analog_output_scale() const { return user_u16(user_field::kAnalogOutputScale); }
  std::uint16_t correlation_threshold() const {
    return user_u16(user_field::kCorrelationThreshold);
  }
  std::uint16_t start_command() const { return user_u16(user_field::kStartCommand); }
  std::uint16_t download_flags() const { return user_u16(user_field::kDownloadFlags); }

  // User configuration: derived values.
  bool sound_speed_user_specified() const { return mode_bit(mode_bit::kUserSoundSpeed); }
  // m/s = raw x 375/4096, rounded half away from zero.
  std::int32_t user_sound_speed() const;
  bool diagnostics_enabled() const { return mode_bit(mode_bit::kDiagnosticsOrWave); }
  // Salinity is shown only when the software version is not 0.
  bool salinity_known() const { return software_version() != 0; }
  // "1.01 Beta23", "1.01" or "N/A".
  std::string software_version_text() const;
  // Corvella in the 4 Hz sampling mode (decided kind 0 and T5 = 128).
  bool corvella_4hz() const;
  // Mode of analog input 1 or 2 (0 none; Stilet 1 SLOW, 2 FAST; others
  // 1 STANDARD, 2 WAVE), from the decided kind.
  int analog_input_mode(int input) const;
  // Single-point records compute their sound speed (analog input word bit 0).
  bool computed_sound_speed() const { return analog_input_word() & 1u; }
  // Velocimeter velocity scale, m/s per count: 0.0001 with mode bit 4, else 0.001.
  double velocity_scale() const;
  // Wave settings (Corvella Profiler, Tervo).
  int wave_sampling_rate_hz() const { return (wave_mode() & 1u) ? 2 : 1; }
  int wave_cell_position() const;  // 0 blanking, 1 mean pressure, 2 minimum pressure
  bool wave_velocities_enu() const { return wave_mode() & (1u << 4); }
  int stage_power_level() const { return (wave_mode() >> 5) & 3; }
  // Dynamic cell position in percent: raw / 327.67, rounded.
  std::int32_t dynamic_cell_position_percent() const;
  // Lumex stage offset in m (raw mm x 0.001).
  double stage_offset_m() const { return dynamic_cell_position_raw() * 0.001; }
  // CRC download: -1 unknown, 0 OFF, 1 ON.
  int crc_download() const;

 private:
  InstrumentKind kind_ = InstrumentKind::Corvella;
  bool verify_checksums_ = true;
  std::array<std::uint8_t, kHardwareConfigSize> hardware_{};
  std::array<std::uint8_t, kHeadConfigSize> head_{};
  std::array<std::uint8_t, kUserConfigSize> user_{};
};

}  // namespace datafiles
