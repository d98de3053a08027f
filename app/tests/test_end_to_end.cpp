// From simulated data files of each family, damaged records and a cut-off
// last burst included, through the engine to the header and result files.
#include <gtest/gtest.h>

#include "batch_driver.h"
#include "driver_fixture.h"
#include "proc_par_defaults.h"
#include "sim/deployment.h"

namespace surfscope {
namespace {

using namespace surfscope::testing;
namespace fs = std::filesystem;

// One simulated instrument family. Only Tervo uses a nonzero drop rate, since dropped records
// apply to headed bursts only.
struct Family {
  const char* name;
  sim::InstrumentFamily family;
  int samples;
  double drop_rate;  // sample records left out (headed bursts only)
};

class EndToEnd : public ::testing::TestWithParam<Family> {};

TEST_P(EndToEnd, DamagedFileToResultFiles) {
  const Family& f = GetParam();
  const fs::path dir = FreshDir(std::string("e2e_") + f.name);
  sim::DeploymentSpec spec;
  spec.bursts = 5;
  spec.instrument.family = f.family;
  spec.instrument.samples_per_burst = f.samples;
  spec.faults.bad_checksum_rate = 0.003;
  spec.faults.garbage_rate = 0.002;
  // The last burst is cut off halfway. That is why one fewer burst than the simulation produced
  // reaches the result files.
  spec.faults.cut_last_burst = 0.5;
  spec.faults.drop_rate = f.drop_rate;
  spec.seed = 7;
  const fs::path data = dir / (std::string("deploy") + sim::family_extension(f.family));
  const sim::SimulationResult truth = sim::simulate_deployment(spec, data);
  // This guarantees the checksum count is tested against a nonzero truth with this seed.
  ASSERT_GT(truth.damaged_records, 0) << "the file should carry damaged records";

  RecordingMessenger messenger;
  datafiles::DataFileReader reader;
  ASSERT_TRUE(reader.open(data.string(), {}, &messenger));
  ProcessRequest request;
  request.outputs = kOutputAll;
  request.time_locale = "C";
  // Called without an engine argument, unlike the batch driver tests, which pass a fake engine.
  const FileOutcome out = ProcessDataFile(reader, DefaultProcPar(), request, messenger);
  reader.close();

  EXPECT_EQ(out.result, 1);
  EXPECT_TRUE(messenger.shown.empty()) << messenger.shown.front();
  EXPECT_EQ(out.wave_bursts, truth.bursts);
  EXPECT_EQ(out.measurements, truth.measurements);
  EXPECT_EQ(out.checksum_errors, truth.damaged_records);

  // The cut-off last burst writes nothing.
  const size_t processed = static_cast<size_t>(truth.bursts - 1);
  const auto wap = ReadLines(dir / "deploy.wap");
  ASSERT_EQ(wap.size(), processed);
  EXPECT_EQ(wap[0].substr(0, 19), "01 01 2024 00 00 00");
  EXPECT_EQ(wap[1].substr(0, 19), "01 01 2024 01 00 00");
  const int n = out.parameters.Method == SW_METHOD_PUV ? 48 : 98;  // 1 Hz data ends at 0.49 Hz
  // One frequency line plus one line per written burst.
  EXPECT_EQ(ReadLines(dir / "deploy.was").size(), processed + 1);
  EXPECT_EQ(ReadLines(dir / "deploy.wdr").size(), processed + 1);
  EXPECT_EQ(ReadLines(dir / "deploy.wcf").size(), processed * 4);
  const auto wds = ReadLines(dir / "deploy.wds");
  if (f.family == sim::InstrumentFamily::Tervo) {
    EXPECT_EQ(wds.size(), processed * 98);
    EXPECT_EQ(ReadLines(dir / "deploy.wst").size(), processed * 2 * f.samples);
  } else {
    // The non-Tervo grids only have to divide evenly per burst and reach at least n lines each.
    // With PUV, 0.02 to 0.49 Hz in 0.01 Hz steps gives 48 points.
    EXPECT_EQ(wds.size() % processed, 0u);
    EXPECT_GE(wds.size() / processed, static_cast<size_t>(n));
    EXPECT_TRUE(ReadLines(dir / "deploy.wst").empty());  // PUV writes no surface track
  }
  // The final header carries the final counts.
  const std::string header = ReadText(dir / "deploy.whr");
  EXPECT_NE(header.find("Number of measurements                " +
                        std::to_string(truth.measurements) + "\r\n"),
            std::string::npos);
  EXPECT_NE(header.find("Number of checksum errors             " +
                        std::to_string(truth.damaged_records) + "\r\n"),
            std::string::npos);
}

// Each family becomes its own test case, named after Family::name.
INSTANTIATE_TEST_SUITE_P(
    Families, EndToEnd,
    ::testing::Values(Family{"Tervo", sim::InstrumentFamily::Tervo, 1024, 0.002},
                      Family{"Corvella", sim::InstrumentFamily::Corvella, 1024, 0.0},
                      Family{"CorvellaProfiler", sim::InstrumentFamily::CorvellaProfiler, 1024,
                             0.0},
                      Family{"Stilet", sim::InstrumentFamily::Stilet, 2048, 0.0}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace surfscope
