/*
 * Checks that UTF-8 bytes decode to code points, and that in these cases a malformed sequence
 * gives a single replacement character, after which decoding goes on. A failing case is reported
 * by name and the loop continues.
 */
#include "engine/graphics/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DecodeUtf8;
using engine::kReplacementCharacter;

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::vector<char32_t> expected;
};

TEST(DecodeUtf8, GivesCodePointsAndMarksBadBytes) {
  // For the two-byte case, C3 gives 3 and A9 gives 0x29, so 3 * 64 + 0x29 = 0xE9. The literal
  // after a\x80 is split because the escape would otherwise take the b as another hex digit.
  const Utf8Case cases[] = {
      {"ascii", "Level 12", {U'L', U'e', U'v', U'e', U'l', U' ', U'1', U'2'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"chinese", "\xE5\x85\xB3\xE5\x8D\xA1", {0x5173, 0x5361}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"stray continuation",
       "a\x80"
       "b",
       {U'a', kReplacementCharacter, U'b'}},
      {"cut-off ending", "a\xE5\x85", {U'a', kReplacementCharacter}},
      {"overlong slash", "\xC0\xAF", {kReplacementCharacter}},
      {"surrogate", "\xED\xA0\x80", {kReplacementCharacter}},
      {"beyond unicode", "\xF4\x90\x80\x80", {kReplacementCharacter}},
      {"invalid lead",
       "\xFF"
       "x",
       {kReplacementCharacter, U'x'}},
      {"empty", "", {}},
  };
  for (const Utf8Case& c : cases)
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
