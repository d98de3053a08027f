// One burst end to end through the exported C functions of the library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine_fixture.h"

namespace {

TEST(Exports, OneSurfaceTrackBurstEndToEnd) {
  const InstrumentConfig config = sw::test::profiler_config(1);
  EXPECT_EQ(SWSetInstrumentConfig(&config), 0);
  ProcPar par = sw::test::proc_par(SW_METHOD_SUV);
  par.StartFreq = 0.0f;
  par.EndFreq = 0.6f;
  par.DirCount = 120;
  EXPECT_EQ(SWSetProcPar(&par), 0);
  // Start 0 and end 0.6 at rate 1 come back clamped to 0.01 and 0.49, and 120 directions to 90.
  EXPECT_FLOAT_EQ(sw::test::read(par.StartFreq), 0.01f);
  EXPECT_FLOAT_EQ(sw::test::read(par.EndFreq), 0.49f);
  EXPECT_EQ(sw::test::read(par.DirCount), 90);

  WaveHeader header = sw::test::wave_header(1024);
  // The header setter returns 1 where the other setters return 0, and it does so for a null record
  // too.
  EXPECT_EQ(SWSetWaveHeader(&header), 1);
  for (int i = 0; i < 1024; ++i) {
    // Swell of 8 s period: 1 m amplitude at the surface, less at the sensor.
    const float phase = 6.2831853f * static_cast<float>(i) / 8.0f;
    WaveSample s = sw::test::wave_sample(10.0f + 0.3f * std::sin(phase), 10.0f + std::sin(phase),
                                         0.2f * std::cos(phase));
    s.Fourth = 10.0f + std::sin(phase + 0.39f);
    if (i == 400) s.Valid = 0;  // a record that failed its checksum
    EXPECT_EQ(SWSetWaveSample(&s), 0);
    // Even the invalid record at index 400 is marked as taken.
    EXPECT_EQ(s.Valid, 1);
  }
  WaveSample extra = sw::test::wave_sample(10.0f);
  extra.Valid = 0;
  EXPECT_EQ(SWSetWaveSample(&extra), 0);
  EXPECT_EQ(extra.Valid, 0) << "the 1025th sample is not taken";

  auto ast = sw::test::ast_series();
  EXPECT_EQ(SWPreProcess(1024, ast.get()), 0);
  EXPECT_EQ(ast->Processed, 1);
  EXPECT_EQ(ast->AstOk, 1);
  // There are 2048 track values, two per sample, each within 1.1 of 10 since the swell amplitude
  // is 1. The slot after them must hold -7.
  for (int i = 0; i < 2048; ++i) ASSERT_TRUE(std::fabs(ast->Values[i] - 10.0f) < 1.1f) << i;
  EXPECT_EQ(ast->Values[2048], -7.0f);

  // Whether the burst gets processed is not asserted. SWProcess must agree with
  // SWProcessReturnInt, and each outcome has its own expected output.
  const int32_t processed = SWProcessReturnInt();
  EXPECT_EQ(SWProcess(), processed);
  WavePar w{};
  EXPECT_EQ(SWGetWavePar(&w), 0);
  if (processed) {
    EXPECT_NEAR(w.MeanPressure, 10.0f, 0.01f);
    EXPECT_EQ(w.NoDetects, 0);
  } else {
    EXPECT_EQ(w.ErrorCode, SW_ERR_NOT_PROCESSED);
    EXPECT_EQ(w.MeanPressure, SW_INVALID_F);
  }
  auto spectrum = std::make_unique<WaveSpectrum>();
  EXPECT_EQ(SWGetWaveSpectrum(spectrum.get()), 0);
  // The count 49 is (0.49 - 0.01) / 0.01 + 1 on the clamped grid.
  EXPECT_EQ(sw::test::read(spectrum->FreqCount), 49);
  EXPECT_EQ(sw::test::read(spectrum->Content), 15);
  MeanBurstCurrent current{1, 0, 0, 0};
  EXPECT_EQ(SWGetMeanBurstCurrent(&current), 0);
  auto full = std::make_unique<FullWaveDirSpectrum>();
  EXPECT_EQ(SWGetFullWaveDirSpectrum(full.get()), 0);
  char version[50];
  EXPECT_EQ(SWGetSwellworksVer(version, 50), 0);
  EXPECT_STREQ(version, "1.11");
}

TEST(Exports, NullRecordsAreIgnored) {
  // Each entry point gives its usual return code for a null record and carries on.
  EXPECT_EQ(SWSetInstrumentConfig(nullptr), 0);
  EXPECT_EQ(SWSetProcPar(nullptr), 0);
  EXPECT_EQ(SWSetWaveHeader(nullptr), 1);
  EXPECT_EQ(SWSetWaveSample(nullptr), 0);
  EXPECT_EQ(SWPreProcess(1024, nullptr), 0);
  EXPECT_EQ(SWGetWavePar(nullptr), 0);
  EXPECT_EQ(SWGetWaveSpectrum(nullptr), 0);
  EXPECT_EQ(SWGetFullWaveDirSpectrum(nullptr), 0);
  EXPECT_EQ(SWGetMeanBurstCurrent(nullptr), 0);
}

}  // namespace
