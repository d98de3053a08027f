/*
 * Writes the three configuration records into one byte vector, each with a RecordBuffer that gets
 * a record id and a fixed size. Fields are put at byte offsets, and finish is called last. Values
 * come from the plan's setup and family settings, and the remaining fields are constants.
 * append_configuration calls the three writers in a fixed order, so each record lands at the
 * offset its predecessors leave.
 */
#include "config_records.h"

#include <algorithm>
#include <cmath>

#include "record_buffer.h"

namespace sim {
namespace {

void append_hardware(std::vector<std::uint8_t>& out, const ConfigurationPlan& plan) {
  // The same RecordBuffer pattern (construct, put fields, finish) is used by every record writer
  // in this file.
  RecordBuffer r(out, 0x05, 48);
  r.put_text(4, 14, plan.settings.serial, ' ');
  r.put_u16(22, 3360);  // internal code version
  r.put_u16(24, 4);     // revision
  // The expected size is rounded up to whole 65536-byte units and then held within 144..65535. For
  // example, 10,000,000 bytes gives 153 units, while any file of up to 144 units still shows 144.
  const std::uint64_t units = (plan.expected_bytes + 65535) / 65536;
  r.put_u16(26, static_cast<std::uint16_t>(std::clamp<std::uint64_t>(units, 144, 65535)));
  r.put_u16(28, 0);  // velocity range NORMAL
  r.put_text(42, 4, "3.36");
  r.finish();
}

void append_head(std::vector<std::uint8_t>& out, const ConfigurationPlan& plan) {
  RecordBuffer r(out, 0x04, 224);
  r.put_u16(4, 0x0007);  // pressure sensor, compass and tilt sensor fitted
  r.put_u16(6, static_cast<std::uint16_t>(plan.setup.head_frequency_khz));
  r.put_text(10, 12, plan.settings.head_serial, ' ');
  // Calibration groups: plausible constants of a healthy head.
  const std::int16_t group5[4] = {2100, 1950, 0, 0};
  for (int i = 0; i < 4; ++i) r.put_s16(22 + 2 * i, group5[i]);
  // The family's nine transformation values fill offsets 30..47, two bytes each, in the order the
  // settings hold them.
  for (int i = 0; i < 9; ++i) r.put_s16(30 + 2 * i, plan.settings.transformation[i]);
  const std::int16_t group7[8] = {-32, 15, 4091, 7, -11, 4102, 0, 0};
  for (int i = 0; i < 8; ++i) r.put_s16(48 + 2 * i, group7[i]);
  // In a row-major 3x3 matrix, indices 0, 4 and 8 are the diagonal, so only they get 4096 and the
  // rest get 0.
  for (int i = 0; i < 9; ++i) r.put_s16(66 + 2 * i, i % 4 == 0 ? 4096 : 0);  // compass identity
  for (int i = 0; i < 9; ++i) r.put_s16(84 + 2 * i, i % 4 == 0 ? 4096 : 0);  // tilt identity
  const std::int16_t group10[4] = {-24, 17, 3, 0};
  for (int i = 0; i < 4; ++i) r.put_s16(102 + 2 * i, group10[i]);
  const std::int16_t group11[4] = {16384, 16384, 16384, 0};
  for (int i = 0; i < 4; ++i) r.put_s16(110 + 2 * i, group11[i]);
  const std::uint16_t pressure_cal[4] = {0, 0, 2048, 1};
  for (int i = 0; i < 4; ++i) r.put_u16(118 + 2 * i, pressure_cal[i]);
  const std::int16_t group13[4] = {1, 1, 1, 1};
  for (int i = 0; i < 4; ++i) r.put_s16(126 + 2 * i, group13[i]);
  // The values run 100..107 at offsets 134..148.
  for (int i = 0; i < 8; ++i) r.put_s16(134 + 2 * i, static_cast<std::int16_t>(100 + i));
  // The values repeat 0, 1, 2 across the sixteen words at offsets 150..180.
  for (int i = 0; i < 16; ++i) r.put_s16(150 + 2 * i, static_cast<std::int16_t>(i % 3));
  const std::int16_t group16[4] = {0, 21, 0, 0};
  for (int i = 0; i < 4; ++i) r.put_s16(182 + 2 * i, group16[i]);
  r.put_s16(190, 30);
  r.put_u16(192, 0);
  r.put_u16(194, 1);
  r.put_u16(196, 0);
  r.put_u16(220, static_cast<std::uint16_t>(plan.settings.head_beams));
  r.finish();
}

void append_user(std::vector<std::uint8_t>& out, const ConfigurationPlan& plan) {
  const FamilySettings& s = plan.settings;
  const InstrumentSetup& setup = plan.setup;
  RecordBuffer r(out, 0x00, 512);
  r.put_u16(4, s.t1);
  r.put_u16(6, s.t2);
  r.put_u16(8, s.t3);
  r.put_u16(10, s.t4);
  r.put_u16(12, s.t5);
  r.put_u16(14, s.pings);
  r.put_u16(16, s.average_interval);
  r.put_u16(18, 3);       // velocity beams
  r.put_u16(20, 0x0000);  // power level HIGH
  r.put_u16(22, 0x0000);  // wave power level HIGH
  r.put_u16(24, 4);
  r.put_u16(26, 1);
  r.put_u16(28, 1);
  r.put_u16(30, 1);  // compass update every second
  r.put_u16(32, s.coordinate_code);
  r.put_u16(34, s.cells);
  r.put_u16(36, s.cell_size_code);
  // Stilet takes its measurement interval from the burst interval and the other families from the
  // current interval. The value is held to 1..65535 so that it fits the unsigned 16-bit field and
  // is never zero.
  const int measurement_interval =
      setup.family == InstrumentFamily::Stilet ? plan.burst_interval_s : setup.current_interval_s;
  r.put_u16(38, static_cast<std::uint16_t>(std::clamp(measurement_interval, 1, 65535)));
  r.put_text(40, 6, setup.deployment_name);
  r.put_u16(46, 0);  // wrap mode OFF
  r.put_clock(48, plan.deployment_start);
  // Offset 54 holds the burst interval as a full 32-bit value, so it is not clamped like the
  // 16-bit interval above.
  r.put_u32(54, static_cast<std::uint32_t>(plan.burst_interval_s));
  r.put_u16(58, s.mode_bits);
  r.put_u16(60, 16384);  // user sound speed 1500 m/s (unused: measured)
  r.put_u16(62, s.diagnostics_samples);
  r.put_u16(64, 3);
  r.put_u16(66, s.diagnostics_pings);
  r.put_u16(68, 0);
  r.put_u16(70, 0);      // no analog inputs
  r.put_u16(72, 13600);  // software 1.36
  // Salinity is stored in 0.1 ppt, so 35 ppt is written as 350.
  r.put_u16(74, static_cast<std::uint16_t>(quantise(setup.salinity_ppt * 10.0, 0, 65535)));
  for (int i = 0; i < 4; ++i) r.put_u16(76 + 2 * i, 0);
  // The comment text is cut to 180 characters to fit offsets 256..435; substr returns a shorter
  // text unchanged.
  std::string comments = setup.comments;
  r.put_text(256, 180, comments.substr(0, 180));
  r.put_u16(436, s.wave_mode);
  r.put_s16(438, s.dynamic_percent);
  r.put_u16(440, s.wave_timing1);
  r.put_u16(442, s.wave_timing2);
  r.put_u16(444, s.wave_cell_size_code);
  // Only the two profiler families record samples per burst at 446, and only Stilet records it at
  // 452. Corvella gets 0 in both fields.
  const bool profiler =
      setup.family == InstrumentFamily::Tervo || setup.family == InstrumentFamily::CorvellaProfiler;
  r.put_u16(446, profiler ? static_cast<std::uint16_t>(setup.samples_per_burst) : 0);
  r.put_u16(448, s.velocity_range_code);
  r.put_u16(450, 0);
  r.put_u16(452, setup.family == InstrumentFamily::Stilet
                     ? static_cast<std::uint16_t>(setup.samples_per_burst)
                     : 0);
  r.put_u16(454, 0);
  r.put_u16(456, 0);
  r.put_u16(458, 0);
  r.put_u16(460, 0);
  r.put_u16(462, 0);
  r.put_u16(464, 0);
  r.put_u16(466, 0x0002);  // download flags known, CRC download OFF
  r.finish();
}

}  // namespace

// The order of these calls decides the record offsets in the output, so it must not change.
void append_configuration(std::vector<std::uint8_t>& out, const ConfigurationPlan& plan) {
  append_hardware(out, plan);
  append_head(out, plan);
  append_user(out, plan);
}

}  // namespace sim
