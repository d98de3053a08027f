// Simulated files of every family read back through the data-file reader:
// the kind, configuration, counts and times the truth file announces, and
// burst headers and samples equal to the simulated values within the record
// quantisation.
#ifdef SIM_HAVE_DATAFILES

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "burst_config.h"
#include "burst_decoder.h"
#include "data_file_reader.h"
#include "sim/deployment.h"
#include "test_support.h"

namespace {

using sim_test::read_json;

// Half a count of each stored quantity, with room for the float of WaveSample.
constexpr double kMetreCount = 0.0005 + 1e-5;
// Half of a stored angle count plus slack for the float in WaveHeader. Heading, pitch and roll
// stored in counts of 0.1 can be off by up to 0.05 after rounding.
constexpr double kAngleCount = 0.05 + 1e-4;

// Holds what one walk of a file yields. Bursts appear in the order their headers arrived, and the
// counters are taken from the decoder and reader only after the last record.
struct ReadBack {
  struct Burst {
    // Burst time as the decoder reports it. The test compares it with the truth file's date_value
    // to within 1e-7.
    double time = 0;
    WaveHeader header{};
    std::vector<WaveSample> samples;
  };
  std::vector<Burst> bursts;
  // The decoder's and reader's totals for the whole walk. The test checks them against the truth
  // file's reader section, on damaged files too.
  std::int64_t measurements = 0;
  std::int64_t wave_bursts = 0;
  std::int64_t checksum_errors = 0;
};

// Walks the file as a batch would, collecting every header and sample handed on.
ReadBack read_back(datafiles::DataFileReader& reader, std::int32_t method) {
  // The decoder is built from the reader's burst settings for the given method, so the reader must
  // already be open. begin_walk then starts the record sequence that next_record hands out.
  datafiles::BurstDecoder decoder(datafiles::burst_settings(reader, method));
  reader.begin_walk({});
  ReadBack out;
  datafiles::WalkRecord record;
  while (reader.next_record(record)) {
    // One record can raise several events. take() is offered the same record again only after
    // BurstCompleteReadAgain; any other event moves on to the next record.
    for (;;) {
      const datafiles::BurstEvent event = decoder.take(record);
      if (event == datafiles::BurstEvent::HeaderReady) {
        // A header opens a new burst with an empty sample list. Samples that follow attach to it
        // until the next header.
        out.bursts.push_back({decoder.burst_time(), decoder.header(), {}});
      } else if (event == datafiles::BurstEvent::SampleReady ||
                 event == datafiles::BurstEvent::BurstComplete) {
        // A sample that arrives before any header gets a default burst, so back() is never called
        // on an empty vector.
        if (out.bursts.empty()) out.bursts.push_back({});
        out.bursts.back().samples.push_back(decoder.sample());
      }
      if (event != datafiles::BurstEvent::BurstCompleteReadAgain) break;
    }
  }
  out.measurements = decoder.measurements();
  out.wave_bursts = decoder.wave_bursts();
  out.checksum_errors = reader.checksum_errors();
  return out;
}

// One simulated deployment: the simulator family, coordinates, rate and burst length, the reader
// kind expected back, and whether faults are injected.
struct Case {
  const char* name;
  sim::InstrumentFamily family;
  sim::Coordinates coordinates;
  int rate;
  int samples;
  datafiles::InstrumentKind kind;
  bool faults;
};

// Every family is run both clean and with faults. The clean cases cover beam, ENU and XYZ
// coordinates at several rates.
const Case kCases[] = {
    {"tervo_beam_2hz", sim::InstrumentFamily::Tervo, sim::Coordinates::Beam, 2, 1024,
     datafiles::InstrumentKind::Tervo, false},
    {"tervo_enu_1hz", sim::InstrumentFamily::Tervo, sim::Coordinates::Enu, 1, 512,
     datafiles::InstrumentKind::Tervo, false},
    {"profiler_beam", sim::InstrumentFamily::CorvellaProfiler, sim::Coordinates::Beam, 2, 1024,
     datafiles::InstrumentKind::CorvellaProfiler, false},
    {"corvella_enu", sim::InstrumentFamily::Corvella, sim::Coordinates::Enu, 1, 1024,
     datafiles::InstrumentKind::Corvella, false},
    {"corvella_xyz_4hz", sim::InstrumentFamily::Corvella, sim::Coordinates::Xyz, 4, 2048,
     datafiles::InstrumentKind::Corvella, false},
    {"stilet_beam", sim::InstrumentFamily::Stilet, sim::Coordinates::Beam, 8, 2048,
     datafiles::InstrumentKind::Stilet, false},
    {"stilet_enu_fine", sim::InstrumentFamily::Stilet, sim::Coordinates::Enu, 16, 1024,
     datafiles::InstrumentKind::Stilet, false},
    {"tervo_faults", sim::InstrumentFamily::Tervo, sim::Coordinates::Beam, 2, 1024,
     datafiles::InstrumentKind::Tervo, true},
    {"profiler_faults", sim::InstrumentFamily::CorvellaProfiler, sim::Coordinates::Beam, 1, 512,
     datafiles::InstrumentKind::CorvellaProfiler, true},
    {"corvella_faults", sim::InstrumentFamily::Corvella, sim::Coordinates::Beam, 1, 1024,
     datafiles::InstrumentKind::Corvella, true},
    {"stilet_faults", sim::InstrumentFamily::Stilet, sim::Coordinates::Xyz, 4, 1024,
     datafiles::InstrumentKind::Stilet, true},
};

// Four bursts 1800 s apart from a fixed seed, on a tilted and turned instrument with tilt jitter,
// a current and current records. Each case is therefore reproducible and fills the attitude
// fields.
sim::DeploymentSpec spec_for(const Case& c) {
  sim::DeploymentSpec spec;
  spec.bursts = 4;
  spec.burst_interval_s = 1800;
  spec.start = "2021-12-31T23:00:00";
  spec.seed = 9;
  spec.instrument.family = c.family;
  spec.instrument.coordinates = c.coordinates;
  spec.instrument.sample_rate_hz = c.rate;
  spec.instrument.samples_per_burst = c.samples;
  spec.instrument.heading_deg = 305;
  spec.instrument.pitch_deg = 2.5;
  spec.instrument.roll_deg = -1.5;
  spec.instrument.tilt_jitter_deg = 1;
  // Only the 16 Hz Stilet case uses the fine scale. Its velocity tolerance is then ten times
  // tighter than kMetreCount.
  spec.instrument.fine_velocity_scale = c.family == sim::InstrumentFamily::Stilet && c.rate == 16;
  spec.instrument.current_records = true;
  spec.sea.current_speed = 0.25;
  // Clean cases keep the default fault settings. Only for those does the test require exactly
  // spec.bursts bursts and compare values.
  if (c.faults) {
    spec.faults.bad_checksum_rate = 0.004;
    spec.faults.garbage_rate = 0.002;
    spec.faults.cut_last_burst = 0.5;
    spec.faults.drop_rate = 0.003;
    spec.faults.pressure_spike_rate = 0.002;
    spec.faults.track_dropout_rate = 0.003;
    spec.faults.track_spike_rate = 0.002;
  }
  return spec;
}

// For each case the test simulates into a scratch directory and checks kind, configuration and
// times against the truth JSON. It then walks the file and compares the counters. On clean files
// it also compares each burst's header and samples with simulated_burst.
TEST(ReadBack, EveryFamilyReadsBackAsTheTruthFileAnnounces) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    sim_test::ScratchDir dir;
    const sim::DeploymentSpec spec = spec_for(c);
    const auto path = dir / (std::string(c.name) + sim::family_extension(c.family));
    const sim::SimulationResult r = sim::simulate_deployment(spec, path);
    const auto truth = read_json(r.truth_file);

    datafiles::DataFileReader reader;
    ASSERT_TRUE(reader.open(path.string(), {}, nullptr));
    EXPECT_EQ(reader.kind(), c.kind);
    EXPECT_FALSE(reader.kind_mismatch());
    EXPECT_TRUE(reader.config_found().all());
    EXPECT_FALSE(reader.config_found().misplaced);
    const datafiles::ConfigSet& config = reader.config();
    // Only the first eight characters of each serial are compared with the truth file.
    EXPECT_EQ(config.serial_number().substr(0, 8), truth["instrument"]["serial"]);
    EXPECT_EQ(config.head_serial().substr(0, 8), truth["instrument"]["head_serial"]);
    EXPECT_EQ(config.head_frequency_khz(), truth["instrument"]["head_frequency_khz"]);
    // For the Stilet the reader must report a beam angle of 25, whatever the truth file holds.
    EXPECT_EQ(config.beam_angle(), c.family == sim::InstrumentFamily::Stilet
                                       ? 25
                                       : truth["instrument"]["beam_angle"].get<double>());
    const auto matrix = config.transform_matrix();
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(matrix[i], truth["instrument"]["transformation_matrix"][i]);
    EXPECT_TRUE(datafiles::has_wave_bursts(reader.kind(), config));
    EXPECT_EQ(datafiles::configured_samples_per_burst(reader.kind(), config), c.samples);
    EXPECT_NEAR(reader.first_time(), truth["reader"]["first_time"]["date_value"].get<double>(),
                1e-7);
    EXPECT_NEAR(reader.last_time(), truth["reader"]["last_time"]["date_value"].get<double>(), 1e-7);

    const bool tervo = c.family == sim::InstrumentFamily::Tervo;
    // Method 4 is passed to burst_settings for the Tervo and method 1 for every other family.
    const ReadBack back = read_back(reader, tervo ? 4 : 1);
    EXPECT_EQ(back.wave_bursts, truth["reader"]["bursts"]);
    EXPECT_EQ(back.measurements, truth["reader"]["measurements"]);
    EXPECT_EQ(back.checksum_errors, truth["reader"]["damaged_records"]);
    if (c.faults) {
      EXPECT_GT(back.checksum_errors, 0);
      continue;  // damaged headers merge bursts; values are compared on clean files
    }

    ASSERT_EQ(back.bursts.size(), static_cast<std::size_t>(spec.bursts));
    // Only the plain Corvella counts as single-point here; the profiler does not.
    const bool single_point = c.family == sim::InstrumentFamily::Corvella;
    for (int b = 0; b < spec.bursts; ++b) {
      SCOPED_TRACE(b);
      const sim::SimulatedBurst expected = sim::simulated_burst(spec, b);
      const ReadBack::Burst& got = back.bursts[static_cast<std::size_t>(b)];
      EXPECT_NEAR(got.time, truth["bursts"][b]["date_value"].get<double>(), 1e-7);
      const WaveHeader h = got.header;
      EXPECT_EQ(static_cast<int>(h.SampleCount), c.samples);
      EXPECT_NEAR(static_cast<double>(h.Heading), expected.heading, kAngleCount);
      EXPECT_NEAR(static_cast<double>(h.Pitch), expected.pitch, kAngleCount);
      EXPECT_NEAR(static_cast<double>(h.Roll), expected.roll, kAngleCount);
      if (c.family != sim::InstrumentFamily::Stilet) {
        EXPECT_EQ(static_cast<int>(h.WaveCellPosRaw), expected.cell_position_word);
      }
      // A single-point burst's first record only builds the header.
      const std::size_t skip = single_point ? 1 : 0;
      // The expected series spans the whole burst. For a single-point burst with 1024 simulated
      // samples, 1023 come back, and read-back sample k matches simulated sample k + 1.
      ASSERT_EQ(got.samples.size() + skip, expected.pressure.size());
      // Half a count of the fine velocity scale, 0.00005, plus float slack.
      const double velocity_count =
          c.family == sim::InstrumentFamily::Stilet && spec.instrument.fine_velocity_scale
              ? 0.00005 + 1e-6
              : kMetreCount;
      for (std::size_t k = 0; k < got.samples.size(); ++k) {
        const WaveSample s = got.samples[k];
        const std::size_t n = k + skip;
        // On a clean file every sample handed on must be marked valid.
        ASSERT_EQ(s.Valid, 1);
        EXPECT_NEAR(static_cast<double>(s.Pressure), expected.pressure[n], kMetreCount)
            << "sample " << n;
        const float v[3] = {s.Vel1, s.Vel2, s.Vel3};
        for (int i = 0; i < 3; ++i)
          EXPECT_NEAR(static_cast<double>(v[i]), expected.velocity[n][i], velocity_count)
              << "sample " << n << " velocity " << i;
        // Track distances are compared only for the Tervo: entry 0 against Ast1 and entry 1
        // against Fourth.
        if (tervo) {
          EXPECT_NEAR(static_cast<double>(s.Ast1), expected.track[n][0], kMetreCount) << n;
          EXPECT_NEAR(static_cast<double>(s.Fourth), expected.track[n][1], kMetreCount) << n;
        }
      }
    }
  }
}

}  // namespace

#endif  // SIM_HAVE_DATAFILES
