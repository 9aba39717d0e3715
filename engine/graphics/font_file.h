#pragma once

#include <string>

namespace engine {

// Where the game's font file is: WenQuanYi Micro Hei, which has the Latin and
// the Chinese glyphs in one face.
struct FontLookup {
  std::string path;   // empty when not found
  std::string error;  // why not, with what to install
  bool Found() const { return !path.empty(); }
};

// Looks, in order, at $PELLMIRE_FONT, the usual Debian path of the
// fonts-wqy-microhei package, and what fontconfig's fc-match names for the
// family (only if it really is that family, not a fallback).
FontLookup FindDefaultFont();

}  // namespace engine
