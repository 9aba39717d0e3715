/*
 * Builds save-key names from patterns by putting numbers in place of {0} and {1}, and compares the
 * resulting text. The result has a fixed capacity, so the tests also cover what happens at that
 * limit and that no pattern in the table comes near enough to be cut.
 */
#include "framework/save_key_name.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/save_keys.h"

namespace framework_test {
namespace {

using pellmire::SaveKey;
using pellmire::SaveKeyName;
using pellmire::SaveKeys;

TEST(SaveKeyName, PutsEnumerationNumbersInDecimalInPlaceOfThePlaceholders) {
  struct OneNumber {
    std::string_view format;
    int value;
    const char* expected;
  };
  // The last rows show that a placeholder may repeat, that a pattern without one ignores the
  // number, and that a minus sign is kept.
  const OneNumber one[] = {
      {SaveKeys::Name(SaveKey::BallCount), 1, "ballCount1"},
      {SaveKeys::Name(SaveKey::BallCount), 0, "ballCount0"},
      {SaveKeys::Name(SaveKey::PowerUpState), 4, "pus4"},
      {SaveKeys::Name(SaveKey::SpeedLevel), 12, "speedLevel12"},
      {SaveKeys::Name(SaveKey::PrestigeLevel), 3, "prestigeLevel3"},
      {"{0}-{0}", 7, "7-7"},
      {"money", 5, "money"},
      {"level{0}", -12, "level-12"},
  };
  for (const OneNumber& c : one) {
    EXPECT_EQ(SaveKeyName(c.format, {c.value}).View(), c.expected) << c.format;
  }

  struct TwoNumbers {
    std::string_view format;
    int first;
    int second;
    const char* expected;
  };
  // Numbers are joined without a separator, so 10 and 1 give 101. Placeholders go by their number
  // and not by position, as {1}/{0} shows.
  const TwoNumbers two[] = {
      {SaveKeys::Name(SaveKey::IsGetSkill), 2, 3, "isGetSkill23"},
      {SaveKeys::Name(SaveKey::IsGetSkill), 0, 0, "isGetSkill00"},
      {SaveKeys::Name(SaveKey::IsGetSkill), 10, 1, "isGetSkill101"},
      {"{1}/{0}", 1, 2, "2/1"},
      {"x{1}{2}", 1, 2, "x2{2}"},  // only {0} and {1} are placeholders
  };
  for (const TwoNumbers& c : two) {
    EXPECT_EQ(SaveKeyName(c.format, {c.first, c.second}).View(), c.expected) << c.format;
  }
}

TEST(SaveKeyName, ANameLongerThanItsRoomIsCutAtTheRoom) {
  // Five characters too long before the placeholder is even reached, so the cut falls in the plain
  // text.
  const std::string longPattern(SaveKeyName::kCapacity + 5, 'k');
  const SaveKeyName name(longPattern + "{0}", {7});
  EXPECT_EQ(name.View(), longPattern.substr(0, SaveKeyName::kCapacity));
}

TEST(SaveKeyName, TheLongestTableNameWithTheWidestIndicesFits) {
  for (const pellmire::SaveKeyRow& row : pellmire::kSaveKeyTable) {
    // The smallest int is the widest in decimal, with 11 characters. It is written as a
    // subtraction because 2147483648 does not fit an int literal.
    const SaveKeyName name(row.pattern, {-2147483647 - 1, -2147483647 - 1});
    const std::string_view view = name.View();
    // Strictly less, because a name that had been cut would be exactly as long as the capacity.
    EXPECT_LT(view.size(), SaveKeyName::kCapacity) << row.pattern;
    EXPECT_EQ(view.find('{'), std::string_view::npos) << row.pattern;
  }
}

}  // namespace
}  // namespace framework_test
