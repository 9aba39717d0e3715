#include "game/field/view/brick_number.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pellmire {
namespace {

TEST(ShortBrickNumber, ThreeSignificantDigitsCutNeverRoundedUp) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1K"},
      {1009, "1K"},  // 1.009: the cut leaves no decimals worth showing
      {1050, "1.05K"},
      {1999, "1.99K"},  // cut, not rounded to 2K
      {11011, "11K"},
      {12345, "12.3K"},
      {999999, "999K"},
      {1000000, "1M"},
      {1275255, "1.27M"},
      {1200000, "1.2M"},  // a trailing zero goes
      {80404020, "80.4M"},
      {2057305869, "2.05B"},
      {2147483647, "2.14B"},
      {-1500, "-1.5K"},
  };
  for (const Case& c : cases) {
    std::array<char, 16> buffer{};
    EXPECT_EQ(std::string(ShortBrickNumber(c.value, buffer)), c.text) << c.value;
  }
}

}  // namespace
}  // namespace pellmire
