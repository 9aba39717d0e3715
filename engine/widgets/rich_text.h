#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A stretch of text with one look, as the rich-text tags leave it: the size
// (in the text's own units) and colour the tags set, or none for the text's
// own.
struct RichSpan {
  std::string text;
  std::optional<float> size;
  std::optional<Color> color;
  bool bold = false;
  constexpr bool SameLook(const RichSpan& o) const {
    return size == o.size && color == o.color && bold == o.bold;
  }
};

// Splits text marked up with the tags the game's strings use into spans:
// <size=N>...</size>, <color=#RRGGBB>...</color> (also #RRGGBBAA, #RGB and
// the named colours), <b>...</b> and <i>...</i> (the font has no italic;
// the tag is taken out and the text shown upright). Tags nest. A tag that
// is not one of these, or is malformed, or a closing tag with nothing open
// of its kind, stays in the text as it was written; a tag left open runs to
// the end.
std::vector<RichSpan> ParseRichText(std::string_view text);

// The text without its tags, as the player reads it.
std::string StripRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name ("red", "white", ...).
std::optional<Color> ParseRichColor(std::string_view value);

}  // namespace engine
