// The encoder's building blocks: calendar conversions, the BCD record clock,
// the record checksum and saturating quantisation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calendar.h"
#include "record_buffer.h"

namespace {

// Date values count whole days plus the fraction of a day. Six hours adds 0.25, and one second
// before midnight leaves 1/86400 short of the next whole day.
TEST(Calendar, RoundTripsAndDateValues) {
  struct Case {
    const char* text;
    double date_value;
  } cases[] = {{"1899-12-30T00:00:00", 0.0},
               {"1970-01-01T00:00:00", 25569.0},
               {"2000-02-29T12:00:00", 36585.5},
               {"2024-01-01T06:00:00", 45292.25},
               {"2089-12-31T23:59:59", 69399.0 - 1.0 / 86400.0}};
  for (const Case& c : cases) {
    const auto seconds = sim::parse_iso_time(c.text);
    ASSERT_TRUE(seconds.has_value()) << c.text;
    EXPECT_EQ(sim::format_iso_time(*seconds), c.text);
    EXPECT_NEAR(sim::date_value_from_seconds(static_cast<double>(*seconds)), c.date_value, 1e-9)
        << c.text;
  }
  // The rejected inputs are an invalid leap day, month 13, hour 24, a missing time part and a
  // trailing zone suffix.
  for (const char* bad : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00",
                          "2024-01-01", "2024-01-01T00:00:00Z", ""})
    EXPECT_FALSE(sim::parse_iso_time(bad).has_value()) << bad;
}

TEST(RecordClock, EncodesMinuteSecondDayHourYearMonthAsBcd) {
  // Bytes come in the order minute, second, day, hour, two-digit year, month, each written as BCD,
  // so 45 minutes becomes 0x45.
  const auto clock = sim::encode_record_clock({2007, 11, 28, 19, 45, 3});
  const std::uint8_t expected[6] = {0x45, 0x03, 0x28, 0x19, 0x07, 0x11};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(clock[i], expected[i]) << "byte " << i;
  // The clock accepts 1990 and 2089 but not 2090.
  EXPECT_TRUE(sim::clock_representable(1990));
  EXPECT_TRUE(sim::clock_representable(2089));
  EXPECT_FALSE(sim::clock_representable(2090));
}

TEST(RecordBuffer, FramesSizeAndChecksum) {
  std::vector<std::uint8_t> out{0x11};  // a byte before the record
  // The record is appended after the existing byte: sync 0xA5, id 0x30, a 16-bit size, then fields
  // at byte offsets within the record and a trailing checksum. The size field reads 12, the
  // record's 24 bytes counted as 16-bit words.
  sim::RecordBuffer r(out, 0x30, 24);
  r.put_u16(4, 0x1234);
  r.put_s16_counts(10, -2.6);
  r.put_u16_counts(6, 70000.0);  // saturates
  r.put_u8_counts(18, -5);       // saturates at 0
  EXPECT_EQ(r.finish(), 1u);
  ASSERT_EQ(out.size(), 25u);
  EXPECT_EQ(out[1], 0xA5);
  EXPECT_EQ(out[2], 0x30);
  EXPECT_EQ(out[3] | out[4] << 8, 12);
  EXPECT_EQ(out[5] | out[6] << 8, 0x1234);
  EXPECT_EQ(static_cast<std::int16_t>(out[11] | out[12] << 8), -3);  // half away from zero
  EXPECT_EQ(out[7] | out[8] << 8, 65535);
  EXPECT_EQ(out[19], 0);
  // The checksum is 0xB58C plus the eleven little-endian words before it, kept to 16 bits and
  // stored in the record's last two bytes.
  std::uint32_t sum = 0xB58C;
  for (int i = 0; i < 11; ++i) sum += out[1 + 2 * i] | out[2 + 2 * i] << 8;
  EXPECT_EQ(sum & 0xFFFF, static_cast<unsigned>(out[23] | out[24] << 8));
}

// Values round half away from zero and clamp to the given bounds. NaN becomes 0, while infinity
// and huge values clamp to the nearest bound.
TEST(Quantise, RoundsHalfAwayAndGuardsNonFinite) {
  EXPECT_EQ(sim::quantise(2.5, -10, 10), 3);
  EXPECT_EQ(sim::quantise(-2.5, -10, 10), -3);
  EXPECT_EQ(sim::quantise(NAN, -10, 10), 0);
  EXPECT_EQ(sim::quantise(INFINITY, -10, 10), 10);
  EXPECT_EQ(sim::quantise(-1e300, -10, 10), -10);
}

}  // namespace
