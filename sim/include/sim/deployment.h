// A synthetic deployment: a sea state, an instrument and a schedule of wave
// bursts, written as one instrument data file with its truth file beside it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/faults.h"
#include "sim/instrument.h"
#include "sim/sea_state.h"

namespace sim {

struct DeploymentSpec {
  std::string start = "2024-01-01T00:00:00";  // first burst, UTC, whole seconds
  int bursts = 24;
  int burst_interval_s = 3600;
  SeaState sea;
  SeaStateDrift drift;
  InstrumentSetup instrument;
  FaultOptions faults;
  std::uint64_t seed = 1;  // the same spec and seed write the same bytes
};

// What was written, with the numbers a correct reader reports for the file.
struct SimulationResult {
  std::filesystem::path data_file;
  std::filesystem::path truth_file;
  std::uint64_t bytes = 0;
  int bursts = 0;                 // wave bursts a reader counts
  std::int64_t measurements = 0;  // sample records
  int damaged_records = 0;        // checksum errors a reader counts
  std::string first_time;         // "YYYY-MM-DDTHH:MM:SS", empty when a reader finds none
  std::string last_time;
};

// Checks a spec; returns an empty text when it can be simulated, else why not.
std::string validate(const DeploymentSpec& spec);

// Writes <data_file> and <data_file stem>.truth.json beside it. Each is written
// to a temporary name and renamed into place. Throws std::invalid_argument for
// a spec that validate() rejects and std::runtime_error when writing fails.
SimulationResult simulate_deployment(const DeploymentSpec& spec,
                                     const std::filesystem::path& data_file);

// The values of one burst as the instrument stores them, before quantisation
// (faults included), for comparing a read-back file with what was simulated.
struct SimulatedBurst {
  std::int64_t time_s = 0;                      // burst start, seconds since 1970
  std::vector<double> pressure;                 // m, per written sample
  std::vector<std::array<double, 3>> velocity;  // m/s in the stored coordinates
  std::vector<std::array<double, 2>> track;     // m (Tervo), per written sample
  std::vector<std::size_t> sample_index;        // index of each written sample in the burst
  double heading = 0, pitch = 0, roll = 0;      // degrees
  std::int16_t cell_position_word = 0;
};

// Recomputes burst `burst` of a deployment exactly as simulate_deployment
// writes it.
SimulatedBurst simulated_burst(const DeploymentSpec& spec, int burst);

// Name of the truth file of a data file: "<name>.truth.json" where <name> is
// the data file's name without its extension.
std::filesystem::path truth_path_for(const std::filesystem::path& data_file);

}  // namespace sim
