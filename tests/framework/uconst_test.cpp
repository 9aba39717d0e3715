/*
 * Checks that UConst::Key builds preference keys by putting one or two numbers into a format.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/uconst.h"

namespace framework_test {
namespace {

using pellmire::UConst;

TEST(UConstKey, PutsEnumerationNumbersInDecimalInPlaceOfThePlaceholders) {
  struct OneNumber {
    std::string_view format;
    int value;
    const char* expected;
  };
  // A placeholder is filled wherever it occurs, so "{0}-{0}" with 7 gives "7-7"; a format without
  // one comes back unchanged and the number is ignored.
  const OneNumber one[] = {
      {UConst::Key_BallCount, 1, "ballCount1"},
      {UConst::Key_BallCount, 0, "ballCount0"},
      {UConst::Key_PowerUpState, 4, "pus4"},
      {UConst::Key_SpeedLevel, 12, "speedLevel12"},
      {UConst::Key_PrestigeLevel, 3, "prestigeLevel3"},
      {"{0}-{0}", 7, "7-7"},
      {"money", 5, "money"},
  };
  for (const OneNumber& c : one) {
    EXPECT_EQ(UConst::Key(c.format, c.value), c.expected) << c.format;
  }

  struct TwoNumbers {
    std::string_view format;
    int first;
    int second;
    const char* expected;
  };
  // The digit in the braces picks the value, not its place in the text: "{1}/{0}" with 1 and 2
  // gives "2/1".
  const TwoNumbers two[] = {
      {UConst::Key_IsGetSkill, 2, 3, "isGetSkill23"},
      {UConst::Key_IsGetSkill, 0, 0, "isGetSkill00"},
      {UConst::Key_IsGetSkill, 10, 1, "isGetSkill101"},
      {"{1}/{0}", 1, 2, "2/1"},
  };
  for (const TwoNumbers& c : two) {
    EXPECT_EQ(UConst::Key(c.format, c.first, c.second), c.expected) << c.format;
  }
}

}  // namespace
}  // namespace framework_test
