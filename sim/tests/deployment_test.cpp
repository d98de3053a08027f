// Whole simulated files: their framing, configuration, counts and times as the
// truth file announces them, determinism, writing through a temporary name,
// and every fault option producing exactly the faults the truth file lists.
#include "sim/deployment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "test_support.h"

namespace {

using sim_test::read_bytes;
using sim_test::read_json;
using sim_test::u16;
using sim_test::walk_records;

// The three configuration records of 48, 224 and 512 bytes fill the start of the file, so burst
// records begin at byte 784.
constexpr std::size_t kDataStart = 48 + 224 + 512;

// Three hourly bursts from 22:00 cross midnight, putting the last at 2023-07-01T00:00:00; the
// fixed seed makes every run repeatable, and fields not set here keep their defaults.
sim::DeploymentSpec small_spec(sim::InstrumentFamily family, int samples = 1024) {
  sim::DeploymentSpec spec;
  spec.bursts = 3;
  spec.burst_interval_s = 3600;
  spec.start = "2023-06-30T22:00:00";
  spec.instrument.family = family;
  spec.instrument.samples_per_burst = samples;
  spec.seed = 42;
  return spec;
}

// The extension must match the family; InvalidSpecs shows a mismatched one is refused.
std::string path_name(const sim::DeploymentSpec& spec, const std::string& stem) {
  return stem + sim::family_extension(spec.instrument.family);
}

struct FamilyCase {
  const char* name;
  sim::InstrumentFamily family;
  sim::Coordinates coordinates;
  int rate;
  std::uint8_t header_id;  // record that opens (and is counted as) a burst
  std::uint8_t sample_id;
  std::size_t sample_size;
  const char* serial_prefix;
};

// Each row uses a sample rate the family accepts; XYZ appears only for the Corvella family, since
// validation refuses it for Tervo and Corvella Profiler.
const FamilyCase kFamilies[] = {
    {"tervo_beam", sim::InstrumentFamily::Tervo, sim::Coordinates::Beam, 2, 0x31, 0x30, 24, "TRV"},
    {"tervo_enu", sim::InstrumentFamily::Tervo, sim::Coordinates::Enu, 1, 0x31, 0x30, 24, "TRV"},
    {"profiler", sim::InstrumentFamily::CorvellaProfiler, sim::Coordinates::Beam, 2, 0x31, 0x30, 24,
     "CRV"},
    {"corvella_enu", sim::InstrumentFamily::Corvella, sim::Coordinates::Enu, 1, 0x06, 0x80, 42,
     "CRV"},
    {"corvella_xyz_4hz", sim::InstrumentFamily::Corvella, sim::Coordinates::Xyz, 4, 0x06, 0x80, 42,
     "CRV"},
    {"stilet_beam", sim::InstrumentFamily::Stilet, sim::Coordinates::Beam, 8, 0x12, 0x10, 24,
     "STL"},
};

TEST(Deployment, EveryFamilyWritesAConsistentFile) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.name);
    sim_test::ScratchDir dir;
    sim::DeploymentSpec spec = small_spec(c.family);
    spec.instrument.coordinates = c.coordinates;
    spec.instrument.sample_rate_hz = c.rate;
    const auto path = dir / path_name(spec, c.name);
    const sim::SimulationResult r = sim::simulate_deployment(spec, path);
    EXPECT_EQ(r.truth_file, dir / (std::string(c.name) + ".truth.json"));
    // Written through temporary names: nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);

    const auto bytes = read_bytes(path);
    ASSERT_EQ(bytes.size(), r.bytes);
    // Configuration: hardware, head and user records in place, intact.
    const auto config = walk_records(bytes, 0);
    ASSERT_GE(config.records.size(), 3u);
    const std::uint8_t ids[3] = {0x05, 0x04, 0x00};
    // Each offset is the running sum of the sizes before it, ending at kDataStart.
    const std::size_t offsets[3] = {0, 48, 272}, sizes[3] = {48, 224, 512};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(config.records[i].id, ids[i]);
      EXPECT_EQ(config.records[i].offset, offsets[i]);
      EXPECT_EQ(config.records[i].size, sizes[i]);
      EXPECT_TRUE(config.records[i].checksum_ok);
    }
    // The serial's first three characters sit at bytes 4 to 6 of the hardware record.
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 7), c.serial_prefix);

    const auto walk = walk_records(bytes, kDataStart);
    EXPECT_EQ(walk.garbage_bytes, 0u);
    EXPECT_EQ(walk.tail_bytes, 0u);
    int headers = 0;
    std::int64_t samples = 0;
    for (const auto& rec : walk.records) {
      EXPECT_TRUE(rec.checksum_ok) << "record at " << rec.offset;
      if (rec.id == c.header_id) ++headers;
      if (rec.id == c.sample_id) {
        ++samples;
        EXPECT_EQ(rec.size, c.sample_size);
      }
    }
    const auto truth = read_json(r.truth_file);
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(truth["reader"]["bursts"], 3);
    // 1024 samples per burst times 3 bursts; the reader total in the truth file must equal this
    // count.
    EXPECT_EQ(samples, 3 * 1024);
    EXPECT_EQ(truth["reader"]["measurements"], samples);
    EXPECT_EQ(truth["reader"]["damaged_records"], 0);
    EXPECT_EQ(truth["instrument"]["kind"], sim::family_kind_code(c.family));
    // Times: the first burst's start; the last dated record of the last burst.
    EXPECT_EQ(truth["reader"]["first_time"]["text"], "2023-06-30T22:00:00");
    // Corvella sample records carry times, so the last one falls at the last burst's start plus
    // 1023 / rate seconds: 1023 s is 00:17:03, and 1023 / 4 = 255.75 s appears as 00:04:15. For
    // the other families the last dated record is the last burst header at 00:00:00.
    const char* last = c.family == sim::InstrumentFamily::Corvella
                           ? (c.rate == 4 ? "2023-07-01T00:04:15" : "2023-07-01T00:17:03")
                           : "2023-07-01T00:00:00";
    EXPECT_EQ(truth["reader"]["last_time"]["text"], last);
    EXPECT_EQ(truth["bursts"].size(), 3u);
    EXPECT_EQ(truth["bursts"][2]["time"], "2023-07-01T00:00:00");
  }
}

// A 20-degree beam angle, one of the two the profiler family accepts, must appear in the head
// record.
TEST(Deployment, HeadConfigurationCarriesTheSimulatedGeometry) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::CorvellaProfiler);
  spec.instrument.beam_angle_deg = 20;
  const auto r = sim::simulate_deployment(spec, dir / "geometry.crp");
  const auto bytes = read_bytes(r.data_file);
  const auto truth = read_json(r.truth_file);
  // The head record starts at byte 48, following the 48-byte hardware record.
  EXPECT_EQ(u16(bytes, 48 + 6), 1000u);  // head frequency, kHz
  EXPECT_EQ(std::string(bytes.begin() + 58, bytes.begin() + 66), "CRP 0002");  // 20-degree head
  // Nine signed 16-bit words from head offset 30 must equal the matrix the truth file reports.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(sim_test::s16(bytes, 48 + 30 + 2 * i),
              truth["instrument"]["transformation_matrix"][i]);
  // The burst header places the wave cell where it was simulated.
  const double distance = truth["bursts"][0]["cell_distance"];
  EXPECT_GT(distance, 5.0);
  // The user record starts at byte 272; these words give the wave sample count and the rate bit.
  EXPECT_EQ(u16(bytes, 272 + 446), 1024u);    // wave samples
  EXPECT_EQ(u16(bytes, 272 + 436) & 1u, 1u);  // 2 Hz
}

TEST(Deployment, TervoHeaderWordPlacesTheWaveCell) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo);
  // Depth 22 with the default mounting gives the 21.5 m sensor depth used below.
  spec.sea.depth = 22;
  const auto r = sim::simulate_deployment(spec, dir / "cell.trv");
  const auto bytes = read_bytes(r.data_file);
  const auto truth = read_json(r.truth_file);
  const auto walk = walk_records(bytes, kDataStart);
  ASSERT_EQ(walk.records.front().id, 0x31);
  const double distance = truth["bursts"][0]["cell_distance"];
  const int word = sim_test::s16(bytes, walk.records.front().offset + 12);
  // The tolerance of 0.0115 is just over half of one word step (0.01144), so the header word must
  // be the nearest step to the simulated distance.
  EXPECT_NEAR(word * 0.02288818359375, distance, 0.0115);
  // 70 % of the sensor depth, along a 25-degree beam.
  EXPECT_NEAR(distance, 0.7 * 21.5 / std::cos(25 * M_PI / 180), 1e-6);
}

TEST(Deployment, SameSeedWritesTheSameBytes) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo);
  // Faults are enabled so that determinism also covers where checksum damage and garbage are
  // placed.
  spec.faults.bad_checksum_rate = 0.01;
  spec.faults.garbage_rate = 0.01;
  const auto a = sim::simulate_deployment(spec, dir / "a.trv");
  const auto b = sim::simulate_deployment(spec, dir / "b.trv");
  spec.seed = 43;
  const auto c = sim::simulate_deployment(spec, dir / "c.trv");
  EXPECT_EQ(read_bytes(a.data_file), read_bytes(b.data_file));
  EXPECT_NE(read_bytes(a.data_file), read_bytes(c.data_file));
}

TEST(Deployment, SimulatedBurstMatchesTheWrittenRecords) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo);
  spec.instrument.coordinates = sim::Coordinates::Enu;
  spec.instrument.heading_deg = 200;
  spec.instrument.tilt_jitter_deg = 2;
  const auto r = sim::simulate_deployment(spec, dir / "values.trv");
  const auto bytes = read_bytes(r.data_file);
  const auto walk = walk_records(bytes, kDataStart);
  // simulated_burst recomputes burst 1 from the spec alone, so it must reproduce what the file
  // holds.
  const sim::SimulatedBurst burst = sim::simulated_burst(spec, 1);
  // Records of burst 1: its header is the second 0x31.
  std::size_t header = 0;
  int seen = 0;
  for (std::size_t i = 0; i < walk.records.size(); ++i)
    if (walk.records[i].id == 0x31 && ++seen == 2) header = i;
  const std::size_t at = walk.records[header].offset;
  // Heading and pitch are stored in tenths of a degree, rounded to nearest.
  EXPECT_EQ(sim_test::s16(bytes, at + 18), std::lround(burst.heading * 10));
  EXPECT_EQ(sim_test::s16(bytes, at + 20), std::lround(burst.pitch * 10));
  // With no faults every sample record directly follows the header in order; the 0.0005 tolerance
  // is half of the 0.001 step.
  for (std::size_t n = 0; n < burst.pressure.size(); ++n) {
    const std::size_t o = walk.records[header + 1 + n].offset;
    EXPECT_NEAR(u16(bytes, o + 4) * 0.001, burst.pressure[n], 0.0005) << "sample " << n;
    EXPECT_NEAR(u16(bytes, o + 6) * 0.001, burst.track[n][0], 0.0005) << "sample " << n;
    EXPECT_NEAR(u16(bytes, o + 16) * 0.001, burst.track[n][1], 0.0005) << "sample " << n;
    for (int b = 0; b < 3; ++b)
      EXPECT_NEAR(sim_test::s16(bytes, o + 10 + 2 * b) * 0.001, burst.velocity[n][b], 0.0005)
          << "sample " << n << " component " << b;
  }
}

TEST(Faults, DamagedChecksumsAreExactlyThoseAnnounced) {
  for (auto family : {sim::InstrumentFamily::Tervo, sim::InstrumentFamily::Corvella,
                      sim::InstrumentFamily::Stilet}) {
    sim_test::ScratchDir dir;
    sim::DeploymentSpec spec = small_spec(family);
    spec.bursts = 6;
    // At 1 % over six bursts of 1024 samples some 60 damaged records are expected, well above the
    // 20 required.
    spec.faults.bad_checksum_rate = 0.01;
    const auto r = sim::simulate_deployment(spec, dir / path_name(spec, "damaged"));
    const auto truth = read_json(r.truth_file);
    const auto walk = walk_records(read_bytes(r.data_file), kDataStart);
    std::set<std::uint64_t> announced;
    for (const auto& d : truth["faults"]["damaged_records"])
      announced.insert(d["offset"].get<std::uint64_t>());
    std::set<std::uint64_t> bad;
    for (const auto& rec : walk.records)
      if (!rec.checksum_ok) bad.insert(rec.offset);
    // Comparing sets checks both directions: no damage left out of the truth file and none
    // announced that is absent.
    EXPECT_EQ(bad, announced);
    EXPECT_GT(bad.size(), 20u);
    EXPECT_EQ(truth["reader"]["damaged_records"], bad.size());
    // The file's final record stays intact.
    EXPECT_TRUE(walk.records.back().checksum_ok);
    EXPECT_EQ(r.damaged_records, static_cast<int>(bad.size()));
  }
}

TEST(Faults, GarbageRunsLieBetweenRecordsAsAnnounced) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Corvella);
  spec.faults.garbage_rate = 0.02;
  spec.faults.garbage_max_bytes = 40;
  const auto r = sim::simulate_deployment(spec, dir / "garbage.crv");
  const auto truth = read_json(r.truth_file);
  const auto bytes = read_bytes(r.data_file);
  const auto walk = walk_records(bytes, kDataStart);
  std::size_t announced = 0;
  for (const auto& g : truth["faults"]["garbage"]) {
    announced += g["bytes"].get<std::size_t>();
    const std::size_t at = g["offset"];
    // A run never starts with 0xA5 and is always followed by it, so a reader searching for that
    // byte resumes exactly at the record after the run.
    EXPECT_NE(bytes[at], 0xA5) << "garbage at " << at;
    EXPECT_EQ(bytes[at + g["bytes"].get<std::size_t>()], 0xA5) << "record after garbage at " << at;
  }
  EXPECT_GT(truth["faults"]["garbage"].size(), 20u);
  EXPECT_EQ(walk.garbage_runs, truth["faults"]["garbage"].size());
  EXPECT_EQ(walk.garbage_bytes, announced);
  for (const auto& rec : walk.records) EXPECT_TRUE(rec.checksum_ok);
  // Garbage sits between records, so no measurement is lost.
  EXPECT_EQ(truth["reader"]["measurements"], 3 * 1024);
}

TEST(Faults, LastBurstEndsInsideARecord) {
  for (auto family : {sim::InstrumentFamily::Tervo, sim::InstrumentFamily::Corvella,
                      sim::InstrumentFamily::Stilet}) {
    sim_test::ScratchDir dir;
    sim::DeploymentSpec spec = small_spec(family);
    spec.faults.cut_last_burst = 0.4;
    spec.faults.bad_checksum_rate = 0.02;
    const auto r = sim::simulate_deployment(spec, dir / path_name(spec, "cut"));
    const auto truth = read_json(r.truth_file);
    const auto walk = walk_records(read_bytes(r.data_file), kDataStart);
    // floor(0.4 * 1024) = 409 samples of the last burst survive.
    const std::size_t kept = static_cast<std::size_t>(std::floor(0.4 * 1024));
    EXPECT_EQ(truth["bursts"][2]["samples_written"], kept);
    EXPECT_TRUE(truth["bursts"][2]["cut"].get<bool>());
    EXPECT_GT(walk.tail_bytes, 0u);
    EXPECT_EQ(walk.tail_bytes, truth["faults"]["partial_tail_bytes"]);
    // Two full bursts plus the cut one: 2048 + 409 = 2457.
    EXPECT_EQ(truth["reader"]["measurements"], 2 * 1024 + kept);
    // Even with 2 % checksum damage the last complete record before the partial tail is intact.
    EXPECT_TRUE(walk.records.back().checksum_ok);
  }
}

TEST(Faults, DroppedSamplesSpikesAndDropoutsAreExactlyThoseAnnounced) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo, 2048);
  spec.bursts = 2;
  // Hm0 of 1 m keeps natural sample-to-sample changes below the 1 m and 2 m thresholds used to
  // spot spikes.
  spec.sea.systems.front().hm0 = 1.0;
  spec.faults.drop_rate = 0.01;
  spec.faults.pressure_spike_rate = 0.003;
  spec.faults.track_dropout_rate = 0.003;
  spec.faults.track_spike_rate = 0.003;
  const auto r = sim::simulate_deployment(spec, dir / "values.trv");
  const auto truth = read_json(r.truth_file);
  const auto bytes = read_bytes(r.data_file);
  const auto walk = walk_records(bytes, kDataStart);
  // next runs across both bursts: each burst's header, then only its written sample records.
  std::size_t next = 0;
  for (const auto& burst : truth["bursts"]) {
    SCOPED_TRACE(burst["index"].get<int>());
    ASSERT_EQ(walk.records[next].id, 0x31);
    ++next;
    std::set<std::size_t> dropped;
    for (const auto& d : burst["dropped_samples"]) dropped.insert(d.get<std::size_t>());
    EXPECT_GT(dropped.size(), 5u);
    // Sample index of every written record, and its pressure and track values.
    std::vector<std::size_t> index;
    std::vector<double> pressure;
    std::vector<double> track;
    // Records are consumed only for sample indices not dropped, so position k in these vectors is
    // the order of writing.
    for (std::size_t i = 0; i < 2048; ++i) {
      if (dropped.count(i)) continue;
      const std::size_t o = walk.records[next++].offset;
      index.push_back(i);
      pressure.push_back(u16(bytes, o + 4) * 0.001);
      track.push_back(u16(bytes, o + 6) * 0.001);
      track.push_back(u16(bytes, o + 16) * 0.001);
    }
    EXPECT_EQ(index.size(), burst["samples_written"]);
    std::map<std::size_t, std::size_t> position;  // sample index -> written position
    for (std::size_t k = 0; k < index.size(); ++k) position[index[k]] = k;
    // Pressure spikes: exactly the announced samples jump by the announced size.
    std::set<std::size_t> spikes;
    for (const auto& s : burst["pressure_spikes"]) {
      // at() throws if an announced spike falls on a dropped sample, which would fail the test.
      const std::size_t k = position.at(s["index"].get<std::size_t>());
      spikes.insert(k);
      const double neighbours =
          0.5 * (pressure[k == 0 ? 1 : k - 1] + pressure[k + 1 < pressure.size() ? k + 1 : k - 1]);
      // A 0.6 m tolerance leaves room for the real wave change between neighbours.
      EXPECT_NEAR(pressure[k] - neighbours, s["delta"].get<double>(), 0.6);
    }
    // Away from spikes and their neighbours no pressure step may reach 1 m, so nothing unannounced
    // jumps.
    for (std::size_t k = 1; k + 1 < pressure.size(); ++k) {
      if (spikes.count(k) || spikes.count(k - 1) || spikes.count(k + 1)) continue;
      EXPECT_LT(std::abs(pressure[k] - pressure[k - 1]), 1.0) << "unannounced jump at " << k;
    }
    // Track dropouts: zeros exactly where announced; spikes likewise.
    std::set<std::size_t> zeros, track_spikes;
    for (const auto& d : burst["track_dropouts"]) {
      const std::size_t m = d.get<std::size_t>();
      // Track index m counts two values per sample: m / 2 is the sample, m % 2 which value. For m
      // = 7 at written position 2 the value lands at track[5].
      zeros.insert(2 * position.at(m / 2) + m % 2);
    }
    for (const auto& s : burst["track_spikes"]) {
      const std::size_t m = s["index"].get<std::size_t>();
      track_spikes.insert(2 * position.at(m / 2) + m % 2);
    }
    EXPECT_FALSE(zeros.empty());
    EXPECT_FALSE(track_spikes.empty());
    for (std::size_t m = 0; m < track.size(); ++m) {
      // A zero appears if and only if a dropout was announced there.
      EXPECT_EQ(track[m] == 0.0, zeros.count(m) == 1) << "track value " << m;
      // The ends and the neighbours of zeros are skipped, as a zero would distort the neighbour
      // mean.
      if (m == 0 || m + 1 >= track.size() || zeros.count(m) || zeros.count(m - 1) ||
          zeros.count(m + 1))
        continue;
      const bool jump = std::abs(track[m] - 0.5 * (track[m - 1] + track[m + 1])) > 2.0;
      // Next to a spike the neighbour mean is itself shifted, so only values with no spike beside
      // them are judged.
      const bool near_spike = track_spikes.count(m - 1) || track_spikes.count(m + 1);
      if (!near_spike) {
        EXPECT_EQ(jump, track_spikes.count(m) == 1) << "track value " << m;
      }
    }
  }
}

TEST(Deployment, CurrentRecordsBetweenBursts) {
  for (auto family : {sim::InstrumentFamily::Tervo, sim::InstrumentFamily::Corvella}) {
    sim_test::ScratchDir dir;
    sim::DeploymentSpec spec = small_spec(family);
    spec.instrument.current_records = true;
    spec.instrument.current_interval_s = 600;
    spec.instrument.profile_cells = 15;
    spec.sea.current_speed = 0.4;
    spec.sea.current_toward = 90;
    const auto r = sim::simulate_deployment(spec, dir / path_name(spec, "currents"));
    const auto bytes = read_bytes(r.data_file);
    const auto walk = walk_records(bytes, kDataStart);
    // Each family has its own current record id.
    const std::uint8_t id = family == sim::InstrumentFamily::Tervo ? 0x21 : 0x01;
    int currents = 0;
    for (const auto& rec : walk.records) {
      if (rec.id != id) continue;
      ++currents;
      EXPECT_TRUE(rec.checksum_ok);
      if (id == 0x21) {
        // 9 * 15 + 32 = 167 bytes, odd, so the record takes 168.
        EXPECT_EQ(rec.size, 9u * 15 + 32 + 1);  // odd sizes rounded up to even
        // A 0.4 m/s current toward 90 degrees is due east, so the first cell's east word reads
        // about 400 in thousandths.
        EXPECT_NEAR(sim_test::s16(bytes, rec.offset + 30) * 0.001, 0.4, 0.0011);  // east, cell 1
      }
    }
    // Every 10 minutes outside the bursts, before the last burst: 2 gaps of
    // 5 records each (the record during a burst is left out).
    EXPECT_EQ(currents, family == sim::InstrumentFamily::Tervo ? 10 : 8)
        << sim::family_name(family);
  }
}

// Each case breaks one rule; validate must name it, simulate_deployment must throw, and the folder
// must stay empty.
TEST(Deployment, InvalidSpecsAreRejectedWithoutFiles) {
  struct Case {
    const char* name;
    void (*change)(sim::DeploymentSpec&);
  } cases[] = {
      {"no bursts", [](sim::DeploymentSpec& s) { s.bursts = 0; }},
      {"bad start", [](sim::DeploymentSpec& s) { s.start = "2024-02-30T00:00:00"; }},
      {"clock years", [](sim::DeploymentSpec& s) { s.start = "2095-01-01T00:00:00"; }},
      {"tervo rate", [](sim::DeploymentSpec& s) { s.instrument.sample_rate_hz = 4; }},
      {"tervo xyz",
       [](sim::DeploymentSpec& s) { s.instrument.coordinates = sim::Coordinates::Xyz; }},
      {"too deep", [](sim::DeploymentSpec& s) { s.sea.depth = 70; }},
      {"nan hm0", [](sim::DeploymentSpec& s) { s.sea.systems[0].hm0 = NAN; }},
      {"short period", [](sim::DeploymentSpec& s) { s.sea.systems[0].tp = 1.0; }},
      {"burst too long", [](sim::DeploymentSpec& s) { s.burst_interval_s = 300; }},
      {"rate above 1", [](sim::DeploymentSpec& s) { s.faults.drop_rate = 1.5; }},
      {"cell above surface", [](sim::DeploymentSpec& s) { s.instrument.cell_distance_m = 20; }},
      {"long name", [](sim::DeploymentSpec& s) { s.instrument.deployment_name = "TOOLONGNAME"; }},
      {"storm too high",
       [](sim::DeploymentSpec& s) {
         // Gain 9 multiplies Hm0 by 10 at the drift's peak; depth 50 alone passes, but sensor
         // depth plus crest then exceeds the 60 m profiler limit.
         s.drift.storm_hm0_gain = 9;
         s.sea.depth = 50;
       }},
  };
  for (const Case& c : cases) {
    sim_test::ScratchDir dir;
    sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo);
    c.change(spec);
    EXPECT_FALSE(sim::validate(spec).empty()) << c.name;
    EXPECT_THROW(sim::simulate_deployment(spec, dir / "bad.trv"), std::invalid_argument) << c.name;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.name;
  }
  // A file name whose extension names another family is refused too.
  sim_test::ScratchDir dir;
  // This spec is valid; only the .crv extension, which belongs to another family, is refused.
  EXPECT_THROW(sim::simulate_deployment(small_spec(sim::InstrumentFamily::Tervo), dir / "x.crv"),
               std::invalid_argument);
}

TEST(Deployment, DriftAndJitterVaryTheBursts) {
  sim_test::ScratchDir dir;
  sim::DeploymentSpec spec = small_spec(sim::InstrumentFamily::Tervo);
  // Thirteen bursts two hours apart put the last at 12 * 7200 = 86400 s, exactly one day after the
  // start.
  spec.bursts = 13;
  spec.burst_interval_s = 7200;
  spec.drift.storm_period_days = 2;
  spec.drift.storm_hm0_gain = 1.0;
  spec.drift.direction_per_day = 30;
  spec.instrument.heading_jitter_deg = 5;
  const auto r = sim::simulate_deployment(spec, dir / "storm.trv");
  const auto truth = read_json(r.truth_file);
  const auto& b = truth["bursts"];
  // The storm doubles Hm0 after a day and lengthens the period by sqrt(2).
  EXPECT_NEAR(b[12]["given"]["hm0"].get<double>(), 3.0, 1e-6);
  EXPECT_NEAR(b[12]["given"]["tp"].get<double>(), 10 * std::sqrt(2.0), 1e-5);
  // 30 degrees per day over one day; direction_from is the travel direction plus 180, giving 300.
  EXPECT_NEAR(b[12]["given"]["direction_toward"].get<double>(), 120.0, 1e-6);
  EXPECT_NEAR(b[12]["given"]["direction_from"].get<double>(), 300.0, 1e-6);
  for (const auto& burst : b) {
    const double given = burst["given"]["hm0"], realised = burst["realised"]["hm0"];
    // Every burst's realised Hm0 must lie within 25 % of the Hm0 it was given.
    EXPECT_NEAR(realised, given, 0.25 * given);
  }
  // Heading jitter must make consecutive bursts report different headings.
  EXPECT_NE(b[0]["heading"], b[1]["heading"]);
}

}  // namespace
