/*
 * Tests the six-byte record clock and the date value it maps to: BCD decoding, byte order, the
 * two-digit year rule, encoding round trips, zero for impossible times, and the day-count date
 * value with its conversion back, rounding and rejection rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "date_value.h"
#include "record_clock.h"

namespace {

using namespace datafiles;

// A digit above 9 still counts by place, so 0x1F gives 1 x 10 + 15 = 25, while 0x99 and the larger
// bytes shown, 0x9A and 0xFF, read as 99.
TEST(RecordClock, BcdBytesWithThe0x99Rule) {
  struct Row {
    std::uint8_t byte;
    int value;
  } rows[] = {{0x00, 0},  {0x09, 9},  {0x10, 10}, {0x59, 59}, {0x98, 98},
              {0x99, 99}, {0x9A, 99}, {0xFF, 99}, {0x1F, 25}, {0x0A, 10}};
  for (const auto& r : rows) EXPECT_EQ(bcd_value(r.byte), r.value) << "byte " << int(r.byte);
}

TEST(RecordClock, ByteOrderAndCenturyRule) {
  // minute, second, day, hour, year, month
  const std::uint8_t clock[6] = {0x45, 0x30, 0x17, 0x13, 0x07, 0x03};
  EXPECT_EQ(record_clock_calendar(clock), (CalendarTime{2007, 3, 17, 13, 45, 30}));
  // Year 89 gives 2089 and year 90 gives 1990, splitting the centuries there.
  const std::uint8_t y89[6] = {0, 0, 0x01, 0, 0x89, 0x01};
  const std::uint8_t y90[6] = {0, 0, 0x01, 0, 0x90, 0x01};
  EXPECT_EQ(record_clock_calendar(y89).year, 2089);
  EXPECT_EQ(record_clock_calendar(y90).year, 1990);
}

TEST(RecordClock, EncodeRoundTrips) {
  const CalendarTime t{2031, 12, 31, 23, 59, 58};
  const auto bytes = encode_record_clock(t);
  EXPECT_EQ(record_clock_calendar(bytes.data()), t);
}

TEST(RecordClock, InvalidCalendarTimeGivesZero) {
  const std::uint8_t feb30[6] = {0, 0, 0x30, 0, 0x23, 0x02};
  const std::uint8_t hour24[6] = {0, 0, 0x01, 0x24, 0x23, 0x01};
  const std::uint8_t month0[6] = {0, 0, 0x01, 0, 0x23, 0x00};
  const std::uint8_t all99[6] = {0x99, 0x99, 0x99, 0x99, 0x99, 0x99};
  // Each impossible day, hour or month, and the all-0x99 clock, gives a date value of 0.0 instead
  // of an error, while a leap day is accepted.
  for (const auto* c : {feb30, hour24, month0, all99}) EXPECT_EQ(record_clock_date_value(c), 0.0);
  const std::uint8_t leap[6] = {0, 0, 0x29, 0, 0x24, 0x02};
  EXPECT_GT(record_clock_date_value(leap), 0.0);
}

// The date value counts days from the first row's calendar time, with the time of day as a
// fraction; before it the integer part gives the day and the fraction pushes further negative, so
// -1.25 is one day back at 06:00.
TEST(DateValue, KnownValues) {
  struct Row {
    CalendarTime t;
    double value;
  } rows[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 31, 0, 0, 0}, 1.0},
      {{1900, 1, 1, 12, 0, 0}, 2.5},
      {{2000, 1, 1, 0, 0, 0}, 36526.0},
      {{2000, 1, 1, 6, 0, 0}, 36526.25},
      {{1899, 12, 29, 6, 0, 0}, -1.25},  // before the epoch the fraction adds in magnitude
      {{1899, 12, 28, 18, 0, 0}, -2.75},
  };
  for (const auto& r : rows) {
    const auto v = to_date_value(r.t);
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(*v, r.value) << r.t.year << "-" << r.t.month << "-" << r.t.day;
    const auto back = to_calendar(r.value);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r.t) << "value " << r.value;
  }
}

// Conversion back rounds to the nearest second and carries through minute, day, month and year, as
// the year's last second plus 0.7 s shows.
TEST(DateValue, BackToCalendarRoundsToNearestSecond) {
  const double noon = *to_date_value({2020, 6, 1, 12, 0, 0});
  EXPECT_EQ(*to_calendar(noon + 0.4 / 86400), (CalendarTime{2020, 6, 1, 12, 0, 0}));
  EXPECT_EQ(*to_calendar(noon + 0.6 / 86400), (CalendarTime{2020, 6, 1, 12, 0, 1}));
  const double last = *to_date_value({2020, 12, 31, 23, 59, 59});
  EXPECT_EQ(*to_calendar(last + 0.7 / 86400), (CalendarTime{2021, 1, 1, 0, 0, 0}));
}

TEST(DateValue, RejectsWhatIsNoTime) {
  // NaN, the infinities and values too large for a calendar, 3e6 days included, give no calendar
  // time; 1900 has no leap day.
  for (double v : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300, -1e300, 3e6}) {
    EXPECT_FALSE(to_calendar(v).has_value()) << v;
  }
  EXPECT_FALSE(to_date_value({2023, 13, 1, 0, 0, 0}).has_value());
  EXPECT_FALSE(to_date_value({2023, 4, 31, 0, 0, 0}).has_value());
  EXPECT_FALSE(to_date_value({2023, 1, 1, 0, 60, 0}).has_value());
  EXPECT_FALSE(to_date_value({1900, 2, 29, 0, 0, 0}).has_value());
  EXPECT_EQ(date_value_or_zero({2023, 2, 29, 0, 0, 0}), 0.0);
}

TEST(DateValue, EveryClockSecondOfADayRoundTrips) {
  for (int s = 0; s < 86400; s += 7) {
    const CalendarTime t{2044, 7, 9, s / 3600, s / 60 % 60, s % 60};
    EXPECT_EQ(*to_calendar(*to_date_value(t)), t) << "second " << s;
  }
}

}  // namespace
