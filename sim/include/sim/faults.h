// Faults the simulator can build into a data file. Every fault it places is
// listed in the truth file, and the counts there are what a correct reader
// reports for the faulty file.
#pragma once

namespace sim {

struct FaultOptions {
  double bad_checksum_rate = 0;    // fraction of data records with a flipped bit in the body
  double garbage_rate = 0;         // fraction of record gaps with garbage bytes inserted
  int garbage_max_bytes = 64;      // garbage runs are 1 .. this many bytes long
  double cut_last_burst = 0;       // 0: complete; else keep this fraction of the last burst and
                                   // end the file inside the record after it
  double drop_rate = 0;            // fraction of sample records left out
  double track_dropout_rate = 0;   // fraction of surface-track distances written as 0
  double track_spike_rate = 0;     // fraction of surface-track distances with a spike
  double track_spike_m = 4.0;      // size of a surface-track spike, m
  double pressure_spike_rate = 0;  // fraction of pressure samples with a spike
  double pressure_spike_m = 5.0;   // size of a pressure spike, m
};

}  // namespace sim
