// The save as one line of text: every value comes back as it went in, and a
// damaged or foreign line is refused with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "app/save/save_line.h"

namespace pellmire {
namespace {

TEST(SaveLine, EveryKindOfValueComesBackExactly) {
  SaveValues values;
  values["gameLevel"] = 57;
  values["lowest"] = INT_MIN;
  values["highest"] = INT_MAX;
  // 0.1 has no exact binary form, so the text must carry enough digits to read back as the very
  // same float; the comparison below allows no rounding.
  values["puaddDur"] = 0.1f;
  values["tiny"] = 1e-38f;
  values["negativeZero"] = -0.0f;
  values["huge"] = std::numeric_limits<float>::max();
  values["money"] = std::string("12.5K");
  values["empty"] = std::string();
  // Key and value both hold the characters the line itself is built from: the space between
  // entries, the equals sign, the percent sign of an escape and the line break.
  values[std::string("key with spaces=and:%signs\n")] = std::string("a b=c:%41 \r\n\t end");
  // The length is given because the literal begins with a zero byte; without it the string would
  // end there and be empty.
  values["bytes"] = std::string("\0\x01\xff\xc3\xa9 ", 6);
  values["\xe4\xb8\xad"] = std::string("\xe4\xb8\xad\xe6\x96\x87");

  const std::string line = FormatSaveLine(values);
  EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
  const ParsedSaveLine parsed = ParseSaveLine(line + "\n");
  ASSERT_TRUE(parsed.values.has_value()) << parsed.error;
  // The variants compare by type before value, so an int that came back as a float of the same
  // size would fail here.
  ASSERT_EQ(*parsed.values, values);
  // -0.0f equals 0.0f, so the comparison above would pass with the sign lost; the sign bit is
  // looked at on its own.
  EXPECT_TRUE(std::signbit(std::get<float>(parsed.values->at("negativeZero"))));
  EXPECT_EQ(FormatSaveLine(*parsed.values), line);
}

TEST(SaveLine, IsTheHeaderTheEntriesInKeyOrderAndTheDigest) {
  const SaveValues values{{"money", std::string("1 K")}, {"gameLevel", 3}, {"dur", 1.5f}};
  // The entries stand in key order (dur, gameLevel, money), not in the order given above, and the
  // digest covers the body up to, but without, the space before "sha256:".
  const std::string body = "pellmire-save 1 f:dur=1.5 i:gameLevel=3 s:money=1%20K";
  EXPECT_EQ(FormatSaveLine(values), body + " sha256:" + Sha256Hex(body));
  // The standard's own test value for "abc" ties the digest to real SHA-256; the line above would
  // hold for any function that agrees with itself.
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A body with a digest that matches it, so that what is refused is the body.
std::string Signed(const std::string& body) {
  return body + " sha256:" + Sha256Hex(body);
}

TEST(SaveLine, ADamagedOrForeignLineIsRefusedWithTheReason) {
  const std::string good = FormatSaveLine({{"gameLevel", 57}, {"money", std::string("12.5K")}});
  std::string flipped = good;
  // 57 becomes 87, a valid number, so nothing but the digest can tell that the line was changed.
  flipped[good.find("57")] = '8';
  struct Case {
    const char* name;
    std::string line;
    const char* reason;
  };
  // Rows without Signed fail on the header or the digest; the signed ones get past both and reach
  // the check of the body. 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits. The escape
  // rows keep one spelling per value: capital hex digits, and no escape for a letter that needs
  // none (%41 is A).
  const Case cases[] = {
      {"empty", "", "not a Pellmire save line"},
      {"foreign text", "money=12.5K", "not a Pellmire save line"},
      {"a changed value", flipped, "damaged"},
      {"cut short", good.substr(0, good.size() - 10), "cut short"},
      {"no digest", good.substr(0, good.find(" sha256:")), "cut short"},
      {"another format", Signed("pellmire-save 2 i:gameLevel=3"), "save format 2"},
      {"no version", Signed("pellmire-save i:gameLevel=3"), "no format version"},
      {"unknown type", Signed("pellmire-save 1 x:gameLevel=3"), "unknown type"},
      {"no equals sign", Signed("pellmire-save 1 i:gameLevel"), "TYPE:KEY=VALUE"},
      {"not a whole number", Signed("pellmire-save 1 i:gameLevel=3.5"), "not a whole number"},
      {"too large", Signed("pellmire-save 1 i:gameLevel=4294967296"), "not a whole number"},
      {"not a number", Signed("pellmire-save 1 f:dur=fast"), "not a number"},
      {"bad escape", Signed("pellmire-save 1 s:money=12%4"), "badly escaped"},
      {"lowercase escape", Signed("pellmire-save 1 s:money=%2f"), "badly escaped"},
      {"letter escaped", Signed("pellmire-save 1 s:money=%41"), "badly escaped"},
      {"raw space in key", Signed("pellmire-save 1 s:a=b  s:c=d"), "TYPE:KEY=VALUE"},
      {"a key twice", Signed("pellmire-save 1 i:a=1 i:a=2"), "comes twice"},
      {"trailing space", Signed("pellmire-save 1 i:a=1 "), "ends in a space"},
  };
  for (const Case& c : cases) {
    const ParsedSaveLine parsed = ParseSaveLine(c.line);
    EXPECT_FALSE(parsed.values.has_value()) << c.name;
    EXPECT_THAT(parsed.error, ::testing::HasSubstr(c.reason)) << c.name;
  }
  EXPECT_TRUE(ParseSaveLine(Signed("pellmire-save 1")).values.has_value()) << "an empty save";
}

}  // namespace
}  // namespace pellmire
