// The catalogue of record ids: one row per id, read by the size check, the
// time scans and the record walk. Sizes are in bytes.
#pragma once

#include <array>
#include <cstdint>

namespace datafiles {

inline constexpr std::uint8_t kSyncByte = 0xA5;
// The largest record or block ever taken at once; longer records are cut to it.
inline constexpr std::uint32_t kMaxRecordBytes = 51200;

// Record ids with a meaning of their own.
namespace record_id {
inline constexpr std::uint8_t kUserConfig = 0x00;
inline constexpr std::uint8_t kSinglePointVelocity = 0x01;
inline constexpr std::uint8_t kHeadConfig = 0x04;
inline constexpr std::uint8_t kHardwareConfig = 0x05;
inline constexpr std::uint8_t kSinglePointBurstHeader = 0x06;
inline constexpr std::uint8_t kVelocimeterOneBeam = 0x08;
inline constexpr std::uint8_t kVelocimeterTwoBeams = 0x09;
inline constexpr std::uint8_t kVelocimeterVelocity = 0x10;
inline constexpr std::uint8_t kVelocimeterSystem = 0x11;
inline constexpr std::uint8_t kVelocimeterBurstHeader = 0x12;
inline constexpr std::uint8_t kProfileLongHeader3 = 0x20;
inline constexpr std::uint8_t kProfile3 = 0x21;
inline constexpr std::uint8_t kProfile2 = 0x22;
inline constexpr std::uint8_t kProfile1 = 0x23;
inline constexpr std::uint8_t kProfileLongHeader = 0x24;
inline constexpr std::uint8_t kProfileLongHeader2 = 0x25;
inline constexpr std::uint8_t kProfileLongHeader1 = 0x26;
inline constexpr std::uint8_t kWaveSample = 0x30;
inline constexpr std::uint8_t kWaveBurstHeader = 0x31;
inline constexpr std::uint8_t kTwoBeamProfile = 0x40;
inline constexpr std::uint8_t kFreeSizeDated = 0x41;
inline constexpr std::uint8_t kFreeSize = 0x42;
inline constexpr std::uint8_t kSinglePointWaveSample = 0x80;
}  // namespace record_id

enum class SizeRule : std::uint8_t {
  Invalid,   // not a record for the walk
  Fixed,     // exactly `base` bytes
  Table,     // the size field is ignored: a*nb + base bytes (cells taken as 1)
  Computed,  // a*nb*nc + b*nb + c*nc + base, checked only with a user configuration
  Free,      // the size field is taken as read
};

struct RecordRule {
  SizeRule size_rule = SizeRule::Invalid;
  std::uint16_t base = 0;              // fixed size, or the constant of the formula
  std::uint8_t per_beam_cell = 0;      // a: bytes per beam and cell
  std::uint8_t per_beam = 0;           // b: bytes per beam
  std::uint8_t per_cell = 0;           // c: bytes per cell
  bool dated = false;                  // carries a RecordClock at offset 4 (time scans)
  bool configuration = false;          // skipped by the walk (read at open)
  bool handed_on_when_failed = false;  // handed on, marked failed, when its checksum fails
  // Beam and cell counts derived from the record while no user configuration
  // is present: beams = fixed_beams, or (size - base) / beam_divisor when that is
  // 0; cells = (size - base) / (3 * beams) when derives_cells.
  std::uint8_t fixed_beams = 0;
  std::uint8_t beam_divisor = 0;
  bool derives_beams = false;
  bool derives_cells = false;
};

// The whole catalogue, indexed by id, and the row of one id (a row with
// SizeRule::Invalid for ids outside the catalogue).
const std::array<RecordRule, 256>& record_catalogue();
inline const RecordRule& record_rule(std::uint8_t id) { return record_catalogue()[id]; }

// Expected size in bytes of a Fixed, Table or Computed record for the given beam
// and cell counts, an odd value rounded up to even; computed in 64 bits.
inline std::uint64_t expected_size(const RecordRule& rule, std::uint64_t beams,
                                   std::uint64_t cells) {
  if (rule.size_rule == SizeRule::Fixed) return rule.base;
  if (rule.size_rule == SizeRule::Table) cells = 1;
  const std::uint64_t size = rule.per_beam_cell * beams * cells + rule.per_beam * beams +
                             rule.per_cell * cells + rule.base;
  return size + (size & 1);
}

}  // namespace datafiles
