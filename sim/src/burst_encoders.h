// Turns one simulated burst into the records of its instrument family:
// - Tervo and Corvella Profiler: a 0x31 burst header, then one 0x30 record per
//   sample;
// - Corvella: a 0x06 burst header, then one 0x80 record per sample, each with
//   its own clock and sensor values;
// - Stilet: 0x11 system data and a 0x12 burst header, then one 0x10 record per
//   sample.
// and the current records between bursts (0x21 profiles, 0x01 single-point).
#pragma once

#include <array>
#include <cstdint>

#include "burst_synthesis.h"
#include "data_records.h"
#include "family_settings.h"
#include "geometry.h"
#include "record_batch.h"
#include "sample_faults.h"
#include "sim/instrument.h"

namespace sim {

struct BurstEncoding {
  const InstrumentSetup* setup = nullptr;
  const FamilySettings* settings = nullptr;
  std::int64_t start_s = 0;  // burst start, whole seconds since 1970
  SensorReadings sensors;
  Mat3 to_stored{};                          // beam velocities to the stored coordinate system
  std::int16_t cell_position = 0;            // header word A
  std::array<std::uint8_t, 3> amplitudes{};  // mean signal amplitude of each beam
};

// Matrix that turns beam velocities into stored velocities: the identity for
// beam coordinates, the stored transformation for XYZ, and that followed by
// the instrument's attitude for ENU.
Mat3 stored_velocity_matrix(Coordinates coordinates, const FamilySettings& settings,
                            const Mat3& attitude);

void encode_burst(const BurstEncoding& encoding, const BurstSeries& series,
                  const SampleFaultPlan& faults, RecordBatch& batch);

// One current record at time_s with the mean current (east, north, m/s).
void encode_current_record(const BurstEncoding& encoding, std::int64_t time_s, double sensor_depth,
                           double current_east, double current_north, const Mat3& attitude,
                           RecordBatch& batch);

}  // namespace sim
