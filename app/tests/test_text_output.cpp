// Result files on disk: CR LF line ends, checked creation, writes and close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "text_output.h"

namespace surfscope {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TextOutput, LinesEndInCrLf) {
  const auto path = std::filesystem::path(::testing::TempDir()) / "text_output_crlf.wap";
  TextOutput out;
  ASSERT_TRUE(out.Open(path.string()));
  EXPECT_TRUE(out.WriteLine("a b\n"));
  EXPECT_TRUE(out.WriteLine("\nc\n"));
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(ReadAll(path), "a b\r\n\r\nc\r\n");

  // Opening again truncates.
  ASSERT_TRUE(out.Open(path.string()));
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(ReadAll(path), "");
}

TEST(TextOutput, FailuresAreReported) {
  TextOutput out;
  EXPECT_FALSE(out.Open("/nonexistent-folder/x.wap"));
  EXPECT_FALSE(out.Error().empty());
  EXPECT_FALSE(out.WriteLine("x\n"));

  // A full device: the write or the close must fail, never silently.
  if (std::filesystem::exists("/dev/full")) {
    TextOutput full;
    ASSERT_TRUE(full.Open("/dev/full"));
    bool ok = true;
    for (int i = 0; i < 10000 && ok; ++i) ok = full.WriteLine("0123456789012345678901234567890\n");
    ok = full.Close() && ok;
    EXPECT_FALSE(ok);
    EXPECT_FALSE(full.Error().empty());
  }
}

}  // namespace
}  // namespace surfscope
