/*
 * Feeds markup strings to the rich text parser and compares the spans, colours and stripped text
 * that come back. A table of named cases checks the spans field by field, and two plain tests
 * cover colour parsing and stripping. None of it needs a world or a layout.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/rich_text.h"

namespace {

using engine::Color;
using engine::ParseRichColor;
using engine::ParseRichText;
using engine::RichSpan;
using engine::StripRichText;

// An empty size or colour in an expected span means that the markup sets none there. The name
// becomes part of the test's name, so it has to be letters and digits.
struct SpanCase {
  const char* name;
  const char* markup;
  std::vector<RichSpan> spans;
};

// GoogleTest finds this overload through the argument's type and shows the markup for a case
// instead of its raw bytes.
void PrintTo(const SpanCase& c, std::ostream* os) {
  *os << '"' << c.markup << '"';
}

constexpr Color kRed{1, 0, 0, 1};
// The hex bytes are divided by 255 because colours here are compared for exact equality.
const Color kGreenish{0x6E / 255.0f, 0xF6 / 255.0f, 0x4C / 255.0f, 1};

class RichTextParsing : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RichTextParsing, SplitsTextIntoSpansOfOneLook) {
  const SpanCase& c = GetParam();
  const std::vector<RichSpan> spans = ParseRichText(c.markup);
  // A wrong count must end the test, since the loop indexes the expected spans by the parsed ones.
  ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].text, c.spans[i].text) << c.name << " span " << i;
    EXPECT_EQ(spans[i].size, c.spans[i].size) << c.name << " span " << i;
    EXPECT_EQ(spans[i].color, c.spans[i].color) << c.name << " span " << i;
    EXPECT_EQ(spans[i].bold, c.spans[i].bold) << c.name << " span " << i;
  }
}

// An inner tag changes one property and keeps the rest, so text in a colour inside a size has
// both. Tags that are unknown, malformed or never opened remain as text, and do not split the span
// they stand in.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    ::testing::Values(
        SpanCase{"Plain", "Level 12", {{"Level 12", {}, {}, false}}},
        SpanCase{"SizeTag",
                 "speed<size=20>ML+2</size>",
                 {{"speed", {}, {}, false}, {"ML+2", 20.0f, {}, false}}},
        SpanCase{"HexColour",
                 "<color=#6EF64C>Power</color>\nmore",
                 {{"Power", {}, kGreenish, false}, {"\nmore", {}, {}, false}}},
        SpanCase{"NamedColourInsideSize",
                 "<size=38>感谢<color=red>直接获得</color>信</size>",
                 {{"感谢", 38.0f, {}, false},
                  {"直接获得", 38.0f, kRed, false},
                  {"信", 38.0f, {}, false}}},
        SpanCase{"Bold",
                 "a<b>b</b>c",
                 {{"a", {}, {}, false}, {"b", {}, {}, true}, {"c", {}, {}, false}}},
        SpanCase{"ItalicIsTakenOut", "<i>slanted</i>", {{"slanted", {}, {}, false}}},
        SpanCase{"UnknownTagStaysAsWritten", "<sprite=3> x", {{"<sprite=3> x", {}, {}, false}}},
        SpanCase{"BadColourStaysAsWritten",
                 "<color=#12>x</color>",
                 {{"<color=#12>x</color>", {}, {}, false}}},
        SpanCase{"ClosingWithNothingOpenStays", "a</size>b", {{"a</size>b", {}, {}, false}}},
        SpanCase{"UnclosedTagRunsToTheEnd", "<size=50>big", {{"big", 50.0f, {}, false}}},
        SpanCase{"LessThanInTextIsText", "1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", {}, {}, false}}},
        SpanCase{"ZeroSizeIsNotATag", "<size=0>x", {{"<size=0>x", {}, {}, false}}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

TEST(RichText, ColoursComeInEveryFormTheStringsUse) {
  EXPECT_EQ(ParseRichColor("#FF0000"), kRed);
  // Eight digits carry alpha last, here 0x80 = 128 of 255; with six or fewer alpha is 1.
  EXPECT_EQ(ParseRichColor("#ff000080"), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(ParseRichColor("#F00"), kRed);
  EXPECT_EQ(ParseRichColor("red"), kRed);
  // Names match whatever their case, but only as a whole: "reddish" below is no colour.
  EXPECT_EQ(ParseRichColor("Yellow"), (Color{1, 1, 0, 1}));
  EXPECT_EQ(ParseRichColor("#GG0000"), std::nullopt);
  EXPECT_EQ(ParseRichColor("reddish"), std::nullopt);
  EXPECT_EQ(ParseRichColor(""), std::nullopt);
}

TEST(RichText, StrippedTextIsWhatThePlayerReads) {
  EXPECT_EQ(StripRichText("<size=38>Thank you</size>\n\n<color=red>free</color> reward"),
            "Thank you\n\nfree reward");
  // Just the tags the parser knows are removed; an unknown one stays visible.
  EXPECT_EQ(StripRichText("<b>bold</b> <weird>"), "bold <weird>");
}

}  // namespace
