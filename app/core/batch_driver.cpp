// ProcessDataFile and ProcessBurst: header, engine configuration, the record
// walk feeding the engine, and the result lines of every complete burst.
#include "batch_driver.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "burst_config.h"
#include "burst_decoder.h"
#include "date_value.h"
#include "driver_messages.h"
#include "engine_counts.h"
#include "fill_values.h"
#include "header_file.h"
#include "instrument_config.h"
#include "output_names.h"
#include "result_files.h"
#include "selected_spectrum.h"

namespace surfscope {

namespace {

using datafiles::BurstEvent;

constexpr int32_t kMinimumBurstSamples = 512;
constexpr float kBandStart = 0.02f;  // Hz: the band estimate's band
constexpr float kBandEnd = 0.99f;
constexpr float kTrackLevel1 = 1.25f;  // m: surface-track levels handed with every burst
constexpr float kTrackLevel2 = 2.0f;

// The engine's records of the burst being processed.
struct BurstRecords {
  AstSeries track{};
  WavePar wave{};
  MeanBurstCurrent current{};
  WaveSpectrum spectrum{};
  BandEst band{};
  SelectedSpectrum selected{};
};

class FileRun {
 public:
  FileRun(datafiles::DataFileReader& reader, const ProcPar& user, const ProcessRequest& request,
          datafiles::Messenger& messenger, WaveEngine& engine)
      : reader_(reader),
        request_(request),
        messenger_(messenger),
        engine_(engine),
        records_(std::make_unique<BurstRecords>()),
        base_(OutputBaseName(reader.path())),
        setup_(BuildBurstSetup(reader)),
        adjusted_(FileParameters(user, reader.kind())),
        par_(adjusted_) {}

  FileOutcome Run();

 private:
  bool WriteHeader();
  bool Prepare();
  void Configure(int32_t decimation);
  bool Walk();
  void OnHeader();
  bool ProcessBurst(const datafiles::ClosedBurst& burst);
  bool Fail(const std::string& message);

  datafiles::DataFileReader& reader_;
  const ProcessRequest& request_;
  datafiles::Messenger& messenger_;
  WaveEngine& engine_;
  std::unique_ptr<BurstRecords> records_;
  std::string base_;
  FileBurstSetup setup_;
  ProcPar adjusted_;  // the user's parameters after the per-kind adjustments
  ProcPar par_;       // as the engine clamped them for the current sample rate
  datafiles::BurstDecoder decoder_;
  ResultFiles results_;
  FileOutcome outcome_;
  int32_t decimation_ = 0;           // the engine is configured for this decimation factor
  int32_t engine_burst_length_ = 0;  // the engine's burst length of the latest header
  bool walked_ = false;              // the walk has run: its counters hold
};

bool FileRun::Fail(const std::string& message) {
  messenger_.show(message);
  outcome_.result = 0;
  return false;
}

bool FileRun::WriteHeader() {
  datafiles::HeaderFileInfo info;
  info.data_file_path = reader_.path();
  info.base_path = base_;
  info.kind = reader_.kind();
  info.found = reader_.config_found();
  info.measurements = decoder_.measurements();
  info.checksum_errors = walked_ ? reader_.checksum_errors() : 0;
  info.first_time = reader_.first_time();
  info.last_time = reader_.last_time();
  info.engine_version = engine_.Version();
  info.par = par_;
  info.wave_coordinate_system = setup_.config.CoordinateSystem;
  info.output_mask = request_.outputs;
  info.time_locale = request_.time_locale;
  const std::string path = OutputPath(base_, ".whr");
  const auto text = datafiles::header_file_text(info, reader_.config(), reader_.model());
  const auto written = datafiles::write_header_file(path, text);
  switch (written.status) {
    case datafiles::HeaderWriteStatus::Written:
      outcome_.header_path = path;
      return true;
    case datafiles::HeaderWriteStatus::CannotCreate:
      return Fail(FileMessage(path, DriverMessage::kUnableToOpen));
    case datafiles::HeaderWriteStatus::WriteFailed:
      return Fail(FileErrorMessage(path, written.error));
  }
  return false;
}

// Configures the engine for bursts decimated by the given factor: the
// engine must work at the rate of the samples it receives. The parameters
// are clamped afresh from the file's adjusted values for that rate.
void FileRun::Configure(int32_t decimation) {
  decimation_ = decimation;
  InstrumentConfig config = setup_.config;
  if (decimation > 1) config.SampleRate = std::max(1, config.SampleRate / decimation);
  engine_.SetInstrumentConfig(config);
  par_ = adjusted_;
  engine_.SetProcPar(par_);
}

// Header, burst checks and result files; false when the walk must not run.
bool FileRun::Prepare() {
  if (!WriteHeader()) return false;
  const std::string header_path = OutputPath(base_, ".whr");
  if (!setup_.has_wave_bursts) return Fail(FileMessage(header_path, DriverMessage::kNoWaveData));
  if (!setup_.usable) return Fail(FileMessage(header_path, DriverMessage::kInvalidFile));
  if (setup_.checked_samples_per_burst < kMinimumBurstSamples) {
    messenger_.show(FileMessage(header_path, DriverMessage::kTooFewSamples));
    return false;  // a success with the header alone
  }
  const auto failed = results_.Open(base_, request_.outputs);
  outcome_.result_paths = results_.Paths();
  if (failed) return Fail(FileMessage(failed->path, DriverMessage::kUnableToOpen));
  Configure(1);
  return true;
}

void FileRun::OnHeader() {
  const int32_t decimation = std::max(1, decoder_.decimation());
  if (decimation != decimation_) Configure(decimation);
  engine_.SetWaveHeader(decoder_.header());
  engine_burst_length_ = EngineBurstLength(decoder_.header().SampleCount);
}

bool FileRun::Walk() {
  decoder_.reset(datafiles::burst_settings(reader_, par_.Method));
  walked_ = true;
  reader_.begin_walk({.verify_checksums = request_.verify_checksums,
                      .progress = request_.progress,
                      .progress_context = request_.progress_context,
                      .observer = nullptr});
  datafiles::WalkRecord record;
  while (reader_.next_record(record)) {
    // A record that closes the open burst is taken again once it is processed.
    for (int take = 0; take < 2; ++take) {
      const BurstEvent event = decoder_.take(record);
      if (event == BurstEvent::HeaderReady) OnHeader();
      if (event == BurstEvent::SampleReady || event == BurstEvent::BurstComplete) {
        engine_.SetWaveSample(decoder_.sample());
      }
      if (event == BurstEvent::BurstComplete || event == BurstEvent::BurstCompleteReadAgain) {
        if (!ProcessBurst(decoder_.closed_burst())) return false;
      }
      if (event != BurstEvent::BurstCompleteReadAgain) break;
    }
  }
  return true;  // a burst still open at the end of the data is dropped
}

bool FileRun::ProcessBurst(const datafiles::ClosedBurst& burst) {
  BurstRecords& r = *records_;
  r.track.GivenLevel1 = kTrackLevel1;
  r.track.GivenLevel2 = kTrackLevel2;
  r.track.UseGiven = 0;
  r.track.AstOk = 0;
  r.track.SkipAstCheck = 0;
  // The burst is closed with the samples actually handed over; for a
  // single-point burst the opening record built the header only.
  engine_.PreProcess(burst.samples_handed, r.track);
  engine_.ProcessReturnInt();
  engine_.GetWavePar(r.wave);
  r.current.Selector = 1;
  engine_.GetMeanBurstCurrent(r.current);
  engine_.GetWaveSpectrum(r.spectrum);
  const int n = WaveFreqCount(par_);
  const int n_ast = AstFreqCount(par_);
  r.band.BandStart = kBandStart;
  r.band.BandEnd = kBandEnd;
  engine_.GetBandEst(r.band);
  if (r.wave.ErrorCode > 0) ++outcome_.bursts_with_warnings;

  BurstResult result;
  if (const auto t = datafiles::to_calendar(burst.start_time)) {
    result.time = BurstTime{t->year, t->month, t->day, t->hour, t->minute, t->second};
  }
  ReplaceInvalidWaveParameters(r.wave);
  SelectSpectrum(par_, r.spectrum, r.wave.MeanPressure, n, n_ast, r.selected);
  result.burst_number = static_cast<int>(std::min<int64_t>(decoder_.wave_bursts(), INT32_MAX));
  result.outputs = request_.outputs;
  result.freq_count = n;
  result.ast_freq_count = n_ast;
  result.track_count = TrackValueCount(setup_.config.SamplesPerBurst, engine_burst_length_);
  result.par = &par_;
  result.wave = &r.wave;
  result.current = &r.current;
  result.spectrum = &r.spectrum;
  result.track = &r.track;
  result.selected = &r.selected;
  if (const auto failed = results_.WriteBurst(result)) {
    return Fail(FileErrorMessage(failed->path, failed->error));
  }
  return true;
}

FileOutcome FileRun::Run() {
  outcome_.result = 1;
  const bool header_created = [&] {
    const bool ready = Prepare();
    if (ready) Walk();
    return !outcome_.header_path.empty();
  }();
  outcome_.wave_bursts = decoder_.wave_bursts();
  outcome_.measurements = decoder_.measurements();
  outcome_.checksum_errors = walked_ ? reader_.checksum_errors() : 0;
  // The header again, now with the final counts (not when it could not be
  // created in the first place: that failure has been shown).
  if (header_created && !WriteHeader()) outcome_.header_path.clear();
  const auto close_failed = results_.CloseAll();
  if (close_failed && outcome_.result == 1) {
    Fail(FileErrorMessage(close_failed->path, close_failed->error));
  }
  outcome_.parameters = par_;
  return outcome_;
}

}  // namespace

FileOutcome ProcessDataFile(datafiles::DataFileReader& reader, const ProcPar& user_parameters,
                            const ProcessRequest& request, datafiles::Messenger& messenger,
                            WaveEngine& engine) {
  if (!reader.is_open()) return FileOutcome{};
  return FileRun(reader, user_parameters, request, messenger, engine).Run();
}

}  // namespace surfscope
