// surfscope-cli as scripts use it: exit statuses, JSON, messages, overwriting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "driver_fixture.h"

namespace surfscope {
namespace {

using namespace surfscope::testing;
namespace fs = std::filesystem;

// status stays -1 when the shell did not exit normally.
struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs surfscope-cli with the arguments (a shell fragment) in dir, standard
// input from /dev/null: no terminal to answer questions.
CliResult Cli(const fs::path& dir, const std::string& args) {
  // SURFSCOPE_CLI is a string literal joined at compile time between the single quotes. The
  // command runs from dir, so relative paths in args and the two capture files all refer to that
  // folder.
  const std::string command =
      "cd '" + dir.string() + "' && '" SURFSCOPE_CLI "' " + args + " </dev/null >cli.out 2>cli.err";
  // std::system returns a wait status. WIFEXITED and WEXITSTATUS pull the exit code out of it.
  const int raw = std::system(command.c_str());
  CliResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // The capture files stay in dir and are overwritten by the next Cli call in the same test.
  r.out = ReadText(dir / "cli.out");
  r.err = ReadText(dir / "cli.err");
  return r;
}

// Each test in a folder of its own (tests may run in parallel processes),
// with a small simulated Tervo file a.trv.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the current test, so tests running in parallel processes never
    // share files.
    dir_ = FreshDir(std::string("cli_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Simulates two bursts of 1024 samples into a.trv. An ASSERT inside SetUp stops the test
    // before its body runs.
    const CliResult r = Cli(dir_, "simulate --bursts 2 --samples 1024 a.trv");
    ASSERT_EQ(r.status, 0) << r.err;
  }
  fs::path dir_;
};

TEST_F(CliTest, ProcessWritesEveryOutputAndReportsJson) {
  const CliResult r = Cli(dir_, "process --force --outputs all --json a.trv");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_EQ(doc["files"].size(), 1u);
  const auto& f = doc["files"][0];
  EXPECT_EQ(f["file"], "a.trv");
  EXPECT_EQ(f["processed"], true);
  EXPECT_EQ(f["wave_bursts"], 2);
  EXPECT_EQ(f["checksum_errors"], 0);
  EXPECT_TRUE(f["bursts_with_warnings"].is_number_integer());
  // Seven outputs: the header plus six result files. Each path is relative to dir.
  ASSERT_EQ(f["outputs"].size(), 7u);
  for (const auto& path : f["outputs"]) EXPECT_TRUE(fs::exists(dir_ / path.get<std::string>()));
}

TEST_F(CliTest, ExistingHeaderNeedsForceWithoutATerminal) {
  // The first run, with --force, creates a.whr. The second run has no --force and no terminal to
  // answer the question, so it has to refuse with status 1.
  ASSERT_EQ(Cli(dir_, "process --force a.trv").status, 0);
  const CliResult r = Cli(dir_, "process a.trv");
  EXPECT_EQ(r.status, 1);
  // The system's question, its "\r" shown as a line break.
  EXPECT_NE(r.err.find("a.whr already exists.\nDo you want to continue processing?"),
            std::string::npos)
      << r.err;
  // Every "\r" from the message is turned into a line break; none reaches stderr.
  EXPECT_EQ(r.err.find('\r'), std::string::npos);
}

TEST_F(CliTest, AnyFailedFileGivesStatusOne) {
  // Status 1 even though a.trv was processed. The JSON still lists both files, in the order given.
  const CliResult r = Cli(dir_, "process --force --outputs wap,was --json a.trv missing.trv");
  EXPECT_EQ(r.status, 1);
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0]["processed"], true);
  EXPECT_EQ(doc["files"][1]["processed"], false);
  EXPECT_NE(r.err.find("missing.trv\nFile not found."), std::string::npos) << r.err;
}

TEST_F(CliTest, UsageErrorsGiveStatusTwo) {
  for (const char* args :
       {"process", "process --outputs wap,xyz a.trv", "process --smoothing 33 a.trv",
        "process --start-freq 5 a.trv", "process --freq-step 0 a.trv", "process --method abc a.trv",
        "process --no-such-option a.trv", "info", "nonsense"}) {
    EXPECT_EQ(Cli(dir_, args).status, 2) << args;
  }
  EXPECT_EQ(Cli(dir_, "process --help").status, 0);
}

TEST_F(CliTest, MethodChoiceSetsTheBeamsAsTheDialogDoes) {
  // mlm writes beams 1 to 3 with the depth-optimized spectrum. The second run, with mlmst, writes
  // beams 1 to 4 and the chosen AST spectrum and smoothing.
  ASSERT_EQ(Cli(dir_, "process --force --method mlm --direction-to a.trv").status, 0);
  const std::string header = ReadText(dir_ / "a.whr");
  EXPECT_NE(header.find("Processing Method                     MLM\r\n"), std::string::npos);
  EXPECT_NE(header.find("Beams Included                        1 2 3 \r\n"), std::string::npos);
  EXPECT_NE(header.find("Spectrum Selected                     Depth Optimized\r\n"),
            std::string::npos);
  EXPECT_NE(header.find("Wave Direction                        To\r\n"), std::string::npos);
  ASSERT_EQ(Cli(dir_, "process --force --method mlmst --spectrum ast --smoothing 64 a.trv").status,
            0);
  const std::string mlmst = ReadText(dir_ / "a.whr");
  EXPECT_NE(mlmst.find("Beams Included                        1 2 3 4 \r\n"), std::string::npos);
  EXPECT_NE(mlmst.find("Spectrum Selected                     AST\r\n"), std::string::npos);
  EXPECT_NE(mlmst.find("Number of Bins for Smoothing          64\r\n"), std::string::npos);
}

TEST_F(CliTest, InfoJson) {
  const CliResult r = Cli(dir_, "info --json a.trv");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto f = nlohmann::json::parse(r.out)["files"][0];
  EXPECT_EQ(f["file"], "a.trv");
  EXPECT_EQ(f["kind"], "Tervo");
  EXPECT_EQ(f["kind_code"], 3);
  EXPECT_TRUE(f["serial"].is_string());
  EXPECT_EQ(f["head_frequency_khz"], 600);
  EXPECT_EQ(f["sample_rate"], 2);
  EXPECT_EQ(f["samples_per_burst"], 1024);
  EXPECT_EQ(f["first_time"], "2024-01-01T00:00:00");
  EXPECT_EQ(f["last_time"], "2024-01-01T01:00:00");
  EXPECT_EQ(f["wave_bursts"], 2);
  // Two bursts of 1024 samples give 2048 measurements, and the first and last times are one hour
  // apart.
  EXPECT_EQ(f["measurements"], 2048);
  EXPECT_EQ(f["checksum_errors"], 0);
  // A single missing file among the arguments makes the status 1.
  EXPECT_EQ(Cli(dir_, "info a.trv missing.trv").status, 1);
}

TEST_F(CliTest, InspectShowsDamage) {
  ASSERT_EQ(Cli(dir_,
                "simulate --bursts 1 --samples 1024 --bad-checksum-rate 0.01 "
                "--garbage-rate 0.01 d.trv")
                .status,
            0);
  const CliResult r = Cli(dir_, "inspect d.trv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("configuration found: hardware yes, head yes, user yes"), std::string::npos);
  EXPECT_NE(r.out.find("FAILED"), std::string::npos);
  EXPECT_NE(r.out.find("resync after"), std::string::npos);
  EXPECT_NE(r.out.find("end of data"), std::string::npos);
  EXPECT_EQ(Cli(dir_, "inspect missing.trv").status, 1);
}

}  // namespace
}  // namespace surfscope
