/*
 * Tests ConfigSet and the configuration scan. ConfigSet accepts a record only when it matches the
 * expected kind, size and, unless switched off, checksum. It decides the instrument kind from the
 * hardware and head serial texts and exposes scaled values from the user record.
 * scan_configuration searches a byte block for the three configuration records and reports which
 * it found and whether they were out of place. configuration_message turns that report into the
 * text shown to the user.
 */
#include <gtest/gtest.h>

#include "config_scan.h"
#include "config_set.h"
#include "fixture_files.h"
#include "messages.h"
#include "record_builder.h"

namespace {

using datafiles::ConfigFound;
using datafiles::ConfigRecord;
using datafiles::ConfigSet;
using datafiles::InstrumentKind;
using fixtures::append;
using fixtures::Bytes;
using fixtures::Record;

TEST(ConfigSet, AcceptsOnlyTheRecordItExpects) {
  ConfigSet set;
  const Bytes hardware = fixtures::hardware_config("TRV 1").build();
  // A hardware record is refused where a head record is expected.
  EXPECT_FALSE(set.accept(ConfigRecord::Head, hardware));
  EXPECT_FALSE(set.accept(ConfigRecord::Hardware, Record(0x05, 50).build()));  // size field 25
  // A record one byte short of its declared size is refused.
  EXPECT_FALSE(set.accept(ConfigRecord::Hardware, Bytes(hardware.begin(), hardware.end() - 1)));
  EXPECT_TRUE(set.accept(ConfigRecord::Hardware, hardware));
  EXPECT_TRUE(set.present(ConfigRecord::Hardware));
  EXPECT_FALSE(set.present(ConfigRecord::Head));
  EXPECT_EQ(set.serial_number(), "TRV 1");
}

TEST(ConfigSet, ChecksumVerificationSwitch) {
  const Bytes bad = fixtures::user_config().build(false);
  ConfigSet verified;
  EXPECT_FALSE(verified.accept(ConfigRecord::User, bad));
  ConfigSet unverified;
  unverified.set_verify_checksums(false);
  EXPECT_TRUE(unverified.accept(ConfigRecord::User, bad));
}

TEST(ConfigSet, HeadFrequency200IsStoredAs190) {
  ConfigSet set;
  ASSERT_TRUE(set.accept(ConfigRecord::Head, fixtures::head_config("X", 200).build()));
  // A head frequency of 200 kHz is reported as 190, and the Hz value is that figure x 1000.
  EXPECT_EQ(set.head_frequency_khz(), 190);
  EXPECT_EQ(set.head_frequency_hz(), 190000.0);
}

// Only the hardware and head records are given; decide_kind works from their serial texts.
InstrumentKind kind_of(const char* serial, const char* head) {
  ConfigSet set;
  set.accept(ConfigRecord::Hardware, fixtures::hardware_config(serial).build());
  set.accept(ConfigRecord::Head, fixtures::head_config(head, 1000).build());
  return set.decide_kind();
}

// The rows show the rules. An "STL" serial gives Stilet. A "CRV" serial gives the profiler when
// the head's third character is 'P', and Lumex when the second is '3' or the third is 'L' or 'S';
// otherwise it gives Corvella. "TRV" gives Tervo. "CRD" gives Tervo with a 'T' head and Ferrun
// otherwise, while "CRQ" gives Ferrun even with 'T'. Other serials give Tervo for 'T', Ferrun for
// 'F' and Corvella otherwise.
TEST(ConfigSet, KindFromSerialNumbers) {
  struct Row {
    const char* serial;
    const char* head;
    InstrumentKind kind;
  } rows[] = {
      {"STL 1", "TXX", InstrumentKind::Stilet},
      {"CRV 1", "ABP", InstrumentKind::CorvellaProfiler},
      {"CRV 1", "A3P", InstrumentKind::CorvellaProfiler},  // 'P' wins over a '3'
      {"CRV 1", "ABL", InstrumentKind::Lumex},
      {"CRV 1", "A3X", InstrumentKind::Lumex},  // '3' second: Lumex whatever the third
      {"CRV 1", "ABS", InstrumentKind::Lumex},
      {"CRV 1", "ABC", InstrumentKind::Corvella},
      {"TRV 1", "ABC", InstrumentKind::Tervo},
      {"CRD 1", "TBC", InstrumentKind::Tervo},
      {"CRD 1", "ABC", InstrumentKind::Ferrun},
      {"CRQ 1", "TBC", InstrumentKind::Ferrun},
      {"XYZ 1", "TBC", InstrumentKind::Tervo},
      {"XYZ 1", "FBC", InstrumentKind::Ferrun},
      {"XYZ 1", "ABC", InstrumentKind::Corvella},
      {"", "", InstrumentKind::Corvella},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(kind_of(r.serial, r.head), r.kind) << r.serial << " / " << r.head;
  }
}

TEST(ConfigSet, LumexCellsFromTheHeadSerial) {
  struct Row {
    const char* head;
    int cells;
  } rows[] = {{"CRS 1", 1}, {"C3S 1", 3}, {"CRL 1", 3}};
  // kind() is Lumex without an explicit decide_kind call, so accepting the records is enough here.
  // In these rows the cell count follows the head serial: "CRS" gives 1, and "C3S" and "CRL" give
  // 3.
  for (const auto& r : rows) {
    ConfigSet set;
    set.accept(ConfigRecord::User, fixtures::user_config(3, 7).build());
    set.accept(ConfigRecord::Hardware, fixtures::hardware_config("CRV 9").build());
    set.accept(ConfigRecord::Head, fixtures::head_config(r.head, 1000).build());
    EXPECT_EQ(set.kind(), InstrumentKind::Lumex) << r.head;
    EXPECT_EQ(set.cells(), r.cells) << r.head;
  }
}

TEST(ConfigSet, BeamAngle) {
  // Only the exact prefix "CRP 000" followed by 1 to 4 gives 20 degrees. A missing digit, 5,
  // another prefix or lowercase all fall back to 25.
  for (const char* head : {"CRP 0001", "CRP 0002", "CRP 0003", "CRP 0004"}) {
    ConfigSet set;
    set.accept(ConfigRecord::Head, fixtures::head_config(head, 1000).build());
    EXPECT_EQ(set.beam_angle(), 20) << head;
  }
  for (const char* head : {"CRP 0005", "CRP 000", "TRV 0001", "crp 0001"}) {
    ConfigSet set;
    set.accept(ConfigRecord::Head, fixtures::head_config(head, 1000).build());
    EXPECT_EQ(set.beam_angle(), 25) << head;
  }
}

// The hardware serial is chosen from the kind. Any kind other than Stilet or Corvella is given a
// Tervo serial.
ConfigSet with_user(const Record& user, InstrumentKind kind = InstrumentKind::Tervo) {
  ConfigSet set;
  const char* serial = kind == InstrumentKind::Stilet     ? "STL 1"
                       : kind == InstrumentKind::Corvella ? "CRV 1"
                                                          : "TRV 1";
  set.accept(ConfigRecord::Hardware, fixtures::hardware_config(serial).build());
  set.accept(ConfigRecord::Head, fixtures::head_config("ABC", 1000).build());
  set.accept(ConfigRecord::User, user.build());
  set.decide_kind();
  return set;
}

TEST(ConfigSet, SoftwareVersionTexts) {
  struct Row {
    std::uint16_t word;
    const char* text;
  } rows[] = {
      {10123, "1.01 Beta23"}, {10100, "1.01"}, {0, "N/A"}, {12000, "1.20"}, {99, "0.00 Beta99"}};
  // The version word splits as word / 100 for the number and word % 100 for a beta suffix when
  // nonzero. 10123 gives 101, shown as "1.01", plus "Beta23". 12000 gives "1.20", and 0 gives
  // "N/A". salinity_known holds exactly when the word is nonzero.
  for (const auto& r : rows) {
    const ConfigSet set = with_user(fixtures::user_config().u16(72, r.word));
    EXPECT_EQ(set.software_version_text(), r.text) << r.word;
    EXPECT_EQ(set.salinity_known(), r.word != 0);
  }
}

TEST(ConfigSet, ScaledUserValues) {
  // The word 0x0011 at offset 58 marks the sound speed as user specified and sets the velocity
  // scale to 0.0001. Offset 74 holds salinity in tenths, so 351 gives 35.1. Offset 466 selects
  // crc_download: 3 gives 1, 1 gives -1 and 2 gives 0.
  const ConfigSet set = with_user(fixtures::user_config()
                                      .u16(58, 0x0011)
                                      .u16(60, 16384)  // 1500 m/s
                                      .u16(74, 351)
                                      .s16(438, -16384)  // -50.0015 %
                                      .u16(466, 3));
  EXPECT_TRUE(set.sound_speed_user_specified());
  EXPECT_EQ(set.user_sound_speed(), 1500);
  EXPECT_DOUBLE_EQ(set.salinity_ppt(), 35.1);
  EXPECT_EQ(set.dynamic_cell_position_percent(), -50);
  EXPECT_EQ(set.velocity_scale(), 0.0001);
  EXPECT_EQ(set.crc_download(), 1);
  EXPECT_EQ(with_user(fixtures::user_config().u16(466, 1)).crc_download(), -1);
  EXPECT_EQ(with_user(fixtures::user_config().u16(466, 2)).crc_download(), 0);
  EXPECT_EQ(with_user(fixtures::user_config()).velocity_scale(), 0.001);
  // 16 385 x 375/4096 = 1500.09: rounds to 1500; 5 x 375/4096 = 0.4577: 0.
  EXPECT_EQ(with_user(fixtures::user_config().u16(60, 16385)).user_sound_speed(), 1500);
}

TEST(ConfigSet, AnalogInputModes) {
  struct Row {
    InstrumentKind kind;
    std::uint16_t word;
    int input1, input2;
  } rows[] = {
      {InstrumentKind::Tervo, 0x0000, 0, 0},
      {InstrumentKind::Tervo, 0x0001, 1, 0},  // STANDARD on input 1
      {InstrumentKind::Tervo, 0x0012, 1, 1},
      {InstrumentKind::Tervo, 0x1200, 2, 2},   // WAVE on both
      {InstrumentKind::Tervo, 0x0102, 2, 1},   // first input WAVE, second STANDARD
      {InstrumentKind::Tervo, 0x1001, 2, 0},   // a later nibble overrides
      {InstrumentKind::Stilet, 0x0021, 2, 2},  // FAST on both
      {InstrumentKind::Stilet, 0x0102, 1, 2},  // SLOW on input 1
      {InstrumentKind::Stilet, 0x1000, 0, 0},  // the top nibble means nothing
  };
  // The two input modes are read from nibbles of the offset-70 word, and the same word decodes
  // differently for Tervo and Stilet.
  for (const auto& r : rows) {
    const ConfigSet set = with_user(fixtures::user_config().u16(70, r.word), r.kind);
    EXPECT_EQ(set.analog_input_mode(1), r.input1) << std::hex << r.word;
    EXPECT_EQ(set.analog_input_mode(2), r.input2) << std::hex << r.word;
  }
}

TEST(ConfigSet, Corvella4HzMode) {
  // Bit value 128 at offset 12 selects the 4 Hz mode, but only for a Corvella; 127 does not, and a
  // Tervo with 128 does not either.
  EXPECT_TRUE(
      with_user(fixtures::user_config().u16(12, 128), InstrumentKind::Corvella).corvella_4hz());
  EXPECT_FALSE(
      with_user(fixtures::user_config().u16(12, 127), InstrumentKind::Corvella).corvella_4hz());
  EXPECT_FALSE(
      with_user(fixtures::user_config().u16(12, 128), InstrumentKind::Tervo).corvella_4hz());
}

TEST(ConfigSet, TextFieldsStopAtTheFirstZero) {
  // CR and LF inside a text field are kept; only a zero byte ends it.
  const ConfigSet set = with_user(fixtures::user_config().text(40, "AB").text(256, "x\r\ny"));
  EXPECT_EQ(set.deployment_name(), "AB");
  EXPECT_EQ(set.comments(), "x\r\ny");
}

TEST(ConfigScan, UsualPlacesAndTheMisplacedNote) {
  const Bytes usual = fixtures::family_configuration(fixtures::kTrv, 16);
  ConfigSet set;
  // In the usual layout all three records are found and nothing is flagged as misplaced.
  EXPECT_EQ(datafiles::scan_configuration(usual, set), (ConfigFound{true, true, true, false}));

  // Two leading bytes shift every record off its usual place. The records are still found, but
  // misplaced is set.
  Bytes shifted = {0, 0};
  append(shifted, usual);
  ConfigSet moved;
  EXPECT_EQ(datafiles::scan_configuration(shifted, moved), (ConfigFound{true, true, true, true}));
}

TEST(ConfigScan, FirstAcceptedRecordOfEachKindWins) {
  Bytes block = fixtures::family_configuration(fixtures::kTrv, 16);
  append(block, fixtures::hardware_config("STL 2").build());
  ConfigSet set;
  datafiles::scan_configuration(block, set);
  // A later "STL" hardware record does not replace the first accepted "TRV" one.
  EXPECT_EQ(set.serial_number().substr(0, 3), "TRV");

  // A damaged first hardware record is passed over for a good later one.
  Bytes damaged;
  append(damaged, fixtures::hardware_config("STL 3").build(false));
  append(damaged, fixtures::hardware_config("TRV 4").build());
  ConfigSet second;
  const auto found = datafiles::scan_configuration(damaged, second);
  EXPECT_TRUE(found.hardware);
  // Using a later record than the usual place also counts as misplaced.
  EXPECT_TRUE(found.misplaced);
  EXPECT_EQ(second.serial_number(), "TRV 4");
}

TEST(ConfigScan, MessageTexts) {
  using datafiles::configuration_message;
  // With everything found and in place the message is empty. Otherwise it starts with the bare
  // file name, without the directory.
  EXPECT_EQ(configuration_message("/d/a.trv", {true, true, true, false}), "");
  EXPECT_EQ(configuration_message("/d/a.trv", {false, false, false, false}),
            "a.trv\r\rInvalid or missing hardware configuration."
            "\rInvalid or missing head configuration."
            "\rInvalid or missing user configuration.");
  // A single missing record is joined with one CR. The all-missing and misplaced texts begin with
  // a blank line.
  EXPECT_EQ(configuration_message("/d/a.trv", {true, false, true, false}),
            "a.trv\rInvalid or missing head configuration.");
  EXPECT_EQ(configuration_message("/d/a.trv", {true, true, true, true}),
            "a.trv\r\rNote that if the file is a raw recorder dump"
            "\rthe configuration (if) found may not belong to"
            "\rthe converted data.");
}

}  // namespace
