/*
 * Checks the values InstrumentModel derives from a configuration set built from a hardware record,
 * a head record and a user record. Each family constant supplies a hardware serial, a head name
 * and a head frequency in kHz. standard_user supplies one user record that the tests alter word by
 * word. The tables trace pulse, blanking, receive length, distance, cell size and measurement load
 * for each family. The remaining tests pin single rules: Stilet quantities, interval adjustments,
 * the serial CT note, wave settings, the 200 kHz head and an empty set.
 */
#include <gtest/gtest.h>

#include "instrument_model.h"
#include "record_builder.h"

namespace {

using datafiles::ConfigRecord;
using datafiles::ConfigSet;
using datafiles::InstrumentModel;
using fixtures::Record;

// Serial, head name and head frequency in kHz for one family; kLumex differs from kCorvella only
// by head name, yet derives a different cell size and load.
struct Family {
  const char* serial;
  const char* head;
  std::uint16_t khz;
};

constexpr Family kCorvella{"CRV 1", "ABC", 2000};
constexpr Family kProfiler{"CRV 1", "CRP 0001", 1000};
constexpr Family kTervo{"TRV 1", "TRV", 1000};
constexpr Family kStilet{"STL 1", "STL", 6000};
constexpr Family kLumex{"CRV 1", "CRL", 2000};
constexpr Family kFerrun{"CRQ 1", "FRN", 190};

// T1 50, T2 400, T3 12, T4 300; 1 ping, 3 beams; cell size code 5 x 256.
Record standard_user() {
  return fixtures::user_config(3, 10)
      .u16(4, 50)
      .u16(6, 400)
      .u16(8, 12)
      .u16(10, 300)
      .u16(14, 1)
      .u16(16, 60)
      .u16(30, 30)
      .u16(36, 1280)
      .u16(38, 600)
      .u16(440, 45)
      .u16(442, 700)
      .u16(444, 2560)
      .u16(448, 20)
      .u16(22, 0x0060);
}

// Accepts the hardware, head and user records into a fresh set and decides the kind only after all
// three are in, then loads a default model; the notes returned by load are copied out only when a
// pointer is given.
InstrumentModel load(const Family& s, const Record& user, datafiles::ModelNotes* notes = nullptr) {
  ConfigSet set;
  set.accept(ConfigRecord::Hardware, fixtures::hardware_config(s.serial).build());
  set.accept(ConfigRecord::Head, fixtures::head_config(s.head, s.khz).build());
  set.accept(ConfigRecord::User, user.build());
  set.decide_kind();
  InstrumentModel model;
  const auto n = model.load(set);
  if (notes != nullptr) *notes = n;
  return model;
}

// Expected derived values for one family: lengths in cm, cell size in m and load in whole percent.
struct Expected {
  const char* name;
  Family setup;
  double pulse, blanking, receive, distance, cell;
  int load;
};

TEST(InstrumentModel, DerivedValuesPerFamily) {
  // Corvella at 2 MHz: pulse floor(50 x 100 x 750 / 125 000) = 30 cm, blanking
  // floor(400 x 2.2888184 - 30) = 885, receive floor(12 x 75 000 / 31 372.55) = 28,
  // distance floor(686.6) = 686, cell 5 x 750 / 31 372.55 = 0.1195 -> 0.12 m,
  // load 1 x 3 x 100 / 3 / 23 = 4.35 -> 4.
  const Expected rows[] = {
      {"corvella", kCorvella, 30, 885, 28, 686, 0.12, 4},
      {"profiler 1 MHz", kProfiler, 60, 855, 57, 686, 0.24, 13},  // 100 x 0.125 = 12.5
      {"tervo 1 MHz", kTervo, 60, 855, 57, 686, 0.24, 13},
      {"lumex 2 MHz", kLumex, 30, 885, 28, 686, 0.11, 6},  // floor(11.95) cm; 150 / 24 = 6.25
      {"ferrun 190 kHz", kFerrun, 114, 801, 266, 686, 1.11, 50},  // P x 50
  };
  // Blanking is T2 x 2.2888184 less the pulse, floored, so the Ferrun gets floor(915.53 - 114) =
  // 801; load is rounded to the nearest percent, so 12.5 becomes 13.
  for (const auto& e : rows) {
    const InstrumentModel m = load(e.setup, standard_user());
    EXPECT_DOUBLE_EQ(m.transmit_pulse_length_cm(), e.pulse) << e.name;
    EXPECT_DOUBLE_EQ(m.blanking_cm(), e.blanking) << e.name;
    EXPECT_DOUBLE_EQ(m.receive_length_cm(), e.receive) << e.name;
    EXPECT_DOUBLE_EQ(m.distance_between_pings_cm(), e.distance) << e.name;
    EXPECT_NEAR(m.cell_size_m(), e.cell, 1e-12) << e.name;
    EXPECT_EQ(m.measurement_load_percent(), e.load) << e.name;
  }
}

// Rows vary the ping count at word 14 and word 12 for a family or head frequency; load grows with
// pings, rounds to the nearest percent (100 / 6 = 16.7 becomes 17) and stops at 100.
TEST(InstrumentModel, LoadByKindAndFrequency) {
  struct Row {
    const char* name;
    Family setup;
    std::uint16_t pings;
    std::uint16_t t5;
    int load;
  } rows[] = {
      {"corvella", kCorvella, 1, 0, 4},
      {"corvella 4 Hz", kCorvella, 1, 128, 17},            // 100 / 6
      {"tervo 600 kHz", {"TRV 1", "TRV", 600}, 2, 0, 50},  // 200 x 0.25
      {"tervo 2 MHz", {"TRV 1", "TRV", 2000}, 2, 0, 9},    // 200 / 23
      {"tervo 1 MHz", kTervo, 2, 0, 25},
      {"lumex", {"CRV 1", "CRL", 1000}, 2, 0, 38},  // 2 x 3 x 50 x 0.125 = 37.5
      {"lumex 2 MHz", kLumex, 2, 0, 13},            // 300 / 24 = 12.5
      {"ferrun low", kFerrun, 1, 0, 50},
      {"ferrun high", {"CRQ 1", "FRN", 1000}, 3, 0, 50},  // 3 x 16.666666666666664
      {"capped at 100", kCorvella, 100, 0, 100},
  };
  for (const auto& r : rows) {
    const InstrumentModel m = load(r.setup, standard_user().u16(14, r.pings).u16(12, r.t5));
    EXPECT_EQ(m.measurement_load_percent(), r.load) << r.name;
  }
}

TEST(InstrumentModel, StiletQuantities) {
  // Range code 20 -> index 1 (b = 16): load 1600 / 300 = 5.3 -> 5, raised to
  // 1600 / ceil(12 x 32768 / (64 x 30)) = 1600 / 205 = 7.8 -> 8.
  const InstrumentModel m = load(kStilet, standard_user().u16(16, 8));
  EXPECT_DOUBLE_EQ(m.sampling_rate_hz(), 64.0);
  EXPECT_EQ(m.velocity_range_index(), 1);
  EXPECT_DOUBLE_EQ(m.transmit_pulse_length_cm(), 10.0);
  EXPECT_NEAR(m.receive_length_cm(), 1.87, 1e-12);
  // The sampling volume is the pulse plus the receive length: 10 + 1.87 = 11.87 cm.
  EXPECT_NEAR(m.sampling_volume_cm(), 11.87, 1e-12);
  EXPECT_NEAR(m.blanking_cm(), 905.52, 1e-9);
  EXPECT_NEAR(m.distance_between_pings_cm(), 686.64, 1e-9);
  EXPECT_EQ(m.measurement_load_percent(), 8);
  // The word at 450 halves n: 1600 / 102 = 15.7 -> 16.
  EXPECT_EQ(load(kStilet, standard_user().u16(16, 8).u16(450, 1)).measurement_load_percent(), 16);
  // Average interval and T4 of 0 give zeros, not a division by zero.
  const InstrumentModel zero = load(kStilet, standard_user().u16(16, 0).u16(10, 0));
  EXPECT_EQ(zero.sampling_rate_hz(), 0.0);
  EXPECT_EQ(zero.measurement_load_percent(), 0);
}

// The rows pin the band edges: codes up to 12, negatives included, give 0, 13 starts index 1, 300
// and 301 split index 5 from 6, and the codes shown above 2000 fall back to 4.
TEST(InstrumentModel, VelocityRangeIndex) {
  struct Row {
    std::int16_t code;
    int index;
  } rows[] = {{-5, 0},  {12, 0},  {13, 1},  {20, 1},   {30, 2},   {50, 3},
              {130, 4}, {300, 5}, {301, 6}, {2000, 6}, {2001, 4}, {32767, 4}};
  for (const auto& r : rows) EXPECT_EQ(datafiles::velocity_range_index(r.code), r.index) << r.code;
}

TEST(InstrumentModel, Adjustments) {
  // Average interval longer than the measurement interval.
  const InstrumentModel corvella = load(kCorvella, standard_user().u16(16, 900).u16(30, 900));
  EXPECT_EQ(corvella.average_interval(), 600);
  EXPECT_EQ(corvella.compass_update_rate(), 600);
  const InstrumentModel tervo = load(kTervo, standard_user().u16(16, 900).u16(30, 900));
  EXPECT_EQ(tervo.average_interval(), 600);
  EXPECT_EQ(tervo.compass_update_rate(), 600);
  // The Lumex shortens the average interval too but keeps the written compass update rate of 900,
  // and the Stilet, with only word 16 changed, keeps its 900.
  const InstrumentModel lumex = load(kLumex, standard_user().u16(16, 900).u16(30, 900));
  EXPECT_EQ(lumex.average_interval(), 600);
  EXPECT_EQ(lumex.compass_update_rate(), 900);
  const InstrumentModel stilet = load(kStilet, standard_user().u16(16, 900));
  EXPECT_EQ(stilet.average_interval(), 900);
}

TEST(InstrumentModel, SerialCtRaisesTheAverageInterval) {
  datafiles::ModelNotes notes;
  // Bit 9 of word 58, with words 16 and 38 at 10 and 5, sets the note and raises both the average
  // and the measurement interval to 15.
  const InstrumentModel m =
      load(kCorvella, standard_user().u16(58, 1u << 9).u16(16, 10).u16(38, 5), &notes);
  EXPECT_TRUE(notes.serial_ct_adjusted);
  EXPECT_EQ(m.average_interval(), 15);
  EXPECT_EQ(m.measurement_interval(), 15);
  // With word 16 at 20 no change is made, and the Tervo here is not adjusted; each load overwrites
  // notes, so the flag reflects only the latest call.
  load(kCorvella, standard_user().u16(58, 1u << 9).u16(16, 20), &notes);
  EXPECT_FALSE(notes.serial_ct_adjusted);
  load(kTervo, standard_user().u16(58, 1u << 9).u16(16, 10), &notes);
  EXPECT_FALSE(notes.serial_ct_adjusted);
}

TEST(InstrumentModel, WaveSettings) {
  // Configured LOW power: the Tervo shows HIGH, the profiler LOW.
  const InstrumentModel tervo = load(kTervo, standard_user().u16(436, 0x0017).s16(438, 16384));
  EXPECT_EQ(tervo.wave_power_level(), 0);
  EXPECT_EQ(load(kProfiler, standard_user().u16(22, 0)).wave_power_level(), 3);
  EXPECT_EQ(tervo.wave_sampling_rate_hz(), 2);
  EXPECT_EQ(tervo.wave_cell_position(), 2);
  EXPECT_EQ(tervo.wave_cell_min_pressure_percent(), 50);
  EXPECT_TRUE(tervo.wave_velocities_enu());
  EXPECT_NEAR(tervo.wave_cell_size_m(), 0.48, 1e-12);  // 10 x 750 / 15 686.27 = 0.478
  EXPECT_DOUBLE_EQ(tervo.wave_blanking_cm(), 1548);    // floor(700 x 2.2888184 - 54)
}

TEST(InstrumentModel, Head200KhzCountsAs190) {
  const InstrumentModel m = load({"CRV 1", "ABC", 200}, standard_user());
  EXPECT_EQ(m.head_frequency_hz(), 190000.0);
  EXPECT_DOUBLE_EQ(m.transmit_pulse_length_cm(), 315);  // floor(3 750 000 / 11 875)
}

// A set with no records and no decide_kind call still loads, and every quantity read here, the
// beam count included, is zero.
TEST(InstrumentModel, EmptyConfigurationGivesZeros) {
  ConfigSet empty;
  InstrumentModel m;
  m.load(empty);
  EXPECT_EQ(m.transmit_pulse_length_cm(), 0.0);
  EXPECT_EQ(m.cell_size_m(), 0.0);
  EXPECT_EQ(m.measurement_load_percent(), 0);
  EXPECT_EQ(m.beams(), 0);
}

TEST(InstrumentModel, Vertical) {
  EXPECT_DOUBLE_EQ(datafiles::vertical(1.0), 0.91);
  EXPECT_DOUBLE_EQ(datafiles::vertical(0.5), 0.45);  // 45.315 -> 45
  // The sign is kept, so -1 gives -0.91.
  EXPECT_DOUBLE_EQ(datafiles::vertical(-1.0), -0.91);
}

}  // namespace
