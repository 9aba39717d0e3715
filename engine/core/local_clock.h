#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The device's local date and time, as the game's offline timestamps use it:
// whole seconds since the start of year 1 of the calendar, in local time.
// Tests set a stand-in clock.
class LocalClock {
 public:
  std::int64_t NowSecondsSinceYear1() const;
  void SetStandIn(std::function<std::int64_t()> clock) { standIn_ = std::move(clock); }

 private:
  std::function<std::int64_t()> standIn_;
};

// Whole seconds since 0001-01-01 00:00:00 of the proleptic Gregorian calendar.
std::int64_t SecondsSinceYear1(int year, int month, int day, int hour, int minute, int second);

// The date and time of a count of SecondsSinceYear1, back again.
struct CalendarTime {
  int year, month, day, hour, minute, second;
  bool operator==(const CalendarTime&) const = default;
};
CalendarTime CalendarTimeOf(std::int64_t secondsSinceYear1);

}  // namespace engine
