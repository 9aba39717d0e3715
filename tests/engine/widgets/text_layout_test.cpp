/*
 * Checks how a string becomes positioned lines: where it breaks, how lines stack and align, how
 * best fit picks a size, and when the result reports overflow, truncation or a cut word. Expected
 * widths and heights are measured from the same font atlases the layouter is given, so the checks
 * hold for whatever metrics the installed font has. The fixture owns one font library and one
 * layouter, and its helpers build settings at size 32 and turn a layout back into plain strings.
 * Tests that need other settings fill the structure themselves and often lay it out twice,
 * changing one field to show that this field made the difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/font_library.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/widgets/text_layout.h"

namespace {

using engine::HAlign;
using engine::TextLayout;
using engine::TextLayoutSettings;
using engine::VAlign;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the helpers and tests below can
    // dereference the size 32 atlas without checking it again.
    if (fonts.Atlas(32) == nullptr) GTEST_SKIP() << "the game's font is not installed";
  }

  // The default size matches the one Lay uses, so a width measured here can be compared directly
  // with a line that Lay produced.
  float Width(const std::string& text, int px = 32) { return fonts.Atlas(px)->Measure(text).width; }

  // The default height of 1000 leaves ample room for the short texts used here, so only the width
  // limits them unless a test passes its own height.
  TextLayout Lay(const std::string& text, float width, float height = 1000, HAlign h = HAlign::Left,
                 VAlign v = VAlign::Top) {
    TextLayoutSettings settings;
    settings.text = text;
    settings.fontSize = 32;
    settings.boxWidth = width;
    settings.boxHeight = height;
    settings.hAlign = h;
    settings.vAlign = v;
    return layouter.Layout(fonts, settings);
  }

  // Joins the runs of each line in order, so a comparison sees only the characters that were kept.
  // Run boundaries, sizes and positions are lost, and a space dropped at a break shows up as its
  // absence from the string.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
      std::string text;
      for (const auto& run : line.runs)
        text += run.text;
      lines.push_back(text);
    }
    return lines;
  }

  engine::FontLibrary fonts;
  engine::TextLayouter layouter;
};

TEST_F(TextLayoutTest, LatinTextWrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
  // The four extra pixels absorb rounding but are meant to be too few for another word, so the
  // break must fall after "two".
  const float width = Width("one two") + 4;
  const TextLayout layout = Lay("one two three", width);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one two", "three"}));
  for (const auto& line : layout.lines)
    EXPECT_LE(line.width, width);
  EXPECT_FALSE(layout.overflows);
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineIsCutWhereItMust) {
  const float width = Width("abcd") + 2;
  const TextLayout layout = Lay("abcdefghij", width);
  // About four letters fit a line, so ten letters need at least three lines. The exact count is
  // left open because the letters differ in width, and a line of narrow ones may hold more than
  // four.
  ASSERT_GE(layout.lines.size(), 3u);
  std::string joined;
  for (const std::string& line : Lines(layout)) {
    EXPECT_LE(Width(line), width) << line;
    joined += line;
  }
  // Cutting inside a word may neither lose nor repeat a letter, nor add a hyphen: the pieces
  // joined again must give the original word.
  EXPECT_EQ(joined, "abcdefghij");
}

TEST_F(TextLayoutTest, ChineseBreaksBetweenAnyCharactersButNeverBeforeClosingPunctuation) {
  // Five characters fit a line; the comma would be the sixth and may not
  // start the next line, so the fifth character moves down with it.
  const float width = Width("一二三四五") + 2;
  const TextLayout plain = Lay("一二三四五六七", width);
  EXPECT_EQ(Lines(plain), (std::vector<std::string>{"一二三四五", "六七"}));
  const TextLayout punctuated = Lay("一二三四五，六七", width);
  ASSERT_EQ(punctuated.lines.size(), 2u);
  EXPECT_EQ(Lines(punctuated)[0], "一二三四");
  EXPECT_EQ(Lines(punctuated)[1], "五，六七");
}

TEST_F(TextLayoutTest, OpeningPunctuationStaysWithWhatFollows) {
  const float width = Width("一二三四五") + 2;
  // The bracket would fit as the fifth character, but then it would end the line apart from the
  // text it opens. It moves down with the next character, leaving four on the first line.
  const TextLayout layout = Lay("一二三四「五六", width);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(Lines(layout)[0], "一二三四");
  EXPECT_EQ(Lines(layout)[1], "「五六");
}

TEST_F(TextLayoutTest, ANewlineAlwaysStartsALineAndLinesStackByTheFontsLineSkip) {
  const TextLayout layout = Lay("BALLS\n3/30", 1000);
  ASSERT_EQ(Lines(layout), (std::vector<std::string>{"BALLS", "3/30"}));
  const engine::GlyphAtlas& atlas = *fonts.Atlas(32);
  // The distance between two tops is the line skip, which the atlas reports separately from the
  // height of the glyphs themselves.
  EXPECT_FLOAT_EQ(layout.lines[1].top - layout.lines[0].top,
                  static_cast<float>(atlas.LineHeight()));
  // Two lines are one skip plus one font height, not two skips, because no gap is counted below
  // the last line. The truncation test builds its box from the same sum.
  EXPECT_FLOAT_EQ(layout.height, static_cast<float>(atlas.LineHeight() + atlas.FontHeight()));
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwnAndTheBlockVertically) {
  const TextLayout layout = Lay("wide line here\nnarrow", 600, 400, HAlign::Center, VAlign::Bottom);
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const auto& line : layout.lines) {
    EXPECT_NEAR(line.left, (600 - line.width) / 2, 1.0f);
  }
  const auto& last = layout.lines.back();
  EXPECT_NEAR(last.top + last.height, 400, 1.0f) << "bottom-aligned";
  const TextLayout right = Lay("x", 600, 400, HAlign::Right, VAlign::Middle);
  EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 600, 1.0f);
  EXPECT_NEAR(right.lines[0].top + right.lines[0].height / 2, 200, 1.0f);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  TextLayoutSettings settings;
  settings.text = "Not enough money!";
  settings.fontSize = 40;
  settings.bestFit = true;
  settings.minSize = 10;
  settings.maxSize = 80;
  settings.boxWidth = 300;
  settings.boxHeight = 60;
  // With wrapping off the text stays on one line, so a size is rejected for being too wide or too
  // tall and cannot be rescued by a second line.
  settings.wrap = false;
  const TextLayout fitted = layouter.Layout(fonts, settings);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_GT(fitted.fontSize, 10);
  EXPECT_LT(fitted.fontSize, 80);
  EXPECT_LE(fitted.width, 300);
  // One size larger no longer fits.
  settings.bestFit = false;
  // Laying the text out one size larger with best fit off proves that the chosen size is the
  // maximum, where the checks above only prove that it fits.
  settings.fontSize = fitted.fontSize + 1;
  EXPECT_TRUE(layouter.Layout(fonts, settings).overflows);
}

TEST_F(TextLayoutTest, BestFitShrinksAWordTooLongForTheLineRatherThanCutIt) {
  TextLayoutSettings settings;
  settings.text = "Achievements";
  settings.bestFit = true;
  settings.minSize = 10;
  settings.maxSize = 60;
  settings.fontSize = 60;
  // Room for two lines at the largest size, but not for the word on one.
  settings.boxWidth = Width("Achievements") * 0.6f;
  settings.boxHeight = 200;
  const TextLayout layout = layouter.Layout(fonts, settings);
  EXPECT_FALSE(layout.wordCut);
  EXPECT_FALSE(layout.overflows);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"Achievements"}));
  EXPECT_LT(layout.fontSize, 32);
  // Laid out at the largest size, the word is cut and says so.
  settings.bestFit = false;
  EXPECT_TRUE(layouter.Layout(fonts, settings).wordCut);
}

TEST_F(TextLayoutTest, BestFitThatCannotFitUsesTheSmallestSizeAndSaysSo) {
  TextLayoutSettings settings;
  settings.text = "a very long label that will never fit in a tiny box";
  settings.fontSize = 40;
  settings.bestFit = true;
  settings.minSize = 12;
  settings.maxSize = 40;
  settings.boxWidth = 40;
  settings.boxHeight = 20;
  const TextLayout layout = layouter.Layout(fonts, settings);
  // The search stops at the minimum even though the text still does not fit, so a caller has to
  // read the overflow flag and cannot infer a fit from the size.
  EXPECT_EQ(layout.fontSize, 12);
  EXPECT_TRUE(layout.overflows);
}

TEST_F(TextLayoutTest, BestFitScalesSizeTagsWithTheText) {
  TextLayoutSettings settings;
  settings.text = "a<size=16>b</size>";
  settings.fontSize = 32;
  settings.bestFit = true;
  settings.minSize = 8;
  settings.maxSize = 64;
  settings.boxWidth = 2000;
  settings.boxHeight = 2000;
  const TextLayout layout = layouter.Layout(fonts, settings);
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 2u);
  EXPECT_EQ(layout.fontSize, 64);
  EXPECT_EQ(layout.lines[0].runs[0].pixelSize, 64);
  // The tag's size is taken relative to the base size: 16 / 32 is one half, and half of the fitted
  // 64 is 32. Keeping the literal 16 would change the proportions of the text whenever best fit
  // changed its size.
  EXPECT_EQ(layout.lines[0].runs[1].pixelSize, 32) << "half the text's size, as tagged";
}

TEST_F(TextLayoutTest, TruncationDropsTheLinesThatDoNotFitWhole) {
  TextLayoutSettings settings;
  settings.text = "one\ntwo\nthree";
  settings.fontSize = 32;
  settings.boxWidth = 500;
  const engine::GlyphAtlas& atlas = *fonts.Atlas(32);
  // The box holds exactly two lines, one skip plus one font height, with a spare pixel for
  // rounding. A third line would need another whole skip, so it is dropped and not shown in part.
  settings.boxHeight = static_cast<float>(atlas.LineHeight() + atlas.FontHeight()) + 1;
  settings.truncate = true;
  const TextLayout layout = layouter.Layout(fonts, settings);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(layout.truncated);
  settings.truncate = false;
  // Without truncation the same box keeps all three lines, so the height alone does not remove
  // any.
  EXPECT_EQ(layouter.Layout(fonts, settings).lines.size(), 3u);
}

TEST_F(TextLayoutTest, ALineWithLargerTaggedTextIsAsTallAsItsLargestRun) {
  TextLayoutSettings settings;
  settings.text = "<size=64>Big</size> small";
  settings.fontSize = 32;
  settings.boxWidth = 2000;
  settings.boxHeight = 2000;
  const TextLayout layout = layouter.Layout(fonts, settings);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& line = layout.lines[0];
  EXPECT_FLOAT_EQ(line.height, static_cast<float>(fonts.Atlas(64)->FontHeight()));
  ASSERT_EQ(line.runs.size(), 2u);
  // Both runs stand on one baseline, under the larger one's ascent.
  EXPECT_FLOAT_EQ(line.baseline, line.top + static_cast<float>(fonts.Atlas(64)->Ascent()));
  EXPECT_EQ(line.runs[0].ascent, fonts.Atlas(64)->Ascent());
  EXPECT_EQ(line.runs[1].ascent, fonts.Atlas(32)->Ascent());
  // A run's x is measured from the start of its line, so the second run begins where the first one
  // ends. Its leading space belongs to its own text.
  EXPECT_FLOAT_EQ(line.runs[1].x, line.runs[0].width);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLinesAndNoSize) {
  const TextLayout layout = Lay("", 300);
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_EQ(layout.width, 0);
  EXPECT_EQ(layout.height, 0);
}

// The arguments are the characters before and after the possible break. A space therefore allows a
// break after it but not before it, which keeps it at the end of the upper line, where layout can
// drop it.
TEST(LineBreaking, BreakOpportunities) {
  using engine::CanBreakBetween;
  EXPECT_TRUE(CanBreakBetween(U' ', U'a'));
  EXPECT_FALSE(CanBreakBetween(U'a', U'b'));
  EXPECT_FALSE(CanBreakBetween(U'a', U' '));
  EXPECT_TRUE(CanBreakBetween(U'中', U'文'));
  EXPECT_TRUE(CanBreakBetween(U'a', U'中'));
  EXPECT_FALSE(CanBreakBetween(U'中', 0xFF0C)) << "no break before a full-width comma";
  EXPECT_FALSE(CanBreakBetween(0x300C, U'中')) << "no break after an opening bracket";
}

}  // namespace
