// The "User setup" section: the deployment as the user configured it, with the
// instrument model's lengths, intervals and load.
#include <span>

#include "header_file.h"
#include "header_file_lines.h"
#include "rounding.h"

namespace datafiles::header_detail {

namespace {

using K = InstrumentKind;

// Transmit pulse length in m: the model's centimetres rounded, x 0.01.
double pulse_length_m(const InstrumentModel& m) {
  // For example, 123.4 cm rounds to 123 and shows as 1.23 m.
  return round_half_away(m.transmit_pulse_length_cm()) * 0.01;
}

// Profiler cell size in cm: the model's cell size projected onto the vertical
// (rounded to 0.01 m), in centimetres.
std::int32_t profiler_cell_size_cm(const InstrumentModel& m) {
  return round_to_int(vertical(m.cell_size_m()) * 100.0);
}

// Profiler blanking in m: projected, rounded to 0.01 m, then to 0.05 m.
double profiler_blanking_m(const InstrumentModel& m) {
  // Multiplying by 20 before rounding and by 0.05 after snaps to 0.05 m steps: a projected 0.37 m
  // gives 7.4, rounds to 7, and shows as 0.35 m.
  return round_half_away(vertical(m.blanking_cm() * 0.01) * 20.0) * 0.05;
}

std::string seconds(std::int64_t value) {
  return format("%lld sec", static_cast<long long>(value));
}
std::string number(std::int64_t value) { return format("%lld", static_cast<long long>(value)); }
std::string percent(std::int32_t value) { return format("%d %%", value); }
std::string metres(double value) { return format("%.2lf m", value); }

// Corvella takes its blanking straight from the model's centimetres, without the vertical
// projection and 0.05 m rounding that the profiler kinds use.
void corvella_lines(HeaderLines& out, const ConfigSet& c, const InstrumentModel& m) {
  out.line("Measurement interval", seconds(m.measurement_interval()));
  out.line("Sampling rate", m.corvella_4hz() ? "4 Hz" : "NORMAL");
  out.line("Average interval", seconds(m.average_interval()));
  out.line("Measurement load", percent(m.measurement_load_percent()));
  out.line("Transmit pulse length", metres(pulse_length_m(m)));
  out.line("Blanking distance", metres(m.blanking_cm() * 0.01));
  out.line("Compass update rate", seconds(m.compass_update_rate()));
  out.line("Diagnostics measurements", enabled(c.diagnostics_enabled()));
  out.line("Diagnostics - Interval", seconds(c.diagnostics_interval()));
  out.line("Diagnostics - Number of samples", number(c.diagnostics_samples()));
  out.line("Diagnostics - Cell number", number(c.diagnostics_beams()));
  out.line("Diagnostics - Number of pings", number(c.diagnostics_pings()));
}

// Diagnostics block shared by Ferrun profilers and Lumex; Corvella writes its own variant, with a
// cell number in place of the number of beams.
void diagnostics_lines(HeaderLines& out, const ConfigSet& c) {
  out.line("Diagnostics measurements", enabled(c.diagnostics_enabled()));
  out.line("Diagnostics - Interval", seconds(c.diagnostics_interval()));
  out.line("Diagnostics - Average interval", seconds(c.diagnostics_samples()));
  out.line("Diagnostics - Number of beams", number(c.diagnostics_beams()));
  out.line("Diagnostics - Number of pings", number(c.diagnostics_pings()));
}

void wave_lines(HeaderLines& out, InstrumentKind kind, const ConfigSet& c,
                const InstrumentModel& m) {
  out.line("Wave measurements", enabled(c.diagnostics_enabled()));
  out.line("Wave - Powerlevel", power_level_text(m.wave_power_level()));
  out.line("Wave - Interval", seconds(c.diagnostics_interval()));
  out.line("Wave - Number of samples", number(c.wave_samples()));
  out.line("Wave - Sampling rate", c.wave_sampling_rate_hz() == 2 ? "2 Hz" : "1 Hz");
  out.line("Wave - Cell size", metres(m.wave_cell_size_m()));
  // Only Tervo writes a cell position line: code 2 gives the minimum-pressure percentage, 1 the
  // mean-pressure percentage, and any other code the blanking in metres.
  if (kind != K::Tervo) return;
  switch (c.wave_cell_position()) {
    case 2:
      out.line("Wave - Cell position min pressure", percent(c.dynamic_cell_position_percent()));
      break;
    case 1:
      out.line("Wave - Cell position mean pressure", percent(c.dynamic_cell_position_percent()));
      break;
    default:
      out.line("Wave - Cell position blanking", metres(m.wave_blanking_cm() * 0.01));
      break;
  }
}

void profiler_lines(HeaderLines& out, InstrumentKind kind, const ConfigSet& c,
                    const InstrumentModel& m) {
  out.line("Profile interval", seconds(m.measurement_interval()));
  out.line("Number of cells", number(m.cells()));
  out.line("Cell size", format("%d cm", profiler_cell_size_cm(m)));
  out.line("Average interval", seconds(m.average_interval()));
  out.line("Measurement load", percent(m.measurement_load_percent()));
  out.line("Transmit pulse length", metres(pulse_length_m(m)));
  out.line("Blanking distance", metres(profiler_blanking_m(m)));
  out.line("Compass update rate", seconds(m.compass_update_rate()));
  // Ferrun gets the diagnostics block; Corvella Profiler and Tervo get the wave block.
  if (kind == K::Ferrun) {
    diagnostics_lines(out, c);
  } else {
    wave_lines(out, kind, c, m);
  }
}

void lumex_lines(HeaderLines& out, const ConfigSet& c, const InstrumentModel& m) {
  out.line("Measurement interval", seconds(m.measurement_interval()));
  out.line("Average interval", seconds(m.average_interval()));
  out.line("Cell size", format("%d cm", profiler_cell_size_cm(m)));
  out.line("Blanking distance", metres(profiler_blanking_m(m)));
  out.line("Measurement load", percent(m.measurement_load_percent()));
  diagnostics_lines(out, c);
  out.line("Stage measurements", enabled(c.mode_bit(mode_bit::kStage)));
  out.line("Stage - Powerlevel", power_level_text(c.stage_power_level()));
  // The stage offset is kept in metres; the line shows whole metres.
  out.line("Stage - Offset", format("%d m", round_to_int(c.stage_offset_m())));
  out.line("Stage - Average interval", seconds(c.wave_timing(1)));
  out.line("Stage - Quality threshold", number(c.wave_timing(2)));
  out.line("Stage - Number of pings", number(c.wave_cell_size_code()));
}

constexpr const char* kVelocityRanges[] = {"\xB1 7.00", "\xB1 4.00", "\xB1 2.00", "\xB1 1.00",
                                           "\xB1 0.30", "\xB1 0.10", "\xB1 0.01"};

std::string_view stilet_analog_text(int mode) {
  return mode == 2 ? "FAST" : mode == 1 ? "SLOW" : "NONE";
}

void stilet_lines(HeaderLines& out, const ConfigSet& c, const InstrumentModel& m) {
  // An average interval of 0 has no sampling rate: shown as 0 Hz.
  const std::int32_t average = m.average_interval();
  // Integer division: an average interval of 4 gives 128 Hz and 3 gives 170 Hz.
  out.line("Sampling rate", format("%d Hz", average > 0 ? 512 / average : 0));
  const int range = velocity_range_index(c.velocity_range_code());
  // The texts are indexed by velocity_range_index; an index outside 0 to 6 falls back to entry 4.
  out.line("Nominal velocity range",
           format("%s m/s", kVelocityRanges[range >= 0 && range <= 6 ? range : 4]));
  // A samples_per_burst of 0 marks continuous sampling, so no burst interval or sample count is
  // shown.
  if (c.samples_per_burst() != 0) {
    out.line("Burst interval", seconds(m.measurement_interval()));
    out.line("Samples per burst", number(c.samples_per_burst()));
  } else {
    out.line("Burst interval", "CONTINUOUS");
    out.line("Samples per burst", "N/A");
  }
  // Centimetres times 100 are tenths of millimetres, rounded and then scaled by 0.1: 1.57 cm gives
  // 157 and shows as 15.7 mm; the transmit length below works the same way.
  out.line("Sampling volume",
           format("%.1lf mm", round_half_away(m.sampling_volume_cm() * 100.0) * 0.1));
  // Padded to 39 instead of 38, so this value starts one column to the right of its neighbours.
  out.line("Measurement load", percent(m.measurement_load_percent()), kLabelWidth + 1);
  out.line("Transmit length",
           format("%.1lf mm", round_half_away(m.transmit_pulse_length_cm() * 100.0) * 0.1));
  // The receive length is rounded to whole centimetres first: 12.6 cm gives 13 and shows as 0.13
  // m.
  out.line("Receive length", metres(round_half_away(m.receive_length_cm()) * 0.01));
  out.line("Analog output", "ENABLED");
  out.line("Analog input 1", stilet_analog_text(c.analog_input_mode(1)));
  out.line("Analog input 2", stilet_analog_text(c.analog_input_mode(2)));
  out.line("Power output", enabled(c.mode_bit(mode_bit::kPowerOutput)));
  out.line("Output format", c.mode_bit(mode_bit::kOutputFormatAdv) ? "ADV" : "STILET");
  out.line("Velocity scaling", c.mode_bit(mode_bit::kVelocityScaleTenthMm) ? "0.1 mm" : "1 mm");
}

// Analog input texts for the non-Stilet kinds; Stilet uses its own FAST and SLOW texts for the
// same codes.
std::string_view analog_text(int mode) {
  return mode == 2 ? "WAVE" : mode == 1 ? "STANDARD" : "NONE";
}

// The comment lines: pieces between CR LF pairs, the first after the label,
// the others after 38 spaces; an empty last piece is not written.
void comment_lines(HeaderLines& out, const std::string& comments) {
  // Empty comment text still gives a Comments line, with an empty value.
  if (comments.empty()) {
    out.line("Comments", "");
    return;
  }
  std::size_t start = 0;
  bool first = true;
  // Looping while start is at most the size lets a text ending in CR LF yield a final empty piece,
  // which the test below then drops: "a\r\nb\r\n" gives "a" after the label and "b" on a
  // continuation line.
  while (start <= comments.size()) {
    const std::size_t end = comments.find("\r\n", start);
    const std::string piece =
        comments.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const bool last = end == std::string::npos;
    // Empty pieces in the middle are kept as empty continuation lines; only an empty last piece
    // after at least one other is skipped, so "\r\n" alone writes one empty Comments line.
    if (!(last && piece.empty() && !first)) out.line(first ? "Comments" : "", piece);
    if (last) break;
    first = false;
    // Skips the two bytes of the CR LF pair.
    start = end + 2;
  }
}

// One word of the user configuration at the given offset, read as signed or unsigned 16 bits and
// printed in decimal.
std::string system_value(const ConfigSet& c, std::size_t offset, bool is_signed = false) {
  return is_signed ? number(c.user_s16(offset)) : number(c.user_u16(offset));
}

void system_lines(HeaderLines& out, InstrumentKind kind, const ConfigSet& c) {
  // System1 to System5 sit at offsets 4 to 12, two apart; the numbers in the labels come from
  // these tables, so a label and its offset must change together.
  const std::size_t first[] = {4, 6, 8, 10, 12};
  for (int i = 0; i < 5; ++i) out.line(format("System%d", i + 1), system_value(c, first[i]));
  out.line("System9", system_value(c, 20));
  out.line("System10", system_value(c, 22));
  out.line("System11", system_value(c, 24, true));
  out.line("System12", system_value(c, 26, true));
  out.line("System13", system_value(c, 28, true));
  out.line("System14", system_value(c, 30));
  out.line("System16", system_value(c, 34));
  out.line("System17", system_value(c, 36));
  // The 32-bit word is cast to int32 before %d, so a value above 2147483647 prints as negative.
  out.line("System22", format("%d", static_cast<std::int32_t>(c.user_u32(54))));
  out.line("System28", system_value(c, 62));
  out.line("System29", system_value(c, 64));
  out.line("System30", system_value(c, 66));
  out.line("System31",
           format("%d %d %d %d", c.user_u16(76), c.user_u16(78), c.user_u16(80), c.user_u16(82)));
  // Per kind, the words between System31 and System42.
  struct Word {
    int number;
    std::size_t offset;
  };
  // Offsets follow 436 + 2 x (number - 32), so System37 is at 446. Stilet writes System32 to
  // System41, Corvella Profiler and Tervo skip System37, and Lumex writes System32 and System37 to
  // System41.
  static constexpr Word kStilet[] = {{32, 436}, {33, 438}, {34, 440}, {35, 442}, {36, 444},
                                     {37, 446}, {38, 448}, {39, 450}, {40, 452}, {41, 454}};
  static constexpr Word kWaveProfiler[] = {{32, 436}, {33, 438}, {34, 440}, {35, 442}, {36, 444},
                                           {38, 448}, {39, 450}, {40, 452}, {41, 454}};
  static constexpr Word kLumex[] = {{32, 436}, {37, 446}, {38, 448},
                                    {39, 450}, {40, 452}, {41, 454}};
  std::span<const Word> words;
  // Corvella and Ferrun match none of these tests and keep an empty span, so they write nothing
  // between System31 and System42.
  if (kind == K::Stilet) words = kStilet;
  if (kind == K::CorvellaProfiler || kind == K::Tervo) words = kWaveProfiler;
  if (kind == K::Lumex) words = kLumex;
  for (const Word& w : words) out.line(format("System%d", w.number), system_value(c, w.offset));
  // System42 to System45 continue the same spacing at offsets 456 to 462, and the start command
  // follows at 464.
  for (int i = 0; i < 4; ++i) {
    out.line(format("System%d", 42 + i), system_value(c, 456 + 2 * static_cast<std::size_t>(i)));
  }
  out.line("Start command", system_value(c, 464));
  const int crc = c.crc_download();
  // A negative value means the setting is unknown; 1 shows ON and any other value shows OFF.
  out.line("CRC download", crc < 0 ? "Unknown" : crc == 1 ? "ON" : "OFF");
}

void common_lines(HeaderLines& out, InstrumentKind kind, const ConfigSet& c,
                  const InstrumentModel& m, const std::string& time_locale) {
  out.line("Powerlevel", power_level_text(c.power_level()));
  const int system = c.coordinate_system();
  // Codes 0 and 1 name ENU and XYZ; every other code shows as BEAM.
  out.line("Coordinate system", system == 0 ? "ENU" : system == 1 ? "XYZ" : "BEAM");
  if (c.sound_speed_user_specified()) {
    out.line("Sound speed (user specified)", format("%d m/s", c.user_sound_speed()));
  } else {
    out.line("Sound speed", "MEASURED");
  }
  out.line("Salinity", c.salinity_known() ? format("%.1lf ppt", c.salinity_ppt()) : "N/A");
  out.line("Distance between pings", metres(round_half_away(m.distance_between_pings_cm()) * 0.01));
  out.line("Number of beams", number(c.beams()));
  // Stilet omits the pings-per-burst line.
  if (kind != K::Stilet) out.line("Number of pings per burst", number(c.pings()));
  out.line("Software version", c.software_version_text());
  out.line("Deployment name", c.deployment_name());
  out.line("Wrap mode", c.wrap_mode_on() ? "ON" : "OFF");
  // Shown in the date-and-time form of time_locale, or as "Invalid DateTime" when the value is not
  // a calendar time.
  out.line("Deployment time", header_date_text(c.deployment_time(), time_locale));
  comment_lines(out, c.comments());
  system_lines(out, kind, c);
}

}  // namespace

// Kind-specific lines come first, then the analog input lines for every kind but Stilet, whose own
// block already has them with different texts, and the common lines last, ending with the System
// words.
void user_setup_section(HeaderLines& out, InstrumentKind kind, const ConfigSet& config,
                        const InstrumentModel& model, const std::string& time_locale) {
  out.section("User setup");
  switch (kind) {
    case K::Corvella:
      corvella_lines(out, config, model);
      break;
    case K::CorvellaProfiler:
    case K::Tervo:
    case K::Ferrun:
      profiler_lines(out, kind, config, model);
      break;
    case K::Lumex:
      lumex_lines(out, config, model);
      break;
    case K::Stilet:
      stilet_lines(out, config, model);
      break;
  }
  if (kind != K::Stilet) {
    out.line("Analog input 1", analog_text(config.analog_input_mode(1)));
    out.line("Analog input 2", analog_text(config.analog_input_mode(2)));
  }
  common_lines(out, kind, config, model, time_locale);
}

}  // namespace datafiles::header_detail
