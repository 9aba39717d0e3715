/*
 * Turns a string, with or without size, colour and bold tags, into positioned lines of runs for a
 * box measured in pixels. Layout decodes the text into a flat list of code points that refer by
 * index to a list of styles. LayoutAt then makes one full pass at a given font size: it picks line
 * ranges, builds and measures runs, drops lines if asked and aligns the rest. Best fit repeats
 * that pass at several sizes. The advances that Advance keeps are shared between passes and calls
 * for as long as the same font library is used.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/font_library.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/utf8.h"
#include "engine/widgets/rich_text.h"

namespace engine {

namespace {

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// No line may start with these.
bool IsClosingPunctuation(char32_t cp) {
  switch (cp) {
    case U',':
    case U'.':
    case U';':
    case U':':
    case U'!':
    case U'?':
    case U')':
    case U']':
    case U'}':
    case U'%':
    case 0xFF0C:
    case 0x3002:
    case 0x3001:
    case 0xFF1B:
    case 0xFF1A:
    case 0xFF1F:
    case 0xFF01:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x300B:
    case 0x3009:
    case 0x201D:
    case 0x2019:
    case 0x2026:
    case 0x2014:
    case 0x00B7:
    case 0xFF5E:
    case 0xFF05:
      return true;
    default:
      return false;
  }
}

// No line may end with these.
bool IsOpeningPunctuation(char32_t cp) {
  switch (cp) {
    case U'(':
    case U'[':
    case U'{':
    case 0xFF08:
    case 0x300C:
    case 0x300E:
    case 0x3010:
    case 0x300A:
    case 0x3008:
    case 0x201C:
    case 0x2018:
      return true;
    default:
      return false;
  }
}

float Share(HAlign align) {
  return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f;
}
float Share(VAlign align) {
  return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? 0.5f : 1.0f;
}

// Bold is the glyphs drawn twice, this far apart.
int BoldOffset(int pixelSize) {
  // Whole pixels, at least 1: size 16 gives 1 and size 48 gives 2. LayoutAt adds the same amount
  // to a bold run's width.
  return std::max(1, pixelSize / 24);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // The leading byte carries the length and the top bits, each following byte six more bits:
    // 0x4E2D becomes E4 B8 AD.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsWideScript(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // The refusals come first, so they win over both a space and a wide character. A run of spaces
  // stays with the line before it: in "a  b" the only break is just before the b.
  if (IsSpace(after) || IsClosingPunctuation(after) || IsOpeningPunctuation(before)) return false;
  if (IsSpace(before)) return true;
  return IsWideScript(before) || IsWideScript(after);
}

float TextLayouter::Advance(FontLibrary& fonts, char32_t codePoint, int pixelSize) {
  if (cachedFonts_ != &fonts) {
    advances_.clear();
    cachedFonts_ = &fonts;
  }
  // Pixel size in the upper 32 bits and code point in the lower 32, so no two pairs share a key.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(pixelSize));
  float advance = 0;
  if (atlas != nullptr) {
    std::string utf8;
    AppendUtf8(utf8, codePoint);
    advance = atlas->Measure(utf8).width;
  }
  advances_.emplace(key, advance);
  return advance;
}

TextLayout TextLayouter::Layout(FontLibrary& fonts, const TextLayoutSettings& settings) {
  std::vector<Styled> text;
  std::vector<Style> styles;
  const auto addSpan = [&](std::string_view utf8, const Style& style) {
    const int index = static_cast<int>(styles.size());
    styles.push_back(style);
    for (const char32_t cp : DecodeUtf8(utf8)) {
      // Dropped before indexing, so "\r\n" counts as one line break and code point indices skip
      // the '\r'.
      if (cp == U'\r') continue;
      text.push_back({cp, index});
    }
  };
  if (settings.richText) {
    for (const RichSpan& span : ParseRichText(settings.text)) {
      Style style;
      style.size = span.size.value_or(0);
      style.color = span.color;
      style.bold = span.bold;
      addSpan(span.text, style);
    }
  } else {
    addSpan(settings.text, Style{});
  }
  if (styles.empty()) styles.push_back(Style{});

  if (!settings.bestFit) return LayoutAt(fonts, settings, settings.fontSize, text, styles);

  // Only whole sizes are tried, and the two limits may come in either order: 10.5 and 20.5 give 11
  // to 20.
  int low = static_cast<int>(std::ceil(std::min(settings.minSize, settings.maxSize)));
  int high = static_cast<int>(std::floor(std::max(settings.minSize, settings.maxSize)));
  low = std::max(low, 1);
  high = std::max(high, low);
  // A word cut in two does not fit either: a smaller size keeps it whole.
  const auto fits = [](const TextLayout& layout) { return !layout.overflows && !layout.wordCut; };
  TextLayout best = LayoutAt(fonts, settings, static_cast<float>(low), text, styles);
  // Even the smallest size does not fit, so its layout is returned as it is, with overflows or
  // wordCut set.
  if (!fits(best)) return best;
  // The largest size that still fits; fitting shrinks as the size grows.
  while (low < high) {
    // Rounding up keeps mid above low: for 10 and 11 it is 11. Rounding down would give 10 and,
    // when that fits, repeat the same trial for ever.
    const int mid = low + (high - low + 1) / 2;
    TextLayout trial = LayoutAt(fonts, settings, static_cast<float>(mid), text, styles);
    if (!fits(trial)) {
      high = mid - 1;
    } else {
      low = mid;
      best = std::move(trial);
    }
  }
  return best;
}

TextLayout TextLayouter::LayoutAt(FontLibrary& fonts, const TextLayoutSettings& settings,
                                  float fontSize, const std::vector<Styled>& text,
                                  const std::vector<Style>& styles) {
  TextLayout out;
  out.fontSize = fontSize;
  out.codePointCount = static_cast<int>(text.size());
  // Size tags keep their share of the text's own size when best fit changes it.
  const float tagScale = settings.fontSize > 0 ? fontSize / settings.fontSize : 1.0f;
  std::vector<int> pixelSizes(styles.size());
  for (std::size_t s = 0; s < styles.size(); ++s) {
    // When a text of size 32 is tried at 16, a tag of 48 becomes 24 units; an untagged span takes
    // the tried size itself.
    const float units = styles[s].size > 0 ? styles[s].size * tagScale : fontSize;
    pixelSizes[s] = FontLibrary::RoundSize(units * settings.pixelsPerUnit);
  }
  const int basePixels = FontLibrary::RoundSize(fontSize * settings.pixelsPerUnit);
  const auto advance = [&](const Styled& glyph) {
    return Advance(fonts, glyph.codePoint, pixelSizes[static_cast<std::size_t>(glyph.style)]);
  };

  // Line ranges [first, last) of `text`.
  struct Range {
    int first;
    int last;
  };
  std::vector<Range> ranges;
  const bool wrap = settings.wrap && settings.boxWidth > 0;
  // The small slack keeps text whose advances add up to the box width on one line despite float
  // rounding.
  const float limit = settings.boxWidth + 0.01f;
  const int count = static_cast<int>(text.size());
  int start = 0;
  // Index of the first glyph that would move to the next line; -1 while the current line has no
  // break.
  int lastBreak = -1;
  bool wordCut = false;
  float width = 0;
  const auto widthOf = [&](int first, int last) {
    float sum = 0;
    for (int k = first; k < last; ++k)
      sum += advance(text[static_cast<std::size_t>(k)]);
    return sum;
  };
  for (int i = 0; i < count; ++i) {
    const char32_t cp = text[static_cast<std::size_t>(i)].codePoint;
    if (cp == U'\n') {
      // The range leaves out the '\n' itself; two in a row give an empty range and so a blank
      // line.
      ranges.push_back({start, i});
      start = i + 1;
      width = 0;
      lastBreak = -1;
      continue;
    }
    if (wrap && i > start && CanBreakBetween(text[static_cast<std::size_t>(i) - 1].codePoint, cp)) {
      lastBreak = i;
    }
    const float adv = advance(text[static_cast<std::size_t>(i)]);
    // A space never starts a wrap, it hangs past the edge. Requiring i > start means a glyph wider
    // than the box gets a line of its own instead of an empty line before it.
    if (wrap && !IsSpace(cp) && i > start && width + adv > limit) {
      // With glyphs 20 wide and a box of 100, "aaa bbb" overflows at the second b: lastBreak is 4,
      // trimming the space gives [0, 3), and the new line starts at 4 with width 20.
      if (lastBreak > start) {
        int end = lastBreak;
        while (end > start && IsSpace(text[static_cast<std::size_t>(end) - 1].codePoint))
          --end;
        ranges.push_back({start, end});
        start = lastBreak;
        width = widthOf(start, i);
      }
      // What moved down is tested again, because together with this glyph it may still be too
      // wide. This cut does not ask CanBreakBetween.
      if (i > start && width + adv > limit) {
        // One word longer than the line: cut it here.
        wordCut = true;
        ranges.push_back({start, i});
        start = i;
        width = 0;
      }
      // Breaks found so far lie at or before the new start, so none of them can serve the new
      // line.
      lastBreak = -1;
    }
    width += adv;
  }
  // A final '\n' adds an empty last line; empty text has no lines.
  if (count > 0) ranges.push_back({start, count});

  // Runs, widths and line metrics.
  float top = 0;
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    const Range range = ranges[r];
    LaidOutLine line;
    line.firstCodePoint = range.first;
    line.codePointCount = range.last - range.first;
    int lineSkip = 0;
    int fontHeight = 0;
    int ascent = 0;
    const auto takeMetrics = [&](int px) {
      if (GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(px))) {
        lineSkip = std::max(lineSkip, atlas->LineHeight());
        fontHeight = std::max(fontHeight, atlas->FontHeight());
        ascent = std::max(ascent, atlas->Ascent());
        return atlas->Ascent();
      }
      return 0;
    };
    float pen = 0;
    int k = range.first;
    while (k < range.last) {
      const int style = text[static_cast<std::size_t>(k)].style;
      LaidOutRun run;
      run.firstCodePoint = k;
      while (k < range.last && text[static_cast<std::size_t>(k)].style == style) {
        AppendUtf8(run.text, text[static_cast<std::size_t>(k)].codePoint);
        ++k;
      }
      run.codePointCount = k - run.firstCodePoint;
      const Style& look = styles[static_cast<std::size_t>(style)];
      run.pixelSize = pixelSizes[static_cast<std::size_t>(style)];
      run.color = look.color;
      run.bold = look.bold;
      run.ascent = takeMetrics(run.pixelSize);
      if (GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(run.pixelSize))) {
        run.width = atlas->Measure(run.text).width;
      }
      if (run.bold) run.width += static_cast<float>(BoldOffset(run.pixelSize));
      run.x = pen;
      pen += run.width;
      line.runs.push_back(std::move(run));
    }
    // An empty line has no runs to measure, so the text's own size gives its height.
    if (line.runs.empty()) takeMetrics(basePixels);
    line.width = pen;
    line.top = top;
    line.height = static_cast<float>(fontHeight);
    line.baseline = top + static_cast<float>(ascent);
    out.width = std::max(out.width, line.width);
    // The last line counts with its font height, not its line skip: two lines with skip 40, height
    // 36 and a spacing of 1 make 76.
    out.height = top + line.height;
    top += std::round(static_cast<float>(lineSkip) * settings.lineSpacing);
    out.lines.push_back(std::move(line));
  }

  // Judged before lines are dropped, so best fit still rejects a size that would fit only through
  // truncation.
  out.overflows = out.height > settings.boxHeight + 0.5f || out.width > settings.boxWidth + 0.5f;
  out.wordCut = wordCut;
  if (settings.truncate) {
    while (!out.lines.empty() &&
           out.lines.back().top + out.lines.back().height > settings.boxHeight + 0.5f) {
      out.lines.pop_back();
      out.truncated = true;
    }
    if (out.truncated) {
      out.height = out.lines.empty() ? 0 : out.lines.back().top + out.lines.back().height;
    }
  }

  // Alignment, in whole pixels so the glyphs land as rasterized.
  const float offsetY = std::round((settings.boxHeight - out.height) * Share(settings.vAlign));
  for (LaidOutLine& line : out.lines) {
    line.left = std::round((settings.boxWidth - line.width) * Share(settings.hAlign));
    line.top += offsetY;
    line.baseline += offsetY;
  }
  return out;
}

}  // namespace engine
