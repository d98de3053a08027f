// Runs a data file through the walk and the burst decoder the way the batch
// driver does, and records what came out.
#pragma once

#include <string>
#include <vector>

#include "burst_config.h"
#include "burst_decoder.h"
#include "data_file_reader.h"

namespace fixtures {

struct BurstTrace {
  std::string events;  // one letter per event: H header, S sample, C complete, R read again
  std::vector<WaveHeader> headers;
  std::vector<WaveSample> samples;
  std::vector<datafiles::ClosedBurst> closed;
  std::int64_t measurements = 0;
  std::int64_t wave_bursts = 0;
  std::int64_t checksum_errors = 0;
};

inline BurstTrace trace_bursts(datafiles::DataFileReader& reader,
                               const datafiles::BurstSettings& settings, bool verify = true) {
  using datafiles::BurstEvent;
  BurstTrace trace;
  datafiles::BurstDecoder decoder(settings);
  datafiles::WalkOptions options;
  options.verify_checksums = verify;
  reader.begin_walk(options);
  datafiles::WalkRecord record;
  while (reader.next_record(record)) {
    for (int round = 0; round < 2; ++round) {
      const BurstEvent event = decoder.take(record);
      if (event == BurstEvent::HeaderReady) {
        trace.events += 'H';
        trace.headers.push_back(decoder.header());
      } else if (event == BurstEvent::SampleReady || event == BurstEvent::BurstComplete) {
        trace.events += 'S';
        trace.samples.push_back(decoder.sample());
      }
      if (event == BurstEvent::BurstComplete) {
        trace.events += 'C';
        trace.closed.push_back(decoder.closed_burst());
      }
      if (event != BurstEvent::BurstCompleteReadAgain) break;
      trace.events += 'R';
      trace.closed.push_back(decoder.closed_burst());
    }
  }
  trace.measurements = decoder.measurements();
  trace.wave_bursts = decoder.wave_bursts();
  trace.checksum_errors = reader.checksum_errors();
  return trace;
}

// Events with runs of samples shortened: "H", "S16" ... e.g. "H S15 C".
inline std::string summary(const std::string& events) {
  std::string out;
  for (std::size_t i = 0; i < events.size();) {
    std::size_t j = i;
    while (j < events.size() && events[j] == events[i]) ++j;
    if (!out.empty()) out += ' ';
    out += events[i];
    if (j - i > 1) out += std::to_string(j - i);
    i = j;
  }
  return out;
}

}  // namespace fixtures
