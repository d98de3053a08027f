/*
 * Converts between whole seconds since 1970 and calendar fields, and between those and ISO texts,
 * by way of a day count. Parsing checks the fields with valid_calendar before converting them, so
 * impossible dates are rejected rather than rolled into the next month.
 */
#include "calendar.h"

#include <cstdio>

namespace sim {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (era-based algorithm).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // Counting years from March puts the leap day at the end of the year. For example, 1970-01-01
  // becomes y 1969, era 4, yoe 369 and doy 306, giving doe 135080; 4 * 146097 + 135080 - 719468 =
  // 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of days_from_civil; era uses floor division so that negative day counts fall in the
// right 400-year era.
void civil_from_days(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// The table allows 29 February in every year; the leap rule then rejects it, for example, in 1900
// but not in 2000.
bool valid_calendar(const CalendarTime& t) {
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1]) return false;
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  if (t.month == 2 && t.day == 29 && !leap) return false;
  return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
         t.second < 60;
}

}  // namespace

CalendarTime calendar_from_seconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // C++ division truncates toward zero, so -1 s would give day 0 and rest -1. Moving to day -1
  // with rest 86399 yields 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    days -= 1;
  }
  CalendarTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

std::int64_t seconds_from_calendar(const CalendarTime& t) {
  return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::optional<std::int64_t> parse_iso_time(const std::string& text) {
  CalendarTime t;
  char sep = 0;
  int used = 0;
  // %n is not counted in the return value; comparing the characters consumed with the text length
  // rejects trailing characters.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep,
                  &t.hour, &t.minute, &t.second, &used) != 7 ||
      static_cast<std::size_t>(used) != text.size() || (sep != 'T' && sep != ' ') ||
      !valid_calendar(t)) {
    return std::nullopt;
  }
  return seconds_from_calendar(t);
}

std::string format_iso_time(std::int64_t seconds) {
  const CalendarTime t = calendar_from_seconds(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// For example, 43200 s (noon on 1970-01-01) gives 25569.5.
double date_value_from_seconds(double seconds) {
  // 1970-01-01 is day 25569 after 1899-12-30.
  return seconds / 86400.0 + 25569.0;
}

}  // namespace sim
