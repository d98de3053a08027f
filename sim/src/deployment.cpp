/*
 * Simulates a whole deployment. For each burst it prepares the sea state, attitude, geometry and
 * faulted sample series from random streams seeded per burst. It then encodes the current records
 * due since the previous burst, followed by the burst's own records, into one batch. That batch
 * goes to a FileAssembler, which may add garbage and checksum damage. The data and truth files are
 * written under temporary names and renamed only after both are complete; any exception removes
 * the temporaries and is rethrown. simulated_burst rebuilds a single burst with the same preparer
 * so its samples can be checked without writing files.
 */
#include "sim/deployment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "burst_encoders.h"
#include "burst_synthesis.h"
#include "calendar.h"
#include "config_records.h"
#include "family_settings.h"
#include "file_assembler.h"
#include "random_stream.h"
#include "sample_faults.h"
#include "truth_file.h"

namespace sim {
namespace {

// Random streams of one burst, so that each is independent of the others.
enum Stream : std::uint64_t { kPhases = 0, kAttitude = 1, kSampleFaults = 2, kRecordFaults = 3 };

// Each burst owns eight consecutive stream slots, of which four are used, so no two bursts or
// streams share a seed. For example, burst 3's record-fault stream takes slot 3 * 8 + 3 = 27.
RandomStream burst_stream(std::uint64_t seed, int burst, Stream stream) {
  return RandomStream(stream_seed(seed, static_cast<std::uint64_t>(burst) * 8 + stream));
}

// Speed of sound in sea water (m/s) from temperature (C), salinity (ppt) and
// depth (m), after Medwin's simple formula.
double sound_speed(double t, double s, double z) {
  return 1449.2 + 4.6 * t - 0.055 * t * t + 0.00029 * t * t * t + (1.34 - 0.01 * t) * (s - 35.0) +
         0.016 * z;
}

// Draws heading, pitch and roll in that order from the burst's own attitude stream, so reordering
// the draws would change every simulated attitude for a given seed.
Attitude burst_attitude(const InstrumentSetup& s, std::uint64_t seed, int burst) {
  RandomStream random = burst_stream(seed, burst, kAttitude);
  Attitude a;
  // Adding 720 before fmod keeps the result non-negative for offsets down to -720 degrees. A
  // heading of 350 plus a jitter of 15 gives 1085, which wraps to 5.
  a.heading_deg = std::fmod(s.heading_deg + s.heading_jitter_deg * random.normal() + 720.0, 360.0);
  // Pitch and roll stay within plus or minus 30 degrees whatever the jitter draws.
  a.pitch_deg = std::clamp(s.pitch_deg + s.tilt_jitter_deg * random.normal(), -30.0, 30.0);
  a.roll_deg = std::clamp(s.roll_deg + s.tilt_jitter_deg * random.normal(), -30.0, 30.0);
  return a;
}

// Signal amplitude falls with range from about 160 counts near the head.
std::array<std::uint8_t, 3> beam_amplitudes(double distance) {
  // The clamp to 60..200 keeps the other two beams inside a byte after the -2 and +1 offsets. At
  // 10 m the beams get 130, 128 and 131.
  const auto a = static_cast<std::uint8_t>(std::clamp(160.0 - 3.0 * distance, 60.0, 200.0));
  return {a, static_cast<std::uint8_t>(a - 2), static_cast<std::uint8_t>(a + 1)};
}

// Counts a fixed 100 bytes per burst plus one fixed-size sample per configured sample: the
// single-point size for the Corvella and the wave-sample size otherwise. Current records, garbage
// and dropped samples are not counted. The result goes into the configuration plan.
std::uint64_t expected_bytes(const DeploymentSpec& spec, const InstrumentSetup& s) {
  std::uint64_t per_sample = kWaveSampleBytes;
  if (s.family == InstrumentFamily::Corvella) per_sample = kSinglePointBytes;
  const std::uint64_t per_burst =
      100 + per_sample * static_cast<std::uint64_t>(s.samples_per_burst);
  return kConfigurationBytes + per_burst * static_cast<std::uint64_t>(spec.bursts);
}

std::filesystem::path temporary_path(const std::filesystem::path& path) {
  // Appends to the full name rather than replacing the extension, so data.ext becomes
  // data.ext.partial and the data and truth temporaries cannot collide.
  return path.string() + ".partial";
}

void remove_quietly(const std::filesystem::path& path) {
  // The error_code overload never throws, so cleanup inside the catch block cannot replace the
  // exception being rethrown.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Encodes the current records due between the previous burst's end and this
// burst's start; returns the time of the next one.
std::int64_t add_current_records(const BurstEncoding& encoding, const SeaState& sea,
                                 const MeasurementGeometry& geometry, const Attitude& attitude,
                                 std::int64_t next, std::int64_t previous_end,
                                 std::int64_t burst_start, int interval, RecordBatch& batch) {
  // current_toward is taken as a compass bearing, so its sine gives the east component and its
  // cosine the north one; 1 m/s toward 90 degrees is all east.
  const double east = sea.current_speed * std::sin(sea.current_toward * M_PI / 180.0);
  const double north = sea.current_speed * std::cos(sea.current_toward * M_PI / 180.0);
  const Mat3 to_earth =
      attitude_matrix(attitude.heading_deg, attitude.pitch_deg, attitude.roll_deg);
  // Times step from next by interval, so interval must be positive for the loop to end. Times
  // before previous_end fall inside the last burst; they are skipped but still advance, which
  // keeps the schedule on its grid. With interval 600, next 0, previous_end 1024 and burst_start
  // 3600, records go out at 1200, 1800, 2400 and 3000, and 3600 is returned.
  for (; next < burst_start; next += interval) {
    if (next < previous_end) continue;  // no current records while a burst samples
    encode_current_record(encoding, next, geometry.sensor_depth, east, north, to_earth, batch);
  }
  return next;
}

// Everything about one burst up to its records: sea state, attitude,
// geometry, series with their value faults, and how to encode them.
struct PreparedBurst {
  BurstTruth truth;
  MeasurementGeometry geometry;
  BurstSeries series;
  BurstEncoding encoding;
};

// Builds one burst from its index alone, and all its random draws come from streams seeded by seed
// and index. This lets simulated_burst prepare any burst without the ones before it. It keeps
// references to spec, setup and settings, so those must outlive it.
class BurstPreparer {
 public:
  BurstPreparer(const DeploymentSpec& spec, const InstrumentSetup& setup,
                const FamilySettings& settings, std::int64_t start)
      : spec_(spec), setup_(setup), settings_(settings), start_(start) {}

  PreparedBurst prepare(int b) {
    PreparedBurst p;
    BurstTruth& bt = p.truth;
    const double rate = setup_.sample_rate_hz;
    const auto samples = static_cast<std::size_t>(setup_.samples_per_burst);
    const std::int64_t t = start_ + static_cast<std::int64_t>(b) * spec_.burst_interval_s;
    // Fractional days since the first burst drive the sea state drift and the daily temperature
    // cycle.
    const double days = static_cast<double>(t - start_) / 86400.0;
    bt.index = b;
    bt.time_s = t;
    bt.given = drifted_sea_state(spec_.sea, spec_.drift, days, 2.5 / rate);
    bt.attitude = burst_attitude(setup_, spec_.seed, b);
    p.geometry = measurement_geometry(setup_, bt.attitude, bt.given.depth);
    bt.sensor_depth = p.geometry.sensor_depth;
    bt.cell_distance = p.geometry.cell_distance;

    RandomStream phases = burst_stream(spec_.seed, b, kPhases);
    p.series =
        synthesizer_.synthesize(bt.given, p.geometry, rate, samples,
                                {setup_.velocity_noise, setup_.track_noise}, phases, bt.realised);
    RandomStream sample_faults = burst_stream(spec_.seed, b, kSampleFaults);
    // Only the last burst is flagged as final to the fault planner.
    bt.faults = plan_sample_faults(spec_.faults, samples, p.geometry.with_track,
                                   b == spec_.bursts - 1, sample_faults);
    apply_value_faults(bt.faults, p.series);
    // Samples written are the kept samples minus those dropped among them.
    bt.samples_written = bt.faults.keep - bt.faults.dropped_count();

    BurstEncoding& e = p.encoding;
    e.setup = &setup_;
    e.settings = &settings_;
    e.start_s = t;
    // A one-day cycle of 0.4 C amplitude: a quarter day in, the temperature is 0.4 C above the set
    // value. The same value feeds both the sound speed and the recorded temperature.
    const double temperature = setup_.temperature_c + 0.4 * std::sin(2.0 * M_PI * days);
    // The first sensor value falls by 0.00025 per burst from 13.6 and stays at 10.5 from burst
    // 12400 on.
    e.sensors = {std::max(10.5, 13.6 - 0.00025 * b),
                 sound_speed(temperature, setup_.salinity_ppt, p.geometry.sensor_depth),
                 bt.attitude.heading_deg,
                 bt.attitude.pitch_deg,
                 bt.attitude.roll_deg,
                 temperature,
                 false};
    const Mat3 attitude =
        attitude_matrix(bt.attitude.heading_deg, bt.attitude.pitch_deg, bt.attitude.roll_deg);
    // The same attitude angles that rotate current records build the matrix that takes beam
    // velocities into the stored coordinates.
    e.to_stored = stored_velocity_matrix(setup_.coordinates, settings_, attitude);
    e.cell_position = cell_position_word(setup_, settings_, p.geometry.cell_distance);
    e.amplitudes = beam_amplitudes(p.geometry.cell_distance);
    // Copied into the truth so the header word the file carries can be compared against it.
    bt.cell_position_word = e.cell_position;
    return p;
  }

 private:
  const DeploymentSpec& spec_;
  const InstrumentSetup& setup_;
  const FamilySettings& settings_;
  std::int64_t start_;
  BurstSynthesizer synthesizer_;
};

}  // namespace

std::filesystem::path truth_path_for(const std::filesystem::path& data_file) {
  std::filesystem::path truth = data_file;
  truth.replace_extension(".truth.json");
  return truth;
}

SimulationResult simulate_deployment(const DeploymentSpec& spec,
                                     const std::filesystem::path& data_file) {
  // Validation comes before any file is opened, so a rejected spec or a data file whose extension
  // does not match the family leaves nothing on disk.
  if (const std::string message = validate(spec); !message.empty())
    throw std::invalid_argument(message);
  const InstrumentSetup setup = with_family_defaults(spec.instrument);
  if (data_file.extension() != family_extension(setup.family))
    throw std::invalid_argument(std::string("a ") + family_name(setup.family) +
                                " file must end in " + family_extension(setup.family));
  const FamilySettings settings = family_settings(setup);
  const std::int64_t start = *parse_iso_time(spec.start);
  // Burst length in whole seconds, rounded up: 2048 samples at 4 Hz take 512 s, and 2049 take 513
  // s.
  const std::int64_t burst_length =
      (setup.samples_per_burst + setup.sample_rate_hz - 1) / setup.sample_rate_hz;

  const std::filesystem::path truth_file = truth_path_for(data_file);
  const std::filesystem::path data_temp = temporary_path(data_file);
  const std::filesystem::path truth_temp = temporary_path(truth_file);
  try {
    FileAssembler out(data_temp, setup.family, setup.samples_per_burst, spec.faults);
    ConfigurationPlan plan{setup, settings, calendar_from_seconds(start), spec.burst_interval_s,
                           expected_bytes(spec, setup)};
    std::vector<std::uint8_t> configuration;
    append_configuration(configuration, plan);
    out.write_configuration(configuration);

    // The truth keeps a pointer to the assembler, which therefore must stay alive until the truth
    // file is written.
    FileTruth truth;
    truth.spec = &spec;
    truth.setup = setup;
    truth.transformation = settings.transformation;
    truth.serial = settings.serial;
    truth.head_serial = settings.head_serial;
    truth.data_file_name = data_file.filename().string();
    truth.file = &out;
    truth.bursts.reserve(static_cast<std::size_t>(spec.bursts));

    BurstPreparer preparer(spec, setup, settings, start);
    RecordBatch batch;
    // Both start at the deployment start, so burst 0 gets no current records. Each later burst is
    // preceded by the records due in the gap since the previous burst ended.
    std::int64_t next_current = start;
    std::int64_t previous_end = start;
    for (int b = 0; b < spec.bursts; ++b) {
      PreparedBurst p = preparer.prepare(b);
      const std::int64_t t = p.truth.time_s;
      // The batch is reused across bursts, and clearing it keeps earlier records from being
      // written twice.
      batch.clear();
      batch.burst = b;
      if (setup.current_records) {
        next_current =
            add_current_records(p.encoding, p.truth.given, p.geometry, p.truth.attitude,
                                next_current, previous_end, t, setup.current_interval_s, batch);
      }
      encode_burst(p.encoding, p.series, p.truth.faults, batch);
      RandomStream record_faults = burst_stream(spec.seed, b, kRecordFaults);
      // Record faults draw from their own stream, so garbage and checksum damage never shift the
      // sample or attitude draws.
      out.write_batch(batch, b == spec.bursts - 1, record_faults);
      previous_end = t + burst_length;
      truth.bursts.push_back(std::move(p.truth));
    }
    // Closing flushes the data and reports write errors before either file is renamed into place.
    out.close();
    write_truth_file(truth, truth_temp);
    std::filesystem::rename(data_temp, data_file);
    std::filesystem::rename(truth_temp, truth_file);

    SimulationResult result;
    result.data_file = data_file;
    result.truth_file = truth_file;
    result.bytes = out.bytes();
    result.bursts = out.bursts();
    result.measurements = out.measurements();
    result.damaged_records = static_cast<int>(out.damaged().size());
    // Each time stays empty when the assembler finds no intact dated record in the span it scans.
    if (auto first = out.first_time()) result.first_time = format_iso_time(*first);
    if (auto last = out.last_time()) result.last_time = format_iso_time(*last);
    return result;
  } catch (...) {
    remove_quietly(data_temp);
    remove_quietly(truth_temp);
    throw;
  }
}

SimulatedBurst simulated_burst(const DeploymentSpec& spec, int burst) {
  if (const std::string message = validate(spec); !message.empty())
    throw std::invalid_argument(message);
  // Burst indices run from 0 to bursts - 1.
  if (burst < 0 || burst >= spec.bursts) throw std::invalid_argument("no such burst");
  const InstrumentSetup setup = with_family_defaults(spec.instrument);
  const FamilySettings settings = family_settings(setup);
  BurstPreparer preparer(spec, setup, settings, *parse_iso_time(spec.start));
  const PreparedBurst p = preparer.prepare(burst);
  SimulatedBurst out;
  out.time_s = p.truth.time_s;
  out.heading = p.truth.attitude.heading_deg;
  out.pitch = p.truth.attitude.pitch_deg;
  out.roll = p.truth.attitude.roll_deg;
  out.cell_position_word = p.encoding.cell_position;
  // Lists only samples below the fault plan's keep count that were not dropped, each with its
  // original index.
  for (std::size_t i = 0; i < p.truth.faults.keep; ++i) {
    if (p.truth.faults.dropped[i]) continue;
    out.sample_index.push_back(i);
    out.pressure.push_back(p.series.pressure[i]);
    const Vec3 beam{p.series.beam_velocity[0][i], p.series.beam_velocity[1][i],
                    p.series.beam_velocity[2][i]};
    // Beam velocities go through the same to_stored matrix the encoder receives, giving velocities
    // in the stored coordinates.
    out.velocity.push_back(multiply(p.encoding.to_stored, beam));
    if (!p.series.track.empty())
      out.track.push_back({p.series.track[2 * i], p.series.track[2 * i + 1]});
  }
  return out;
}

}  // namespace sim
