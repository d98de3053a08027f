/*
 * Tests for the burst decoder. Each test builds a synthetic instrument file from fixture records,
 * opens it from memory with DataFileReader, and replays the records through trace_bursts. The
 * trace reports the decoded headers and samples, the closed bursts and counters, and an event
 * summary. In that summary H is a header, S<n> is n samples handed on and C is a closed burst, and
 * R appears where a header or burst-header record arrives while a burst is still open. The tests
 * check header and sample scaling per instrument family, burst boundaries, decimation, and the
 * per-kind offsets of the configured burst length.
 */
#include <gtest/gtest.h>

#include "burst_config.h"
#include "burst_decoder.h"
#include "burst_trace.h"
#include "fixture_files.h"
#include "record_builder.h"
#include "seawater.h"

namespace {

using datafiles::BurstSettings;
using datafiles::DataFileReader;
using datafiles::InstrumentKind;
using fixtures::append;
using fixtures::Bytes;
using fixtures::Record;
using fixtures::summary;
using fixtures::trace_bursts;

// Two burst start times one hour apart. Tests compare them with decoded times through
// to_date_value, so both must be valid calendar times.
const datafiles::CalendarTime kT0{2022, 8, 1, 0, 0, 0};
const datafiles::CalendarTime kT1{2022, 8, 1, 1, 0, 0};

// Opens the bytes with default options and no messenger, and expects the open to succeed. It then
// traces with settings from burst_settings for the given method. verify is passed straight to
// trace_bursts; method 4 is the default.
fixtures::BurstTrace run(const std::string& name, const Bytes& file, int method = 4,
                         bool verify = true) {
  DataFileReader reader;
  EXPECT_TRUE(reader.open_bytes(name, file, {}, nullptr));
  return trace_bursts(reader, datafiles::burst_settings(reader, method), verify);
}

// configured goes into the Tervo user configuration as the samples-per-burst count. The tests show
// a burst closing after that many samples even when its header announces more.
Bytes tervo(std::uint16_t configured) {
  return fixtures::family_configuration(fixtures::kTrv, configured);
}

// The raw words map to the scaled values checked below. 132 gives a battery of 13.2 and 15012
// gives a sound speed of 1501.2, both by x 0.1. -1234 gives a heading of -123.4, and 1523 gives a
// temperature of 15.23 by x 0.01. Bytes 32 to 34 pass through unchanged as Aux1 to Aux3.
Record full_wave_header() {
  return fixtures::wave_header(kT0, 16)
      .s16(12, 700)
      .u16(14, 132)
      .u16(16, 15012)
      .s16(18, -1234)
      .s16(20, 25)
      .s16(22, -31)
      .s16(28, 1523)
      .s16(30, 40)
      .u8(32, 90)
      .u8(33, 91)
      .u8(34, 92);
}

// The scaled values follow from these raw values. 10234 gives a pressure of 10.234, 9000 gives
// Ast1 9.0 and -120 gives Vel1 -0.12, all by x 0.001. The word at offset 16 and the byte at 21 are
// read only as the fourth value and Amp4, which depend on the method.
Record full_wave_sample() {
  return fixtures::wave_sample(10234)
      .u16(6, 9000)
      .s16(10, -120)
      .s16(12, 55)
      .s16(14, 7)
      .u16(16, 0xFF38)
      .u8(18, 80)
      .u8(19, 81)
      .u8(20, 82)
      .u8(21, 60);
}

// Fields of the packed engine records are compared as values (unary +): a
// reference to a packed member would be misaligned.
TEST(BurstDecoder, WaveBurstHeaderAndSampleScaling) {
  // The configured length is 2, so the two samples fill the burst and it closes: "H S2 C". The
  // last sample is built with a bad checksum.
  Bytes file = tervo(2);
  append(file, full_wave_header().build());
  append(file, full_wave_sample().build());
  append(file, full_wave_sample().build(false));
  const auto t = run("a.trv", file, 2);
  EXPECT_EQ(summary(t.events), "H S2 C");
  const WaveHeader& h = t.headers.at(0);
  EXPECT_EQ(+h.SampleCount, 16);
  EXPECT_EQ(+h.WaveCellPosRaw, 700);
  EXPECT_FLOAT_EQ(+h.Battery, 13.2f);
  EXPECT_FLOAT_EQ(+h.SoundSpeed, 1501.2f);
  EXPECT_FLOAT_EQ(+h.Heading, -123.4f);
  EXPECT_FLOAT_EQ(+h.Pitch, 2.5f);
  EXPECT_FLOAT_EQ(+h.Roll, -3.1f);
  EXPECT_FLOAT_EQ(+h.Temperature, 15.23f);
  EXPECT_EQ(+h.WaveCellSizeRaw, 40);
  EXPECT_EQ(+h.Aux1, 90);
  EXPECT_EQ(+h.Aux3, 92);
  const WaveSample& s = t.samples.at(0);
  EXPECT_EQ(+s.Valid, 1);
  EXPECT_FLOAT_EQ(+s.Pressure, 10.234f);
  EXPECT_FLOAT_EQ(+s.Ast1, 9.0f);
  EXPECT_FLOAT_EQ(+s.Vel1, -0.12f);
  EXPECT_FLOAT_EQ(+s.Vel2, 0.055f);
  EXPECT_FLOAT_EQ(+s.Vel3, 0.007f);
  EXPECT_EQ(+s.Amp1, 80);
  EXPECT_EQ(+s.Amp3, 82);
  EXPECT_EQ(+t.samples.at(1).Valid, 0);  // failed checksum, still handed on
  // A closed burst's start time is the clock of the header that opened it.
  EXPECT_DOUBLE_EQ(t.closed.at(0).start_time, *datafiles::to_date_value(kT0));
  // measurements counts the sample records (2 here), not the header.
  EXPECT_EQ(t.measurements, 2);
  EXPECT_EQ(t.wave_bursts, 1);
}

// The raw word 0xFF38 decodes differently by method. Method 1 gives 0 and Amp4 0. Methods 2 and 4
// read it unsigned, 65336 x 0.001 = 65.336. Method 3 reads it signed, -200 x 0.001 = -0.2. Amp4 is
// the byte 60 for every method except 1.
TEST(BurstDecoder, TervoFourthValueFollowsTheMethod) {
  struct Row {
    int method;
    float fourth;
    std::uint16_t amp4;
  } rows[] = {{1, 0.0f, 0}, {2, 65.336f, 60}, {3, -0.2f, 60}, {4, 65.336f, 60}};
  for (const auto& r : rows) {
    Bytes file = tervo(1);
    append(file, full_wave_sample().build());
    const auto t = run("a.trv", file, r.method);
    ASSERT_EQ(t.samples.size(), 1u);
    EXPECT_FLOAT_EQ(+t.samples[0].Fourth, r.fourth) << "method " << r.method;
    EXPECT_EQ(+t.samples[0].Amp4, r.amp4) << "method " << r.method;
  }
  // Only a Tervo file carries the fourth value.
  Bytes profiler = fixtures::family_configuration(fixtures::kCrp, 1);
  append(profiler, full_wave_sample().build());
  // A profiler file under the same method 4 still gives 0 for the fourth value.
  EXPECT_FLOAT_EQ(run("a.crp", profiler, 4).samples.at(0).Fourth, 0.0f);
}

// After 10 of 16 samples a new header arrives. The open burst is reported with R, and the new one
// runs its full 16 samples and closes.
TEST(BurstDecoder, TervoBurstCutShortByTheNextHeader) {
  Bytes file = tervo(16);
  append(file, full_wave_header().build());
  for (int i = 0; i < 10; ++i) append(file, full_wave_sample().build());
  append(file, fixtures::wave_header(kT1, 16).build());
  for (int i = 0; i < 16; ++i) append(file, full_wave_sample().build());
  const auto t = run("a.trv", file);
  EXPECT_EQ(summary(t.events), "H S10 R H S16 C");
  ASSERT_EQ(t.closed.size(), 2u);
  EXPECT_EQ(t.closed[0].records, 10);
  // The cut-short burst still records that it was opened by a header, and holds only the 10
  // samples it received.
  EXPECT_TRUE(t.closed[0].had_header);
  EXPECT_DOUBLE_EQ(t.closed[1].start_time, *datafiles::to_date_value(kT1));
  EXPECT_EQ(t.wave_bursts, 2);  // the header read again counts once
}

// The header announces 20 samples but the configuration allows 16. After 16 the burst closes. The
// 4 left over form a second burst with no header, which the next header ends with R.
TEST(BurstDecoder, HeaderlessTailOfAnOverLongBurst) {
  Bytes file = tervo(16);
  append(file, fixtures::wave_header(kT0, 20).build());
  for (int i = 0; i < 20; ++i) append(file, full_wave_sample().build());
  append(file, fixtures::wave_header(kT1, 16).build());
  const auto t = run("a.trv", file);
  EXPECT_EQ(summary(t.events), "H S16 C S4 R H");
  ASSERT_EQ(t.closed.size(), 2u);
  EXPECT_EQ(t.closed[1].records, 4);
  EXPECT_FALSE(t.closed[1].had_header);
  // All 20 sample records count as measurements, including the headerless tail.
  EXPECT_EQ(t.measurements, 20);
}

// analog is written at user-configuration offset 70, the same word the analog-input-mode tests
// set. The computed-sound-speed test puts 0x0001 there.
Bytes corvella(std::uint16_t configured, std::uint16_t analog = 0) {
  return fixtures::configuration(fixtures::family_hardware(fixtures::kCrv),
                                 fixtures::family_head(fixtures::kCrv),
                                 fixtures::family_user(fixtures::kCrv, configured).u16(70, analog));
}

// One single-point record feeds both the burst header and a sample. The header takes offset 12 as
// WaveCellPosRaw (321), 14 as battery (121 gives 12.1), 16 as sound speed (14995 gives 1499.5) and
// 18 as heading (900 gives 90.0). It also takes 28 as temperature (1250 gives 12.5) and 24 as
// StatusBit0. Byte 25 and the word at 26 form the pressure. Offset 30 appears both as
// WaveCellSizeRaw (-20) and as Vel1 (-0.02).
Record corvella_sample(std::uint16_t pressure_low) {
  return fixtures::single_point_sample(kT0)
      .s16(12, 321)
      .u16(14, 121)
      .u16(16, 14995)
      .s16(18, 900)
      .s16(20, -15)
      .s16(22, 20)
      .u8(24, 1)
      .u8(25, 1)
      .u16(26, pressure_low)
      .s16(28, 1250)
      .s16(30, -20)
      .s16(32, 31)
      .s16(34, 4)
      .u8(36, 70)
      .u8(37, 71)
      .u8(38, 72);
}

TEST(BurstDecoder, SinglePointBurstsOpenWithAHeaderOnly) {
  Bytes file = corvella(4);
  append(file, Record(0x06, 36).build());
  // Each record gets its index as the low pressure word, so samples can be told apart by pressure.
  for (int i = 0; i < 9; ++i) append(file, corvella_sample(static_cast<std::uint16_t>(i)).build());
  append(file, Record(0x06, 36).build());
  const auto t = run("a.crv", file, 1);
  // 4 records a burst: the opening one builds the header, 3 samples follow; the
  // 9th record opens a third burst that the burst header record closes.
  EXPECT_EQ(summary(t.events), "H S3 C H S3 C H R");
  EXPECT_EQ(t.closed.at(0).records, 4);
  EXPECT_EQ(t.closed.at(0).samples_handed, 3);
  EXPECT_EQ(t.closed.at(2).records, 1);
  EXPECT_EQ(t.measurements, 9);
  EXPECT_EQ(t.wave_bursts, 3);
  const WaveHeader& h = t.headers.at(0);
  // SampleCount is the configured 4, the opening record included.
  EXPECT_EQ(+h.SampleCount, 4);
  EXPECT_EQ(+h.WaveCellPosRaw, 321);
  EXPECT_EQ(+h.WaveCellSizeRaw, -20);
  EXPECT_FLOAT_EQ(+h.Battery, 12.1f);
  EXPECT_FLOAT_EQ(+h.SoundSpeed, 1499.5f);
  EXPECT_FLOAT_EQ(+h.Heading, 90.0f);
  EXPECT_FLOAT_EQ(+h.Temperature, 12.5f);
  EXPECT_EQ(+h.StatusBit0, 1);
  EXPECT_EQ(+h.Aux2, 71);
  // samples.at(0) comes from the record with index 1, since the index-0 record became the header.
  // Its pressure is 1 x 65536 + 1 = 65537 mm.
  const WaveSample& s = t.samples.at(0);
  EXPECT_FLOAT_EQ(+s.Pressure, 65.537f);  // (1 x 65 536 + 1) mm
  EXPECT_FLOAT_EQ(+s.Vel1, -0.02f);
  EXPECT_FLOAT_EQ(+s.Vel3, 0.004f);
  EXPECT_EQ(+s.Amp2, 71);
}

TEST(BurstDecoder, SinglePointComputedSoundSpeed) {
  // The analog word 0x0001 makes the header's sound speed computed rather than read from offset
  // 16. The only record has low pressure word 0, so the pressure is 1 x 65536 mm.
  Bytes file = corvella(4, 0x0001);
  append(file, corvella_sample(0).build());
  const auto t = run("a.crv", file, 1);
  // Salinity 35.0 ppt, 12.5 C, pressure 65.536 m taken as dbar.
  const double expected = datafiles::sound_speed_unesco(35.0, 12.5f, 65.536f);
  EXPECT_NEAR(+t.headers.at(0).SoundSpeed, expected, 1e-3);
}

// The velocity and amplitude positions depend on the beam count. Velocities are 2-byte words from
// offset 30, and the amplitude bytes follow them directly.
TEST(BurstDecoder, SinglePointBeamLayouts) {
  struct Row {
    int beams;
    float vel[3];
    std::uint16_t amp[3];
  } rows[] = {{1, {0.001f, 0, 0}, {3, 0, 0}},
              {2, {0.001f, 0.002f, 0}, {5, 6, 0}},
              {3, {0.001f, 0.002f, 0.003f}, {7, 8, 9}}};
  for (const auto& r : rows) {
    // Without a user configuration the beam count comes from the record size.
    // Byte 30 + i holds i + 1, then the velocity words are set to 1, 2, 3.
    Bytes file;
    append(file, fixtures::family_hardware(fixtures::kCrv).build());
    append(file, fixtures::family_head(fixtures::kCrv).build());
    for (int k = 0; k < 2; ++k) {
      Record rec = fixtures::single_point_sample(kT0, r.beams);
      // For 1 beam, bytes 30 to 32 become 1, 2, 3. The velocity word then overwrites bytes 30 and
      // 31, leaving amplitude 3 at byte 32. For 2 beams the amplitudes are bytes 34 and 35, which
      // hold 5 and 6. For 3 beams they are bytes 36 to 38, which hold 7, 8 and 9.
      for (int i = 0; i < 3 * r.beams; ++i)
        rec.u8(30 + static_cast<std::size_t>(i), static_cast<std::uint8_t>(i + 1));
      for (int i = 0; i < r.beams; ++i)
        rec.s16(30 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(i + 1));
      append(file, rec.build());
    }
    DataFileReader reader;
    ASSERT_TRUE(reader.open_bytes("a.crv", file, {}, nullptr));
    BurstSettings settings = datafiles::burst_settings(reader, 1);
    // A length of 10 keeps both records in one burst. The first builds the header and the second
    // is the only sample handed on.
    settings.samples_per_burst = 10;
    const auto t = trace_bursts(reader, settings);
    ASSERT_EQ(t.samples.size(), 1u) << r.beams;
    const WaveSample& s = t.samples[0];
    EXPECT_FLOAT_EQ(+s.Vel1, r.vel[0]) << r.beams;
    EXPECT_FLOAT_EQ(+s.Vel2, r.vel[1]) << r.beams;
    EXPECT_FLOAT_EQ(+s.Vel3, r.vel[2]) << r.beams;
    EXPECT_EQ(+s.Amp1, r.amp[0]) << r.beams;
    EXPECT_EQ(+s.Amp2, r.amp[1]) << r.beams;
    EXPECT_EQ(+s.Amp3, r.amp[2]) << r.beams;
  }
}

// The word at user offset 58 is either 0x0012 or 0x0002. In these tests the first gives velocities
// scaled by 0.0001 and the second by 0.001.
Bytes stilet(std::uint16_t configured, bool tenth_mm = false) {
  return fixtures::configuration(
      fixtures::family_hardware(fixtures::kStl), fixtures::family_head(fixtures::kStl),
      fixtures::family_user(fixtures::kStl, configured).u16(58, tenth_mm ? 0x0012 : 0x0002));
}

// A burst can open with a 0x11 system record, whose values surface in the header. 132 gives a
// battery of 13.2, 15000 a sound speed of 1500.0, 900 a heading of 90.0 and 1111 a temperature of
// 11.11, and byte 23 sets StatusBit0. The velocimeter header announces the sample count. Sample i
// carries pressure word i + 1 and velocities of 300, -300 and 30.
Bytes velocimeter_burst(std::uint16_t announced, int samples, bool with_system = true) {
  Bytes out;
  if (with_system) {
    append(out, Record(0x11, 28)
                    .clock(4, kT0)
                    .u16(10, 132)
                    .u16(12, 15000)
                    .s16(14, 900)
                    .s16(16, -5)
                    .s16(18, 7)
                    .s16(20, 1111)
                    .u8(23, 1)
                    .build());
  }
  append(out, fixtures::velocimeter_header(kT0, announced)
                  .u8(12, 99)
                  .u8(13, 98)
                  .u8(14, 97)
                  .s16(30, 12)
                  .build());
  for (int i = 0; i < samples; ++i) {
    append(out, fixtures::velocimeter_sample()
                    .u8(4, 0)
                    .u16(6, static_cast<std::uint16_t>(i + 1))
                    .s16(10, 300)
                    .s16(12, -300)
                    .s16(14, 30)
                    .u8(16, 120)
                    .u8(17, 121)
                    .u8(18, 122)
                    .build());
  }
  return out;
}

// The number of samples handed on is not always the announced count. In the rows, 300 is cut to
// 256 and 700 to 512. 512 and 2048 pass as they are, and 4800 is halved to 2400 by taking every
// second sample.
TEST(BurstDecoder, VelocimeterCountsAndDecimation) {
  struct Row {
    std::uint16_t announced;
    int records;
    std::string events;
    int decimation;
  } rows[] = {
      {300, 300, "H S256 C", 1},  // counted as 256: samples 257..300 not handed on
      {700, 700, "H S512 C", 1},    {512, 512, "H S512 C", 1},
      {2048, 2048, "H S2048 C", 1}, {4800, 4800, "H S2400 C", 2},  // every second sample
  };
  for (const auto& r : rows) {
    Bytes file = stilet(r.announced);
    append(file, velocimeter_burst(r.announced, r.records));
    const auto t = run("a.stl", file, 1);
    EXPECT_EQ(summary(t.events), r.events) << r.announced;
    // Every recorded sample counts as a measurement, whether handed on or not.
    EXPECT_EQ(t.measurements, r.records) << r.announced;
    ASSERT_FALSE(t.closed.empty());
    EXPECT_EQ(t.closed[0].decimation, r.decimation) << r.announced;
    EXPECT_EQ(+t.headers.at(0).SampleCount, r.announced);  // the header keeps the recorded N
  }
  // With 4800 announced the decimation is 2. Of six records only the 2nd, 4th and 6th are handed
  // on, with pressures 2, 4 and 6 x 0.001.
  Bytes file = stilet(4800);
  append(file, velocimeter_burst(4800, 6));
  const auto t = run("a.stl", file, 1);
  ASSERT_EQ(t.samples.size(), 3u);
  EXPECT_FLOAT_EQ(+t.samples[0].Pressure, 0.002f);  // index 2, 4, 6
  EXPECT_FLOAT_EQ(+t.samples[2].Pressure, 0.006f);
}

TEST(BurstDecoder, VelocimeterHeaderCarriesTheSystemData) {
  // The word at offset 58 switches the velocity scale to 0.0001, so raw 300 gives 0.03.
  Bytes file = stilet(512, true);
  append(file, velocimeter_burst(512, 1));
  auto t = run("a.stl", file, 1);
  const WaveHeader& h = t.headers.at(0);
  EXPECT_FLOAT_EQ(+h.Battery, 13.2f);
  EXPECT_FLOAT_EQ(+h.SoundSpeed, 1500.0f);
  EXPECT_FLOAT_EQ(+h.Heading, 90.0f);
  EXPECT_FLOAT_EQ(+h.Temperature, 11.11f);
  EXPECT_EQ(+h.StatusBit0, 1);
  EXPECT_EQ(+h.Aux1, 99);
  // Header bytes 12 and 13 are read as one little-endian word for the cell position, 99 + 98 x
  // 256. Byte 12 alone also feeds Aux1.
  EXPECT_EQ(+h.WaveCellPosRaw, 99 + 98 * 256);
  EXPECT_EQ(+h.WaveCellSizeRaw, 12);
  EXPECT_FLOAT_EQ(+t.samples.at(0).Vel1, 0.03f);  // 300 x 0.0001
  EXPECT_EQ(+t.samples.at(0).Amp3, 122);

  // Without the system record the header's system values stay 0. Under the default scale raw 300
  // gives 0.3.
  Bytes bare = stilet(512);
  append(bare, velocimeter_burst(512, 1, false));
  t = run("a.stl", bare, 1);
  EXPECT_FLOAT_EQ(+t.headers.at(0).Battery, 0.0f);
  EXPECT_FLOAT_EQ(+t.samples.at(0).Vel1, 0.3f);
}

// The second header arrives after 5 of 512 samples. The first burst is reported with R. The second
// burst receives only 2 samples and never closes, so the summary ends with S2.
TEST(BurstDecoder, VelocimeterHeaderClosesAnOpenBurst) {
  Bytes file = stilet(512);
  append(file, velocimeter_burst(512, 5));
  append(file, velocimeter_burst(512, 2));
  const auto t = run("a.stl", file, 1);
  EXPECT_EQ(summary(t.events), "H S5 R H S2");
  EXPECT_EQ(t.wave_bursts, 2);
}

TEST(BurstDecoder, TimeAndStatusRecords) {
  // Profile records (0x20, 0x21, 0x24) and single-point velocity data (0x01)
  // set the current time and the status flag that the next header carries.
  struct Row {
    Record record;
    int status;
  } rows[] = {
      {Record(0x20, 210).clock(4, kT1).u8(25, 1), 1},
      {Record(0x21, 122).clock(4, kT1).u8(25, 1), 1},
      {Record(0x24, 210).clock(4, kT1).u8(25, 1), 1},
      {Record(0x24, 210).clock(4, kT1).u8(25, 2), 0},
      {Record(0x01, 42).clock(4, kT1).u8(25, 1), 1},
  };
  // Each row is one time-or-status record followed by a header, fed to the decoder one record at a
  // time.
  for (const auto& r : rows) {
    Bytes file = fixtures::family_configuration(fixtures::kTrv, 16);
    // Profile sizes follow the configuration: 3 beams, 10 cells.
    append(file, r.record.build());
    append(file, fixtures::wave_header(kT0, 16).build());
    DataFileReader reader;
    ASSERT_TRUE(reader.open_bytes("a.trv", file, {}, nullptr));
    // The decoder is driven by hand here rather than through trace_bursts. begin_walk must come
    // before next_record.
    datafiles::BurstDecoder decoder(datafiles::burst_settings(reader, 4));
    reader.begin_walk({});
    datafiles::WalkRecord record;
    ASSERT_TRUE(reader.next_record(record));
    // The time record produces no event but moves current_time to its clock, kT1.
    EXPECT_EQ(decoder.take(record), datafiles::BurstEvent::Nothing);
    EXPECT_DOUBLE_EQ(decoder.current_time(), *datafiles::to_date_value(kT1));
    ASSERT_TRUE(reader.next_record(record));
    // The header reports HeaderReady. Its status comes from the earlier record: for 0x24, byte 25
    // = 1 gives 1 and 2 gives 0. Its burst time is the header's own clock, kT0, not the current
    // time.
    ASSERT_EQ(decoder.take(record), datafiles::BurstEvent::HeaderReady);
    EXPECT_EQ(+decoder.header().StatusBit0, r.status);
    EXPECT_DOUBLE_EQ(decoder.burst_time(), *datafiles::to_date_value(kT0));
  }
}

TEST(BurstDecoder, BurstConfigurationByKind) {
  using datafiles::configured_samples_per_burst;
  using datafiles::has_wave_bursts;
  datafiles::ConfigSet set;
  // Each offset holds a different value, so the result shows which word each kind reads. Offset 62
  // (11) is read for Corvella, Lumex and Ferrun, offset 446 (22) for Tervo and the profiler, and
  // offset 452 (33) for Stilet.
  set.accept(datafiles::ConfigRecord::User,
             fixtures::user_config().u16(58, 2).u16(62, 11).u16(446, 22).u16(452, 33).build());
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::Corvella, set), 11);
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::Lumex, set), 11);
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::Ferrun, set), 11);
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::Tervo, set), 22);
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::CorvellaProfiler, set), 22);
  EXPECT_EQ(configured_samples_per_burst(InstrumentKind::Stilet, set), 33);
  EXPECT_TRUE(has_wave_bursts(InstrumentKind::Tervo, set));
  datafiles::ConfigSet off;
  // With offset 452 set to zero, neither Tervo nor Stilet reports wave bursts.
  off.accept(datafiles::ConfigRecord::User, fixtures::user_config().u16(452, 0).build());
  EXPECT_FALSE(has_wave_bursts(InstrumentKind::Tervo, off));
  EXPECT_FALSE(has_wave_bursts(InstrumentKind::Stilet, off));
}

}  // namespace
