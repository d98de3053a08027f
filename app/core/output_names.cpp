/*
 * Strips the extension from a data file's name, looking for the last dot only after the last
 * slash.
 */
#include "output_names.h"

namespace surfscope {

std::string OutputBaseName(std::string_view data_file) {
  const size_t slash = data_file.find_last_of('/');
  const size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = data_file.find_last_of('.');
  // For "run.v1/burst" the dot lies before the name start, so the path comes back whole.
  if (dot == std::string_view::npos || dot < name_start) return std::string(data_file);
  return std::string(data_file.substr(0, dot));
}

}  // namespace surfscope
