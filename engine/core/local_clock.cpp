#include "engine/core/local_clock.h"

#include <ctime>

namespace engine {

std::int64_t SecondsSinceYear1(int year, int month, int day, int hour, int minute, int second) {
  // Days from 0001-01-01 to the given date (days-from-civil, shifted to year 1).
  const int y = month <= 2 ? year - 1 : year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFrom0000March = era * 146097 + doe;
  // 0001-01-01 is day 306 counted from 0000-03-01.
  const std::int64_t days = daysFrom0000March - 306;
  return days * 86400 + hour * 3600 + minute * 60 + second;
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
