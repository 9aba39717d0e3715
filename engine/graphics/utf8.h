#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Code points of a UTF-8 string. Bytes that do not form a valid sequence
// (stray continuation bytes, overlong forms, surrogates, cut-off endings)
// each become U+FFFD, so bad text shows a mark instead of ending the line.
std::vector<char32_t> DecodeUtf8(std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace engine
