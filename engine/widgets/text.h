#pragma once

#include <string>
#include <vector>

#include "engine/graphics/rect.h"
#include "engine/graphics/text_style.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text_layout.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
HAlign HorizontalOf(TextAnchor anchor);
VAlign VerticalOf(TextAnchor anchor);

// A text in the interface, laid out in its rectangle: aligned, wrapped at the
// rectangle's width, optionally shrunk or grown to fit (best fit), with the
// rich-text tags of the game's strings. Sizes are canvas units; the glyphs
// are rasterized at the canvas's pixel size, and a node scaled by a tween
// scales the same glyphs instead of rasterizing new ones.
class Text : public Graphic {
 public:
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  Text() { raycastTarget = false; }  // labels never block a press

  std::string text;
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Overflow;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;
  bool supportRichText = true;
  float lineSpacing = 1;
  // A soft drop shadow under the glyphs, for text over busy pictures.
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vec2 shadowOffset{2, -2};
  // A line of outlineWidth units all around the glyphs, for text that rises
  // over anything (a field of bright bricks, splashes, other texts).
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 0.75f};

  // The layout in the rectangle of the last layout pass (pixels of the
  // canvas scale, from the rectangle's top-left, y down).
  const TextLayout& CurrentLayout();
  // Sizes in canvas units: the unwrapped width, and the height when wrapped
  // at `width` (unwrapped without a width).
  float PreferredWidth();
  float PreferredHeight(float width = -1);

  // Where the code points [first, first + count) of the text without its
  // tags are drawn: one screen rectangle per piece on a line (a stretch
  // that wraps gives one per line); none when they are not laid out.
  std::vector<Rect> ScreenRectsOf(int first, int count);

  // A caret before the code point at `index` of the text (InputField); -1
  // for none.
  void SetCaret(int index, Color caretColor);
  int CaretIndex() const { return caretIndex_; }

  void DrawGraphic(const DrawArgs& args) override;
  int LayoutPriority() const override { return 0; }
  void GetLayoutSizes(float widthHint, Vec2& minSize, Vec2& preferredSize,
                      Vec2& flexibleSize) override;

 private:
  struct Key {
    std::string text;
    float fontSize = 0;
    float pixelsPerUnit = 0;
    float width = 0;
    float height = 0;
    int flags = 0;
    float minSize = 0;
    float maxSize = 0;
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float width, float height, bool wrap, bool bestFit) const;
  TextLayout Compute(const Key& key);
  // The caret's rectangle in layout pixels.
  engine::Rect CaretRect(const TextLayout& layout, float boxWidth, float boxHeight);

  Key key_;
  TextLayout layout_;
  bool hasLayout_ = false;
  Key preferredKey_;
  TextLayout preferred_;
  bool hasPreferred_ = false;
  Key wrappedKey_;
  TextLayout wrapped_;
  bool hasWrapped_ = false;
  int caretIndex_ = -1;
  Color caretColor_{1, 1, 1, 1};
};

}  // namespace engine
