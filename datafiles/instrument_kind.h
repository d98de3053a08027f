// Instrument families and the kind of a data file by its extension.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace datafiles {

// Family codes as the instrument configuration and the header file use them.
enum class InstrumentKind : std::int16_t {
  Corvella = 0,          // single-point current meter
  Stilet = 1,            // high-rate velocimeter
  CorvellaProfiler = 2,  // current profiler
  Tervo = 3,             // wave and current profiler, optionally with surface tracker
  Lumex = 4,             // stage instrument
  Ferrun = 5,            // profiler
};

inline constexpr int kind_code(InstrumentKind kind) { return static_cast<int>(kind); }

// Display name of a family ("Corvella", "Stilet", ...).
std::string_view kind_name(InstrumentKind kind);

// Kind of a data file from its file name's own extension, compared without
// regard to case: ".crv" Corvella, ".crp" Corvella Profiler, ".stl" Stilet,
// ".lmx" Lumex, ".frn" Ferrun, ".trv" Tervo. Folder names never count: a ".trv"
// file inside a folder named "survey.crv" is a Tervo file. nullopt when the
// name has none of these extensions.
std::optional<InstrumentKind> kind_from_file_name(std::string_view path);

// The file name of a path without its folder ("/data/a.trv" -> "a.trv").
std::string_view file_name_part(std::string_view path);

}  // namespace datafiles
