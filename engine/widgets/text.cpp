/*
 * Measures, lays out and draws a text widget. Every layout goes through MakeKey and Compute, and
 * three results are cached, each with its own key: the text in its box, its unwrapped size and its
 * wrapped size. Layouts are in pixels at the canvas's scale, measured from the box's top-left with
 * y down. Drawing and ScreenRectsOf then map them to the screen, adding the scales of the nodes.
 * The preferred sizes are divided back into canvas units.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/font_library.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/utf8.h"
#include "engine/graphics/vertex.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace engine {

namespace {

// Bits of Key::flags, packed so that the options compare as one number.
enum Flags { kWrap = 1, kTruncate = 2, kBestFit = 4, kRich = 8 };

// The share of the free space that goes before the content: none, half or all of it.
float HShare(HAlign align) {
  return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f;
}
float VShare(VAlign align) {
  return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

// Relies on TextAnchor running row by row, left to right and top to bottom: value 5 gives 5 % 3 =
// 2, right, and in VerticalOf 5 / 3 = 1, middle.
HAlign HorizontalOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0:
      return HAlign::Left;
    case 1:
      return HAlign::Center;
    default:
      return HAlign::Right;
  }
}

VAlign VerticalOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) / 3) {
    case 0:
      return VAlign::Top;
    case 1:
      return VAlign::Middle;
    default:
      return VAlign::Bottom;
  }
}

// Width and height are in pixels. Whatever affects the layout has to be in the key, or a change to
// it would leave a stale result in the caches; colours are left out, so a tint change costs no new
// layout.
Text::Key Text::MakeKey(float width, float height, bool wrap, bool bestFit) const {
  Key key;
  key.text = text;
  key.fontSize = fontSize;
  key.pixelsPerUnit = GetRect().CanvasScale();
  key.width = width;
  key.height = height;
  key.flags = (wrap ? kWrap : 0) | (verticalOverflow == VerticalWrap::Truncate ? kTruncate : 0) |
              (bestFit ? kBestFit : 0) | (supportRichText ? kRich : 0);
  key.minSize = resizeTextMinSize;
  key.maxSize = resizeTextMaxSize;
  key.lineSpacing = lineSpacing;
  key.alignment = alignment;
  return key;
}

// Takes the text and its options from the key alone, not from the members, so a cached result
// always matches the key stored beside it.
TextLayout Text::Compute(const Key& key) {
  TextLayoutSettings settings;
  settings.text = key.text;
  settings.richText = (key.flags & kRich) != 0;
  settings.fontSize = key.fontSize;
  settings.pixelsPerUnit = key.pixelsPerUnit;
  settings.hAlign = HorizontalOf(key.alignment);
  settings.vAlign = VerticalOf(key.alignment);
  settings.boxWidth = key.width;
  settings.boxHeight = key.height;
  settings.wrap = (key.flags & kWrap) != 0;
  settings.truncate = (key.flags & kTruncate) != 0;
  settings.lineSpacing = key.lineSpacing;
  settings.bestFit = (key.flags & kBestFit) != 0;
  settings.minSize = key.minSize;
  settings.maxSize = key.maxSize;
  WidgetSystem& widgets = Widgets();
  return widgets.Texts().Layout(widgets.Fonts(), settings);
}

// The reference points at the cached layout, which a later call overwrites once the key differs. A
// box 100 units wide on a canvas of scale 2 is laid out 200 pixels wide.
const TextLayout& Text::CurrentLayout() {
  const float scale = GetRect().CanvasScale();
  const Vec2 size = GetRect().Size();
  const Key key = MakeKey(size.x * scale, size.y * scale,
                          horizontalOverflow == HorizontalWrap::Wrap, resizeTextForBestFit);
  if (!hasLayout_ || !(key == key_)) {
    layout_ = Compute(key);
    key_ = key;
    hasLayout_ = true;
  }
  return layout_;
}

float Text::PreferredWidth() {
  const float scale = GetRect().CanvasScale();
  const Key key = MakeKey(0, 0, false, false);
  if (!hasPreferred_ || !(key == preferredKey_)) {
    preferred_ = Compute(key);
    preferredKey_ = key;
    hasPreferred_ = true;
  }
  return scale > 0 ? preferred_.width / scale : 0;
}

float Text::PreferredHeight(float width) {
  const float scale = GetRect().CanvasScale();
  if (scale <= 0) return 0;
  // Text that does not wrap has its unwrapped height. PreferredWidth is called for its side effect
  // of bringing preferred_ up to date.
  if (width < 0 || horizontalOverflow == HorizontalWrap::Overflow) {
    PreferredWidth();
    return preferred_.height / scale;
  }
  // The wrapped result has a cache of its own, so asking for the width and then the height in one
  // pass does not make the two evict each other. A width of 150 units at scale 2 wraps at 300
  // pixels.
  const Key key = MakeKey(width * scale, 0, true, false);
  if (!hasWrapped_ || !(key == wrappedKey_)) {
    wrapped_ = Compute(key);
    wrappedKey_ = key;
    hasWrapped_ = true;
  }
  return wrapped_.height / scale;
}

void Text::GetLayoutSizes(float widthHint, Vec2& /*minSize*/, Vec2& preferredSize,
                          Vec2& /*flexibleSize*/) {
  preferredSize = {PreferredWidth(), PreferredHeight(widthHint)};
}

// The index counts code points, and a negative one hides the caret. Neither value is part of the
// key, so moving the caret needs no new layout.
void Text::SetCaret(int index, Color caretColor) {
  caretIndex_ = index;
  caretColor_ = caretColor;
}

// The result is in layout pixels from the box's top-left, like the lines; DrawGraphic maps it to
// the screen.
Rect Text::CaretRect(const TextLayout& layout, float boxWidth, float boxHeight) {
  FontLibrary& fonts = Widgets().Fonts();
  const int basePixels = FontLibrary::RoundSize(fontSize * GetRect().CanvasScale());
  // A fourteenth of the font size but at least 2 pixels: 42 gives 3, 20 gives 2.
  const float caretWidth = std::max(2.0f, std::round(static_cast<float>(basePixels) / 14.0f));
  // With no lines to stand on, the caret is placed by the alignment alone: a font height of 20 in
  // a box of 100, aligned to the middle, puts its top at 40.
  if (layout.lines.empty()) {
    GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(basePixels));
    const float height = atlas != nullptr ? static_cast<float>(atlas->FontHeight()) : 0;
    return {std::round(boxWidth * HShare(HorizontalOf(alignment))),
            std::round((boxHeight - height) * VShare(VerticalOf(alignment))), caretWidth, height};
  }
  const LaidOutLine* line = &layout.lines.front();
  // Takes the last line that starts at or before the caret, so a caret on a line's first code
  // point shows there and not at the end of the line above.
  for (const LaidOutLine& candidate : layout.lines) {
    if (candidate.firstCodePoint <= caretIndex_) line = &candidate;
  }
  // The end of the line holds when no run contains the caret.
  float x = line->left + line->width;
  for (const LaidOutRun& run : line->runs) {
    // The run's end counts as inside, so the caret can stand after its last character; where two
    // runs meet, the earlier one places it.
    if (caretIndex_ < run.firstCodePoint || caretIndex_ > run.firstCodePoint + run.codePointCount) {
      continue;
    }
    // The index counts code points and not bytes, so the part before the caret is decoded, cut and
    // encoded again, then measured with the run's own font size.
    const std::vector<char32_t> points = DecodeUtf8(run.text);
    std::string prefix;
    for (int k = 0; k < caretIndex_ - run.firstCodePoint && k < static_cast<int>(points.size());
         ++k) {
      AppendUtf8(prefix, points[static_cast<std::size_t>(k)]);
    }
    GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(run.pixelSize));
    x = line->left + run.x + (atlas != nullptr ? atlas->Measure(prefix).width : 0);
    break;
  }
  return {x, line->top, caretWidth, line->height};
}

// Gives at most one screen rectangle per line for the code points from first up to, but not
// including, first + count; a range that wraps gives several.
std::vector<Rect> Text::ScreenRectsOf(int first, int count) {
  std::vector<Rect> rects;
  const TextLayout& layout = CurrentLayout();
  const RectTransform& rect = GetRect();
  const float scale = rect.CanvasScale();
  if (scale <= 0 || count <= 0) return rects;
  const Affine2& toScreen = rect.LocalToScreen();
  const engine::Rect local = rect.LocalRect();
  // Leaves only the scale of the nodes, since the layout already includes the canvas's. The y
  // scale is negated because the node's frame has y up and the screen y down: canvas scale 2 with
  // a toScreen scale of (3, -3) gives 1.5 on both axes.
  const float ratioX = toScreen.scale.x / scale;
  const float ratioY = -toScreen.scale.y / scale;
  const Vec2 origin = toScreen.Apply({local.x, local.y + local.height});
  const int end = first + count;
  for (const LaidOutLine& line : layout.lines) {
    float left = 0;
    float right = 0;
    bool any = false;
    for (const LaidOutRun& run : line.runs) {
      const int runEnd = run.firstCodePoint + run.codePointCount;
      // Overlap of the range and the run: 3 to 8 against a run of 5 to 10 leaves 5 to 8, three
      // code points. If that run is 60 pixels wide, they cover 36.
      const int from = std::max(first, run.firstCodePoint);
      const int to = std::min(end, runEnd);
      if (from >= to || run.codePointCount <= 0) continue;
      // Within a run the share of its code points stands for the share of its
      // width: the linked words are runs of their own (a colour tag), so this
      // is exact for them.
      const float perCodePoint = run.width / static_cast<float>(run.codePointCount);
      const float x0 =
          line.left + run.x + perCodePoint * static_cast<float>(from - run.firstCodePoint);
      const float x1 = x0 + perCodePoint * static_cast<float>(to - from);
      // The first piece sets both edges outright; otherwise the starting zeros would stretch the
      // rectangle to the left of the box.
      left = any ? std::min(left, x0) : x0;
      right = any ? std::max(right, x1) : x1;
      any = true;
    }
    if (!any) continue;
    rects.push_back({origin.x + left * ratioX, origin.y + line.top * ratioY,
                     (right - left) * ratioX, line.height * ratioY});
  }
  return rects;
}

void Text::DrawGraphic(const DrawArgs& args) {
  const TextLayout& layout = CurrentLayout();
  const RectTransform& rect = GetRect();
  const float scale = rect.CanvasScale();
  const Affine2& toScreen = rect.LocalToScreen();
  const engine::Rect local = rect.LocalRect();
  if (scale <= 0) return;
  const float ratioX = toScreen.scale.x / scale;
  const float ratioY = -toScreen.scale.y / scale;
  // A node that is mirrored or shrunk to nearly nothing draws no text at all.
  if (ratioX <= 1e-4f || ratioY <= 1e-4f) return;
  Vec2 origin = toScreen.Apply({local.x, local.y + local.height});
  // At the canvas's own scale the glyphs go on whole pixels, as rasterized.
  const bool unscaled = std::abs(ratioX - 1) < 1e-4f && std::abs(ratioY - 1) < 1e-4f;
  if (unscaled) origin = {std::round(origin.x), std::round(origin.y)};
  const auto toScreenPoint = [&](float x, float y) {
    return Vec2{origin.x + x * ratioX, origin.y + y * ratioY};
  };

  Renderer& renderer = args.renderer;
  FontLibrary& fonts = renderer.Fonts();
  std::vector<GlyphAtlas::Quad> quads;
  Mesh mesh;
  // Draws the whole text once. The shift is in layout pixels and is added before the mapping, so
  // it grows with the node. An override replaces the colours set by tags as well, while the text's
  // own alpha still fades it.
  const auto drawPass = [&](Vec2 shift, const Color* override) {
    for (const LaidOutLine& line : layout.lines) {
      for (const LaidOutRun& run : line.runs) {
        GlyphAtlas* atlas = fonts.Atlas(static_cast<float>(run.pixelSize));
        if (atlas == nullptr) return;
        // A colour tag sets the colour; the text's alpha still fades it.
        Color base = color;
        if (run.color) base = {run.color->r, run.color->g, run.color->b, run.color->a * color.a};
        if (override != nullptr)
          base = {override->r, override->g, override->b, override->a * color.a};
        const Color tint = Tinted(base, args.alpha);
        if (tint.a <= 0) continue;
        quads.clear();
        // Taking each run's ascent from the baseline lets sizes mix on one line: with the baseline
        // at 40, ascents of 30 and 15 start at 10 and 25.
        atlas->Layout(run.text, {line.left + run.x, line.baseline - static_cast<float>(run.ascent)},
                      HAlign::Left, VAlign::Top, quads);
        atlas->Upload(renderer);
        // Bold is the same glyphs drawn a second time, shifted right by a twenty-fourth of the
        // size in whole pixels, at least 1: 48 gives 2.
        const int strokes = run.bold ? 2 : 1;
        const float boldShift = static_cast<float>(std::max(1, run.pixelSize / 24));
        // A mesh is drawn with a single texture, so the glyphs are sorted into one mesh per atlas
        // page.
        for (int page = 0; page < atlas->PageCount(); ++page) {
          const PixelSize pageSize = atlas->PageSize(page);
          const float w = static_cast<float>(pageSize.width);
          const float h = static_cast<float>(pageSize.height);
          mesh.Clear();
          for (const GlyphAtlas::Quad& q : quads) {
            if (q.page != page) continue;
            const float u0 = static_cast<float>(q.source.x) / w;
            const float v0 = static_cast<float>(q.source.y) / h;
            const float u1 = static_cast<float>(q.source.x + q.source.width) / w;
            const float v1 = static_cast<float>(q.source.y + q.source.height) / h;
            for (int stroke = 0; stroke < strokes; ++stroke) {
              const float x = q.screen.Left() + shift.x + boldShift * static_cast<float>(stroke);
              const float y = q.screen.Top() + shift.y;
              const Vec2 topLeft = toScreenPoint(x, y);
              const Vec2 bottomRight = toScreenPoint(x + q.screen.width, y + q.screen.height);
              const int a = mesh.AddVertex(topLeft, tint, {u0, v0});
              const int b = mesh.AddVertex({bottomRight.x, topLeft.y}, tint, {u1, v0});
              const int c = mesh.AddVertex(bottomRight, tint, {u1, v1});
              const int d = mesh.AddVertex({topLeft.x, bottomRight.y}, tint, {u0, v1});
              mesh.AddQuad(a, b, c, d);
            }
          }
          if (!mesh.Empty()) renderer.DrawMesh(mesh, atlas->PageTexture(page));
        }
      }
    }
  };
  if (outlineWidth > 0) {
    // Eight copies around the glyphs make the line; drawn first, under them.
    const Color line = outlineColor;
    // Whole pixels, at least 1. The diagonal copies move about 0.7 as far on each axis so that the
    // line stays nearly even: a width of 3 gives 2 by 2, about 2.8 away.
    const float w = std::max(1.0f, std::round(outlineWidth * scale));
    const float d = std::max(1.0f, std::round(w * 0.7f));
    for (const Vec2 offset : {Vec2{w, 0}, Vec2{-w, 0}, Vec2{0, w}, Vec2{0, -w}, Vec2{d, d},
                              Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}})
      drawPass(offset, &line);
  }
  if (shadow) {
    const Color shade = shadowColor;
    // The offset has y up and the layout y down, hence the sign: (1, -1) at scale 2 moves the
    // shadow 2 pixels right and 2 down.
    drawPass({std::round(shadowOffset.x * scale), std::round(-shadowOffset.y * scale)}, &shade);
  }
  drawPass({0, 0}, nullptr);

  // Blinks by the fraction of the time: shown at 3.5, hidden at 3.7. It is drawn after the glyphs,
  // so it lies over them.
  if (caretIndex_ >= 0 && std::fmod(args.time, 1.0) < 0.6) {
    const engine::Rect caret = CaretRect(layout, local.width * scale, local.height * scale);
    const Vec2 a = toScreenPoint(caret.x, caret.y);
    const Vec2 b = toScreenPoint(caret.Right(), caret.Bottom());
    renderer.FillRect({a.x, a.y, b.x - a.x, b.y - a.y}, Tinted(caretColor_, args.alpha));
  }
}

}  // namespace engine
