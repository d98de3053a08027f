/*
 * Maps a data file's extension to its instrument kind by a case-insensitive match against a fixed
 * table, and gives each kind its display name; only the text after the last '/' and then after the
 * last dot is looked at.
 */
#include "instrument_kind.h"

#include <array>
#include <cctype>

namespace datafiles {

namespace {

struct ExtensionRow {
  std::string_view extension;  // lower case, without the dot
  InstrumentKind kind;
};

// Extensions must be written in lower case here, because the comparison lowers only the file's
// characters.
constexpr std::array<ExtensionRow, 6> kExtensions = {{
    {"crv", InstrumentKind::Corvella},
    {"crp", InstrumentKind::CorvellaProfiler},
    {"stl", InstrumentKind::Stilet},
    {"lmx", InstrumentKind::Lumex},
    {"frn", InstrumentKind::Ferrun},
    {"trv", InstrumentKind::Tervo},
}};

bool equal_ignoring_case(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto c = static_cast<unsigned char>(a[i]);
    if (std::tolower(c) != static_cast<unsigned char>(lower[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view kind_name(InstrumentKind kind) {
  switch (kind) {
    case InstrumentKind::Corvella:
      return "Corvella";
    case InstrumentKind::Stilet:
      return "Stilet";
    case InstrumentKind::CorvellaProfiler:
      return "Corvella Profiler";
    case InstrumentKind::Tervo:
      return "Tervo";
    case InstrumentKind::Lumex:
      return "Lumex";
    case InstrumentKind::Ferrun:
      return "Ferrun";
  }
  // Reached only for a value outside the six named kinds.
  return "Unknown";
}

std::string_view file_name_part(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<InstrumentKind> kind_from_file_name(std::string_view path) {
  const std::string_view name = file_name_part(path);
  const auto dot = name.find_last_of('.');
  // A name without a dot has no kind; "run.CRV" gives Corvella, while "run." leaves an empty
  // extension that matches no row.
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = name.substr(dot + 1);
  for (const auto& row : kExtensions) {
    if (equal_ignoring_case(extension, row.extension)) return row.kind;
  }
  return std::nullopt;
}

}  // namespace datafiles
