#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text_style.h"

namespace engine {

class FontLibrary;

// What to lay out and in what box. Sizes are in the text's own units (the
// canvas's); `pixelsPerUnit` turns them into the pixels the glyphs are
// rasterized at, so wrapping is decided with the real glyph widths on screen.
struct TextLayoutSettings {
  std::string_view text;
  bool richText = true;
  float fontSize = 32;
  float pixelsPerUnit = 1;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  // Pixels. With wrapping on, lines break to fit the width.
  float boxWidth = 0;
  float boxHeight = 0;
  bool wrap = true;
  // Lines that do not fit the height entirely are dropped.
  bool truncate = false;
  // Distance between the tops of two lines, as a share of the font's own.
  float lineSpacing = 1;
  // Picks the largest whole font size from minSize to maxSize at which the
  // text fits the box without cutting a word; size tags scale with it.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
};

// One stretch of a line with one look, ready to draw: its glyphs at
// `pixelSize`, its left edge `x` pixels from the line's start.
struct LaidOutRun {
  std::string text;
  int pixelSize = 0;
  std::optional<Color> color;  // a colour tag's; the text's own otherwise
  bool bold = false;
  float x = 0;
  float width = 0;
  int ascent = 0;
  int firstCodePoint = 0;  // index into the text without its tags
  int codePointCount = 0;
};

// Positions are pixels from the box's top-left corner, y down.
struct LaidOutLine {
  std::vector<LaidOutRun> runs;
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;  // the tallest run's font height
  float baseline = 0;
  int firstCodePoint = 0;
  int codePointCount = 0;
};

struct TextLayout {
  std::vector<LaidOutLine> lines;
  float width = 0;         // widest line
  float height = 0;        // top of the first line to the bottom of the last
  float fontSize = 0;      // the size used (the best fit's choice)
  bool overflows = false;  // the text needs more room than the box
  bool truncated = false;  // lines were dropped
  bool wordCut = false;    // a word longer than its line was cut between two letters
  int codePointCount = 0;  // of the text without its tags
};

// Breaks text into lines the way readers of both scripts expect: Latin text
// at spaces (a word longer than the line is cut where it must), Chinese
// between any two characters, except that no line starts with closing
// punctuation (，。！？) or ends with opening punctuation (（「). A '\n' always
// starts a line. Glyph advances are measured once per size and kept.
class TextLayouter {
 public:
  TextLayout Layout(FontLibrary& fonts, const TextLayoutSettings& settings);

  // The advance of one code point at a pixel size (0 without a font).
  float Advance(FontLibrary& fonts, char32_t codePoint, int pixelSize);

 private:
  struct Styled {
    char32_t codePoint;
    int style;
  };
  struct Style {
    float size = 0;  // units; 0 = the text's own
    std::optional<Color> color;
    bool bold = false;
  };

  TextLayout LayoutAt(FontLibrary& fonts, const TextLayoutSettings& settings, float fontSize,
                      const std::vector<Styled>& text, const std::vector<Style>& styles);

  const FontLibrary* cachedFonts_ = nullptr;
  std::unordered_map<std::uint64_t, float> advances_;
};

// UTF-8 of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Whether a line may break between `before` and `after`.
bool CanBreakBetween(char32_t before, char32_t after);
bool IsWideScript(char32_t codePoint);

}  // namespace engine
