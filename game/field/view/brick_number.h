#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pellmire {

// A brick's hit points in the short form the field falls back to when all
// the digits would not fit the brick at a readable size: three significant
// digits and the magnitude letter of the game's numbers (K, M, B), cut
// rather than rounded so that a brick never shows more than it holds:
// 11011 -> "11K", 1275255 -> "1.27M", 80404020 -> "80.4M". Below 1000 the
// digits as they are. Written into `out` (16 characters are plenty); the
// view of what was written.
std::string_view ShortBrickNumber(std::int64_t value, std::span<char> out);

}  // namespace pellmire
