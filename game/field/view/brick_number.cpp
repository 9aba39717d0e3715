/*
 * Cuts a number to three significant digits and a letter with integer arithmetic alone, writing
 * straight into the caller's buffer, which the returned view points into.
 */
#include "game/field/view/brick_number.h"

#include <array>
#include <charconv>

namespace pellmire {

std::string_view ShortBrickNumber(std::int64_t value, std::span<char> out) {
  constexpr std::array<char, 5> kMagnitudes = {'\0', 'K', 'M', 'B', 'T'};
  char* const first = out.data();
  char* const last = out.data() + out.size();
  const bool negative = value < 0;
  // Negated as unsigned, since the lowest int64 has no positive signed counterpart.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* at = first;
  if (negative && at < last) *at++ = '-';
  std::size_t m = 0;
  std::uint64_t unit = 1;
  // Stops at T, so larger values just gain whole digits.
  while (m + 1 < kMagnitudes.size() && magnitude >= unit * 1000) {
    unit *= 1000;
    ++m;
  }
  const std::uint64_t whole = magnitude / unit;
  at = std::to_chars(at, last, whole).ptr;
  if (m == 0) return {first, static_cast<std::size_t>(at - first)};
  // Three significant digits: two decimals under 10, one under 100, none above.
  const int decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
  // Division truncates: 1275255 leaves 275255, times 100 over 1000000 is 27.
  std::uint64_t fraction = (magnitude % unit) * (decimals == 2 ? 100 : 10) / unit;
  if (decimals == 0) fraction = 0;
  // Needs room for the point, the decimals and the letter.
  if (fraction > 0 && at + decimals + 1 < last) {
    *at++ = '.';
    if (decimals == 2) {
      *at++ = static_cast<char>('0' + fraction / 10);
      // A trailing zero is dropped: 1.20 becomes 1.2, while 1.05 keeps both.
      if (fraction % 10 != 0) *at++ = static_cast<char>('0' + fraction % 10);
    } else {
      *at++ = static_cast<char>('0' + fraction);
    }
  }
  if (at < last) *at++ = kMagnitudes[m];
  return {first, static_cast<std::size_t>(at - first)};
}

}  // namespace pellmire
