/*
 * Decodes UTF-8 into code points in one pass, putting kReplacementCharacter in place of malformed
 * input instead of failing.
 */
#include "engine/graphics/utf8.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
      minimum = 0x10000;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    int taken = 0;
    while (taken < extra && j < text.size() &&
           (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) {
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
      ++j;
      ++taken;
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80.
    const bool valid =
        taken == extra && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(valid ? cp : kReplacementCharacter);
    // Resumes at the first byte not consumed, so E2 82 41 yields one replacement and then 'A'.
    i = j;
  }
  return out;
}

}  // namespace engine
