// The batch driver over small data files of each family, with a recording
// engine: what reaches the engine, which files are written, every failure.
#include <gtest/gtest.h>

#include <cstring>

#include "batch_driver.h"
#include "driver_fixture.h"
#include "output_names.h"
#include "proc_par_defaults.h"

namespace surfscope {
namespace {

using namespace surfscope::testing;
namespace fs = std::filesystem;

// Holds everything one driver run needs. One messenger and one engine serve every Process call
// made on the same DriverRun, so a test can process several files in turn and look at what both
// recorded.
struct DriverRun {
  RecordingMessenger messenger;
  FakeEngine engine;
  datafiles::DataFileReader reader;
  FileOutcome outcome;

  // Opens the file, runs the driver over it with the chosen outputs (all of them by default), then
  // closes the reader. The outcome is kept in the member as well as returned. A failed open is
  // only an EXPECT, so the driver still gets called with a reader that never opened.
  FileOutcome Process(const fs::path& path, const ProcPar& par, OutputMask outputs = kOutputAll) {
    // Messages raised while opening go to the same recording messenger, so they count in
    // messenger.shown just like the driver's own messages.
    const bool opened = reader.open(path.string(), {}, &messenger);
    EXPECT_TRUE(opened) << path;
    ProcessRequest request;
    request.outputs = outputs;
    // The "C" time locale keeps the expected date text, such as "03 07 2024 01 00 00", independent
    // of the machine's locale settings.
    request.time_locale = "C";
    outcome = ProcessDataFile(reader, par, request, messenger, engine);
    // The reader is closed after each file so the same reader can open the next file in a later
    // Process call.
    reader.close();
    return outcome;
  }
};

// Three bursts of 512 samples give 3 * 512 = 1536 measurements. That count is checked in the
// outcome and again in the rewritten header.
TEST(BatchDriver, TervoFileWritesEveryOutput) {
  const auto dir = FreshDir("driver_tervo");
  WriteFile(dir / "deploy.trv", TervoFile(3, 512, 512));
  DriverRun run;
  const FileOutcome out = run.Process(dir / "deploy.trv", DefaultProcPar());
  EXPECT_EQ(out.result, 1);
  EXPECT_TRUE(run.messenger.shown.empty());
  EXPECT_EQ(out.wave_bursts, 3);
  EXPECT_EQ(out.measurements, 3 * 512);
  EXPECT_EQ(out.checksum_errors, 0);
  EXPECT_EQ(out.bursts_with_warnings, 3);  // the engine's "not processed" flag
  // The header path is the data file's path with its extension replaced by ".whr".
  EXPECT_EQ(out.header_path, (dir / "deploy.whr").string());
  // Six result files, one each for .wap, .was, .wdr, .wds, .wcf and .wst. The header is reported
  // separately in header_path.
  EXPECT_EQ(out.result_paths.size(), 6u);
  ASSERT_EQ(run.engine.bursts.size(), 3u);
  for (const auto& b : run.engine.bursts) {
    EXPECT_EQ(b.samples_set, 512);
    EXPECT_EQ(b.preprocess_count, 512);
  }
  // These values show what the driver set on the engine: the current selector and the band from
  // 0.02 to 0.99 Hz.
  EXPECT_EQ(run.engine.current_selector, 1);
  EXPECT_EQ(run.engine.band_start, 0.02f);
  EXPECT_EQ(run.engine.band_end, 0.99f);

  const auto wap = ReadLines(dir / "deploy.wap");
  ASSERT_EQ(wap.size(), 3u);
  // Hm0 as the engine gave it, Tp and the other parameters as fill values.
  EXPECT_EQ(wap[1],
            "03 07 2024 01 00 00 -99999.00 -9.99 -9.99 -9.99 -9.99 -9.99 -9.99 -99.99 -9.99 "
            "-99.99 -0.99 -99.00 -99999 -99999  0.10  45.0  32");
  EXPECT_EQ(ReadLines(dir / "deploy.was").size(), 4u);  // frequency line and one per burst
  EXPECT_EQ(ReadLines(dir / "deploy.wdr").size(), 4u);
  // There are 98 frequency lines per burst: from 0.02 to 0.99 Hz in steps of 0.01 Hz there are 97
  // steps plus the starting point.
  EXPECT_EQ(ReadLines(dir / "deploy.wds").size(), 3u * 98);
  EXPECT_EQ(ReadLines(dir / "deploy.wcf").size(), 3u * 4);
  // Each 512-sample burst gives 1024 track lines, two values per sample.
  EXPECT_EQ(ReadLines(dir / "deploy.wst").size(), 3u * 1024);

  // The header was rewritten with the final counts.
  const auto header = ReadLines(dir / "deploy.whr");
  ASSERT_GT(header.size(), 4u);
  EXPECT_EQ(header[0], "[" + (dir / "deploy.trv").string() + "]");
  EXPECT_EQ(header[2], "Number of measurements                1536");
}

TEST(BatchDriver, EachFileStartsFromTheUsersParameters) {
  // A Corvella file is forced to PUV; the Tervo file after it still gets
  // the user's SUV, not the MLMST that PUV would turn into.
  const auto dir = FreshDir("driver_param_copy");
  WriteFile(dir / "a.crv", CorvellaFile(1, 512));
  WriteFile(dir / "b.trv", TervoFile(1, 512, 512));
  const ProcPar user = DefaultProcPar();
  DriverRun run;
  const FileOutcome corvella = run.Process(dir / "a.crv", user);
  EXPECT_EQ(corvella.parameters.Method, SW_METHOD_PUV);
  EXPECT_EQ(corvella.parameters.SeriesMask, 7);
  EXPECT_EQ(corvella.parameters.SpectrumSource, SW_SOURCE_PRESSURE);
  EXPECT_EQ(corvella.parameters.EndFreq, 0.49f);  // 1 Hz data: clamped for this file only
  const FileOutcome tervo = run.Process(dir / "b.trv", user);
  EXPECT_EQ(tervo.parameters.Method, SW_METHOD_SUV);
  EXPECT_EQ(tervo.parameters.SeriesMask, 15);
  EXPECT_EQ(tervo.parameters.SpectrumSource, SW_SOURCE_OPTIMIZED);
  EXPECT_EQ(tervo.parameters.EndFreq, 0.99f);
  const ProcPar defaults = DefaultProcPar();
  // The user's struct is compared byte by byte with a freshly built default. Any change the driver
  // made to the caller's parameters instead of to its own copy would show up here.
  EXPECT_EQ(std::memcmp(&user, &defaults, sizeof user), 0) << "the user's parameters changed";

  // The header documents the parameters the file was processed with.
  const auto header = ReadText(dir / "b.whr");
  EXPECT_NE(header.find("Processing Method                     SUV\r\n"), std::string::npos);
  EXPECT_NE(ReadText(dir / "a.whr").find("Processing Method                     PUV\r\n"),
            std::string::npos);

  // On a Tervo file a user's PUV choice is not kept: the driver hands the engine MLMST instead.
  ProcPar puv = user;
  puv.Method = SW_METHOD_PUV;
  EXPECT_EQ(run.Process(dir / "b.trv", puv).parameters.Method, SW_METHOD_MLMST);
}

// The rules checked here: Corvella, Stilet and CorvellaProfiler files are forced to PUV with mask
// 7 and the pressure spectrum. Lumex and Ferrun files are forced to PUV but keep the user's mask.
// Tervo files keep the user's method and spectrum source.
TEST(BatchDriver, PerKindParameterRules) {
  ProcPar user = DefaultProcPar();
  user.Method = SW_METHOD_MLM;
  // The mask is set to 15 here so that the Lumex and Ferrun checks can tell a kept mask apart from
  // the forced value 7.
  user.SeriesMask = 15;
  user.SpectrumSource = SW_SOURCE_VELOCITY;
  using K = datafiles::InstrumentKind;
  for (K kind : {K::Corvella, K::Stilet, K::CorvellaProfiler}) {
    const ProcPar p = FileParameters(user, kind);
    EXPECT_EQ(p.Method, SW_METHOD_PUV);
    EXPECT_EQ(p.SeriesMask, 7);
    EXPECT_EQ(p.SpectrumSource, SW_SOURCE_PRESSURE);
  }
  for (K kind : {K::Lumex, K::Ferrun}) {
    const ProcPar p = FileParameters(user, kind);
    EXPECT_EQ(p.Method, SW_METHOD_PUV);
    EXPECT_EQ(p.SeriesMask, 15);
  }
  EXPECT_EQ(FileParameters(user, K::Tervo).Method, SW_METHOD_MLM);
  EXPECT_EQ(FileParameters(user, K::Tervo).SpectrumSource, SW_SOURCE_VELOCITY);
}

TEST(BatchDriver, SinglePointBurstClosedWithTheSamplesHandedOver) {
  const auto dir = FreshDir("driver_single_point");
  WriteFile(dir / "cm.crv", CorvellaFile(2, 512));
  DriverRun run;
  EXPECT_EQ(run.Process(dir / "cm.crv", DefaultProcPar()).result, 1);
  ASSERT_EQ(run.engine.bursts.size(), 2u);
  for (const auto& b : run.engine.bursts) {
    EXPECT_EQ(b.header.SampleCount, 512);
    // Each header announces 512 samples, but only 511 reach the engine.
    EXPECT_EQ(b.samples_set, 511);       // the opening record builds the header only
    EXPECT_EQ(b.preprocess_count, 511);  // closed with what was handed over
  }
}

TEST(BatchDriver, DecimatedVelocimeterBurstAtTheRateItsSamplesHave) {
  const auto dir = FreshDir("driver_decimation");
  // Bursts of 4800, 1024 and 4800 samples. The long bursts are decimated by 2, giving 2400 samples
  // at 8 Hz. The short one keeps its 16 Hz rate, so the engine has to be reconfigured twice.
  WriteFile(dir / "v.stl", StiletFile({4800, 1024, 4800}, 4800));
  DriverRun run;
  EXPECT_EQ(run.Process(dir / "v.stl", DefaultProcPar()).result, 1);
  ASSERT_EQ(run.engine.bursts.size(), 3u);
  EXPECT_EQ(run.engine.bursts[0].sample_rate, 8);  // 16 Hz decimated by 2
  EXPECT_EQ(run.engine.bursts[0].samples_set, 2400);
  EXPECT_EQ(run.engine.bursts[1].sample_rate, 16);  // reconfigured for the undecimated burst
  EXPECT_EQ(run.engine.bursts[1].samples_set, 1024);
  EXPECT_EQ(run.engine.bursts[2].sample_rate, 8);
  // Every configuration is followed by the parameters, as the grids need.
  for (size_t i = 0; i < run.engine.calls.size(); ++i) {
    if (run.engine.calls[i] == "config") {
      ASSERT_LT(i + 1, run.engine.calls.size());
      EXPECT_EQ(run.engine.calls[i + 1], "par");
    }
  }
}

TEST(BatchDriver, TrackLinesNeverPastTheEnginesBurst) {
  // 4096 samples configured, headers announce 1024: the engine holds 2048
  // track values per burst, and no more are written.
  const auto dir = FreshDir("driver_track_count");
  WriteFile(dir / "t.trv", TervoFile(1, 4096, 4096, 1024));
  DriverRun run;
  // Only the track output is requested, so just the .wst file is written and counted.
  EXPECT_EQ(run.Process(dir / "t.trv", DefaultProcPar(), kOutputWst).result, 1);
  EXPECT_EQ(ReadLines(dir / "t.wst").size(), 2048u);
}

TEST(BatchDriver, CutOffLastBurstWritesNoLines) {
  const auto dir = FreshDir("driver_cut_off");
  Bytes file = TervoFile(2, 512, 512);
  file.resize(file.size() - 24 * 100 - 10);  // the last burst loses 100 samples and a bit
  WriteFile(dir / "cut.trv", file);
  DriverRun run;
  const FileOutcome out = run.Process(dir / "cut.trv", DefaultProcPar(), kOutputWap);
  EXPECT_EQ(out.result, 1);
  // The cut-off burst still counts as a wave burst. It is only left out of the result lines.
  EXPECT_EQ(out.wave_bursts, 2);
  EXPECT_EQ(out.checksum_errors, 0);  // the record cut by the end does not count
  // There is one .wap line, for the first burst alone, because the cut-off second burst writes
  // nothing.
  EXPECT_EQ(ReadLines(dir / "cut.wap").size(), 1u);
}

TEST(BatchDriver, WarningsCountOncePerBurst) {
  const auto dir = FreshDir("driver_warnings");
  WriteFile(dir / "w.trv", TervoFile(2, 512, 512));
  DriverRun run;
  // Every burst carries error code 3, yet the count is 2: it counts bursts, not warning bits.
  run.engine.wave.ErrorCode = 3;
  EXPECT_EQ(run.Process(dir / "w.trv", DefaultProcPar(), kOutputWap).bursts_with_warnings, 2);
}

TEST(BatchDriver, NoWaveBursts) {
  const auto dir = FreshDir("driver_no_waves");
  // The third argument false makes a Corvella file without wave bursts. The result is 0, and the
  // header is still written.
  WriteFile(dir / "nw.crv", CorvellaFile(1, 512, false));
  DriverRun run;
  const FileOutcome out = run.Process(dir / "nw.crv", DefaultProcPar());
  EXPECT_EQ(out.result, 0);
  ASSERT_EQ(run.messenger.shown.size(), 1u);
  EXPECT_EQ(run.messenger.shown[0],
            (dir / "nw.whr").string() + "\rdoes not contain wave burst data.");
  EXPECT_TRUE(fs::exists(dir / "nw.whr"));
  EXPECT_FALSE(fs::exists(dir / "nw.wap"));
  EXPECT_TRUE(run.engine.bursts.empty());
}

TEST(BatchDriver, FewerThan512SamplesWritesTheHeaderOnly) {
  const auto dir = FreshDir("driver_256");
  // 256 samples is below the 512 minimum. The result is still 1, but only the header is written
  // and no result paths are reported.
  WriteFile(dir / "s.crv", CorvellaFile(2, 256));
  DriverRun run;
  const FileOutcome out = run.Process(dir / "s.crv", DefaultProcPar());
  EXPECT_EQ(out.result, 1);
  ASSERT_EQ(run.messenger.shown.size(), 1u);
  EXPECT_EQ(run.messenger.shown[0],
            (dir / "s.whr").string() +
                "\rdoes not contain sufficient number of samples (512)\n or data collected in "
                "continuous mode.");
  EXPECT_TRUE(fs::exists(dir / "s.whr"));
  EXPECT_FALSE(fs::exists(dir / "s.wap"));
  EXPECT_TRUE(out.result_paths.empty());
}

TEST(BatchDriver, ResultFileThatCannotBeCreated) {
  const auto dir = FreshDir("driver_cannot_create");
  WriteFile(dir / "x.trv", TervoFile(1, 512, 512));
  // A folder with the file's name makes creating x.wdr fail. The .was file, opened before it,
  // exists. The .wds file, which would come after it, is never created, and no burst reaches the
  // engine.
  fs::create_directory(dir / "x.wdr");  // a folder where the file should go
  DriverRun run;
  const FileOutcome out = run.Process(dir / "x.trv", DefaultProcPar());
  EXPECT_EQ(out.result, 0);
  ASSERT_EQ(run.messenger.shown.size(), 1u);
  EXPECT_EQ(run.messenger.shown[0], (dir / "x.wdr").string() + "\rUnable to open file.");
  EXPECT_TRUE(fs::exists(dir / "x.was"));  // opened before it, closed empty
  EXPECT_FALSE(fs::exists(dir / "x.wds"));
  EXPECT_TRUE(run.engine.bursts.empty());
  EXPECT_TRUE(fs::exists(dir / "x.whr"));
}

TEST(BatchDriver, HeaderThatCannotBeCreated) {
  const auto dir = FreshDir("driver_no_header");
  WriteFile(dir / "h.trv", TervoFile(1, 512, 512));
  fs::create_directory(dir / "h.whr");
  DriverRun run;
  EXPECT_EQ(run.Process(dir / "h.trv", DefaultProcPar()).result, 0);
  // Only one message is expected, even though the header would be written a second time with the
  // final counts.
  ASSERT_EQ(run.messenger.shown.size(), 1u);  // one message, no second one for the rewrite
  EXPECT_EQ(run.messenger.shown[0], (dir / "h.whr").string() + "\rUnable to open file.");
}

TEST(BatchDriver, ClosedReaderTouchesNothing) {
  datafiles::DataFileReader reader;
  RecordingMessenger messenger;
  FakeEngine engine;
  // This reader was never opened and the request is left default. The driver returns 0 without
  // calling the engine or showing any message.
  const FileOutcome out = ProcessDataFile(reader, DefaultProcPar(), {}, messenger, engine);
  EXPECT_EQ(out.result, 0);
  EXPECT_TRUE(messenger.shown.empty());
  EXPECT_TRUE(engine.calls.empty());
}

TEST(OutputNames, OnlyTheFileNamesOwnExtension) {
  // Only the last extension of the file name is stripped. Dots in folder names, and extra dots
  // inside the name itself, stay.
  EXPECT_EQ(OutputBaseName("/data/site.a/deploy.trv"), "/data/site.a/deploy");
  EXPECT_EQ(OutputBaseName("/data/site.a/deploy"), "/data/site.a/deploy");
  EXPECT_EQ(OutputBaseName("/data/a.b.c.trv"), "/data/a.b.c");
  EXPECT_EQ(OutputBaseName("deploy.crv"), "deploy");
  EXPECT_EQ(OutputBaseName("deploy"), "deploy");
}

TEST(BatchDriver, OutputsBesideTheDataFileInADottedFolder) {
  // The test folder's own name contains a dot, so the outputs must still be named after the data
  // file.
  const auto dir = FreshDir("driver_dotted.d");
  WriteFile(dir / "deploy.trv", TervoFile(1, 512, 512));
  DriverRun run;
  EXPECT_EQ(run.Process(dir / "deploy.trv", DefaultProcPar(), kOutputWap).result, 1);
  EXPECT_TRUE(fs::exists(dir / "deploy.whr"));
  EXPECT_TRUE(fs::exists(dir / "deploy.wap"));
}

}  // namespace
}  // namespace surfscope
