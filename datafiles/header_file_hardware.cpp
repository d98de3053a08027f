// The "Hardware configuration" and "Head configuration" sections.
#include "header_file_lines.h"

namespace datafiles::header_detail {

namespace {

// count words of a head system data group starting at word `first`, separated
// by single spaces.
std::string group_words(const ConfigSet& c, HeadGroup group, std::size_t first, std::size_t count) {
  // Takes words from first up to first + count, stopping early at group.count, so the last chunk
  // of a group can be shorter: a 10-word group read 4 at a time gives words 0-3, 4-7 and 8-9.
  std::string text;
  for (std::size_t i = first; i < first + count && i < group.count; ++i) {
    if (!text.empty()) text += ' ';
    text += format("%d", c.head_group_value(group, i));
  }
  return text;
}

// A group on lines of `per_line` words, the first after its label.
void group_lines(HeaderLines& out, std::string_view label, const ConfigSet& c, HeadGroup group,
                 std::size_t per_line) {
  // Later lines get an empty label, which line() pads to the full label width so their words align
  // under the first line's; a group with count 0 writes nothing, not even its label.
  for (std::size_t first = 0; first < group.count; first += per_line) {
    out.line(first == 0 ? label : "", group_words(c, group, first, per_line));
  }
}

}  // namespace

void hardware_section(HeaderLines& out, InstrumentKind kind, const ConfigSet& c) {
  out.section("Hardware configuration");
  out.line("Serial number", c.serial_number());
  out.line("Internal code version", format("%d", c.internal_code_version()));
  out.line("Revision number", format("%d", c.revision_number()));
  out.line("Recorder size", format("%d MByte", c.recorder_size_mbyte()));
  out.line("Firmware version", c.firmware_version());
  // Stilet omits this line; its user setup shows a nominal velocity range instead.
  if (kind != InstrumentKind::Stilet) {
    out.line("Velocity range", c.velocity_range_high() ? "HIGH" : "NORMAL");
  }
}

void head_section(HeaderLines& out, const ConfigSet& c) {
  out.section("Head configuration");
  out.line("Pressure sensor", yes_no(c.has_pressure_sensor()));
  out.line("Compass", yes_no(c.has_compass()));
  out.line("Tilt sensor", yes_no(c.has_tilt_sensor()));
  out.line("System 1", "1");
  out.line("System 1", "0");
  out.line("Head frequency", format("%d kHz", c.head_frequency_khz()));
  out.line("Serial number", c.head_serial());
  const auto m = c.transform_matrix();
  // The nine matrix values go out as three rows of three, the first after the label and the others
  // as continuation lines aligned under it.
  out.line("Transformation matrix", format("%d %d %d", m[0], m[1], m[2]));
  out.more(format("%d %d %d", m[3], m[4], m[5]));
  out.more(format("%d %d %d", m[6], m[7], m[8]));
  const auto p = c.pressure_calibration();
  out.line("Pressure sensor calibration", format("%d %d %d %d", p[0], p[1], p[2], p[3]));
  out.line("Number of beams", format("%d", c.head_beams()));
  // Groups wrap at 4 words per line, except System8 and System9, which wrap at 3.
  group_lines(out, "System5", c, head_group::kSystem5, 4);
  group_lines(out, "System7", c, head_group::kSystem7, 4);
  group_lines(out, "System8", c, head_group::kSystem8, 3);
  group_lines(out, "System9", c, head_group::kSystem9, 3);
  group_lines(out, "System10", c, head_group::kSystem10, 4);
  group_lines(out, "System11", c, head_group::kSystem11, 4);
  group_lines(out, "System13", c, head_group::kSystem13, 4);
  group_lines(out, "System14", c, head_group::kSystem14, 4);
  group_lines(out, "System15", c, head_group::kSystem15, 4);
  group_lines(out, "System16", c, head_group::kSystem16, 4);
  // System17 is read as signed, System18 to System20 as unsigned.
  out.line("System17", format("%d", c.head_s16(head_field::kSystem17)));
  out.line("System18", format("%d", c.head_u16(head_field::kSystem18)));
  out.line("System19", format("%d", c.head_u16(head_field::kSystem19)));
  out.line("System20", format("%d", c.head_u16(head_field::kSystem20)));
}

}  // namespace datafiles::header_detail
