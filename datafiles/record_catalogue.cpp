/*
 * Builds at compile time one RecordRule per possible record id, using small constexpr helpers that
 * each fill the fields one size rule needs. Ids given no row keep the default RecordRule, whose
 * SizeRule::Invalid keeps them out of the walk. record_catalogue returns a reference to the single
 * constant table.
 */
#include "record_catalogue.h"

namespace datafiles {

namespace {

constexpr RecordRule fixed(std::uint16_t size, bool dated = false) {
  RecordRule r;
  r.size_rule = SizeRule::Fixed;
  r.base = size;
  r.dated = dated;
  return r;
}

constexpr RecordRule configuration(std::uint16_t size) {
  RecordRule r = fixed(size);
  r.configuration = true;
  return r;
}

// Single-point velocity records: 3 bytes per beam (velocity and amplitude).
constexpr RecordRule single_point() {
  // Example: 3 beams give 32 + 9 = 41, which expected_size rounds up to 42. The beams are then
  // recovered as (42 - 32) / 3 = 3.
  RecordRule r;
  r.size_rule = SizeRule::Computed;
  r.base = 32;
  r.per_beam = 3;
  r.dated = true;
  r.derives_beams = true;
  r.beam_divisor = 3;
  return r;
}

constexpr RecordRule velocimeter(std::uint16_t base, std::uint8_t per_beam,
                                 std::uint8_t fixed_beams) {
  // With per_beam 0 the size is just the base and fixed_beams gives the count. The velocity row
  // sets no fixed beams, so its beams come from (size - 12) / 4.
  RecordRule r;
  r.size_rule = SizeRule::Table;
  r.base = base;
  r.per_beam = per_beam;
  r.handed_on_when_failed = true;
  r.derives_beams = true;
  r.fixed_beams = fixed_beams;
  r.beam_divisor = per_beam;
  return r;
}

// Profile records: beams fixed by the id, cells from the size.
constexpr RecordRule profile(std::uint16_t base, std::uint8_t per_beam_cell, std::uint8_t per_cell,
                             std::uint8_t beams) {
  // Example: the three-beam short profile with 10 cells is 3 x 3 x 10 + 32 = 122 bytes; the
  // two-beam one with 20 cells is 6 x 20 + 32 = 152.
  RecordRule r;
  r.size_rule = SizeRule::Computed;
  r.base = base;
  r.per_beam_cell = per_beam_cell;
  r.per_cell = per_cell;
  r.dated = true;
  r.derives_beams = true;
  r.derives_cells = true;
  r.fixed_beams = beams;
  return r;
}

constexpr RecordRule free_size(bool dated) {
  RecordRule r;
  r.size_rule = SizeRule::Free;
  r.dated = dated;
  return r;
}

constexpr std::array<RecordRule, 256> build_catalogue() {
  namespace id = record_id;
  std::array<RecordRule, 256> rows{};
  rows[id::kUserConfig] = configuration(512);
  rows[id::kSinglePointVelocity] = single_point();
  rows[id::kHeadConfig] = configuration(224);
  rows[id::kHardwareConfig] = configuration(48);
  rows[id::kSinglePointBurstHeader] = fixed(36);
  rows[id::kVelocimeterOneBeam] = velocimeter(16, 0, 1);
  rows[id::kVelocimeterTwoBeams] = velocimeter(20, 0, 2);
  rows[id::kVelocimeterVelocity] = velocimeter(12, 4, 0);
  rows[id::kVelocimeterSystem] = fixed(28, true);
  rows[id::kVelocimeterBurstHeader] = fixed(42, true);
  rows[id::kProfileLongHeader3] = profile(120, 3, 0, 3);
  rows[id::kProfile3] = profile(32, 3, 0, 3);
  rows[id::kProfile2] = profile(32, 0, 6, 2);
  rows[id::kProfile1] = profile(32, 0, 3, 1);
  rows[id::kProfileLongHeader] = profile(120, 3, 0, 3);
  rows[id::kProfileLongHeader2] = profile(120, 0, 6, 2);
  rows[id::kProfileLongHeader1] = profile(120, 0, 3, 1);
  rows[id::kWaveSample] = fixed(24);
  // The fixed helper leaves this flag off, so it is set on the row afterwards; the single-point
  // wave sample row does the same.
  rows[id::kWaveSample].handed_on_when_failed = true;
  rows[id::kWaveBurstHeader] = fixed(60, true);
  rows[id::kTwoBeamProfile] = profile(30, 3, 0, 2);
  rows[id::kFreeSizeDated] = free_size(true);
  rows[id::kFreeSize] = free_size(false);
  rows[id::kSinglePointWaveSample] = single_point();
  rows[id::kSinglePointWaveSample].handed_on_when_failed = true;
  return rows;
}

constexpr std::array<RecordRule, 256> kCatalogue = build_catalogue();

}  // namespace

const std::array<RecordRule, 256>& record_catalogue() { return kCatalogue; }

}  // namespace datafiles
