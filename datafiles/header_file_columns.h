// The column descriptions of the result files, as the header lists them.
#pragma once

#include <cstdint>
#include <string>

#include "header_file_lines.h"

namespace datafiles::header_detail {

// "Data file format": for .wap, .was, .wdr, .wds, .wcf and .wst the bracketed
// file name and its column lines, files separated by an empty line and the
// separator. The .wap list follows the method and the selected layout.
void data_file_format_section(HeaderLines& out, const std::string& base_path, std::int32_t method,
                              std::uint32_t output_mask);

}  // namespace datafiles::header_detail
