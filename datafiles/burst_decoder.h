// BurstDecoder: turns the records of the walk into wave bursts for the engine.
//
// Each record handed to take() gives one event:
//   Nothing                 nothing for the engine;
//   HeaderReady             header() holds the new burst's WaveHeader: hand it on
//                           (SWSetWaveHeader) and note burst_time();
//   SampleReady             sample() holds the next WaveSample: hand it on
//                           (SWSetWaveSample);
//   BurstComplete           sample() holds the burst's last sample: hand it on,
//                           then process the burst described by closed_burst();
//   BurstCompleteReadAgain  a record that opens a new burst arrived while one was
//                           open: process the burst described by closed_burst(),
//                           then hand the same record to take() again.
// The decoder closes a completed burst itself; the caller only processes it.
// A burst still open at the end of the data is dropped (nothing reports it).
#pragma once

#include <array>
#include <cstdint>

#include "instrument_kind.h"
#include "record_walk.h"
#include "swellworks.h"

namespace datafiles {

class DataFileReader;

enum class BurstEvent : std::uint8_t {
  Nothing,
  HeaderReady,
  SampleReady,
  BurstComplete,
  BurstCompleteReadAgain,
};

// What the decoder needs to know about the file and its processing.
struct BurstSettings {
  InstrumentKind kind = InstrumentKind::Corvella;  // from the extension
  // Completion count of single-point and wave data bursts (the configured
  // samples per burst of the kind, see configured_samples_per_burst).
  std::int32_t samples_per_burst = 0;
  // Processing method of the file (1 PUV, 2 SUV, 3 MLM, 4 MLMST): chooses what a
  // Tervo wave sample carries as its fourth value.
  std::int32_t method = 1;
  bool computed_sound_speed = false;  // single-point sound speed from the seawater formula
  double salinity_ppt = 0;            // for the computed sound speed
  double velocity_scale = 0.001;      // velocimeter m/s per count
};

// A burst that was just closed.
struct ClosedBurst {
  double start_time = 0;            // date value of the record that opened it
  std::int32_t records = 0;         // samples-in-burst: the burst's records (for
                                    // single-point bursts including the opening one)
  std::int32_t samples_handed = 0;  // WaveSamples handed on for it
  std::int32_t decimation = 1;      // velocimeter decimation factor (1 for others)
  bool had_header = false;          // a header was handed on for it
};

class BurstDecoder {
 public:
  BurstDecoder() { reset(BurstSettings{}); }
  explicit BurstDecoder(const BurstSettings& settings) { reset(settings); }

  // Starts a new file: clears the burst state and the counters.
  void reset(const BurstSettings& settings);

  BurstEvent take(const WalkRecord& record);

  const WaveHeader& header() const { return header_; }
  WaveSample& sample() { return sample_; }
  const WaveSample& sample() const { return sample_; }
  const ClosedBurst& closed_burst() const { return closed_; }

  bool burst_open() const { return samples_in_burst_ > 0; }
  std::int32_t samples_in_burst() const { return samples_in_burst_; }
  // Start time of the latest burst opened (date value).
  double burst_time() const { return burst_time_; }
  // Date value of the latest dated record seen.
  double current_time() const;
  bool status_flag() const { return status_; }
  std::int32_t decimation() const { return decimation_; }

  // Sample records seen (ids 0x80, 0x10, 0x30).
  std::int64_t measurements() const { return measurements_; }
  // Bursts opened by a header (or by a single-point record).
  std::int64_t wave_bursts() const { return wave_bursts_; }

  const BurstSettings& settings() const { return settings_; }

 private:
  BurstEvent take_single_point(const WalkRecord& record, bool wave_sample);
  BurstEvent take_velocimeter_system(const WalkRecord& record);
  BurstEvent take_velocimeter_header(const WalkRecord& record);
  BurstEvent take_velocimeter_data(const WalkRecord& record);
  BurstEvent take_wave_header(const WalkRecord& record);
  BurstEvent take_wave_data(const WalkRecord& record);
  BurstEvent take_profile(const WalkRecord& record);
  BurstEvent close_for_read_again();
  BurstEvent sample_added(std::int32_t complete_at);
  void open_header(double start_time);
  void keep_header_amplitudes(std::uint16_t a1, std::uint16_t a2, std::uint16_t a3);
  void fill_sample(bool checksum_ok, float pressure, const std::array<float, 3>& velocity,
                   const std::array<std::uint16_t, 3>& amplitude);

  BurstSettings settings_;
  WaveHeader header_{};
  WaveSample sample_{};
  ClosedBurst closed_;
  std::array<std::uint8_t, 6> clock_{};
  double burst_time_ = 0;
  std::int32_t samples_in_burst_ = 0;
  std::int32_t samples_handed_ = 0;
  bool burst_has_header_ = false;
  std::int64_t velocimeter_index_ = 0;
  std::int32_t velocimeter_count_ = 0;  // N cut to a power of two (or N when decimated)
  std::int32_t decimation_ = 1;
  bool status_ = false;
  std::int64_t measurements_ = 0;
  std::int64_t wave_bursts_ = 0;
};

}  // namespace datafiles
