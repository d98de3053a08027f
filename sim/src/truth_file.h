// The truth file written beside each data file: per burst the sea state given
// and as realised, depth, current and attitude, every fault placed in it, and
// for the file the numbers a correct reader reports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "burst_synthesis.h"
#include "file_assembler.h"
#include "sample_faults.h"
#include "sim/deployment.h"

namespace sim {

struct BurstTruth {
  int index = 0;
  std::int64_t time_s = 0;
  SeaState given;
  RealisedSea realised;
  Attitude attitude;
  double sensor_depth = 0;
  double cell_distance = 0;
  std::int16_t cell_position_word = 0;
  std::size_t samples_written = 0;
  SampleFaultPlan faults;
};

struct FileTruth {
  const DeploymentSpec* spec = nullptr;
  InstrumentSetup setup;  // with the family defaults filled in
  std::array<std::int16_t, 9> transformation{};
  std::string serial, head_serial;
  std::string data_file_name;
  const FileAssembler* file = nullptr;
  std::vector<BurstTruth> bursts;
};

void write_truth_file(const FileTruth& truth, const std::filesystem::path& path);

}  // namespace sim
