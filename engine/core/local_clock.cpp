/*
 * Converts between calendar dates and whole seconds since the start of year 1, and reads the local
 * clock in that unit. Both conversions count years from March, so a leap day falls at the end of a
 * year, and split days into 400-year eras of 146097 days. They must keep the same 306-day shift to
 * undo each other. Out-of-range fields are not checked.
 */
#include "engine/core/local_clock.h"

#include <ctime>

namespace engine {

std::int64_t SecondsSinceYear1(int year, int month, int day, int hour, int minute, int second) {
  // Days from 0001-01-01 to the given date (days-from-civil, shifted to year 1).
  const int y = month <= 2 ? year - 1 : year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: that day gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFrom0000March = era * 146097 + doe;
  // 0001-01-01 is day 306 counted from 0000-03-01.
  const std::int64_t days = daysFrom0000March - 306;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

CalendarTime CalendarTimeOf(std::int64_t secondsSinceYear1) {
  std::int64_t days = secondsSinceYear1 / 86400;
  std::int64_t secondOfDay = secondsSinceYear1 % 86400;
  // Division truncates toward zero, so a negative count borrows a day: -1 becomes day -1, second
  // 86399.
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  // Civil-from-days, counted from 0000-03-01 as SecondsSinceYear1 counts.
  const std::int64_t z = days + 306;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing; otherwise the era's last day, 146096, would give year
  // 400 instead of 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  const int second = static_cast<int>(secondOfDay);
  return {year, month, day, second / 3600, second / 60 % 60, second % 60};
}

std::int64_t LocalClock::NowSecondsSinceYear1() const {
  if (standIn_) return standIn_();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return SecondsSinceYear1(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec);
}

}  // namespace engine
