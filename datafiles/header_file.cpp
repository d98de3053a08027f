/*
 * Builds the text of a header file describing one data file and writes it to disk. Sections are
 * appended to one HeaderLines accumulator in a fixed order: title, then user setup, hardware and
 * head for each configuration record found, then processing, then data file format. The processing
 * section renders the ProcPar values as labelled text. write_header_file reports a create or write
 * failure together with the system's error text.
 */
#include "header_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "header_file_columns.h"
#include "header_file_lines.h"

namespace datafiles {

namespace {

using header_detail::format;
using header_detail::HeaderLines;

void title_section(HeaderLines& out, const HeaderFileInfo& info) {
  out.raw("[" + info.data_file_path + "]");
  out.separator();
  out.line("Number of measurements", format("%lld", static_cast<long long>(info.measurements)));
  out.line("Number of checksum errors",
           format("%lld", static_cast<long long>(info.checksum_errors)));
  out.line("Time of first measurement", header_date_text(info.first_time, info.time_locale));
  out.line("Time of last measurement", header_date_text(info.last_time, info.time_locale));
}

// Unknown method codes are shown as their number.
std::string method_text(std::int32_t method) {
  switch (method) {
    case SW_METHOD_PUV:
      return "PUV";
    case SW_METHOD_SUV:
      return "SUV";
    case SW_METHOD_MLM:
      return "MLM";
    case SW_METHOD_MLMST:
      return "MLM-AST";
    default:
      return format("%d", method);
  }
}

// Any system other than 0 or 1 prints as BEAM.
std::string_view coordinate_text(int system) {
  switch (system) {
    case 0:
      return "ENU";
    case 1:
      return "XYZ";
    default:
      return "BEAM";
  }
}

std::string source_text(std::int32_t source) {
  switch (source) {
    case SW_SOURCE_PRESSURE:
      return "Pressure";
    case SW_SOURCE_VELOCITY:
      return "Velocity";
    case SW_SOURCE_OPTIMIZED:
      return "Depth Optimized";
    case SW_SOURCE_AST:
      return "AST";
    default:
      return format("%d", source);
  }
}

// Bits 0 to 3 map to beams 1 to 4, each followed by a space. For example, mask 5 gives "1 3 " and
// mask 0 gives an empty string; higher bits are ignored.
std::string beams_text(std::int32_t mask) {
  std::string text;
  for (int beam = 0; beam < 4; ++beam) {
    if (mask & (1 << beam)) text += format("%d ", beam + 1);
  }
  return text;
}

// Two decimals, at least three characters wide, so 0.05 prints as "0.05". Also used for heights
// and offsets, not only frequencies.
std::string frequency(float value) { return format("%3.2f", static_cast<double>(value)); }

void processing_section(HeaderLines& out, const HeaderFileInfo& info) {
  const ProcPar& p = info.par;
  out.section("Processing configuration");
  out.line("Swellworks Version", info.engine_version);
  out.line("Processing Method", method_text(p.Method));
  out.line("Wave Coordinate System", coordinate_text(info.wave_coordinate_system));
  out.line("Spectrum Selected", source_text(p.SpectrumSource));
  // Only the value 1 reads as From; every other value prints To.
  out.line("Wave Direction", p.DirectionFrom == 1 ? "From" : "To");
  out.line("Beams Included", beams_text(p.SeriesMask));
  out.line("Number of Bins for Smoothing", format("%d", p.AutoSmoothBins));
  out.line("Start Frequency", frequency(p.StartFreq));
  out.line("End Frequency", frequency(p.EndFreq));
  // The AST frequency range is written only for the SUV and MLM-AST methods.
  if (p.Method == SW_METHOD_SUV || p.Method == SW_METHOD_MLMST) {
    out.line("Start Frequency AST", frequency(p.StartFreqAst));
    out.line("End Frequency AST", frequency(p.EndFreqAst));
  }
  out.line("Frequency Step", frequency(p.FreqStep));
  out.line("Mounting Height", frequency(p.MountingHeight));
  out.line("Directional Offset", frequency(p.DirectionalOffset));
  out.line("Pressure Offset", frequency(p.PressureOffset));
}

}  // namespace

std::string header_file_text(const HeaderFileInfo& info, const ConfigSet& config,
                             const InstrumentModel& model) {
  HeaderLines out;
  title_section(out, info);
  if (info.found.user) {
    header_detail::user_setup_section(out, info.kind, config, model, info.time_locale);
  }
  if (info.found.hardware) header_detail::hardware_section(out, info.kind, config);
  if (info.found.head) header_detail::head_section(out, config);
  processing_section(out, info);
  header_detail::data_file_format_section(out, info.base_path, info.par.Method, info.output_mask);
  return std::move(out.text());
}

HeaderWriteResult write_header_file(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // An unopenable path yields CannotCreate with the error text of the failed open.
  if (file == nullptr) return {HeaderWriteStatus::CannotCreate, std::strerror(errno)};
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // errno is saved right after the write because fclose may change it. A short write reports this
  // saved value, while a failed close reports errno from the close.
  const int write_errno = errno;
  const bool closed = std::fclose(file) == 0;
  // The default result is returned only when both the write and the close succeeded.
  if (written && closed) return {};
  return {HeaderWriteStatus::WriteFailed, std::strerror(written ? errno : write_errno)};
}

}  // namespace datafiles
