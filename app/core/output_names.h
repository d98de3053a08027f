// Names of the header and result files of a data file: beside it, with the
// data file's own extension replaced.
#pragma once

#include <string>
#include <string_view>

namespace surfscope {

// The data file's path without the extension of its file name. A "." in a
// folder name is never taken for one; a name without an extension is kept
// whole.
std::string OutputBaseName(std::string_view data_file);

// base + extension (".whr", ".wap", ...).
inline std::string OutputPath(std::string_view base, std::string_view extension) {
  return std::string(base) + std::string(extension);
}

}  // namespace surfscope
