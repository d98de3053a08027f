// Small data files of each family, a recording engine and a recording
// messenger for the batch driver tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data_file_reader.h"
#include "messenger.h"
#include "record_builder.h"
#include "wave_engine.h"

namespace surfscope::testing {

using fixtures::Bytes;

// Messages shown, answers given.
class RecordingMessenger final : public datafiles::Messenger {
 public:
  void show(std::string_view text) override { shown.emplace_back(text); }
  bool ask(std::string_view text) override {
    asked.emplace_back(text);
    return answer;
  }
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  // This is false by default, so every question is declined unless a test sets it.
  bool answer = false;
};

// An engine that records what it is handed and returns fixed results.
class FakeEngine final : public WaveEngine {
 public:
  // One Burst is made per SetWaveHeader call; later samples and preprocessing are credited to the
  // latest burst.
  struct Burst {
    WaveHeader header{};
    int samples_set = 0;        // SWSetWaveSample calls
    int preprocess_count = -1;  // count handed to SWPreProcess
    int sample_rate = 0;        // engine rate in force at its header
  };

  void SetInstrumentConfig(const InstrumentConfig& config) override {
    configs.push_back(config);
    calls.push_back("config");
  }
  // The clamp uses the rate of the last config handed in, or 0 before any, so a ProcPar set before
  // its config is clamped as if the rate were at most 1. Example: rate 2 and EndFreq 1.0 become
  // 0.99, while rate 4 leaves it alone.
  void SetProcPar(ProcPar& par) override {
    // The engine's rate limit on the end frequency, enough for these tests.
    const int rate = configs.empty() ? 0 : configs.back().SampleRate;
    if (rate <= 1 && par.EndFreq >= 0.5f) par.EndFreq = 0.49f;
    if (rate > 1 && rate <= 2 && par.EndFreq >= 1.0f) par.EndFreq = 0.99f;
    pars.push_back(par);
    calls.push_back("par");
  }
  void SetWaveHeader(const WaveHeader& header) override {
    Burst b;
    b.header = header;
    // The rate in force is recorded so tests can tell which config a burst was handled under.
    b.sample_rate = configs.empty() ? 0 : configs.back().SampleRate;
    bursts.push_back(b);
    calls.push_back("header");
  }
  void SetWaveSample(WaveSample& sample) override {
    // A sample that arrives before any header is only marked valid; nothing counts it.
    if (!bursts.empty()) ++bursts.back().samples_set;
    sample.Valid = 1;
  }
  void PreProcess(int32_t count, AstSeries& track) override {
    if (!bursts.empty()) bursts.back().preprocess_count = count;
    // Track values of 10.000, 10.001 and so on let a test tell positions apart in the output.
    for (int i = 0; i < SW_MAX_TRACK; ++i) track.Values[i] = 10.0f + 0.001f * static_cast<float>(i);
    calls.push_back("preprocess");
  }
  int32_t ProcessReturnInt() override { return 1; }
  void GetWavePar(WavePar& par) override { par = wave; }
  // Content is 11 with a FreqCount of 0, but every slot is filled: 1 for pressure energy, 2 for
  // velocity energy and 90 for direction.
  void GetWaveSpectrum(WaveSpectrum& s) override {
    s.Content = 11;
    s.FreqCount = 0;
    for (int i = 0; i < SW_MAX_WAVE_FREQS; ++i) {
      s.PressureEnergy[i] = 1.0f;
      s.VelocityEnergy[i] = 2.0f;
      s.Direction[i] = 90.0f;
    }
  }
  void GetMeanBurstCurrent(MeanBurstCurrent& c) override {
    current_selector = c.Selector;
    c.Value1 = 0.1f;
    c.Value2 = 45.0f;
  }
  // The band it is asked for is recorded, so tests can read band_start and band_end afterwards.
  int32_t GetBandEst(BandEst& band) override {
    band_start = band.BandStart;
    band_end = band.BandEnd;
    return 0;
  }
  std::string Version() override { return "1.11"; }

  // The engine's record of a burst it did not process.
  static WavePar Unprocessed() {
    WavePar w{};
    for (float* f :
         {&w.Tm02, &w.Tp, &w.DirTp, &w.Spr1, &w.Mdir, &w.UI, &w.Hm0, &w.H3, &w.T3, &w.H10, &w.T10,
          &w.Hmax, &w.Tmax, &w.Tz, &w.MeanPressure, &w.AstMeanDistance}) {
      *f = SW_INVALID_F;
    }
    w.NoDetects = SW_INVALID;
    w.BadDetects = SW_INVALID;
    w.ErrorCode = SW_ERR_NOT_PROCESSED;
    return w;
  }

  // This starts as unprocessed, so a test that wants wave parameters must fill it in before
  // processing.
  WavePar wave = Unprocessed();
  std::vector<InstrumentConfig> configs;
  std::vector<ProcPar> pars;
  std::vector<Burst> bursts;
  // Call names are kept in order (config, par, header, preprocess), so tests can check the
  // sequence the driver uses.
  std::vector<std::string> calls;
  int current_selector = -1;
  float band_start = 0, band_end = 0;
};

// A folder of its own under the test temporary directory.
inline std::filesystem::path FreshDir(const std::string& name) {
  // The folder is emptied and recreated on each call, so earlier runs leave nothing behind.
  const auto dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text is split on CRLF only. Anything after the last CRLF is dropped, so a\r\nb gives just a, and
// a bare LF stays inside a line.
inline std::vector<std::string> ReadLines(const std::filesystem::path& p) {
  const std::string text = ReadText(p);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline void WriteFile(const std::filesystem::path& p, const Bytes& bytes) {
  // The temporary stream is flushed and closed at the end of this statement.
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline datafiles::CalendarTime BurstStart(int burst) {
  // The hour wraps every 24 bursts, so burst 24 starts at the same time as burst 0.
  return fixtures::at(2024, 3, 7, burst % 24, 0, 0);
}

// A Tervo file: `bursts` bursts of `samples` wave samples each, the wave
// number of samples configured as `configured`.
inline Bytes TervoFile(int bursts, int samples, int configured, uint16_t header_samples = 0) {
  auto user = fixtures::user_config(3, 20);
  user.u16(58, 0x2)
      .u16(436, 0x1)
      .u16(446, static_cast<uint16_t>(configured))
      .u16(16, 60)
      .u16(38, 600);
  Bytes file = fixtures::configuration(fixtures::hardware_config("TRV 1234"),
                                       fixtures::head_config("T1000", 1000, 4), user);
  for (int b = 0; b < bursts; ++b) {
    // A nonzero header_samples makes each header claim a count that can differ from the samples
    // actually written.
    const uint16_t n = header_samples != 0 ? header_samples : static_cast<uint16_t>(samples);
    fixtures::append(file, fixtures::wave_header(BurstStart(b), n).build());
    for (int s = 0; s < samples; ++s) {
      // Sample values cycle through 10000 to 10006.
      fixtures::append(file, fixtures::wave_sample(static_cast<uint16_t>(10000 + s % 7)).build());
    }
  }
  return file;
}

// A Corvella file of single-point wave samples, `per_burst` configured.
inline Bytes CorvellaFile(int bursts, int per_burst, bool wave_enabled = true) {
  auto user = fixtures::user_config(3, 1);
  user.u16(58, wave_enabled ? 0x2 : 0x0).u16(62, static_cast<uint16_t>(per_burst));
  Bytes file = fixtures::configuration(fixtures::hardware_config("CRV 0001"),
                                       fixtures::head_config("CHX001", 2000), user);
  for (int b = 0; b < bursts; ++b) {
    for (int s = 0; s < per_burst; ++s) {
      // There is no burst header: each burst is only its run of samples, all carrying the burst's
      // start time.
      fixtures::append(file, fixtures::single_point_sample(BurstStart(b)).build());
    }
  }
  return file;
}

// A Stilet file at 512 / 32 = 16 Hz with bursts of the given lengths.
inline Bytes StiletFile(const std::vector<int>& burst_lengths, int configured) {
  auto user = fixtures::user_config(3, 1);
  user.u16(16, 32).u16(452, static_cast<uint16_t>(configured));
  Bytes file = fixtures::configuration(fixtures::hardware_config("STL 0042"),
                                       fixtures::head_config("S16001", 10000), user);
  int b = 0;
  for (int n : burst_lengths) {
    // Each header carries its own burst's length, which may differ from configured.
    fixtures::append(
        file, fixtures::velocimeter_header(BurstStart(b++), static_cast<uint16_t>(n)).build());
    for (int s = 0; s < n; ++s) fixtures::append(file, fixtures::velocimeter_sample().build());
  }
  return file;
}

}  // namespace surfscope::testing
