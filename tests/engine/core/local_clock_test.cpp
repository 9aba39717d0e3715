/*
 * Checks the conversion between calendar dates and seconds counted from the start of year 1, in
 * both directions, and the clock that reports the present in that count. The clock is tested with
 * a replaceable time source and with the device's own time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/local_clock.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

TEST(SecondsSinceYear1, CountsWholeSecondsFromTheStartOfYearOne) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::int64_t expected;
  };
  // The first moment of year 1 counts as 0. March 1 of that year is 31 + 28 = 59 days later, and
  // 59 * 86400 = 5097600.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 0, 86400},
      {1, 3, 1, 0, 0, 0, 5097600},
      {1900, 3, 1, 0, 0, 0, 59931705600},  // 1900 has no leap day
      {1970, 1, 1, 0, 0, 0, 62135596800},
      {2000, 1, 1, 0, 0, 0, 63082281600},
      {2000, 2, 29, 0, 0, 0, 63087379200},  // leap day of a leap century
      {2000, 3, 1, 0, 0, 0, 63087465600},
      {2024, 2, 29, 12, 30, 15, 63844806615},
      {9999, 12, 31, 23, 59, 59, 315537897599},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::SecondsSinceYear1(c.year, c.month, c.day, c.hour, c.minute, c.second),
              c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(LocalClock, ReadsTheStandInWhenOneIsSet) {
  testing_support::TestWorld world;
  std::int64_t now = engine::SecondsSinceYear1(2025, 6, 1, 8, 0, 0);
  // The function captures now by reference and is called for each reading, so the later change of
  // 601 seconds shows without setting it again.
  world.ctx.Clock().SetStandIn([&] { return now; });
  EXPECT_EQ(world.ctx.Clock().NowSecondsSinceYear1(), now);
  now += 601;
  EXPECT_EQ(world.ctx.Clock().NowSecondsSinceYear1(), now);
}

TEST(LocalClock, DeviceClockReadsAPresentDayDate) {
  const engine::LocalClock clock;
  const std::int64_t now = clock.NowSecondsSinceYear1();
  // The real time is not known to the test, so it only checks for a plausible range; a count from
  // another starting year, such as 1970, would fall far below it.
  EXPECT_GT(now, engine::SecondsSinceYear1(2024, 1, 1, 0, 0, 0));
  EXPECT_LT(now, engine::SecondsSinceYear1(2200, 1, 1, 0, 0, 0));
}

}  // namespace
}  // namespace core_test

namespace local_clock_round_trip_test {

TEST(CalendarTimeOf, GivesBackTheDateAndTimeThatMadeTheCount) {
  // The dates sit where a day count easily slips by one: the first day of all, the last second of
  // a leap day, the 366th day of a leap year, and March 1 of 2100, a century year without a leap
  // day.
  const engine::CalendarTime times[] = {
      {1, 1, 1, 0, 0, 0},        {1970, 1, 1, 0, 0, 0},   {2000, 2, 29, 23, 59, 59},
      {2026, 12, 24, 20, 31, 5}, {2100, 3, 1, 12, 0, 30}, {2024, 12, 31, 0, 0, 1},
  };
  for (const engine::CalendarTime& t : times) {
    const std::int64_t count =
        engine::SecondsSinceYear1(t.year, t.month, t.day, t.hour, t.minute, t.second);
    EXPECT_EQ(engine::CalendarTimeOf(count), t) << t.year << "-" << t.month << "-" << t.day;
  }
}

}  // namespace local_clock_round_trip_test
