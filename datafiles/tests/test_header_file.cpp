// The header file: every section and line, per family, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "test_header_file_fixture.h"

namespace datafiles {
namespace {

using header_fixtures::Deployment;

// Golden files are found next to this source file through __FILE__, so the tests read them from
// the source tree.
const std::filesystem::path kGoldenDir =
    std::filesystem::path(__FILE__).parent_path() / "test_header_file_golden";

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A missing file reads as an empty string, which expect_golden reports as a missing golden file.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares with the golden file line by line (the first difference is shown
// with its line number). SURFSCOPE_REGENERATE_GOLDEN=1 rewrites the files.
void expect_golden(const std::string& text, const std::string& name) {
  const auto path = kGoldenDir / name;
  // Only the variable's presence matters, so even the value 0 rewrites the files. The text is
  // written before it is read back, so a regenerating run compares the text with itself and
  // passes.
  if (std::getenv("SURFSCOPE_REGENERATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << text;
  }
  const std::string golden = read_file(path);
  // An empty golden file counts as missing too, so an empty header can never match one.
  ASSERT_FALSE(golden.empty()) << "missing golden file " << path;
  if (text == golden) return;
  std::size_t line = 1, i = 0;
  // Finds the first differing character while counting newlines, so line is 1-based. For "a\r\nb"
  // against "a\r\nc", i stops at 3 and line is 2.
  while (i < text.size() && i < golden.size() && text[i] == golden[i]) {
    if (text[i] == '\n') ++line;
    ++i;
  }
  const auto context = [&](const std::string& s) {
    // Searches back from just before the difference for the start of its line; with i at 3 above,
    // the newline at index 2 is found and the context starts at "b" and "c". Each context is cut
    // to 80 characters.
    const std::size_t from = s.rfind('\n', i == 0 ? 0 : i - 1);
    return s.substr(from == std::string::npos ? 0 : from + 1, 80);
  };
  FAIL() << name << " differs at line " << line << "\n  written: " << context(text)
         << "\n  golden:  " << context(golden);
}

TEST(HeaderFile, GoldenPerFamily) {
  struct Family {
    InstrumentKind kind;
    const char* file;
  } families[] = {{InstrumentKind::Corvella, "corvella.whr"},
                  {InstrumentKind::Stilet, "stilet.whr"},
                  {InstrumentKind::CorvellaProfiler, "corvella_profiler.whr"},
                  {InstrumentKind::Tervo, "tervo.whr"},
                  {InstrumentKind::Lumex, "lumex.whr"},
                  {InstrumentKind::Ferrun, "ferrun.whr"}};
  for (const Family& f : families) {
    Deployment d = header_fixtures::family(f.kind);
    // lines() is called only because it fills d.text, which stays empty until then; the returned
    // list is unused.
    d.lines();
    expect_golden(d.text, f.file);
  }
}

TEST(HeaderFile, EveryLineEndsInCrLfAndLabelsArePadded) {
  Deployment d = header_fixtures::tervo();
  const auto lines = d.lines();
  ASSERT_FALSE(lines.empty());
  // If the last line is not the marker, the text ends in CR LF.
  EXPECT_NE(lines.back(), "<no CR LF>");
  EXPECT_EQ(d.text.find('\n'), d.text.find("\r\n") + 1);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find('\r'), std::string::npos) << l;
    // A label and its value: the value starts in column 39.
    if (l.rfind("Number of measurements", 0) == 0) {
      // "Number of measurements" has 22 characters and 16 spaces of padding, so 123456, taken from
      // info.measurements, starts in column 39.
      EXPECT_EQ(l, "Number of measurements                123456");
    }
  }
  // The Tervo header holds exactly 11 rules of 69 dashes.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(69, '-')), 11);
}

TEST(HeaderFile, WithoutUserConfigurationNoUserSetup) {
  Deployment d = header_fixtures::tervo();
  d.info.found.user = false;
  const auto lines = d.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "User setup"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Processing configuration"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Data file format"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hardware configuration"), 1);
  // With every found flag cleared, the hardware and head sections disappear as well.
  d.info.found = {};
  const auto bare = d.lines();
  EXPECT_EQ(std::count(bare.begin(), bare.end(), "Hardware configuration"), 0);
  EXPECT_EQ(std::count(bare.begin(), bare.end(), "Head configuration"), 0);
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HeaderFile, TervoCellPositionShowsOneLine) {
  struct Case {
    std::uint16_t wave_mode;
    const char* line;
  } cases[] = {{0x13, "Wave - Cell position mean pressure    10 %"},
               {0x17, "Wave - Cell position min pressure     10 %"},
               {0x11, "Wave - Cell position blanking         3.37 m"}};
  for (const Case& c : cases) {
    Deployment d = header_fixtures::tervo();
    // The wave mode word at user offset 436 picks which cell position line appears. With 438
    // holding 3277, 3277 / 32768 is about 0.1, which is shown as 10 %.
    d.user.u16(436, c.wave_mode);
    const auto lines = d.lines();
    EXPECT_TRUE(has_line(lines, c.line)) << c.line;
    int position_lines = 0;
    for (const auto& l : lines) position_lines += l.rfind("Wave - Cell position", 0) == 0;
    // Exactly one cell position line may appear for each mode.
    EXPECT_EQ(position_lines, 1);
  }
}

TEST(HeaderFile, Comments) {
  struct Case {
    const char* stored;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {"Comments" + std::string(30, ' ')}},
      {"one", {"Comments                              one"}},
      {"one\r\ntwo", {"Comments                              one", std::string(38, ' ') + "two"}},
      {"one\r\n\r\nthree\r\n",
       {"Comments                              one", std::string(38, ' '),
        std::string(38, ' ') + "three"}},
  };
  for (const Case& c : cases) {
    Deployment d = header_fixtures::tervo();
    // Clears all 180 comment bytes first, so the longer text the Tervo fixture stored cannot show
    // past the end of a shorter one.
    for (std::size_t i = 0; i < 180; ++i) d.user.u8(256 + i, 0);
    d.user.text(256, c.stored);
    const auto lines = d.lines();
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("Comments", 0) == 0;
    });
    ASSERT_NE(first, lines.end());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(*(first + static_cast<std::ptrdiff_t>(i)), c.lines[i]) << c.stored << " line " << i;
    }
    // A trailing CR LF adds no blank line: the line right after the comments must be the System1
    // line.
    EXPECT_EQ(*(first + static_cast<std::ptrdiff_t>(c.lines.size())),
              "System1                               100");
  }
}

TEST(HeaderFile, StiletVelocityRanges) {
  struct Case {
    std::int16_t code;
    const char* range;
  } cases[] = {{12, "\xB1 7.00"},  {13, "\xB1 4.00"},  {30, "\xB1 2.00"},   {50, "\xB1 1.00"},
               {130, "\xB1 0.30"}, {300, "\xB1 0.10"}, {2000, "\xB1 0.01"}, {2001, "\xB1 0.30"}};
  for (const Case& c : cases) {
    Deployment d = header_fixtures::family(InstrumentKind::Stilet);
    // The range code sits at user offset 448. \xB1 is the plus-minus sign as a single byte, and
    // code 2001 shows the same 0.30 as code 130.
    d.user.s16(448, c.code);
    EXPECT_TRUE(has_line(d.lines(),
                         std::string("Nominal velocity range                ") + c.range + " m/s"))
        << c.code;
  }
}

TEST(HeaderFile, StiletContinuousAndZeroAverageInterval) {
  Deployment d = header_fixtures::family(InstrumentKind::Stilet);
  // Both 452 and 16 are set to zero, and the expected lines are CONTINUOUS, N/A and 0 Hz.
  d.user.u16(452, 0).u16(16, 0);
  const auto lines = d.lines();
  EXPECT_TRUE(has_line(lines, "Burst interval                        CONTINUOUS"));
  EXPECT_TRUE(has_line(lines, "Samples per burst                     N/A"));
  EXPECT_TRUE(has_line(lines, "Sampling rate                         0 Hz"));
}

TEST(HeaderFile, WaveColumnListFollowsMethodAndLayout) {
  struct Case {
    std::int32_t method;
    std::uint32_t mask;
    std::size_t lines;
    const char* line11;
  } cases[] = {{SW_METHOD_PUV, 0x01, 17, "11   Directional spread (Spr1)        (deg)"},
               {SW_METHOD_MLM, 0x00, 17, "11   Directional spread (Spr1)        (deg)"},
               {SW_METHOD_SUV, 0x11, 21, "11   Mean period (Tm02)               (s)"},
               {SW_METHOD_MLMST, 0x01, 23, "11   Mean  period (Tm02)              (s)"},
               {SW_METHOD_SUV, 0x02, 0, nullptr}};
  for (const Case& c : cases) {
    Deployment d = header_fixtures::tervo();
    d.info.par.Method = c.method;
    d.info.output_mask = c.mask;
    const auto lines = d.lines();
    const auto wap = std::find(lines.begin(), lines.end(), "[/data/site.a/deploy.wap]");
    ASSERT_NE(wap, lines.end());
    const auto next = std::find(wap, lines.end(), "");
    // Counts the lines strictly between the .wap line and the first empty line after it. SUV with
    // mask 0x02 expects none, so the empty line follows the .wap line directly.
    EXPECT_EQ(static_cast<std::size_t>(next - wap - 1), c.lines) << c.method << " " << c.mask;
    if (c.line11 != nullptr) {
      EXPECT_EQ(*(wap + 11), c.line11);
    }
  }
}

TEST(HeaderFile, Dates) {
  const double t = *to_date_value(fixtures::at(2024, 3, 7, 9, 5, 0));
  EXPECT_EQ(header_date_text(t, "C"), "Thu Mar  7 09:05:00 2024");
  EXPECT_EQ(header_date_text(0.0, "C"), "Sat Dec 30 00:00:00 1899");
  // Day 0 is 30 Dec 1899. For -1.25, the whole part steps back to 29 Dec and the quarter day runs
  // forward to 06:00.
  EXPECT_EQ(header_date_text(-1.25, "C"), "Fri Dec 29 06:00:00 1899");
  for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
    EXPECT_EQ(header_date_text(bad, "C"), "Invalid DateTime") << bad;
  }
  // An unknown locale name falls back to the C representation.
  EXPECT_EQ(header_date_text(t, "xx_NOWHERE.UTF-8"), "Thu Mar  7 09:05:00 2024");
}

TEST(HeaderFile, WriteChecksCreationAndWrites) {
  const auto dir = std::filesystem::path(::testing::TempDir());
  const auto path = (dir / "header_write_test.whr").string();
  EXPECT_EQ(write_header_file(path, "a\r\nb\r\n").status, HeaderWriteStatus::Written);
  EXPECT_EQ(read_file(path), "a\r\nb\r\n");
  // A folder that does not exist cannot hold the file, so creation fails before anything is
  // written.
  const auto missing = write_header_file((dir / "no-such-folder" / "x.whr").string(), "a");
  EXPECT_EQ(missing.status, HeaderWriteStatus::CannotCreate);
  // Writes to /dev/full fail for lack of space. The check runs only where that device exists and
  // expects a 65 536-byte text to fail with a non-empty error message.
  if (std::filesystem::exists("/dev/full")) {
    const auto full = write_header_file("/dev/full", std::string(1 << 16, 'x'));
    EXPECT_EQ(full.status, HeaderWriteStatus::WriteFailed);
    EXPECT_FALSE(full.error.empty());
  }
}

}  // namespace
}  // namespace datafiles
