/*
 * Builds fixture data files as byte vectors from Record builders. Helpers make runs of wave,
 * single-point, velocimeter and profile records at clock times counted from kStart. The family_*
 * functions make the three configuration records for a name index, and all_fixture_files() joins
 * these with with() into named files. Each file is tagged with a selector byte that chooses its
 * file name and method; corpus_bytes() puts that byte in front of the file.
 */
#include "fixture_files.h"

#include <array>
#include <cstdio>

namespace fixtures {

namespace {

// Start time of every fixture burst and the clock written into the user configuration.
const CalendarTime kStart = {2021, 3, 14, 9, 26, 53};

// Carries minutes into the hour only and never touches the day: adding 40 to minute 26 gives
// minute 6 of the next hour.
CalendarTime minutes_after(const CalendarTime& t, int minutes) {
  CalendarTime u = t;
  u.minute += minutes;
  u.hour += u.minute / 60;
  u.minute %= 60;
  return u;
}

// The header announces `announced` samples while `samples` sample records follow, so the two can
// differ; the sample at offset 4 steps by 37 from 10000.
Bytes wave_burst(const CalendarTime& t, std::uint16_t announced, int samples) {
  Bytes out;
  append(out, wave_header(t, announced).s16(12, 700).s16(30, 40).u16(18, 1234).u8(32, 90).build());
  for (int i = 0; i < samples; ++i) {
    append(out, wave_sample(static_cast<std::uint16_t>(10000 + 37 * i))
                    .u16(6, 9000)
                    .s16(10, -120)
                    .s16(12, 55)
                    .s16(14, 7)
                    .u16(16, 9100)
                    .u8(18, 80)
                    .u8(19, 81)
                    .u8(20, 82)
                    .u8(21, 60)
                    .build());
  }
  return out;
}

// A 36-byte 0x06 record, then `records` single-point records of 3*3 + 32 + 1 = 42 bytes each, with
// the word at 26 counting up from 9800.
Bytes single_point_burst(const CalendarTime& t, int records) {
  Bytes out;
  append(out, Record(0x06, 36).build());
  for (int i = 0; i < records; ++i) {
    append(out, single_point_sample(t)
                    .u8(24, 0)
                    .u16(26, static_cast<std::uint16_t>(9800 + i))
                    .s16(28, 1250)
                    .s16(30, -20)
                    .s16(32, 31)
                    .s16(34, 4)
                    .u8(36, 70)
                    .u8(37, 71)
                    .u8(38, 72)
                    .build());
  }
  return out;
}

// A 28-byte 0x11 record, a 0x12 header announcing `announced` samples, then `samples` 0x10 records
// of 4*3 + 12 = 24 bytes each.
Bytes velocimeter_burst(const CalendarTime& t, std::uint16_t announced, int samples) {
  Bytes out;
  append(out, Record(0x11, 28).clock(4, t).u16(10, 132).u16(12, 15000).s16(14, 900).build());
  append(out,
         velocimeter_header(t, announced).u8(12, 99).u8(13, 98).u8(14, 97).s16(30, 12).build());
  for (int i = 0; i < samples; ++i) {
    append(out, velocimeter_sample()
                    .u16(6, static_cast<std::uint16_t>(5000 + i))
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

Bytes profile(std::uint8_t id, std::size_t size, const CalendarTime& t) {
  return Record(id, size).clock(4, t).u8(25, 1).build();
}

// Takes `a` by value so that nested calls build one concatenation.
Bytes with(Bytes a, const Bytes& b) {
  append(a, b);
  return a;
}

}  // namespace

std::string fuzz_file_name(std::uint8_t selector) {
  static const std::array<const char*, 8> kNames = {
      "deploy.crv", "deploy.crp", "deploy.stl", "deploy.trv",
      "deploy.lmx", "deploy.frn", "deploy.dat", "survey.crv/deploy.trv"};
  // Only the low three bits index the eight names; the last one names a folder and a file.
  return kNames[selector & 7];
}

// Bits 3-4 plus one, so the method is 1 to 4.
int fuzz_method(std::uint8_t selector) { return 1 + ((selector >> 3) & 3); }

std::uint8_t selector(int name_index, int method) {
  // Inverse of the two functions above: selector(kTrv, 4) = 3 | 3 << 3 = 27, which gives
  // deploy.trv and method 4.
  return static_cast<std::uint8_t>((name_index & 7) | ((method - 1) & 3) << 3);
}

Bytes FixtureFile::corpus_bytes() const {
  Bytes out = {selector};
  append(out, file);
  return out;
}

Record family_hardware(int name_index) {
  // Indices 6 and 7 repeat the serials of indices 0 and 3.
  static const std::array<const char*, 8> kSerials = {"CRV 1234", "CRV 2345", "STL 4567",
                                                      "TRV 3456", "CRV 5678", "CRQ 6789",
                                                      "CRV 1234", "TRV 3456"};
  return hardware_config(kSerials[name_index & 7])
      .u16(22, 3)
      .u16(24, 4)
      .u16(26, 144)
      .u16(28, 1)
      .text(42, "3.36");
}

Record family_head(int name_index) {
  static const std::array<const char*, 8> kHeads = {"A1B 1001", "CRP 0001", "STL 0101", "TRV 1000",
                                                    "CRL 0001", "FRN 1000", "A1B 1001", "TRV 1000"};
  static const std::array<std::uint16_t, 8> kKhz = {2000, 1000, 6000, 1000, 2000, 190, 2000, 600};
  Record head = head_config(kHeads[name_index & 7], kKhz[name_index & 7]).u16(4, 7);
  const std::int16_t matrix[9] = {6461, -3232, -3232, 0, -5596, 5596, 1506, 1506, 1506};
  // The same nine signed words go to offsets 30 to 46 for every family.
  for (int i = 0; i < 9; ++i) head.s16(30 + 2 * static_cast<std::size_t>(i), matrix[i]);
  return head;
}

Record family_user(int name_index, std::uint16_t burst_samples) {
  // Three beams; ten cells for the kCrp and kTrv families and one for the rest.
  Record user = user_config(3, name_index == kCrp || name_index == kTrv ? 10 : 1);
  user.u16(4, 50)
      .u16(6, 400)
      .u16(8, 12)
      .u16(10, 300)
      .u16(12, 20)
      .u16(14, 60)
      .u16(16, 60)
      .u16(20, 0x0060)
      .u16(30, 1)
      .u16(32, 2)
      .u16(36, 256 * 5)
      .u16(38, 600)
      .text(40, "SEEDS")
      .clock(48, kStart)
      .u32(54, 3600)
      .u16(58, 0x0002)
      .u16(62, burst_samples)
      .u16(66, 1)
      .u16(70, 0x0021)
      .u16(72, 10123)
      .u16(74, 350)
      .text(256, "first line\r\nsecond line")
      .u16(436, 0x0013)
      .s16(438, 16384)
      .u16(440, 45)
      .u16(442, 700)
      .u16(444, 256 * 10)
      .u16(446, burst_samples)
      .u16(448, 20)
      .u16(466, 3);
  // Overwrites the 60 set at offset 16 above, so this line must stay after the chain.
  if (name_index == kStl) user.u16(452, burst_samples).u16(16, 8);
  return user;
}

Bytes family_configuration(int name_index, std::uint16_t burst_samples) {
  // Hardware, head and user records, in that order, each with a good checksum.
  return configuration(family_hardware(name_index), family_head(name_index),
                       family_user(name_index, burst_samples));
}

std::vector<FixtureFile> all_fixture_files() {
  std::vector<FixtureFile> out;
  const auto t = [](int minutes) { return minutes_after(kStart, minutes); };
  const Bytes good_sample = wave_sample(10000).build();
  // Same bytes as good_sample except the checksum word, which build(false) spoils.
  const Bytes bad_sample = wave_sample(10000).build(false);

  // One file per family.
  out.push_back({"family_corvella", selector(kCrv, 1),
                 with(with(family_configuration(kCrv, 8), single_point_burst(t(0), 9)),
                      single_point_burst(t(10), 9))});
  out.push_back({"family_corvella_profiler", selector(kCrp, 1),
                 with(with(family_configuration(kCrp, 16), profile(0x21, 122, t(0))),
                      wave_burst(t(1), 16, 16))});
  out.push_back({"family_stilet", selector(kStl, 1),
                 with(family_configuration(kStl, 260), velocimeter_burst(t(0), 260, 260))});
  out.push_back({"family_tervo_mlmst", selector(kTrv, 4),
                 with(with(with(family_configuration(kTrv, 16), profile(0x24, 210, t(0))),
                           wave_burst(t(1), 16, 16)),
                      wave_burst(t(20), 16, 16))});
  // The same family configuration as the file above, run with method 3 instead of 4.
  out.push_back({"family_tervo_mlm", selector(kTrv, 3),
                 with(family_configuration(kTrv, 16), wave_burst(t(1), 16, 16))});
  // The Lumex and Ferrun configurations announce no burst samples, and their files hold profile
  // records only.
  out.push_back({"family_lumex", selector(kLmx, 1),
                 with(with(family_configuration(kLmx, 0), profile(0x22, 50, t(0))),
                      profile(0x25, 138, t(1)))});
  out.push_back({"family_ferrun", selector(kFrn, 1),
                 with(with(family_configuration(kFrn, 0), profile(0x23, 36, t(0))),
                      profile(0x26, 124, t(1)))});

  // One file per walked record id, without a user configuration so that the
  // computed sizes are free.
  struct IdRow {
    std::uint8_t id;
    std::size_t size;
    int name_index;
  };
  const IdRow ids[] = {{0x01, 42, kCrv},  {0x06, 36, kCrv},  {0x08, 16, kStl}, {0x09, 20, kStl},
                       {0x10, 24, kStl},  {0x11, 28, kStl},  {0x12, 42, kStl}, {0x20, 138, kTrv},
                       {0x21, 50, kTrv},  {0x22, 44, kLmx},  {0x23, 38, kLmx}, {0x24, 138, kTrv},
                       {0x25, 132, kLmx}, {0x26, 126, kFrn}, {0x30, 24, kTrv}, {0x31, 60, kTrv},
                       {0x40, 48, kFrn},  {0x41, 40, kFrn},  {0x42, 40, kFrn}, {0x80, 42, kCrv}};
  for (const auto& row : ids) {
    Bytes file;
    append(file, family_hardware(row.name_index).build());
    append(file, family_head(row.name_index).build());
    for (int i = 0; i < 3; ++i) {
      // Three records a minute apart; the middle one gets a spoiled checksum, so each file has a
      // failure between two good records.
      append(file, Record(row.id, row.size).clock(4, t(i)).u16(10, 4).build(i != 1));
    }
    char name[16];
    // "record_id_", two hex digits and the terminator fit in 16 bytes.
    std::snprintf(name, sizeof name, "record_id_%02x", row.id);
    out.push_back({name, selector(row.name_index, 1), file});
  }

  // Fixtures named after their defect.
  Bytes truncated = with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 5));
  // Cuts 9 bytes off the last 24-byte sample, so the data ends inside a record.
  truncated.resize(truncated.size() - 9);
  out.push_back({"last_record_truncated", selector(kTrv, 4), truncated});

  // A bare frame of sync, id and a size field of 0 words, followed by a well-formed profile.
  out.push_back({"free_size_record_size0", selector(kFrn, 1),
                 with(with(family_configuration(kFrn, 0), Bytes{0xA5, 0x41, 0x00, 0x00}),
                      profile(0x23, 36, t(0)))});
  // The same with a size field of 1 word, a 2-byte frame.
  out.push_back({"free_size_record_size1", selector(kFrn, 1),
                 with(with(family_configuration(kFrn, 0), Bytes{0xA5, 0x42, 0x01, 0x00}),
                      profile(0x23, 36, t(0)))});

  Bytes mid = with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 3));
  // A sample with a spoiled checksum between two bursts.
  append(mid, bad_sample);
  append(mid, wave_burst(t(5), 16, 3));
  out.push_back({"bad_checksum_mid", selector(kTrv, 1), mid});

  // Three bytes, fewer than the 4 a frame header takes.
  out.push_back({"short_file", selector(kTrv, 1), Bytes{0xA5, 0x31, 0x1E}});
  out.push_back({"empty_file", selector(kTrv, 1), Bytes{}});

  Bytes undated = family_configuration(kTrv, 16);
  // Samples only: no header or other record in this file carries a clock.
  for (int i = 0; i < 4; ++i) append(undated, good_sample);
  out.push_back({"no_dated_record", selector(kTrv, 1), undated});

  // Name index 7 names a .trv file inside a .crv folder.
  out.push_back({"crv_folder_holding_trv_file", selector(kTrvInCrvFolder, 4),
                 with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 16))});

  // Name index 6 gives the .dat name.
  out.push_back({"unknown_extension", selector(kNoKind, 1),
                 with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 4))});

  // Tervo configuration and bursts under a .crv name.
  out.push_back({"kind_mismatch_tervo_named_crv", selector(kCrv, 1),
                 with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 4))});

  // Six leading bytes, none of them the sync byte, so the walk passes over them before the
  // configuration.
  Bytes misplaced = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
  append(misplaced, family_configuration(kTrv, 16));
  append(misplaced, wave_burst(t(0), 16, 4));
  out.push_back({"misplaced_configuration", selector(kTrv, 4), misplaced});

  Bytes no_user;
  append(no_user, family_hardware(kCrv).build());
  append(no_user, family_head(kCrv).build());
  // Two beams, so these single-point records are 3*2 + 32 = 38 bytes.
  append(no_user, single_point_sample(t(0), 2).build());
  append(no_user, single_point_sample(t(1), 2).build());
  out.push_back({"missing_user_configuration", selector(kCrv, 1), no_user});

  Record damaged(0x31, 60);
  // A whole good sample is copied to offsets 10-33 of a 60-byte header whose checksum is spoiled.
  // Dropping that header moves the walk one byte on, and the sync byte at offset 10 becomes the
  // next candidate.
  for (std::size_t i = 0; i < good_sample.size(); ++i) damaged.u8(10 + i, good_sample[i]);
  Bytes sync_inside = family_configuration(kTrv, 16);
  append(sync_inside, damaged.build(false));
  append(sync_inside, wave_burst(t(1), 16, 3));
  out.push_back({"sync_byte_inside_damaged_record", selector(kTrv, 4), sync_inside});

  // Only ten of the 16 announced samples come before the next header.
  out.push_back({"burst_cut_short_by_next_header", selector(kTrv, 4),
                 with(with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 10)),
                      wave_burst(t(20), 16, 16))});

  // The header and its records give 20 samples where the configuration says 16.
  out.push_back({"burst_longer_than_configured", selector(kTrv, 4),
                 with(with(family_configuration(kTrv, 16), wave_burst(t(0), 20, 20)),
                      wave_burst(t(20), 16, 16))});

  // Configured and announced as 4100 samples, with only 40 present.
  out.push_back({"velocimeter_decimated", selector(kStl, 1),
                 with(family_configuration(kStl, 4100), velocimeter_burst(t(0), 4100, 40))});

  // Nine bytes with several sync bytes in them, placed between two bursts.
  out.push_back({"garbage_between_records", selector(kTrv, 4),
                 with(with(with(family_configuration(kTrv, 16), wave_burst(t(0), 16, 8)),
                           Bytes{0xA5, 0xA5, 0x30, 0x00, 0xA5, 0x07, 0x01, 0x02, 0xA5}),
                      wave_burst(t(30), 16, 8))});
  return out;
}

}  // namespace fixtures
