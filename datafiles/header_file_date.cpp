// Dates of the header file in the locale's date-and-time representation.
#include <locale.h>

#include <ctime>

#include "date_value.h"
#include "header_file.h"

namespace datafiles {

namespace {

constexpr const char* kInvalidDateTime = "Invalid DateTime";

// Day of the week (0 Sunday) and of the year (0 = 1 January) of a calendar
// date; 1970-01-01 was a Thursday.
std::tm to_tm(const CalendarTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  const std::int64_t days = date_detail::days_from_civil(t.year, t.month, t.day);
  tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);
  tm.tm_yday = static_cast<int>(days - date_detail::days_from_civil(t.year, 1, 1));
  tm.tm_isdst = 0;
  return tm;
}

// A time locale of the given name ("" takes LC_TIME from the environment),
// released on scope exit; the C locale when the name is not available.
class TimeLocale {
 public:
  explicit TimeLocale(const std::string& name)
      : locale_(newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0))) {
    if (locale_ == static_cast<locale_t>(0)) {
      locale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    }
  }
  ~TimeLocale() {
    if (locale_ != static_cast<locale_t>(0)) freelocale(locale_);
  }
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;
  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

}  // namespace

std::string header_date_text(double date_value, const std::string& locale_name) {
  const std::optional<CalendarTime> calendar = to_calendar(date_value);
  if (!calendar) return kInvalidDateTime;
  const std::tm tm = to_tm(*calendar);
  const TimeLocale locale(locale_name);
  if (locale.get() == static_cast<locale_t>(0)) return kInvalidDateTime;
  char buf[128];
  const std::size_t n = strftime_l(buf, sizeof buf, "%c", &tm, locale.get());
  if (n == 0) return kInvalidDateTime;
  return std::string(buf, n);
}

}  // namespace datafiles
