// Date values: fractional days since 1899-12-30 00:00, the one time encoding of
// the data-file side. The whole part counts days, the fraction is the time of
// day. Before the epoch the whole part is negative and the fraction still adds
// time of day in magnitude (-1.25 is 1899-12-29 06:00), as the platform's date
// values do. Every conversion between calendar times and date values lives here.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace datafiles {

struct CalendarTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  bool operator==(const CalendarTime&) const = default;
};

// Years the conversion accepts, as the platform's date values do.
inline constexpr int kFirstDateYear = 100;
inline constexpr int kLastDateYear = 9999;

namespace date_detail {

inline constexpr bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

inline constexpr int days_in_month(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
inline constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

inline constexpr void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

inline constexpr std::int64_t kEpochDays = days_from_civil(1899, 12, 30);

}  // namespace date_detail

// True for a real calendar date and time of day within the accepted years.
inline constexpr bool is_valid_calendar(const CalendarTime& t) {
  if (t.year < kFirstDateYear || t.year > kLastDateYear) return false;
  if (t.month < 1 || t.month > 12) return false;
  if (t.day < 1 || t.day > date_detail::days_in_month(t.year, t.month)) return false;
  return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
         t.second <= 59;
}

// Date value of a calendar time; nullopt when the calendar time is not valid.
inline std::optional<double> to_date_value(const CalendarTime& t) {
  if (!is_valid_calendar(t)) return std::nullopt;
  const auto days = static_cast<double>(date_detail::days_from_civil(t.year, t.month, t.day) -
                                        date_detail::kEpochDays);
  const double time = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
  return days < 0 ? days - time : days + time;
}

// Date value of a calendar time, 0 for a time that is not valid (the system's
// "no time" value).
inline double date_value_or_zero(const CalendarTime& t) { return to_date_value(t).value_or(0.0); }

// Calendar time of a date value, rounded to the nearest second; nullopt for NaN,
// infinities and values outside the accepted years.
inline std::optional<CalendarTime> to_calendar(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  constexpr double kMin = static_cast<double>(date_detail::days_from_civil(kFirstDateYear, 1, 1) -
                                              date_detail::kEpochDays);
  constexpr double kMax = static_cast<double>(
      date_detail::days_from_civil(kLastDateYear + 1, 1, 1) - date_detail::kEpochDays);
  if (value <= kMin - 1.0 || value >= kMax) return std::nullopt;
  double whole = std::trunc(value);
  auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(value - whole) * 86400.0));
  auto day = static_cast<std::int64_t>(whole);
  if (seconds >= 86400) {  // rounded up to midnight: the next calendar day
    seconds -= 86400;
    day += 1;
  }
  CalendarTime t;
  date_detail::civil_from_days(day + date_detail::kEpochDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  if (!is_valid_calendar(t)) return std::nullopt;
  return t;
}

}  // namespace datafiles
