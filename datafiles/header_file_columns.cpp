// The "Data file format" section: the column descriptions of every result
// file, as the result writers lay the columns out.
#include "header_file_columns.h"

#include <array>
#include <span>

#include "swellworks.h"

namespace datafiles::header_detail {

namespace {

using Lines = std::span<const std::string_view>;

// Column list of the .wap file for the PUV and MLM methods: one line per column, numbered from 1
// in a right-aligned two-character field, with the name padded so the units line up; columns 1 to
// 6 carry the time stamp and column 17 the error code.
constexpr std::array<std::string_view, 17> kWapPuv = {{
    " 1   Month                            (1-12)",
    " 2   Day                              (1-31)",
    " 3   Year",
    " 4   Hour                             (0-23)",
    " 5   Minute                           (0-59)",
    " 6   Second                           (0-59)",
    " 7   Significant height (Hs)          (m)",
    " 8   Mean zerocrossing period (Tm02)  (s)",
    " 9   Peak period (Tp)                 (s)",
    "10   Peak direction (DirTp)           (deg)",
    "11   Directional spread (Spr1)        (deg)",
    "12   Mean direction (Mdir)            (deg)",
    "13   Unidirectivity index             ",
    "14   Mean Pressure                    (dbar)",
    "15   Current speed (wave cell)        (m/s)",
    "16   Current direction (wave cell)    (degrees)",
    "17   Error Code",
}};

// Surface-track .wap columns in the alternative layout, chosen by bit 0x10 of the output mask: 21
// columns, the standard layout without No Detects and Bad Detects, so current speed, current
// direction and error code sit at 19 to 21.
constexpr std::array<std::string_view, 21> kWapAstAlternative = {{
    " 1   Month                            (1-12)",
    " 2   Day                              (1-31)",
    " 3   Year",
    " 4   Hour                             (0-23)",
    " 5   Minute                           (0-59)",
    " 6   Second                           (0-59)",
    " 7   Significant height (Hm0)         (m)",
    " 8   Mean 1/3 height (H3)             (m)",
    " 9   Mean 1/10 height (H10)           (m)",
    "10   Maximum height (Hmax)            (m)",
    "11   Mean period (Tm02)               (s)",
    "12   Peak period (Tp)                 (s)",
    "13   Mean zerocrossing period (Tz)    (s)",
    "14   Peak direction (DirTp)           (deg)",
    "15   Directional spread (Spr1)        (deg)",
    "16   Mean direction (Mdir)            (deg)",
    "17   Unidirectivity index",
    "18   Mean Pressure                    (dbar) ",
    "19   Current speed (wave cell)        (m/s)",
    "20   Current direction (wave cell)    (degrees)",
    "21   Error Code",
}};

// Surface-track .wap columns in the standard layout, chosen by bit 0x01 when bit 0x10 is clear: No
// Detects and Bad Detects take columns 19 and 20, which pushes current speed, current direction
// and error code to 21 to 23.
constexpr std::array<std::string_view, 23> kWapAstStandard = {{
    " 1   Month                            (1-12)",
    " 2   Day                              (1-31)",
    " 3   Year",
    " 4   Hour                             (0-23)",
    " 5   Minute                           (0-59)",
    " 6   Second                           (0-59)",
    " 7   Significant height (Hm0)         (m)",
    " 8   Mean 1/3 height (H3)             (m)",
    " 9   Mean 1/10 height (H10)           (m)",
    "10   Maximum height (Hmax)            (m)",
    "11   Mean  period (Tm02)              (s)",
    "12   Peak period (Tp)                 (s)",
    "13   Mean zerocrossing period (Tz)    (s)",
    "14   Peak direction (DirTp)           (deg)",
    "15   Directional spread (Spr1)        (deg)",
    "16   Mean direction (Mdir)            (deg)",
    "17   Unidirectivity index",
    "18   Mean Pressure                    (dbar)",
    "19   No Detects",
    "20   Bad Detects",
    "21   Current speed (wave cell)        (m/s)",
    "22   Current direction (wave cell)    (degrees)",
    "23   Error Code",
}};

// The spectrum files list no fixed columns: a frequency vector line, then one line per numbered
// row, with the dot lines standing for the rows between 2 and n; they are written unchanged, like
// every other line here.
constexpr std::array<std::string_view, 6> kWas = {{
    "     Frequency Vector                 (Hz)",
    " 1   Power Spectrum                   (m^2/Hz)",
    " 2   Power Spectrum                   (m^2/Hz)",
    "     .",
    "     .",
    " n   Power Spectrum                   (m^2/Hz)",
}};

constexpr std::array<std::string_view, 6> kWdr = {{
    "     Frequency Vector                 (Hz)",
    " 1   Directional Spectrum             (Deg)",
    " 2   Directional Spectrum             (Deg)",
    "     .",
    "     .",
    " n   Directional Spectrum             (Deg)",
}};

// The .wds, .wcf and .wst descriptions are prose lines under their own title; the frequency range
// and 4-degree binning they state are text only, and nothing in this file checks them against the
// results.
constexpr std::array<std::string_view, 8> kWds = {{
    "Full Directional Spectrum:",
    "Each row is one frequency 0.02:0.01:0.5 Hz",
    "Each column is dicretized by 4 degrees 0:4:360 degrees",
    " Burst 1  [rows = # frequencies]x[90 columns]     (m^2/Hz/deg)",
    " Burst 2  [rows = # frequencies]x[90 columns]     (m^2/Hz/deg)",
    "     .",
    "     .",
    " Burst n  [rows = # frequencies]x[90 columns]     (m^2/Hz/deg)",
}};

constexpr std::array<std::string_view, 11> kWcf = {{
    "Fourier Coefficients:",
    " Burst 1  A1 [rows = # frequencies] ",
    " Burst 1  B1 [rows = # frequencies] ",
    " Burst 1  A2 [rows = # frequencies] ",
    " Burst 1  B2 [rows = # frequencies] ",
    "     .",
    "     .",
    " Burst n  A1 [rows = # frequencies] ",
    " Burst n  B1 [rows = # frequencies] ",
    " Burst n  A2 [rows = # frequencies] ",
    " Burst n  B2 [rows = # frequencies] ",
}};

constexpr std::array<std::string_view, 9> kWst = {{
    "AST Time Series:",
    " Burst 1  Sample 1   AST distance (meter) ",
    " Burst 1  Sample 2   AST distance (meter) ",
    " Burst 1  Sample n   AST distance (meter) ",
    "     .",
    "     .",
    " Burst n  Sample 1   AST distance (meter) ",
    " Burst n  Sample 2   AST distance (meter) ",
    " Burst n  Sample n   AST distance (meter) ",
}};

// Bits of output_mask that pick the surface-track .wap layout.
constexpr std::uint32_t kWapStandardBit = 0x01;
constexpr std::uint32_t kWapAlternativeBit = 0x10;

// PUV and MLM have one list; the surface-track methods one per layout, none
// when no .wap layout is selected.
Lines wap_lines(std::int32_t method, std::uint32_t output_mask) {
  switch (method) {
    case SW_METHOD_PUV:
    case SW_METHOD_MLM:
      return kWapPuv;
    case SW_METHOD_SUV:
    case SW_METHOD_MLMST:
      // The alternative bit is tested first, so a mask of 0x11 gives the 21-column list, 0x01 the
      // 23-column list and 0x00 no list.
      if (output_mask & kWapAlternativeBit) return kWapAstAlternative;
      if (output_mask & kWapStandardBit) return kWapAstStandard;
      return {};
    default:
      // Any other method gets no .wap list either; an empty span still leaves the bracketed file
      // name in the section.
      return {};
  }
}

}  // namespace

void data_file_format_section(HeaderLines& out, const std::string& base_path, std::int32_t method,
                              std::uint32_t output_mask) {
  out.section("Data file format");
  struct File {
    std::string_view extension;
    Lines lines;
  };
  // Each span views one of the namespace-level constant arrays, which live for the whole program;
  // the order of this array fixes the order of the blocks in the header.
  const std::array<File, 6> files = {{{".wap", wap_lines(method, output_mask)},
                                      {".was", kWas},
                                      {".wdr", kWdr},
                                      {".wds", kWds},
                                      {".wcf", kWcf},
                                      {".wst", kWst}}};
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The first block follows directly under the separator that section() writes, so the empty
    // line and separator go only between blocks.
    if (i > 0) {
      out.raw("");
      out.separator();
    }
    // The bracketed name is base_path with the result extension appended; for example, base path
    // run1 gives [run1.wap].
    out.raw("[" + base_path + std::string(files[i].extension) + "]");
    for (std::string_view line : files[i].lines) out.raw(line);
  }
}

}  // namespace datafiles::header_detail
